#include "kozos/keret.h"

#include "kozos/fajl.h"

#include <iostream>
#include <new>

namespace kozos {

namespace {

// Runs munka in the language nyelv, ending as kudarc says when the run cannot end well. kudarc is
// made before the work, as no memory may be left for its messages later.
int Futtat(Munka munka, const Kudarc& kudarc, Nyelv nyelv, int argc, char** argv)
{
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

} // namespace

int Keretben(Munka munka, Kudarc (*kudarca)(Nyelv nyelv), int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const Nyelv nyelv = NyelvKornyezetbol();
    return Futtat(munka, kudarca(nyelv), nyelv, argc, argv);
}

int ProgramKeretben(std::string_view program, Munka munka, int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const Nyelv nyelv = NyelvKornyezetbol();
    const Kudarc kudarc{kudarc_allapot, Fajlhibaja(program, Fajlhiba::memoria, "", nyelv),
                        Fajlhibaja(program, Fajlhiba::kimenet, "", nyelv)};
    return Futtat(munka, kudarc, nyelv, argc, argv);
}

} // namespace kozos
