/*
 * Sets up and holds open a console window that belongs to this program alone. Both functions ask
 * SajatKonzol first, so a shared console is left as it is; outside Windows they do nothing.
 */
#include "kozos/konzol.h"

#if defined(_WIN32)
#include "kozos/nyelv.h"

#include <iostream>
#include <limits>
#include <windows.h>
#endif

namespace kozos {

#if defined(_WIN32)

namespace {

// A character device need not be a console, so GetConsoleMode must succeed as well.
bool Konzol(DWORD melyik)
{
    const HANDLE h = GetStdHandle(melyik);
    DWORD mod = 0;
    return h != INVALID_HANDLE_VALUE && h != nullptr && GetFileType(h) == FILE_TYPE_CHAR &&
           GetConsoleMode(h, &mod) != 0;
}

// Whether this process alone has the console that its standard streams are.
bool SajatKonzol()
{
    // Two places are enough to tell one process from several; a failed call returns 0 and counts
    // as not its own.
    DWORD folyamatok[2];
    return GetConsoleProcessList(folyamatok, 2) == 1 && Konzol(STD_INPUT_HANDLE) &&
           Konzol(STD_OUTPUT_HANDLE) && Konzol(STD_ERROR_HANDLE);
}

} // namespace

void SajatKonzolUtf8()
{
    if (SajatKonzol()) {
        SetConsoleOutputCP(CP_UTF8);
    }
}

int VegenVar(int allapot)
{
    if (SajatKonzol()) {
        std::cout.flush();
        std::cerr << (NyelvKornyezetbol() == Nyelv::magyar
                          ? "\nA bezáráshoz nyomja meg az Enter billentyűt.\n"
                          : "\nPress Enter to close this window.\n");
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return allapot;
}

#else

void SajatKonzolUtf8()
{
}

int VegenVar(int allapot)
{
    return allapot;
}

#endif

} // namespace kozos
