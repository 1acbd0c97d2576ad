// pontozas: scores a judged competition from the mark file "t2.txt" in the working directory.
#include "kozos/keret.h"
#include "pontozas/inputoutput.h"
#include "pontozas/programok.h"
#include "pontozas/todo.h"

#include <iostream>
#include <vector>

namespace {

// Reads the mark file into the empty t and, when it can be read, writes the score table and
// the winners, collected in the empty v. Always 0, also when the file cannot be read.
int Futtatas(int, char**, kozos::Nyelv)
{
    std::vector<std::vector<float>> t;
    std::vector<int> v;
    if (AdatokFajlbol("t2.txt", t)) {
        MatrixLista(t);
        Feladat(t, v);
        std::cout << "A nyertesek:\n";
        EgeszvektorLista(v);
    }
    return 0;
}

// Too little memory for the file, or output that cannot be written: a message and exit status
// 1, not a crash or a run that passes for successful. Every line written before is whole, as
// each is flushed when it ends.
kozos::Kudarc Kudarca(kozos::Nyelv)
{
    return {1, "Nincs eleg memoria!\n", "Hibas kiiras!\n"};
}

} // namespace

int Pontozas(int argc, char** argv)
{
    return kozos::Keretben(Futtatas, Kudarca, argc, argv);
}
