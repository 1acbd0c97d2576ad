// The three programs, each as its main would run it: the scorer, the checker and the results
// sheet. Each returns its exit status.
#ifndef PONTOZAS_PROGRAMOK_H
#define PONTOZAS_PROGRAMOK_H

#include <string_view>

// pontozas: scores "t2.txt" in the working directory, and ignores its arguments.
int Pontozas(int argc, char** argv);

// pontozas-ellenor: checks a mark file, and mends what is safe to mend.
int PontozasEllenor(int argc, char** argv);

// pontozas-eredmeny: the results sheet of a mark file.
int PontozasEredmeny(int argc, char** argv);

using Program = int (*)(int argc, char** argv);

// The program that a command's name stands for: the last part of a path, with or without ".exe"
// or ".wasm"; nullptr for no program.
Program Programja(std::string_view parancs);

#endif
