// Whole Rusketh projects: golden files made by quorrel-gen, read back by
// tclsh and verilator, and every listed card on the HSMC connector.
#include "boards/rusketh/RuskethFixture.h"

#include "support/GoldenProject.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace rusketh_test;
using namespace testing_support;

TEST(RuskethProjects, GoldenProjectsPassTheToolChecks) {
    ExpectGoldenProject(MAINBOARD_RUSKETH, "rusketh/default", "RUSKETH");
    ExpectGoldenProject(MAINBOARD_RUSKETH, "rusketh/everything", "everything", RecordBytes(EverythingRecord()));
}

// Every card of the list on the connector: its model keeps the board's
// invariants with the prefix a user leaves empty and with one, and its
// project is written and taken by verilator. The projects are linted in one
// run, each a module of its own under one top, to keep the sweep quick.
TEST_F(RuskethPanelTest, EveryListedCardGenerates) {
    Start();
    const TConfigBase<RUSKETH_CONFIG>& list = panel->CardList();
    std::string top = "module sweep;\n";
    std::vector<std::string> files;
    for (int e = 1; e < list.m_nCardNum; ++e) {
        SCOPED_TRACE(BoardName(list.m_CardIds[e]));
        user.Choose(panel->ComboBoxHSMC, e);
        for (const char* prefix : {"P_", ""}) {
            user.Type(panel->EditPrefixHSMC, prefix);
            TMainBoard board;
            ASSERT_EQ(panel->BuildModel(&board), "") << prefix;
            ExpectModelInvariants(board);
        }
        const std::string project = "S" + std::to_string(e);
        user.ClearRecord();
        ASSERT_TRUE(Generate("sweep/" + project + ".qpf")) << ::testing::PrintToString(BoxTexts());
        files.push_back(dir.path() + "sweep/" + project + ".v");
        top += "\t" + project + " u" + project + "();\n";
    }
    ASSERT_EQ(files.size(), static_cast<size_t>(list.m_nCardNum - 1));
    top += "endmodule\n";
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "sweep/sweep.v", top));
    std::string cmd =
        "verilator --lint-only -Wall -Wno-UNUSEDSIGNAL -Wno-UNDRIVEN -Wno-DECLFILENAME "
        "-Wno-PINCONNECTEMPTY -Wno-PINMISSING --top-module sweep " +
        dir.path() + "sweep/sweep.v";
    for (const std::string& f : files) cmd += " " + f;
    const ToolResult lint = RunCommand(cmd);
    EXPECT_TRUE(lint.ok) << lint.output;
}
