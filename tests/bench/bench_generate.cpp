// The generation benchmark (make bench). For each board with a panel it
// starts from the board's "-everything" seed (every group ticked, a card on
// every connector, every clock chip in use: its largest project) and prints
// two lines:
//
//   the in-process Generate through the panel's Generate button into a
//   folder in memory (/dev/shm: the computing alone) and into a folder on
//   disk (beside this program, in the build folder, which /tmp may not be;
//   Generate syncs every file it writes), and the construction of the
//   board's panel in the host;
//
//   the whole-process time of quorrel-gen generating that project into the
//   folder in memory.
//
// Each figure is the median of the wall-clock times of its runs. No time
// is held against a limit here. Exits 1 when a run failed (a board without
// its largest seed, a Generate that did not write). scripts/profile.py
// counts the instructions of the same runs, and the test
// bench_instruction_guard holds those of quorrel-gen against a guard.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fuzz/Seeds.h"
#include "platform/Files.h"
#include "tools/PanelDriver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kMemoryFolder = "/dev/shm";
const char* const kFixedTime = "2024-01-02 03:04:05";

// Times one run per iteration and reports their median (in milliseconds)
// as the counter "median".
class Runs {
public:
    explicit Runs(benchmark::State& state) : state_(state) {}
    ~Runs() {
        if (ms_.empty()) return;
        std::sort(ms_.begin(), ms_.end());
        const size_t n = ms_.size();
        state_.counters["median"] = n % 2 ? ms_[n / 2] : (ms_[n / 2 - 1] + ms_[n / 2]) / 2;
    }
    template <class F>
    bool Time(F run) {
        const auto start = Clock::now();
        const bool ok = run();
        const std::chrono::duration<double> took = Clock::now() - start;
        state_.SetIterationTime(took.count());
        ms_.push_back(took.count() * 1e3);
        return ok;
    }

private:
    benchmark::State& state_;
    std::vector<double> ms_;
};

// The folder of this program.
std::string ProgramFolder() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().string();
}

// The board's largest record written to `file`; false (and the run marked
// failed) when there is none.
bool WriteLargest(benchmark::State& state, uint8_t board, const std::string& file) {
    const auto seed = fuzz_support::FindSeed(board, "everything");
    if (!seed) {
        state.SkipWithError("no <board>-everything seed under tests/fuzz/corpus/settings");
        return false;
    }
    if (!platform::WriteWholeFile(file, seed->record)) {
        state.SkipWithError("cannot write the settings file");
        return false;
    }
    return true;
}

void GenerateLargest(benchmark::State& state, uint8_t board, const std::string& parent) {
    panel_driver::TempFolder folder("quorrel-bench", parent);
    if (folder.Path().empty()) return state.SkipWithError(("cannot make a folder under " + parent).c_str());
    if (!WriteLargest(state, board, folder.Path() + "largest.cfg")) return;
    panel_driver::PanelSession session(board, folder.Path() + "prog/");
    session.LoadSetting(folder.Path() + "largest.cfg");
    Runs runs(state);
    for (auto _ : state) {
        // OK on the project dialog's proposal: a folder under the program's.
        if (!runs.Time([&] { return session.Generate(); }))
            return state.SkipWithError(("Generate failed: " + session.BoxLines()).c_str());
    }
}

void ConstructPanel(benchmark::State& state, uint8_t board) {
    panel_driver::TempFolder folder("quorrel-bench", kMemoryFolder);
    Runs runs(state);
    for (auto _ : state) {
        runs.Time([&] {
            panel_driver::PanelSession session(board, folder.Path());
            return session.Panel() != nullptr;
        });
    }
}

// Runs `argv` with its output thrown away; its exit code, or -1.
int RunQuiet(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void WholeProcess(benchmark::State& state, uint8_t board) {
    panel_driver::TempFolder folder("quorrel-bench", kMemoryFolder);
    if (folder.Path().empty()) return state.SkipWithError("cannot make a folder under /dev/shm");
    if (!WriteLargest(state, board, folder.Path() + "largest.cfg")) return;
    const std::vector<std::string> argv = {ProgramFolder() + "/quorrel-gen",
                                           "--board",
                                           std::to_string(board),
                                           "--cfg",
                                           folder.Path() + "largest.cfg",
                                           "--time",
                                           kFixedTime,
                                           folder.Path() + "out/largest.qpf"};
    Runs runs(state);
    for (auto _ : state) {
        // Every run writes into an empty project folder.
        std::error_code ec;
        fs::remove_all(folder.Path() + "out", ec);
        fs::create_directory(folder.Path() + "out", ec);
        if (!runs.Time([&] { return RunQuiet(argv) == 0; }))
            return state.SkipWithError(("quorrel-gen failed: " + argv[0]).c_str());
    }
}

// Gathers the runs of each board and prints them as two lines.
class BoardLines : public benchmark::BenchmarkReporter {
public:
    bool failed = false;

    bool ReportContext(const Context& context) override {
        std::printf("%d CPUs at %.0f MHz; medians of wall-clock runs (number of runs)\n", context.cpu_info.num_cpus,
                    context.cpu_info.cycles_per_second / 1e6);
        std::printf("%-20s %-24s %-24s %-24s\n", "board", "Generate in memory", "Generate on disk",
                    "panel construction");
        return true;
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // "<kind>/<board>/manual_time"
            const std::string name = run.benchmark_name();
            const size_t slash = name.find('/');
            const std::string kind = name.substr(0, slash);
            std::string& cell = lines_[name.substr(slash + 1, name.find('/', slash + 1) - slash - 1)][kind];
            if (run.error_occurred) {
                failed = true;
                cell = "failed: " + run.error_message;
                continue;
            }
            const auto median = run.counters.find("median");
            char text[64];
            std::snprintf(text, sizeof text, "%.3f ms (%lld)",
                          median == run.counters.end() ? 0.0 : median->second.value,
                          static_cast<long long>(run.iterations));
            cell = text;
        }
    }
    void Finalize() override {
        for (auto& [board, cells] : lines_) {
            std::printf("%-20s %-24s %-24s %-24s\n", board.c_str(), cells["memory"].c_str(), cells["disk"].c_str(),
                        cells["panel"].c_str());
            std::printf("%-20s quorrel-gen, whole process: %s\n", "", cells["process"].c_str());
        }
    }

private:
    std::map<std::string, std::map<std::string, std::string>> lines_;
};

}  // namespace

int main(int argc, char** argv) {
    for (uint8_t board : panel_driver::PanelBoardIds()) {
        const auto seed = fuzz_support::FindSeed(board, "everything");
        const std::string label = (seed ? seed->name.substr(0, seed->name.rfind('-')) : std::string("board")) + " (" +
                                  std::to_string(board) + ")";
        const std::vector<std::pair<const char*, std::function<void(benchmark::State&)>>> runs = {
            {"memory", [board](benchmark::State& s) { GenerateLargest(s, board, kMemoryFolder); }},
            {"disk", [board](benchmark::State& s) { GenerateLargest(s, board, ProgramFolder()); }},
            {"panel", [board](benchmark::State& s) { ConstructPanel(s, board); }},
            {"process", [board](benchmark::State& s) { WholeProcess(s, board); }},
        };
        for (const auto& [kind, fn] : runs)
            benchmark::RegisterBenchmark((std::string(kind) + "/" + label).c_str(), fn)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    BoardLines lines;
    benchmark::RunSpecifiedBenchmarks(&lines);
    benchmark::Shutdown();
    return lines.failed ? 1 : 0;
}
