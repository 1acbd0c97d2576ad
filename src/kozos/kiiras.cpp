#include "kozos/kiiras.h"

#include <cstdio>
#if !defined(__wasi__)
#include <csignal>
#include <filesystem>
#endif
#if defined(_WIN32)
#include <windows.h>
#endif

namespace kozos {

namespace {

// Writes bajtok to the file nev and closes it; false when any of it fails.
bool Ir(const std::string& nev, std::string_view bajtok)
{
    std::FILE* f = std::fopen(nev.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool jo = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    jo = std::fflush(f) == 0 && jo;
    return std::fclose(f) == 0 && jo;
}

#if !defined(__wasi__)

// Whether nev is a regular file or none yet.
bool Rendes(const std::string& nev)
{
    std::error_code hibakod;
    const std::filesystem::file_status s = std::filesystem::status(nev, hibakod);
    return !std::filesystem::exists(s) || std::filesystem::is_regular_file(s);
}

// Puts the file honnan in the place of hova, replacing it.
bool Atnevez(const std::string& honnan, const std::string& hova)
{
#if defined(_WIN32)
    return MoveFileExA(honnan.c_str(), hova.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(honnan.c_str(), hova.c_str()) == 0;
#endif
}

#endif

} // namespace

#if defined(__wasi__)

Kiiras EgeszbenIr(const std::string& nev, std::string_view bajtok)
{
    // In WebAssembly the page's files are in memory, where no write is cut short, and its C++
    // library has no std::filesystem: written at once.
    return Ir(nev, bajtok) ? Kiiras::rendben : Kiiras::hiba;
}

#else

Kiiras EgeszbenIr(const std::string& nev, std::string_view bajtok)
{
    if (!Rendes(nev)) {
        return Kiiras::nem_fajl;
    }
#if defined(SIGXFSZ)
    // Beyond a file-size limit a write then fails, rather than the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::string ideiglenes = nev + ".pontozas-tmp";
    if (!Ir(ideiglenes, bajtok) || !Atnevez(ideiglenes, nev)) {
        std::remove(ideiglenes.c_str());
        return Kiiras::hiba;
    }
    return Kiiras::rendben;
}

#endif

} // namespace kozos
