// Whole projects of the Junivar: golden files made by quorrel-gen and read
// back by tclsh and verilator, a batch run checked folder by folder, and a
// sweep of every listed card on each header.
#include "support/BatchBoardChecks.h"

using namespace batch_boards;

// Each has its boxes.txt: the boxes shown are compared too.
TEST(JunivarProjects, GoldenProjectsPassTheToolChecks) {
    ExpectGoldenProject(MAINBOARD_JUNIVAR, "junivar/default", "JUNIVAR", "");
    ExpectGoldenProject(MAINBOARD_JUNIVAR, "junivar/everything", "everything", RecordBytes(JunivarEverything()));
}

TEST(JunivarProjects, ABatchRunWritesOneFolderPerCard) {
    // The 80-pin card's project is the pair without prefixes.
    ExpectBatchRun({MAINBOARD_JUNIVAR, "JUNIVAR_GPIO_%s", CONNECTOR_GPIO80, "", "JUNIVAR_GPIO_GPIO_Default",
                    DAUGHTER_POMRET_GPIO, "# GPIO_0_1, ", "-to GPIO_0_"});
}

// Every card of the list generates, and no two active pins share a location.
class JunivarSweep : public PanelTest<TFormJunivar> {};

TEST_F(JunivarSweep, EveryListedCardGeneratesOnEachHeader) {
    Open(MAINBOARD_JUNIVAR);
    auto* combo0 = Find<forms::TComboBox>("ComboBoxGpio0");
    auto* combo1 = Find<forms::TComboBox>("ComboBoxGpio1");
    int generated = 0;
    for (forms::TComboBox* combo : {combo0, combo1})
        for (int e = 1; e < combo->ItemCount(); ++e) {
            // The header an 80-pin card locked is freed through its partner.
            for (forms::TComboBox* c : {combo0, combo1, combo0})
                if (c->Enabled()) user.Choose(c, 0);
            user.Choose(combo, e);
            SCOPED_TRACE(combo->Name() + " " + combo->Text());
            ExpectNoSharedLocation(panel);
            user.ClearRecord();
            EXPECT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
    EXPECT_EQ(generated, 20);
}
