// The programs' start. Built with PONTOZAS_PROGRAM, the name of one program's function, it is
// that program; built without, as one WebAssembly module for the browser page, it is the program
// that its command's name, argv[0], names, so that the page carries one C++ library for three.
#include "kozos/konzol.h"
#include "pontozas/programok.h"

#include <iostream>

int main(int argc, char** argv)
{
    kozos::SajatKonzolUtf8();
#if defined(PONTOZAS_PROGRAM)
    return kozos::VegenVar(PONTOZAS_PROGRAM(argc, argv));
#else
    const Program program = Programja(argc > 0 ? argv[0] : "");
    if (program == nullptr) {
        std::cerr << "pontozas: no program named " << (argc > 0 ? argv[0] : "") << "\n";
        return 2;
    }
    return program(argc, argv);
#endif
}
