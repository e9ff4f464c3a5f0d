// The Frisande panel shown by the Qt front end in the host as the program
// opens it, with a card chosen through Qt.
#include <gtest/gtest.h>

#include "boards/frisande/UI_FRISANDE.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

using FrisandePanelQt = testing_support::QtHostedBoardTest;

TEST_F(FrisandePanelQt, Frisande) {
    Open(MAINBOARD_FRISANDE);
    auto* panel = program.Panel<TFormFrisande>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    program.ChooseText(panel->ComboBoxGpio, BoardName(DAUGHTER_OVREK));
    EXPECT_TRUE(panel->ShapeGpio->Visible());
}

}  // namespace
