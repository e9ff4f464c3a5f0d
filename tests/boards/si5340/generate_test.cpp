// Whole Sorrevan and Gorrivent projects: golden files made by quorrel-gen
// (the exported controllers among them) and read back by tclsh and
// verilator, and a sweep of every group and chip output of both boards.
#include <string>
#include <vector>

#include "boards/gorrivent/CONFIG_GORRIVENT.h"
#include "boards/si5340/Si5340Fixture.h"
#include "boards/sorrevan/CONFIG_SORREVAN.h"
#include "generate/Quorrel.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace si5340_test;
using namespace testing_support;

namespace {

// One project to generate and compare. Both golden folder names are joined into the path of the
// expected files, and the record holds the raw bytes of a settings file.
struct GoldenCase {
    const char* board;  // golden folder of the board
    uint8_t id;
    const char* folder;  // golden folder of the project
    std::string record;  // "" : the first start's record
    std::string project;
    const char* boxes;  // the start of the first box quorrel-gen reports ("" none)
};

// Type 2 gives the project name "variant2". Cases() repeats that text as the file name of the
// project, so the two should be changed together.
SORREVAN_CONFIG SorrevanVariant(uint8_t type) {
    SORREVAN_CONFIG c = SorrevanDefault();
    c.nBoardType = type;
    SetFieldText(c.szProjectName, ("variant" + std::to_string(type)).c_str());
    return c;
}

// Ports ticked with their outputs left at "Not Use", the warning answered Yes.
SORREVAN_CONFIG SorrevanNotUse() {
    SORREVAN_CONFIG c = SorrevanDefault();
    SetFieldText(c.szProjectName, "notuse");
    // Port B of QSFP, socket A of DDR3 and the fourth QDRII+ are on, while their chip outputs keep
    // the default entry 0.
    c.bQsfp[1] = c.bDdr3[0] = c.bQdrii[3] = 1;
    return c;
}

std::vector<GoldenCase> Cases() {
    return {
        {"sorrevan", MAINBOARD_SORREVAN, "default", "", "SORREVAN", "Information: Generate"},
        {"sorrevan", MAINBOARD_SORREVAN, "everything", RecordBytes(SorrevanEverything()), "everything",
         "Information: ===== DDR3-SDRAM/QDRII+ SRAM"},
        {"sorrevan", MAINBOARD_SORREVAN, "variant1", RecordBytes(SorrevanVariant(1)), "variant1", ""},
        {"sorrevan", MAINBOARD_SORREVAN, "variant2", RecordBytes(SorrevanVariant(2)), "variant2", ""},
        {"sorrevan", MAINBOARD_SORREVAN, "variant3", RecordBytes(SorrevanVariant(3)), "variant3", ""},
        {"sorrevan", MAINBOARD_SORREVAN, "notuse", RecordBytes(SorrevanNotUse()), "notuse",
         "Warning: QSFPB interface is enabled"},
        {"gorrivent", MAINBOARD_GORRIVENT, "default", "", "Gorrivent", "Information: Generate"},
        {"gorrivent", MAINBOARD_GORRIVENT, "everything", RecordBytes(GorriventEverything()), "everything",
         "Information: ===== QDRII+ SRAM"},
    };
}

}  // namespace

TEST(Si5340Projects, GoldenProjectsPassTheToolChecks) {
    for (const GoldenCase& gc : Cases()) {
        const std::string golden = std::string(gc.board) + "/" + gc.folder + "/";
        SCOPED_TRACE(golden);
        TempDir dir;
        // The time is fixed because the output is compared with stored files.
        std::string args = "--board " + std::to_string(gc.id) + " --time \"2024-05-06 07:08:09\"";
        // Without a record no --cfg is passed, and the tool starts from its own defaults.
        if (!gc.record.empty()) {
            ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", gc.record));
            args += " --cfg " + dir.path() + "in.cfg";
        }
        const std::string folder = dir.path() + "out/";
        ASSERT_TRUE(platform::ForceDirectories(folder));
        const ToolRun run = RunTestTool("quorrel-gen", args + " " + folder + gc.project + ".qpf");
        // This has to be an ASSERT, since the comparisons below read files that a failed run may
        // not have written.
        ASSERT_EQ(run.status, 0) << run.out;
        // Only the start of the output is compared, so boxes after the first are not checked here.
        EXPECT_EQ(run.out.rfind(gc.boxes, 0), 0u) << run.out;
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            ExpectGolden(ReadFile(folder + gc.project + ext), golden + gc.project + ext);
        // The controller paths are kept for the lint below, because the top-level Verilog
        // instantiates modules that these files define.
        std::vector<std::string> controllers;
        if (platform::DirectoryExists(folder + "si5340_controller"))
            for (const std::string& f : FilesIn(folder + "si5340_controller/")) {
                ExpectGolden(ReadFile(folder + "si5340_controller/" + f), golden + "si5340_controller/" + f);
                controllers.push_back(folder + "si5340_controller/" + f);
            }
        // The two "everything" cases use both chips and get twelve files. The others get none,
        // "notuse" included, because its ports are ticked without an output entry.
        EXPECT_EQ(controllers.size(), std::string(gc.folder) == "everything" ? 12u : 0u);

        EXPECT_TRUE(CheckQpfFile(folder + gc.project + ".qpf").ok);
        for (const char* ext : {".qsf", ".sdc"}) {
            // Both formats are Tcl scripts, so sourcing them shows that they parse as such.
            const ToolResult r = TclSourceProjectFile(folder + gc.project + ext);
            EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
        }
        const ToolResult lint = VerilatorLint(folder + gc.project + ".v", gc.project, controllers);
        EXPECT_TRUE(lint.ok) << lint.output;
    }
}

// Each group alone and each chip output alone, on both boards: the model
// keeps its invariants and the project is written.
TEST(Si5340Projects, EveryGroupAndEveryOutputGenerates) {
    TempDir dir;
    RecordingSink boxes;
    int generated = 0;
    // Each call builds a fresh board and writes over the same S.qpf. A failed ASSERT returns from
    // this lambda only, so the sweep goes on, but the counter is not raised and the total at the
    // end fails too.
    auto generate = [&](auto build, const std::string& what) {
        SCOPED_TRACE(what);
        TMainBoard board;
        build(&board);
        ExpectModelInvariants(board);
        ASSERT_TRUE(TQuorrel().Generate(board, dir.path() + "S.qpf")) << ::testing::PrintToString(BoxTexts(boxes));
        ++generated;
    };
    TConfigSorrevan s;
    // The flags are the bytes from bClock up to reserved1, so the distance between the two offsets
    // is their number. A one-byte flag added between them joins the sweep by itself.
    const size_t sFlags = offsetof(SORREVAN_CONFIG, reserved1) - offsetof(SORREVAN_CONFIG, bClock);
    for (size_t f = 0; f < sFlags; ++f) {
        s.m_Config = SORREVAN_CONFIG{};
        s.m_Config.BoardId = MAINBOARD_SORREVAN;
        s.m_Config.Size = sizeof s.m_Config;
        // The record is cleared on each pass, so byte f is the only flag set. Writing through a
        // uint8_t pointer reaches it by position, without its name.
        reinterpret_cast<uint8_t*>(&s.m_Config)[offsetof(SORREVAN_CONFIG, bClock) + f] = 1;
        generate([&](TMainBoard* b) { BuildSorrevanBoard(b, &s); }, "Sorrevan flag " + std::to_string(f));
    }
    for (int port = 0; port < 4; ++port)
        for (int32_t e = 1; e <= 7; ++e) {
            // Starting again from the full record keeps the other ports at their usual entries, so
            // a single output changes at a time.
            s.m_Config = SorrevanEverything();
            s.m_Config.nSi5340AFreqSel[port] = e;
            generate([&](TMainBoard* b) { BuildSorrevanBoard(b, &s); }, "Si5340A entry " + std::to_string(e));
        }
    TConfigGorrivent g;
    const size_t gFlags = offsetof(GORRIVENT_CONFIG, reserved1) - offsetof(GORRIVENT_CONFIG, bClock);
    // The same walk over the flag bytes as for the Sorrevan, with this board's own record and
    // offsets.
    for (size_t f = 0; f < gFlags; ++f) {
        g.m_Config = GORRIVENT_CONFIG{};
        g.m_Config.BoardId = MAINBOARD_GORRIVENT;
        g.m_Config.Size = sizeof g.m_Config;
        reinterpret_cast<uint8_t*>(&g.m_Config)[offsetof(GORRIVENT_CONFIG, bClock) + f] = 1;
        generate([&](TMainBoard* b) { BuildGorriventBoard(b, &g); }, "Gorrivent flag " + std::to_string(f));
    }
    for (int32_t e = 1; e <= 3; ++e) {
        g.m_Config = GorriventEverything();
        g.m_Config.nSi5340BFreqSel = e;
        generate([&](TMainBoard* b) { BuildGorriventBoard(b, &g); }, "Si5340B entry " + std::to_string(e));
    }
    // The 28 is four ports times seven entries, and the 3 is the Gorrivent's QDRII+ entries. A new
    // frequency changes both the loop bound and this sum.
    EXPECT_EQ(generated, int(sFlags) + 28 + int(gFlags) + 3);
}
