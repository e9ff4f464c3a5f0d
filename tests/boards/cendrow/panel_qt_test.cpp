// The Cendrow panel shown by the Qt front end in the host as the program
// opens it: DDR2 ticked and a card chosen on each port through Qt.
#include <gtest/gtest.h>

#include "boards/cendrow/UI_CENDROW.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

using CendrowPanelQt = testing_support::QtHostedBoardTest;

TEST_F(CendrowPanelQt, Cendrow) {
    Open(MAINBOARD_CENDROW);
    auto* panel = program.Panel<TFormCendrow>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(806, 474));
    program.Click(panel->CheckBoxDDR2);
    EXPECT_TRUE(panel->CheckBoxDDR2->Checked());
    program.ChooseText(panel->ComboBoxPortA, BoardName(DAUGHTER_NET));
    program.ChooseText(panel->ComboBoxPortB, BoardName(21));
    EXPECT_EQ(panel->ComboBoxPortB->Text(), BoardName(21));
}

}  // namespace
