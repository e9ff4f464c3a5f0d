// Whole projects of the Stratix V clock-chip boards: golden files made by
// quorrel-gen, read back by tclsh and verilator, and the top-level module
// run with its exported controllers until each has left reset.
#include "boards/stratix_v/StratixVFixture.h"
#include "platform/Files.h"
#include "support/ToolChecks.h"

using namespace s5_test;
using namespace testing_support;

namespace {

const std::vector<std::string> kSi570Set = {"si570_controller.v",   "clock_divider.v",  "edge_detector.v",
                                            "i2c_bus_controller.v", "i2c_controller.v", "i2c_reg_controller.v",
                                            "initial_config.v"};

struct Board {
    int id;
    const char* golden;                    // tests/golden/<golden>/
    const char* defaultName;               // the first start's project name
    std::string everything;                // the record of the "everything" project
    std::vector<std::string> controllers;  // what the "everything" project exports
    const char* defines;                   // which controllers the bench watches
};

std::vector<Board> Boards() {
    std::vector<std::string> kelmarin = kSi570Set, cdcm = kSi570Set;
    kelmarin.push_back("EXT_PLL_CTRL.v");
    cdcm.push_back("CDCM6100x_Config.v");
    return {
        {MAINBOARD_KELMARIN, "kelmarin", "S5", RecordBytes(KelmarinEverything()), kelmarin, "-DEXT_PLL -DSI570"},
        {MAINBOARD_PASTOVIN, "pastovin", "PASTOVIN", RecordBytes(PastovinEverything()), cdcm, "-DCDCM -DSI570"},
        {MAINBOARD_OSTRIVO, "ostrivo", "OSTRIVO", RecordBytes(OstrivoEverything()), cdcm, "-DCDCM -DSI570"},
    };
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The generated module linted with the controllers it instantiates. The
// blocks leave the controllers' start and status pins open, and
// CPU_RESET_n resets some controllers and is sampled by others.
ToolResult Lint(const std::string& folder, const std::string& project, const std::vector<std::string>& controllers) {
    std::string cmd =
        "verilator --lint-only -Wall -Wno-UNUSEDSIGNAL -Wno-UNDRIVEN -Wno-DECLFILENAME "
        "-Wno-PINCONNECTEMPTY -Wno-PINMISSING -Wno-SYNCASYNCNET --top-module " +
        project + " '" + folder + project + ".v'";
    for (const std::string& c : controllers) cmd += " '" + folder + c + "'";
    return RunCommand(cmd);
}

}  // namespace

// The first start's project and one with every box ticked and every clock
// chip at a frequency other than its first.
TEST(StratixVProjects, GoldenProjectsPassTheToolChecks) {
    for (const Board& b : Boards()) {
        for (bool everything : {false, true}) {
            const std::string project = everything ? "everything" : b.defaultName;
            const std::string golden = std::string(b.golden) + "/" + (everything ? "everything" : "default") + "/";
            SCOPED_TRACE(golden);
            TempDir dir;
            std::string args = "--board " + std::to_string(b.id) + " --time \"2024-05-06 07:08:09\"";
            if (everything) {
                ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", b.everything));
                args += " --cfg " + dir.path() + "in.cfg";
            }
            const std::string folder = dir.path() + "out/";
            ASSERT_TRUE(platform::ForceDirectories(folder));
            const ToolRun run = RunTestTool("quorrel-gen", args + " " + folder + project + ".qpf");
            ASSERT_EQ(run.status, 0) << run.out;
            for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
                ExpectGolden(ReadFile(folder + project + ext), golden + project + ext);
            std::vector<std::string> expected;
            for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) expected.push_back(project + ext);
            if (everything) expected.insert(expected.end(), b.controllers.begin(), b.controllers.end());
            EXPECT_EQ(FilesIn(folder), Sorted(expected));

            EXPECT_TRUE(CheckQpfFile(folder + project + ".qpf").ok);
            for (const char* ext : {".qsf", ".sdc"}) {
                const ToolResult r = TclSourceProjectFile(folder + project + ext);
                EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
            }
            const ToolResult lint = Lint(folder, project, everything ? b.controllers : std::vector<std::string>{});
            EXPECT_TRUE(lint.ok) << lint.output;
            if (!everything) continue;

            const std::string iverilog = QUORREL_IVERILOG, vvp = QUORREL_VVP;
            if (iverilog.empty() || vvp.empty()) continue;
            std::string cmd = iverilog + " -g2001 -DTOP=" + project + " " + b.defines +
                              " -DREG_SIZE=8 -DDIV_WITDH=2 -o '" + folder + "sim.vvp' '" + folder + project + ".v' '" +
                              QUORREL_TESTS_DIR + "/boards/stratix_v/tb_stratixv_top.v'";
            for (const std::string& c : b.controllers) cmd += " '" + folder + c + "'";
            const ToolResult build = RunCommand(cmd);
            ASSERT_TRUE(build.ok) << build.output;
            const ToolResult sim = RunCommand(vvp + " -n '" + folder + "sim.vvp'");
            EXPECT_TRUE(sim.ok) << sim.output;
            EXPECT_NE(sim.output.find("PASS: tb_stratixv_top"), std::string::npos) << sim.output;
        }
    }
}
