// Writes a mark file of ROWS rows to standard output, as judges would fill it: 5 to 12 marks
// per row, in tenths from 0 to 10. The same ROWS, SEED and KIND always give the same bytes.
// KIND halves writes marks in halves, long-first writes 8.123456789 as each row's first mark, and
// digits20 writes every mark with 20 significant digits, from 0 to 10. KIND export writes what a
// Hungarian spreadsheet saves: a heading, a name and 6 judges' marks in tenths a row, separated by
// semicolons, with decimal commas and now and then an empty cell. KIND panel writes 9 judges'
// marks a row, each within half a point of the row's own level; wide writes 1,000 marks a row.
//
// Usage: markgen ROWS [SEED [tenths|halves|long-first|digits20|export|panel|wide]]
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

// A mark from 0 to 10 with 20 significant digits: 1.2345678901234567890 or 10.000000000000000000.
void AppendLongMark(std::string& line, std::uint64_t& state)
{
    const std::uint64_t digits = Next(state) % 10000000000000000000ull;
    if (digits < 1000000000000000000ull) {
        line += "10.000000000000000000";
        return;
    }
    const std::string text = std::to_string(digits) + std::to_string(Next(state) % 10);
    line += text.substr(0, 1) + "." + text.substr(1);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc == 4 ? argv[3] : "tenths";
    if (argc < 2 || argc > 4 ||
        (kind != "tenths" && kind != "halves" && kind != "long-first" && kind != "digits20" &&
         kind != "export" && kind != "panel" && kind != "wide")) {
        std::fprintf(stderr, "usage: markgen ROWS [SEED "
                             "[tenths|halves|long-first|digits20|export|panel|wide]]\n");
        return 2;
    }
    const long rows = std::strtol(argv[1], nullptr, 10);
    std::uint64_t state = argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::string line;
    if (kind == "export") {
        std::fputs("Név;1. bíró;2. bíró;3. bíró;4. bíró;5. bíró;6. bíró\n", stdout);
        for (long i = 0; i < rows; i++) {
            line = "Versenyző " + std::to_string(i + 1);
            for (unsigned j = 0; j < 6; j++) {
                line += ';';
                const std::size_t hol = line.size();
                if (Next(state) % 50 != 0) {
                    AppendMark(line, Next(state) % 101);
                }
                const std::size_t pont = line.find('.', hol);
                if (pont != std::string::npos) {
                    line[pont] = ',';
                }
            }
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
        return 0;
    }
    for (long i = 0; i < rows; i++) {
        line.clear();
        const unsigned n = kind == "panel" ? 9 : kind == "wide" ? 1000 : 5 + Next(state) % 8;
        const unsigned szint = 45 + static_cast<unsigned>(Next(state) % 51); // a panel's row
        for (unsigned j = 0; j < n; j++) {
            if (j > 0) {
                line += ' ';
            }
            if (kind == "digits20") {
                AppendLongMark(line, state);
            } else if (kind == "halves") {
                AppendMark(line, static_cast<unsigned>(Next(state) % 21) * 5);
            } else if (kind == "long-first" && j == 0) {
                line += "8.123456789";
            } else if (kind == "panel") {
                AppendMark(line, szint + static_cast<unsigned>(Next(state) % 11) - 5);
            } else {
                AppendMark(line, Next(state) % 101);
            }
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
