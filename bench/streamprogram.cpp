// The plain way to write this program, the peer a C++ programmer would write first: a file
// stream, a line at a time, formatted extraction of each mark from a string stream, the score
// summed in single precision, and every line written with std::endl. The benchmark times the
// program beside it on the same file; its scores may differ in the last digits.
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

float Score(const std::vector<float>& row)
{
    if (row.size() < 3) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    float sum = row[0];
    float lo = row[0];
    float hi = row[0];
    for (std::size_t j = 1; j < row.size(); j++) {
        sum += row[j];
        lo = row[j] < lo ? row[j] : lo;
        hi = row[j] > hi ? row[j] : hi;
    }
    return (sum - lo - hi) / static_cast<float>(row.size() - 2);
}

} // namespace

int main()
{
    std::ifstream f("t2.txt");
    if (f.fail()) {
        std::cerr << "Hibas fajlnev!" << std::endl;
        return 0;
    }
    std::vector<std::vector<float>> t;
    std::string line;
    while (std::getline(f, line) && !line.empty()) {
        std::istringstream ss(line);
        std::vector<float> row;
        for (float mark; ss >> mark;) {
            row.push_back(mark);
        }
        t.push_back(row);
    }
    std::vector<int> winners;
    float best = 0;
    for (std::size_t i = 0; i < t.size(); i++) {
        const float score = Score(t[i]);
        std::cout << score << ":\t";
        for (std::size_t j = 0; j < t[i].size(); j++) {
            std::cout << (j > 0 ? "\t" : "") << t[i][j];
        }
        std::cout << std::endl;
        if (!winners.empty() && score == best) {
            winners.push_back(static_cast<int>(i));
        } else if (!std::isnan(score) && (winners.empty() || score > best)) {
            winners.assign(1, static_cast<int>(i));
            best = score;
        }
    }
    std::cout << "A nyertesek:" << std::endl;
    for (std::size_t k = 0; k < winners.size(); k++) {
        std::cout << (k > 0 ? "\t" : "") << winners[k];
    }
    if (!winners.empty()) {
        std::cout << std::endl;
    }
    return 0;
}
