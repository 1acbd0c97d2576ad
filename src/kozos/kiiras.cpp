#include "kozos/kiiras.h"

#include <cstdio>
#if !defined(__wasi__)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#endif
#if defined(_WIN32)
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace kozos {

namespace {

// Writes bajtok to the open file f and closes it; false when any of it fails.
bool Ir(std::FILE* f, std::string_view bajtok)
{
    if (f == nullptr) {
        return false;
    }
    bool jo = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    jo = std::fflush(f) == 0 && jo;
    return std::fclose(f) == 0 && jo;
}

#if !defined(__wasi__)

// How many names a temporary file tries before it gives up: each is taken already only where
// another run writes the same file at once, or a file of that name was left there.
constexpr int ideiglenes_nevek = 100;

// Creates a new file of the name nev for writing: only where no file of that name stands, so
// that a symbolic link there is never followed, and a FIFO never opened. Null where one stands,
// with errno EEXIST, or where it cannot be made.
std::FILE* UjFajl(const std::string& nev)
{
#if defined(_WIN32)
    const int fd =
        _open(nev.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    std::FILE* f = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (fd >= 0 && f == nullptr) {
        _close(fd);
    }
#else
    const int fd = open(nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* f = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (fd >= 0 && f == nullptr) {
        close(fd);
    }
#endif
    return f;
}

// Writes bajtok into a new temporary file beside hova, of a name that no file has, and sets nev
// to its name; false, with no file left, where it cannot.
bool IdeiglenesbeIr(const std::string& hova, std::string_view bajtok, std::string& nev)
{
    for (int n = 0; n < ideiglenes_nevek; n++) {
        nev = hova + ".pontozas-tmp" + (n == 0 ? "" : std::to_string(n));
        errno = 0;
        std::FILE* f = UjFajl(nev);
        if (f == nullptr && errno == EEXIST) {
            continue;
        }
        if (!Ir(f, bajtok)) {
            std::remove(nev.c_str());
            return false;
        }
        return true;
    }
    return false;
}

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
    return Ir(std::fopen(nev.c_str(), "wb"), bajtok) ? Kiiras::rendben : Kiiras::hiba;
}

Kiiras MindetIr(const std::vector<Kiirando>& fajlok, std::size_t& kesz, std::size_t& hibas)
{
    for (kesz = 0; kesz < fajlok.size(); kesz++) {
        if (EgeszbenIr(fajlok[kesz].nev, fajlok[kesz].bajtok) != Kiiras::rendben) {
            hibas = kesz;
            return Kiiras::hiba;
        }
    }
    return Kiiras::rendben;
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
    std::size_t kesz = 0;
    std::size_t hibas = 0;
    return MindetIr({{nev, bajtok}}, kesz, hibas);
}

Kiiras MindetIr(const std::vector<Kiirando>& fajlok, std::size_t& kesz, std::size_t& hibas)
{
    kesz = 0;
    for (hibas = 0; hibas < fajlok.size(); hibas++) {
        const Cel cel = Celja(fajlok[hibas].nev);
        if (cel != Cel::nincs && cel != Cel::fajl) {
            return Kiiras::nem_fajl;
        }
    }
#if defined(SIGXFSZ)
    // Beyond a file-size limit a write then fails, rather than the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> hova;
    std::vector<std::string> ideiglenes;
    const auto eltakarit = [&](std::size_t tol) {
        for (std::size_t i = tol; i < ideiglenes.size(); i++) {
            std::remove(ideiglenes[i].c_str());
        }
    };
    for (hibas = 0; hibas < fajlok.size(); hibas++) {
        hova.push_back(Vegcel(fajlok[hibas].nev));
        if (!IdeiglenesbeIr(hova.back(), fajlok[hibas].bajtok, ideiglenes.emplace_back())) {
            ideiglenes.pop_back();
            eltakarit(0);
            return Kiiras::hiba;
        }
    }
    for (; kesz < fajlok.size(); kesz++) {
        if (!JogaitVeszi(ideiglenes[kesz], hova[kesz]) || !Atnevez(ideiglenes[kesz], hova[kesz])) {
            hibas = kesz;
            eltakarit(kesz);
            return Kiiras::hiba;
        }
    }
    return Kiiras::rendben;
}

#endif

} // namespace kozos
