// The Brenvik panel shown by the Qt front end in the host: node 2 chosen
// through Qt shows node 2's name; a card chosen on HSMC-B shows.
#include <gtest/gtest.h>

#include "boards/brenvik/UI_BRENVIK.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

TEST(BrenvikQt, PanelShowsTheChosenNode) {
    testing_support::QtHostedBoard program(MAINBOARD_BRENVIK);
    ASSERT_NE(program.window, nullptr);
    auto* panel = program.Panel<TFormBrenvik>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(program.window->size(), QSize(789, 723));
    program.Choose(panel->ComboBoxFPGA, 1);
    EXPECT_EQ(panel->CurrentNode(), 1);
    EXPECT_EQ(panel->EditProjectName->Text(), "F2_MORVAST");
    const auto& list = panel->CardList();
    program.Choose(panel->ComboBoxHSMC[1], FindCardEntry(list.m_CardIds, list.m_nCardNum, DAUGHTER_HSMC_DEFAULT));
    EXPECT_TRUE(panel->ShapeHSMC[1]->Visible());
}

}  // namespace
