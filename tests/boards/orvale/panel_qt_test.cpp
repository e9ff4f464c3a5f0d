// The Orvale panel shown by the Qt front end in the host as the program opens
// it: DDR2 ticked and a card chosen on each Tarvel port through Qt.
#include <gtest/gtest.h>

#include "boards/orvale/UI_ORVALE.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

using OrvalePanelQt = testing_support::QtHostedBoardTest;

TEST_F(OrvalePanelQt, Orvale) {
    Open(MAINBOARD_ORVALE);
    auto* panel = program.Panel<TFormOrvale>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(810, 475));
    program.Click(panel->CheckBoxDDR2);
    EXPECT_TRUE(panel->CheckBoxDDR2->Checked());
    EXPECT_TRUE(program.fe.WidgetFor(panel->ShapeDDR2)->isVisible());
    program.ChooseText(panel->ComboBoxTarvel23, BoardName(DAUGHTER_HDMI));
    program.ChooseText(panel->ComboBoxTarvel1, BoardName(DAUGHTER_DVI));
    EXPECT_TRUE(panel->ShapeTarvel23->Visible());
    EXPECT_TRUE(panel->ShapeTarvel1->Visible());
}

}  // namespace
