// The Rusketh panel shown by the Qt front end in the host as the program
// opens it: a tick and a card chosen through Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include "boards/rusketh/UI_RUSKETH.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

TEST(RuskethQt, PanelInTheHost) {
    testing_support::QtHostedBoard program(MAINBOARD_RUSKETH);
    ASSERT_NE(program.window, nullptr);
    auto* panel = program.Panel<TFormRusketh>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(program.window->size(), QSize(803, 468));

    auto* sdram = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxSDRAM));
    ASSERT_NE(sdram, nullptr);
    sdram->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel->CheckBoxSDRAM->Checked());
    EXPECT_FALSE(program.fe.WidgetFor(panel->ShapeDDR)->isVisible());
    sdram->click();
    QApplication::processEvents();

    program.Choose(panel->ComboBoxHSMC, 1);
    EXPECT_EQ(panel->HsmcCard(), DAUGHTER_HSMC_DEFAULT);
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
}

}  // namespace
