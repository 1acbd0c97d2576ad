// Times the release program against the awk peer and against reading alone, on generated mark
// files of growing size, and prints a table. It times the program's reader beside the stream
// reader it replaced, and writing the finished output one line per write(2), the cost of the
// per-line flush: reading plus that is the least any run of the program can take. Not a test:
// nothing here passes or fails on time.
//
// Then, on the largest size, it times the program on files of halves and of long marks beside the
// tenths file, and beside the plain stream program and awk on the same files; the checker, and
// its --fix, beside the program on the tenths file; the checker, its --judges and its --fix on
// every shape beside the program, against their limits; and the checker on a line of ten million
// bytes with a name before its marks and without; and the results sheet of a contest of 1, 2 and 5
// parts beside one file's.
//
// Usage: bench PONTOZAS PONTOZAS_ELLENOR READONLY STREAM_READ LINES STREAM_PROGRAM MARKGEN
//        PEER_AWK [ROWS...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int runs = 5;

struct Timing {
    double seconds; // median wall time
    double mib;     // largest peak resident set of the runs
};

// Runs argv in dir with standard output to out and standard input from in (or /dev/null).
// Returns the wall time and the peak resident set; exits on any failure of the command (a status
// above 1: the checker's 1 tells findings).
Timing RunOnce(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& in,
               const fs::path& out)
{
    std::fflush(stdout); // or the child would write what is buffered again
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const std::string& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        if (chdir(dir.c_str()) != 0 || !std::freopen(in.c_str(), "r", stdin) ||
            !std::freopen(out.c_str(), "w", stdout)) {
            _exit(127);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "bench: %s failed\n", argv[0].c_str());
        std::exit(1);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), usage.ru_maxrss / 1024.0};
}

// One warm-up run, then the median wall time and the peak memory of five more.
Timing Measure(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& in,
               const fs::path& out)
{
    RunOnce(argv, dir, in, out);
    std::vector<double> seconds;
    double mib = 0;
    for (int k = 0; k < runs; k++) {
        const Timing t = RunOnce(argv, dir, in, out);
        seconds.push_back(t.seconds);
        mib = std::max(mib, t.mib);
    }
    std::sort(seconds.begin(), seconds.end());
    return {seconds[runs / 2], mib};
}

std::string Contents(const fs::path& file)
{
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 10) {
        std::fprintf(stderr, "usage: bench PONTOZAS PONTOZAS_ELLENOR PONTOZAS_EREDMENY READONLY "
                             "STREAM_READ LINES STREAM_PROGRAM MARKGEN PEER_AWK [ROWS...]\n");
        return 2;
    }
    const std::string pontozas = fs::absolute(argv[1]), ellenor = fs::absolute(argv[2]);
    const std::string eredmeny = fs::absolute(argv[3]), readonly = fs::absolute(argv[4]);
    const std::string streamread = fs::absolute(argv[5]), lines = fs::absolute(argv[6]);
    const std::string streamprogram = fs::absolute(argv[7]), markgen = fs::absolute(argv[8]);
    const std::string peer = fs::absolute(argv[9]);
    std::vector<long> sizes{10000, 100000, 1000000};
    if (argc > 10) {
        sizes.clear();
        for (int k = 10; k < argc; k++) {
            sizes.push_back(std::strtol(argv[k], nullptr, 10));
        }
    }
    const fs::path dir = fs::temp_directory_path() / ("pontozas-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path marks = dir / "t2.txt", null = "/dev/null";

    std::printf("%9s %8s %9s %7s %8s %9s %7s %9s %9s %7s %9s %7s %9s\n", "rows", "input MB",
                "seconds", "MB/s", "peak MiB", "awk s", "/awk", "read s", "stream s", "/stream",
                "lines s", "/floor", "us/row");
    double per_row_100k = 0, per_row_last = 0;
    for (long rows : sizes) {
        RunOnce({markgen, std::to_string(rows), "1"}, dir, null, marks);
        const double mb = static_cast<double>(fs::file_size(marks)) / 1e6;
        const Timing ours = Measure({pontozas}, dir, null, dir / "ours.out");
        const Timing awk = Measure({"awk", "-f", peer}, dir, marks, dir / "awk.out");
        const Timing read = Measure({readonly}, dir, null, null);
        const Timing stream = Measure({streamread}, dir, null, null);
        const Timing flush = Measure({lines, dir / "ours.out"}, dir, null, dir / "lines.out");
        if (Contents(dir / "ours.out") != Contents(dir / "awk.out")) {
            std::printf("  (the awk peer's output differs on %ld rows)\n", rows);
        }
        const double per_row = ours.seconds / static_cast<double>(rows) * 1e6;
        per_row_100k = rows == 100000 ? per_row : per_row_100k;
        per_row_last = per_row;
        std::printf(
            "%9ld %8.1f %9.3f %7.1f %8.1f %9.3f %7.2f %9.3f %9.3f %7.2f %9.3f %7.2f %9.3f\n", rows,
            mb, ours.seconds, mb / ours.seconds, ours.mib, awk.seconds, ours.seconds / awk.seconds,
            read.seconds, stream.seconds, read.seconds / stream.seconds, flush.seconds,
            ours.seconds / (read.seconds + flush.seconds), per_row);
    }
    if (per_row_100k > 0) {
        std::printf("cost per row, largest over 100,000 rows: %.2f\n", per_row_last / per_row_100k);
    }

    // Long marks: the same rows with 8.123456789 first, and with every mark of 20 digits.
    const long rows = sizes.back();
    std::printf("\n%ld rows %12s %9s %8s %7s %9s %7s %9s %7s\n", rows, "file", "seconds",
                "input MB", "/tenths", "stream s", "/stream", "awk s", "/awk");
    double tenths = 0;
    for (const char* kind : {"tenths", "halves", "long-first", "digits20"}) {
        RunOnce({markgen, std::to_string(rows), "1", kind}, dir, null, marks);
        const double mb = static_cast<double>(fs::file_size(marks)) / 1e6;
        const Timing ours = Measure({pontozas}, dir, null, dir / "ours.out");
        const Timing stream = Measure({streamprogram}, dir, null, dir / "stream.out");
        const Timing awk = Measure({"awk", "-f", peer}, dir, marks, dir / "awk.out");
        tenths = tenths == 0 ? ours.seconds : tenths;
        std::printf("%23s %9.3f %8.1f %7.2f %9.3f %7.2f %9.3f %7.2f\n", kind, ours.seconds, mb,
                    ours.seconds / tenths, stream.seconds, ours.seconds / stream.seconds,
                    awk.seconds, ours.seconds / awk.seconds);
    }

    // The checker and the results sheet beside the program, on the tenths file.
    RunOnce({markgen, std::to_string(rows), "1"}, dir, null, marks);
    const Timing scorer = Measure({pontozas}, dir, null, dir / "ours.out");
    std::printf("\n%ld rows of tenths %17s %9s %7s %9s %7s\n", rows, "seconds", "/scorer",
                "peak MiB", "/scorer", "B/row");
    const std::vector<std::pair<const char*, std::vector<std::string>>> checks = {
        {"pontozas", {pontozas}},
        {"pontozas-ellenor", {ellenor}},
        {"pontozas-ellenor --fix", {ellenor, "--fix", (dir / "fixed.txt").string()}},
        {"pontozas-eredmeny", {eredmeny}},
        {"pontozas-eredmeny --csv", {eredmeny, "--csv"}},
    };
    for (const auto& [what, command] : checks) {
        const Timing t = Measure(command, dir, null, dir / "check.out");
        std::printf("%33s %9.3f %7.2f %9.1f %7.2f %7.0f\n", what, t.seconds,
                    t.seconds / scorer.seconds, t.mib, t.mib / scorer.mib,
                    t.mib * 1048576 / static_cast<double>(rows));
    }

    // The checker on every shape: within 1.5 times the program's time and 3 times its memory,
    // its --judges within 1.5 times its own time, and its --fix beside the program. Rows of 1,000
    // marks and the line of a million are as many marks as the others' rows hold.
    std::printf("\n%ld rows %20s %8s %8s %8s %8s %8s %8s %8s\n", rows, "the checker on", "scorer s",
                "/scorer", "MiB", "/scorer", "judges", "/check", "fix MiB");
    const std::tuple<const char*, long, const char*> shapes[] = {
        {"tenths", rows, "tenths"},
        {"halves", rows, "halves"},
        {"digits20", rows, "digits20"},
        {"a panel of 9", rows, "panel"},
        {"1,000 marks a row", rows / 100, "wide"},
        {"one line of 10^6 marks", 1, "line"}};
    for (const auto& [what, n, kind] : shapes) {
        if (std::string(kind) == "line") {
            std::string line = "8 9 10\n8 9 10\n8 9 10\n8 9 10\n8";
            for (int k = 1; k < 1000000; k++) {
                line += k % 3 == 0 ? " 9.5" : k % 3 == 1 ? " 8" : " 7.5";
            }
            std::ofstream(marks, std::ios::binary) << line << '\n';
        } else {
            RunOnce({markgen, std::to_string(std::max(n, 1L)), "1", kind}, dir, null, marks);
        }
        const Timing program = Measure({pontozas}, dir, null, dir / "ours.out");
        const Timing check = Measure({ellenor}, dir, null, dir / "check.out");
        const Timing judges = Measure({ellenor, "--judges"}, dir, null, dir / "check.out");
        const Timing fix =
            Measure({ellenor, "--fix", (dir / "fixed.txt").string()}, dir, null, dir / "check.out");
        std::printf("%34s %8.3f %8.2f %8.1f %8.2f %8.3f %8.2f %8.1f\n", what, program.seconds,
                    check.seconds / program.seconds, check.mib, check.mib / program.mib,
                    judges.seconds, judges.seconds / check.seconds, fix.mib);
    }

    // A spreadsheet's export, and the marks-only file that the checker writes from it: the
    // sheet on each.
    RunOnce({markgen, std::to_string(rows), "1", "export"}, dir, null, marks);
    const Timing export_sheet = Measure({eredmeny}, dir, null, dir / "check.out");
    RunOnce({ellenor, "--fix", (dir / "marks.txt").string(), "--names-out",
             (dir / "names.txt").string()},
            dir, null, null);
    fs::rename(dir / "marks.txt", marks);
    const Timing marks_sheet = Measure({eredmeny}, dir, null, dir / "check.out");
    const Timing named_sheet =
        Measure({eredmeny, "--names", (dir / "names.txt").string()}, dir, null, dir / "check.out");
    std::printf("\n%ld rows of 6 judges %23s %9s %9s %9s\n", rows, "seconds", "/marks", "/named",
                "peak MiB");
    const std::pair<const char*, Timing> sheets[] = {
        {"pontozas-eredmeny, the export", export_sheet},
        {"pontozas-eredmeny, its marks", marks_sheet},
        {"pontozas-eredmeny --names, its marks", named_sheet}};
    for (const auto& [what, t] : sheets) {
        std::printf("%41s %9.3f %9.2f %9.2f %9.1f\n", what, t.seconds,
                    t.seconds / marks_sheet.seconds, t.seconds / named_sheet.seconds, t.mib);
    }

    // A contest of parts, each a file of tenths: its cost beside N one-file sheets, and beside
    // N times the cost of a contest of one part.
    std::vector<std::string> parts;
    for (int k = 1; k <= 5; k++) {
        parts.push_back((dir / ("part" + std::to_string(k) + ".txt")).string());
        RunOnce({markgen, std::to_string(rows), std::to_string(k)}, dir, null, parts.back());
    }
    const auto contest = [&](std::size_t n, std::vector<std::string> options) {
        options.insert(options.begin(), eredmeny);
        options.insert(options.end(), parts.begin(), parts.begin() + static_cast<long>(n));
        return options;
    };
    std::printf("\n%ld rows of tenths a part %26s %9s %9s %9s %9s\n", rows, "seconds", "/sheets",
                "/parts", "peak MiB", "/sheets");
    // The first two are what the others stand beside: one file's sheet, and one part's.
    const std::tuple<const char*, std::size_t, std::vector<std::string>> contests[] = {
        {"pontozas-eredmeny, one file", 1, {}},
        {"one part (--weights 1)", 1, {"--weights", "1"}},
        {"2 parts", 2, {}},
        {"5 parts", 5, {}},
        {"5 parts --csv", 5, {"--csv"}},
        {"5 parts --decimals 2 --weights",
         5,
         {"--decimals", "2", "--weights", "0.8,0.8,1.6,1.6,2"}},
    };
    std::vector<Timing> timings;
    for (const auto& [what, n, options] : contests) {
        timings.push_back(Measure(contest(n, options), dir, null, dir / "check.out"));
        const Timing& t = timings.back();
        const double k = static_cast<double>(n);
        std::printf("%48s %9.3f %9.2f %9.2f %9.1f %9.2f\n", what, t.seconds,
                    t.seconds / (k * timings[0].seconds),
                    t.seconds / (k * timings[std::min<std::size_t>(timings.size() - 1, 1)].seconds),
                    t.mib, t.mib / (k * timings[0].mib));
    }

    // One line of ten million bytes, with a name before its marks and without.
    std::string marks_line;
    while (marks_line.size() < 10000000) {
        marks_line += " 1";
    }
    std::printf("\n%41s %9s %7s %9s\n", "a line of 10 MB", "seconds", "/without", "peak MiB");
    double without = 0;
    for (const std::string& line : {"1" + marks_line, "Anna" + marks_line}) {
        std::FILE* f = std::fopen(marks.c_str(), "wb");
        // Four lines of three marks first, so that the usual number of marks is known.
        std::fputs(("8 9 10\n8 9 10\n8 9 10\n8 9 10\n" + line + "\n").c_str(), f);
        std::fclose(f);
        const Timing t = Measure({ellenor}, dir, null, dir / "check.out");
        without = without == 0 ? t.seconds : without;
        std::printf("%41s %9.3f %7.2f %9.1f\n",
                    line[0] == '1' ? "pontozas-ellenor, marks alone"
                                   : "pontozas-ellenor, a name first",
                    t.seconds, t.seconds / without, t.mib);
    }
    fs::remove_all(dir);
    return 0;
}
