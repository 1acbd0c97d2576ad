#include "kiiras.h"

#include <csignal>
#include <cstdio>
#if !defined(__wasi__)
#include <filesystem>
#endif
#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

bool Regi(const std::string& nev)
{
#if defined(__wasi__)
    (void)nev;
    return true; // WASI's C++ library has no std::filesystem; its page writes its own names
#else
    std::error_code hibakod;
    const std::filesystem::file_status s = std::filesystem::status(nev, hibakod);
    return !std::filesystem::exists(s) || std::filesystem::is_regular_file(s);
#endif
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

} // namespace

Kiiras EgeszbenIr(const std::string& nev, std::string_view bajtok)
{
    if (!Regi(nev)) {
        return Kiiras::nem_fajl;
    }
#if defined(SIGXFSZ)
    // Beyond a file-size limit a write then fails, rather than the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::string ideiglenes = nev + ".pontozas-tmp";
    std::FILE* f = std::fopen(ideiglenes.c_str(), "wb");
    if (f == nullptr) {
        return Kiiras::hiba;
    }
    bool jo = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    jo = std::fflush(f) == 0 && jo;
    jo = std::fclose(f) == 0 && jo;
    if (!jo || !Atnevez(ideiglenes, nev)) {
        std::remove(ideiglenes.c_str());
        return Kiiras::hiba;
    }
    return Kiiras::rendben;
}
