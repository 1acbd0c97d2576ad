// Writes the file named by its argument to standard output with one write(2) per line: what
// flushing every line costs by itself, which the program pays and a buffered writer does not.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_lines FILE\n");
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (!f) {
        return 1;
    }
    for (std::size_t eleje = 0; eleje < text.size();) {
        const std::size_t sorveg = text.find('\n', eleje);
        const std::size_t vege = sorveg == std::string::npos ? text.size() : sorveg + 1;
        const auto hossz = static_cast<ssize_t>(vege - eleje);
        if (write(STDOUT_FILENO, text.data() + eleje, static_cast<std::size_t>(hossz)) != hossz) {
            return 1;
        }
        eleje = vege;
    }
    return 0;
}
