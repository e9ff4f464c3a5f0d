// Whole projects of the Tovrelle: golden files made by quorrel-gen and read
// back by tclsh and verilator, a batch run checked folder by folder, and a
// sweep of every listed card on the header.
#include "support/BatchBoardChecks.h"

using namespace batch_boards;

// Each has its boxes.txt: the boxes shown are compared too.
TEST(TovrelleProjects, GoldenProjectsPassTheToolChecks) {
    ExpectGoldenProject(MAINBOARD_TOVRELLE, "tovrelle/default", "TOVRELLE", "");
    ExpectGoldenProject(MAINBOARD_TOVRELLE, "tovrelle/everything", "everything", RecordBytes(TovrelleEverything()));
}

TEST(TovrelleProjects, ABatchRunWritesOneFolderPerCard) {
    // Every project keeps the user's prefix.
    ExpectBatchRun({MAINBOARD_TOVRELLE, "TOVRELLE_GPIO_%s", CONNECTOR_GPIO40, RecordBytes(TovrelleEverything()),
                    "TOVRELLE_GPIO_GPIO_Default", DAUGHTER_PAVLET, "-to CAM_", "-to GPIO_0_"});
}

// Every card of the list generates, and no two active pins share a location.
class TovrelleSweep : public PanelTest<TFormTovrelle> {};

TEST_F(TovrelleSweep, EveryListedCardGeneratesOnTheHeaderWithEveryGroup) {
    Open(MAINBOARD_TOVRELLE);
    Load(WriteCfg("all.cfg", RecordBytes(TovrelleEverything())));
    auto* combo = Find<forms::TComboBox>("ComboBoxGpio");
    for (int e = 1; e < combo->ItemCount(); ++e) {
        user.Choose(combo, e);
        SCOPED_TRACE(combo->Text());
        ExpectNoSharedLocation(panel);
        user.ClearRecord();
        EXPECT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
    }
    EXPECT_EQ(combo->ItemCount(), 10);
}
