/*
 * Finds a program by exact, case-sensitive match of the command's bare name against a table fixed
 * at build time.
 */
#include "pontozas/programok.h"

namespace {

struct Nevezett {
    std::string_view nev;
    Program program;
};

// The build's list of the programs.
constexpr Nevezett programok[] = {
#include "lista.inc"
};

} // namespace

Program Programja(std::string_view parancs)
{
    // Without a separator, npos + 1 wraps to 0 and the whole name stays.
    std::string_view nev = parancs.substr(parancs.find_last_of("/\\") + 1);
    for (std::string_view vege : {".exe", ".wasm"}) {
        if (nev.size() > vege.size() && nev.substr(nev.size() - vege.size()) == vege) {
            nev.remove_suffix(vege.size());
        }
    }
    for (const Nevezett& n : programok) {
        if (n.nev == nev) {
            return n.program;
        }
    }
    return nullptr;
}
