// The benchmark: the program's start-up, page switches and memory, next to
// the same figures for a bare Qt window of the same shape. Each is measured
// in a process of its own: this one for the program, then a second run of
// this file with --baseline, whose figures come back on its output.
//
//   brisamol_bench [--pages]      the report (--pages: one line a page too)
//   brisamol_bench --baseline N S the baseline alone, N pages, page S at start
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "Figures.h"
#include "Report.h"
#include "Runs.h"

extern char** environ;

namespace {

// Runs this program file again with `arguments` and returns what it wrote.
std::string runSelf(const std::vector<std::string>& arguments) {
    int output[2];
    if (::pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> words{"brisamol_bench"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (failed != 0) {
        ::close(output[0]);
        throw std::runtime_error(std::string("cannot run the baseline: ") + std::strerror(failed));
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the baseline run failed");
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::strcmp(argv[1], "--baseline") == 0) {
            const bench::Figures figures = bench::measureBaseline(argv[0], std::stoi(argv[2]), std::stoi(argv[3]));
            std::fputs(bench::serialise(figures).c_str(), stdout);
            return 0;
        }
        const bool perPage = argc == 2 && std::strcmp(argv[1], "--pages") == 0;
        if (argc > 1 && !perPage) {
            std::fprintf(stderr, "usage: brisamol_bench [--pages]\n");
            return 2;
        }
        const bench::Figures program = bench::measureProgram(argv[0]);
        const bench::Figures baseline = bench::parse(runSelf(
            {"--baseline", std::to_string(program.againShowMs.size()), std::to_string(program.shownAtStart)}));
        bench::printReport(stdout, program, baseline, perPage);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brisamol_bench: %s\n", error.what());
        return 1;
    }
}
