// Whole Calvenna projects: golden files made by quorrel-gen, read back by
// tclsh and verilator, and every listed card on every port.
#include "boards/calvenna/CalvennaFixture.h"

#include "support/GoldenProject.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace calvenna_test;
using namespace testing_support;

// No success box: the DDR3 reminder alone, when the socket is ticked.
TEST(CalvennaProjects, GoldenProjectsPassTheToolChecks) {
    ExpectGoldenProject(MAINBOARD_CALVENNA, "calvenna/default", "CALVENNA");
    ExpectGoldenProject(MAINBOARD_CALVENNA, "calvenna/everything", "everything", RecordBytes(EverythingRecord()));
}

// Every card of each list on each port that offers it, the same card on
// every port of its kind at once: the project is written, its model keeps
// the board's invariants and verilator takes it.
TEST_F(CalvennaPanelTest, EveryListedCardGeneratesOnEveryPort) {
    Start();
    user.Click(panel->CheckBoxDDR3);
    struct Kind {
        const TConfigBase<CALVENNA_CONFIG>& list;
        forms::TComboBox* const* combos;
        forms::TEdit* const* edits;
        int ports;
    } kinds[] = {
        {panel->HsmcCardList(), panel->ComboBoxHSMC, panel->EditHSMC, TFormCalvenna::kHsmcPorts},
        {panel->FmcCardList(), panel->ComboBoxFMC, panel->EditFMC, TFormCalvenna::kFmcPorts},
    };
    int generated = 0;
    for (const Kind& kind : kinds) {
        for (int e = 1; e < kind.list.m_nCardNum; ++e) {
            SCOPED_TRACE(BoardName(kind.list.m_CardIds[e]));
            for (int p = 0; p < kind.ports; ++p) {
                user.Choose(kind.combos[p], e);
                user.Type(kind.edits[p], std::string("P") + char('A' + p) + "_");
            }
            TMainBoard board;
            ASSERT_EQ(panel->BuildModel(&board), "");
            ExpectModelInvariants(board);
            user.ClearRecord();
            ASSERT_TRUE(Generate("sweep/S.qpf")) << ::testing::PrintToString(BoxTexts());
            const ToolResult lint = VerilatorLint(dir.path() + "sweep/S.v", "S", {});
            EXPECT_TRUE(lint.ok) << lint.output;
            ++generated;
        }
        for (int p = 0; p < kind.ports; ++p) user.Choose(kind.combos[p], 0);
    }
    EXPECT_EQ(generated, panel->HsmcCardList().m_nCardNum - 1 + panel->FmcCardList().m_nCardNum - 1);
}
