// pontozas: scores a judged competition from the mark file "t2.txt" in the working directory.
#include "pontozas/inputoutput.h"
#include "pontozas/programok.h"
#include "pontozas/todo.h"

#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

// Reads the mark file into the empty t and, when it can be read, writes the score table and
// the winners, collected in the empty v.
void Futtat(std::vector<std::vector<float>>& t, std::vector<int>& v)
{
    if (AdatokFajlbol("t2.txt", t)) {
        MatrixLista(t);
        Feladat(t, v);
        std::cout << "A nyertesek:\n";
        EgeszvektorLista(v);
    }
}

} // namespace

int Pontozas(int, char**)
{
    // All output goes through the C++ streams, so they need not keep step with C stdio.
    std::ios::sync_with_stdio(false);
    std::vector<std::vector<float>> t;
    std::vector<int> v;
#if defined(__cpp_exceptions)
    try {
        Futtat(t, v);
    } catch (const std::bad_alloc&) {
        // Too little memory for the file: a message and a failure, not a crash. Every line
        // written so far is whole, as each is flushed when it ends.
        std::cerr << "Nincs eleg memoria!\n";
        return 1;
    }
#else
    Futtat(t, v); // built without exceptions, as for WebAssembly, where running out of memory traps
#endif
    // Output that could not be written must not pass for a successful run.
    if (!std::cout.flush()) {
        std::cerr << "Hibas kiiras!\n";
        return 1;
    }
    return 0;
}
