// Writes a mark file of ROWS rows to standard output, as judges would fill it: 5 to 12 marks
// per row, in tenths from 0 to 10. The same ROWS and SEED always give the same bytes.
//
// Usage: markgen ROWS [SEED]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// splitmix64: small, fast, and the same on every platform, unlike the standard distributions.
std::uint64_t Next(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void AppendMark(std::string& line, unsigned tenths)
{
    line += std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        line += '.';
        line += static_cast<char>('0' + tenths % 10);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: markgen ROWS [SEED]\n");
        return 2;
    }
    const long rows = std::strtol(argv[1], nullptr, 10);
    std::uint64_t state = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::string line;
    for (long i = 0; i < rows; i++) {
        line.clear();
        const unsigned n = 5 + Next(state) % 8;
        for (unsigned j = 0; j < n; j++) {
            if (j > 0) {
                line += ' ';
            }
            AppendMark(line, Next(state) % 101);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
