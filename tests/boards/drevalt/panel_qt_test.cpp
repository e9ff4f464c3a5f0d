// The Drevalt panel shown by the Qt front end in the host as the program
// opens it, with a voltage and a card chosen through Qt.
#include <gtest/gtest.h>

#include "boards/drevalt/UI_DREVALT.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

TEST(DrevaltPanelQt, ShowsTheChosenVoltageAndCard) {
    testing_support::QtHostedBoard app(MAINBOARD_DREVALT);
    ASSERT_NE(app.window, nullptr);
    auto* panel = app.Panel<TFormDrevalt>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(app.window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    app.Choose(panel->ComboBoxHsmcVol, 0);
    app.Choose(panel->ComboBoxHSMC, 2);
    EXPECT_EQ(panel->ComboBoxHSMC->Text(), BoardName(56));
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    EXPECT_TRUE(panel->ShapeHsmc3V3->Visible());
    EXPECT_FALSE(panel->ShapeHsmc2V5->Visible());
}
