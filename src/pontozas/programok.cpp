#include "pontozas/programok.h"

Program Programja(std::string_view parancs)
{
    std::string_view nev = parancs.substr(parancs.find_last_of("/\\") + 1);
    for (std::string_view vege : {".exe", ".wasm"}) {
        if (nev.size() > vege.size() && nev.substr(nev.size() - vege.size()) == vege) {
            nev.remove_suffix(vege.size());
        }
    }
    return nev == "pontozas"            ? Pontozas
           : nev == "pontozas-ellenor"  ? PontozasEllenor
           : nev == "pontozas-eredmeny" ? PontozasEredmeny
                                        : nullptr;
}
