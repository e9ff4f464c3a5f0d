// What every board's model holds, for the start-up record and for the
// fullest record a user can make on the panel: master connectors of their
// type's size and master index, and no two active pins clashing in name,
// bus direction or FPGA location; the fullest project passes tclsh and
// verilator.
#include "support/KitFixture.h"

#include "generate/Quorrel.h"
#include "platform/Files.h"
#include "support/ModelChecks.h"

using namespace kit_test;

TEST_P(KitPanelTest, ModelsOfTheStartUpAndTheFullestRecordKeepTheBoardInvariants) {
    Start();
    for (const char* record : {"start-up", "fullest"}) {
        SCOPED_TRACE(record);
        if (record[0] == 'f') {
            FillEverything(user, *panel);
            user.ClearRecord();
            EXPECT_TRUE(panel->CheckSetting()) << "the fullest record is refused: " << user.LastBoxText();
        }
        TMainBoard board;
        const std::string failure = panel->BuildModel(&board);
        ASSERT_EQ(failure, "");
        EXPECT_EQ(board.GetMainBoardId(), BoardId());
        EXPECT_GT(board.GetConnectorCount(), 0);
        testing_support::ExpectModelInvariants(board);
    }
    // The fullest project is written and read back as the sweep reads the start-up ones.
    const std::string folder = dir.path() + "full/";
    ASSERT_TRUE(platform::ForceDirectories(folder));
    TMainBoard full;
    ASSERT_EQ(panel->BuildModel(&full), "");
    ASSERT_TRUE(TQuorrel().Generate(full, folder + "FULL.qpf")) << ::testing::PrintToString(BoxTexts());
    for (const char* ext : {".qsf", ".sdc"}) {
        const testing_support::ToolResult r = testing_support::TclSourceProjectFile(folder + "FULL" + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    const testing_support::ToolResult lint = LintProject(folder, "FULL");
    EXPECT_TRUE(lint.ok) << lint.output;
}
