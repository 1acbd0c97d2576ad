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

// The file that writing nev replaces: the file a symbolic link names, else nev.
std::string Vegcel(const std::string& nev)
{
    std::error_code hibakod;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(nev, hibakod))) {
        return nev;
    }
    const std::filesystem::path cel = std::filesystem::weakly_canonical(nev, hibakod);
    return hibakod ? nev : cel.string();
}

// Gives the file uj the permissions of hova, when there is a file hova to replace.
bool JogaitVeszi(const std::string& uj, const std::string& hova)
{
    std::error_code hibakod;
    const std::filesystem::file_status regi = std::filesystem::status(hova, hibakod);
    if (!std::filesystem::exists(regi)) {
        return true;
    }
    std::filesystem::permissions(uj, regi.permissions(), hibakod);
    return !hibakod;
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

Cel Celja(const std::string& nev)
{
    std::FILE* f = std::fopen(nev.c_str(), "rb");
    if (f == nullptr) {
        return Cel::nincs;
    }
    std::fclose(f);
    return Cel::fajl;
}

Kiiras EgeszbenIr(const std::string& nev, std::string_view bajtok)
{
    // In WebAssembly the page's files are in memory, where no write is cut short, and its C++
    // library has no std::filesystem: written at once.
    return Ir(nev, bajtok) ? Kiiras::rendben : Kiiras::hiba;
}

#else

Cel Celja(const std::string& nev)
{
    std::error_code hibakod;
    const std::filesystem::file_status s = std::filesystem::status(nev, hibakod);
    return !std::filesystem::exists(s)           ? Cel::nincs
           : std::filesystem::is_regular_file(s) ? Cel::fajl
           : std::filesystem::is_directory(s)    ? Cel::mappa
                                                 : Cel::mas;
}

Kiiras EgeszbenIr(const std::string& nev, std::string_view bajtok)
{
    const Cel cel = Celja(nev);
    if (cel != Cel::nincs && cel != Cel::fajl) {
        return Kiiras::nem_fajl;
    }
#if defined(SIGXFSZ)
    // Beyond a file-size limit a write then fails, rather than the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::string hova = Vegcel(nev);
    const std::string ideiglenes = hova + ".pontozas-tmp";
    if (!Ir(ideiglenes, bajtok) || !JogaitVeszi(ideiglenes, hova) || !Atnevez(ideiglenes, hova)) {
        std::remove(ideiglenes.c_str());
        return Kiiras::hiba;
    }
    return Kiiras::rendben;
}

#endif

} // namespace kozos
