// The Lavenrod panel shown by the Qt front end in the host as the program
// opens it, with a voltage and cards chosen through Qt.
#include <gtest/gtest.h>

#include "boards/lavenrod/UI_LAVENROD.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

using LavenrodPanelQt = testing_support::QtHostedBoardTest;

TEST_F(LavenrodPanelQt, Lavenrod) {
    Open(MAINBOARD_LAVENROD);
    auto* panel = program.Panel<TFormLavenrod>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    program.ChooseText(panel->ComboBoxGpio, BoardName(DAUGHTER_OVREK));
    program.ChooseText(panel->ComboBoxHsmcVol, "3.3 V");
    program.ChooseText(panel->ComboBoxHsmc, BoardName(57));
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    EXPECT_TRUE(panel->ShapeHsmc3V3->Visible());
}

}  // namespace
