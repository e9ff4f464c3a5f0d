// The Holvenne panel shown by the Qt front end: a GPIO card chosen through
// Qt turns the digits' caption to two.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

// Drives the panel from the Qt side and reads the result back from Qt widgets, so a choice must
// travel into the panel's controls and its effects must travel out again.
TEST(HolvenneQt, PanelInTheRealFrontEnd) {
    testing_support::QtHostedBoard program(MAINBOARD_HOLVENNE);
    auto* panel = program.Panel<TBoardPanelBase>();
    ASSERT_NE(panel, nullptr);
    QWidget* window = program.window;
    ASSERT_NE(window, nullptr);

    auto* combo = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FindChild("ComboBoxGpio")));
    auto* seg7 = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->FindChild("CheckBoxSeg7")));
    ASSERT_TRUE(combo && seg7);
    EXPECT_EQ(seg7->text().toStdString(), "7-Segment x 4");
    const int pavlet = combo->findText(QString::fromStdString(BoardName(DAUGHTER_PAVLET)));
    // findText gives -1 for a missing text, and entry 0 is no card, which would leave all four
    // digits.
    ASSERT_GT(pavlet, 0);
    combo->setCurrentIndex(pavlet);
    // setCurrentIndex alone does not send activated, which Qt keeps for a choice made by the user,
    // so the test emits it.
    emit combo->activated(pavlet);
    QApplication::processEvents();
    program.fe.SyncNow();
    EXPECT_EQ(seg7->text().toStdString(), "7-Segment x 2");
    EXPECT_TRUE(program.fe.WidgetFor(panel->FindChild("ShapeSeg7_x2"))->isVisible());
    EXPECT_FALSE(program.fe.WidgetFor(panel->FindChild("ShapeSeg7"))->isVisible());
}

}  // namespace
