// Reads t2.txt with AdatokFajlbol and writes nothing: the cost of reading alone, the floor
// that the whole program is measured against.
#include "pontozas/inputoutput.h"

#include <vector>

int main()
{
    std::vector<std::vector<float>> t;
    return AdatokFajlbol("t2.txt", t) ? 0 : 1;
}
