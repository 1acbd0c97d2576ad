// Reads t2.txt as the program read it before it had a mark scanner of its own, and writes
// nothing: a file stream, a line at a time, and formatted extraction of each mark from a string
// stream. The benchmark times it beside the program's reader on the same file.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main()
{
    std::ifstream f("t2.txt");
    if (f.fail()) {
        return 1;
    }
    std::vector<std::vector<float>> t;
    std::string sor;
    std::vector<float> fsor;
    std::istringstream ss;
    while (std::getline(f, sor)) {
        if (!sor.empty() && sor.back() == '\r') {
            sor.pop_back();
        }
        if (sor.empty()) {
            break;
        }
        fsor.clear();
        ss.clear();
        ss.str(sor);
        for (float tmp; ss >> tmp;) {
            fsor.push_back(tmp);
        }
        t.push_back(fsor);
    }
    return f.bad() ? 1 : 0;
}
