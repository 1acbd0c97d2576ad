#include "kozos/keret.h"

#include "kozos/fajl.h"

#include <iostream>
#include <new>

namespace kozos {

int Keretben(Munka munka, Kudarc (*kudarca)(Nyelv nyelv), int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const Nyelv nyelv = NyelvKornyezetbol();
    const Kudarc kudarc = kudarca(nyelv); // made first, as no memory may be left for it later
    int allapot = kudarc.allapot;
#if defined(__cpp_exceptions)
    try {
        allapot = munka(argc, argv, nyelv);
    } catch (const std::bad_alloc&) {
        std::cerr << kudarc.memoria;
        return kudarc.allapot;
    }
#else
    allapot = munka(argc, argv, nyelv); // built without exceptions: running out of memory traps
#endif
    // Output that could not be written must not pass for a successful run.
    if (!std::cout.flush()) {
        std::cerr << kudarc.kimenet;
        return kudarc.allapot;
    }
    return allapot;
}

Kudarc ProgramKudarca(std::string_view program, Nyelv nyelv)
{
    return {kudarc_allapot, Fajlhibaja(program, Fajlhiba::memoria, "", nyelv),
            Fajlhibaja(program, Fajlhiba::kimenet, "", nyelv)};
}

} // namespace kozos
