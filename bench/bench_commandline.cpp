// Times the command line's worksheets as a user meets them: the program started as a new
// process, to its end with the PDF written, and prints the medians:
//   --pdf of 40 animal names with --answers (a puzzle and its key),
//   --pdf of the same with --copies 30, without and with --answers,
//   and, for comparison, --version: the program's start and end with nothing done;
//   then --png of 30 puzzles and their keys as a ratio to the PDF of the same, and the PDF of
//   100 puzzles and their keys as a ratio to its floor (bench_pdffloor), each pair run in turn.
// No display is needed: the program prints offscreen.

#include "BenchLists.h"
#include "documents/PuzzleFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
constexpr int Runs = 21;

// Milliseconds from the start of the process to its end; the harness stops at a failed run.
double TimedRun(std::vector<std::string> arguments, const char* program = QV_PROGRAM) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_commandline: %s %s failed\n", argv[0], argv[1]);
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The median, printed beside the target when there is one.
double Report(const char* what, const std::vector<std::string>& arguments, double target) {
    std::vector<double> ms;
    for (int run = 0; run < Runs; ++run)
        ms.push_back(TimedRun(arguments));
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-44s median %8.1f ms  (min %.1f, max %.1f", what, median, ms.front(), ms.back());
    if (target > 0)
        std::printf("; target %g ms)  %s\n", target, median <= target ? "ok" : "SLOWER");
    else
        std::printf(")\n");
    return median;
}
// The median of the ratios of `a`'s time to `b`'s, the two run in turn, pair by pair: a drift in
// the machine's speed moves both alike.
double ReportRatio(const char* what, const std::vector<std::string>& a,
                   const std::vector<std::string>& b, double target,
                   const char* programOfB = QV_PROGRAM) {
    std::vector<double> ratios;
    for (int run = 0; run < Runs; ++run) {
        const double timeOfA = TimedRun(a);
        ratios.push_back(timeOfA / TimedRun(b, programOfB));
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf("%-44s median %8.2f x (min %.2f, max %.2f; target %g x)  %s\n", what, median,
                ratios.front(), ratios.back(), target, median <= target ? "ok" : "SLOWER");
    return median;
}
} // namespace

int main() {
    // As from a terminal: the program chooses its platform itself.
    unsetenv("QT_QPA_PLATFORM");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_commandline." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string list = (folder / "Animals.qvl").string();
    const std::string pdf = (folder / "Animals.pdf").string();
    std::ofstream(list, std::ios::binary) << WritePuzzleFile(u"Animals", BenchLists::B);

    std::printf("Medians of %d runs, each a new process to its end:\n", Runs);
    Report("--version", {"--version"}, 0);
    Report("--pdf, 40 words, --answers (2 pages)", {"--pdf", pdf, "--answers", list}, 150);
    Report("--pdf, 40 words, --copies 30 (30 pages)", {"--pdf", pdf, "--copies", "30", list}, 1000);
    Report("the same with --answers (60 pages)",
           {"--pdf", pdf, "--copies", "30", "--answers", list}, 0);
    // A picture of the page takes at most twice the PDF's time.
    const double onePage = Report("--pdf, 40 words (1 page)", {"--pdf", pdf, list}, 0);
    Report("--png, 40 words (300 dpi)", {"--png", (folder / "Animals.png").string(), list},
           2 * onePage);
    Report("--svg, 40 words", {"--svg", (folder / "Animals.svg").string(), list}, 2 * onePage);
    ReportRatio("--png keys: 30 puzzles and keys, to the PDF",
                {"--png", (folder / "Keys.png").string(), "--copies", "30", "--answers", list},
                {"--pdf", pdf, "--copies", "30", "--answers", list}, 3);
    ReportRatio("--pdf, 100 puzzles and keys, to its floor",
                {"--pdf", pdf, "--copies", "100", "--answers", list}, {pdf}, 1.25, QV_PDF_FLOOR);
    std::filesystem::remove_all(folder);
    return 0;
}
