// The generation benchmark (make bench): for each board with a panel, the
// in-process Generate of its largest project (its "-everything" seed: every
// group ticked, a card on every connector, every clock chip in use) through
// the panel's Generate button into a temporary folder, and the construction
// of its panel in the host. Prints one line per board. Nothing here is a
// test: no time is held against a limit. Exits 1 when a run failed (a
// board without its largest seed, or a Generate that did not write).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fuzz/Seeds.h"
#include "platform/Files.h"
#include "tools/PanelDriver.h"

namespace {

void GenerateLargest(benchmark::State& state, uint8_t board) {
    const auto seed = fuzz_support::FindSeed(board, "everything");
    if (!seed) return state.SkipWithError("no <board>-everything seed under tests/fuzz/corpus/settings");
    panel_driver::TempFolder folder("quorrel-bench");
    if (!platform::WriteWholeFile(folder.Path() + "largest.cfg", seed->record))
        return state.SkipWithError("cannot write the settings file");
    panel_driver::PanelSession session(board, folder.Path() + "prog/");
    session.LoadSetting(folder.Path() + "largest.cfg");
    for (auto _ : state) {
        // OK on the project dialog's proposal: a folder under the program's.
        if (!session.Generate()) return state.SkipWithError(("Generate failed: " + session.BoxLines()).c_str());
    }
}

void ConstructPanel(benchmark::State& state, uint8_t board) {
    panel_driver::TempFolder folder("quorrel-bench");
    for (auto _ : state) {
        panel_driver::PanelSession session(board, folder.Path());
        benchmark::DoNotOptimize(session.Panel());
    }
}

// Gathers the two runs of each board and prints them as one line.
class BoardLines : public benchmark::BenchmarkReporter {
public:
    bool failed = false;

    bool ReportContext(const Context& context) override {
        std::printf("%d CPUs at %.0f MHz; times are wall-clock means per run\n", context.cpu_info.num_cpus,
                    context.cpu_info.cycles_per_second / 1e6);
        std::printf("%-24s %22s %22s\n", "board", "Generate (largest)", "panel construction");
        return true;
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const size_t slash = name.find('/');
            // "<kind>/<board>/real_time"
            Line& line = lines_[name.substr(slash + 1, name.find('/', slash + 1) - slash - 1)];
            std::string& cell = name.compare(0, slash, "generate") == 0 ? line.generate : line.panel;
            if (run.error_occurred) {
                failed = true;
                cell = "failed: " + run.error_message;
            } else {
                char text[64];
                std::snprintf(text, sizeof text, "%.3f ms (%lld runs)", run.GetAdjustedRealTime() * Ms(run.time_unit),
                              static_cast<long long>(run.iterations));
                cell = text;
            }
        }
    }
    void Finalize() override {
        for (const auto& [board, line] : lines_)
            std::printf("%-24s %22s %22s\n", board.c_str(), line.generate.c_str(), line.panel.c_str());
    }

private:
    struct Line {
        std::string generate, panel;
    };
    // Milliseconds in one `unit`.
    static double Ms(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1.0;
            default: return 1e3;
        }
    }
    std::map<std::string, Line> lines_;
};

}  // namespace

int main(int argc, char** argv) {
    for (uint8_t board : panel_driver::PanelBoardIds()) {
        const auto seed = fuzz_support::FindSeed(board, "everything");
        const std::string label =
            (seed ? seed->name.substr(0, seed->name.rfind('-')) : std::string("board")) + " (" + std::to_string(board) + ")";
        benchmark::RegisterBenchmark(("generate/" + label).c_str(), GenerateLargest, board)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("panel/" + label).c_str(), ConstructPanel, board)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    BoardLines lines;
    benchmark::RunSpecifiedBenchmarks(&lines);
    benchmark::Shutdown();
    return lines.failed ? 1 : 0;
}
