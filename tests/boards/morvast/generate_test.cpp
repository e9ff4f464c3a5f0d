// Whole Morvast projects: golden files made by quorrel-gen and read back by
// tclsh and verilator, and every listed card on every connector.
#include "boards/morvast/MorvastFixture.h"
#include "support/GoldenProject.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace morvast_test;
using namespace testing_support;

namespace {

struct GoldenCase {
    const char* folder;
    uint8_t boardType;
    bool fromFile;
};

}  // namespace

// The first start's record, and each variant with the programmable PLL on,
// every group ticked and a card on every connector.
TEST(MorvastProjects, GoldenProjectsPassTheToolChecks) {
    const GoldenCase cases[] = {{"default", 0, false}, {"everything", 0, true}, {"variant530", 1, true}};
    // The boxes shown are compared with boxes.txt where one is kept (none may
    // be shown otherwise); the top level is linted with EXT_PLL_CTRL.v beside it.
    for (const GoldenCase& gc : cases) {
        const MORVAST_CONFIG c = EverythingRecord(gc.boardType);
        const std::string project = gc.fromFile ? FieldText(c.szProjectName) : "MORVAST";
        ExpectGoldenProject(MAINBOARD_MORVAST, std::string("morvast/") + gc.folder, project,
                            gc.fromFile ? RecordBytes(c) : "", [&](const std::string& folder) {
                                EXPECT_EQ(FilesIn(folder).size(), 6u);  // and EXT_PLL_CTRL.v
                                const std::string v = ReadFile(folder + project + ".v");
                                EXPECT_NE(v.find("ext_pll_ctrl ext_pll_ctrl_Inst("), std::string::npos);
                            });
    }
}

// Every card each list offers, on each connector that offers it: the model
// keeps the board's invariants (no location twice, no bus two ways) and the
// project is written.
TEST_F(MorvastPanelTest, EveryListedCardGeneratesOnEachConnector) {
    Start();
    user.Click(panel->CheckBoxDDR2_0);
    user.Click(panel->CheckBoxDDR2_1);
    int generated = 0;
    auto generate = [&](const std::string& what) {
        SCOPED_TRACE(what);
        TMainBoard board;
        ASSERT_EQ(panel->BuildModel(&board), "");
        ExpectModelInvariants(board);
        user.ClearRecord();
        ASSERT_TRUE(Generate("sweep/S.qpf")) << ::testing::PrintToString(BoxTexts());
        ++generated;
    };
    const auto& hsmc = panel->HsmcCardList();
    for (int e = 1; e < hsmc.m_nCardNum; ++e)
        for (int port = 0; port < 2; ++port) {
            user.Choose(panel->ComboBoxHSMC[port], e);
            user.Choose(panel->ComboBoxHSMC[1 - port], 0);
            generate(BoardName(hsmc.m_CardIds[e]) + " on HSMC-" + char('A' + port));
        }
    user.Choose(panel->ComboBoxHSMC[1], 0);
    const auto& gpio = panel->GpioCardList();
    for (int e = 1; e < gpio.m_nCardNum; ++e)
        for (int header = 0; header < 2; ++header) {
            user.Choose(panel->Gpio.slot[1 - header].combo, 0);
            user.Choose(panel->Gpio.slot[header].combo, e);
            generate(BoardName(gpio.m_CardIds[e]) + " on GPIO-" + char('0' + header));
        }
    EXPECT_EQ(generated, 2 * (hsmc.m_nCardNum - 1) + 2 * (gpio.m_nCardNum - 1));
}
