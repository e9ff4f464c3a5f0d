// The Frisande and Lavenrod panels shown by the Qt front end, each in the
// host as the program opens it, with a card chosen through Qt; a
// screenshot of each for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "boards/UI_FRISANDE.h"
#include "boards/UI_LAVENROD.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

using SettingsClassPanelsQt = testing_support::QtHostedBoardTest;

TEST_F(SettingsClassPanelsQt, Frisande) {
    Open(MAINBOARD_FRISANDE);
    auto* panel = program.Panel<TFormFrisande>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    program.ChooseText(panel->ComboBoxGpio, BoardName(DAUGHTER_OVREK));
    EXPECT_TRUE(panel->ShapeGpio->Visible());
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("frisande-panel.png")));
}

TEST_F(SettingsClassPanelsQt, Lavenrod) {
    Open(MAINBOARD_LAVENROD);
    auto* panel = program.Panel<TFormLavenrod>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    program.ChooseText(panel->ComboBoxGpio, BoardName(DAUGHTER_OVREK));
    program.ChooseText(panel->ComboBoxHsmcVol, "3.3 V");
    program.ChooseText(panel->ComboBoxHsmc, BoardName(57));
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    EXPECT_TRUE(panel->ShapeHsmc3V3->Visible());
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("lavenrod-panel.png")));
}

}  // namespace
