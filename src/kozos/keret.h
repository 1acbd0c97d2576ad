// The run of a program: its work in the language of the environment, and how the run ends when
// memory runs out or the output cannot be written.
#ifndef PONTOZAS_KOZOS_KERET_H
#define PONTOZAS_KOZOS_KERET_H

#include "kozos/nyelv.h"

#include <string>
#include <string_view>

namespace kozos {

// The exit status of a run of the checker or the results sheet that fails: a file that cannot be
// read, wrong arguments, too little memory.
constexpr int kudarc_allapot = 2;

// A program's work on its arguments, in the language nyelv; returns its exit status.
using Munka = int (*)(int argc, char** argv, Nyelv nyelv);

// How a program ends a run that cannot end well: its exit status, and its messages, each with
// its line feed, for too little memory and for standard output that cannot be written.
struct Kudarc {
    int allapot;
    std::string memoria;
    std::string kimenet;
};

// Runs munka, with the C++ streams apart from C stdio, and returns its exit status. Running out
// of memory, or standard output that cannot be written when the work is done, is instead the
// message of kudarca(nyelv) on standard error and its status.
int Keretben(Munka munka, Kudarc (*kudarca)(Nyelv nyelv), int argc, char** argv);

// Runs munka as Keretben does, with the failure of the checker and the results sheet named
// program: kudarc_allapot, and the messages of Fajlhibaja.
int ProgramKeretben(std::string_view program, Munka munka, int argc, char** argv);

} // namespace kozos

#endif
