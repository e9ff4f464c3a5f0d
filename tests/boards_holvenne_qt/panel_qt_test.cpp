// The Holvenne panel shown by the Qt front end: a GPIO card chosen through
// Qt turns the digits' caption to two, then a screenshot for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/BoardPanelFrame.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

// Checks that a card choice made in a Qt combo changes another Qt widget, the check box with the
// digits' caption. The panel is reached through its base class and its controls by name, so the
// test needs no header of the concrete form. Those names must therefore match the panel's controls
// exactly. The caption is read before and after the choice, with a sync in between.
TEST(HolvenneQt, PanelInTheRealFrontEnd) {
    testing_support::TempDir dir;
    platform::SetExeFolder(dir.path());
    forms::Application().ResetTerminated();
    app::QtFrontEnd fe;
    auto host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    host->OpenBoardForm(MAINBOARD_HOLVENNE);
    fe.SyncNow();
    QApplication::processEvents();
    auto* panel = dynamic_cast<TBoardPanelBase*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    QWidget* window = fe.WidgetFor(host.get());
    ASSERT_NE(window, nullptr);

    auto* combo = qobject_cast<QComboBox*>(fe.WidgetFor(panel->FindChild("ComboBoxGpio")));
    auto* seg7 = qobject_cast<QCheckBox*>(fe.WidgetFor(panel->FindChild("CheckBoxSeg7")));
    // One check covers both lookups, as a missing control or one of another widget type leaves a
    // null pointer.
    ASSERT_TRUE(combo && seg7);
    EXPECT_EQ(seg7->text().toStdString(), "7-Segment x 4");
    const int pavlet = combo->findText(QString::fromStdString(BoardName(DAUGHTER_PAVLET)));
    // findText gives -1 for a missing name; entry 0 is refused as well, since the card must be a
    // real choice and not the first entry.
    ASSERT_GT(pavlet, 0);
    combo->setCurrentIndex(pavlet);
    emit combo->activated(pavlet);
    QApplication::processEvents();
    fe.SyncNow();
    EXPECT_EQ(seg7->text().toStdString(), "7-Segment x 2");
    // The two shapes swap: the one for two digits appears and the one for four goes, so both are
    // checked.
    EXPECT_TRUE(fe.WidgetFor(panel->FindChild("ShapeSeg7_x2"))->isVisible());
    EXPECT_FALSE(fe.WidgetFor(panel->FindChild("ShapeSeg7"))->isVisible());
    ASSERT_TRUE(window->grab().save(testing_support::ScreenshotPath("holvenne-panel.png")));
    host.reset();
    forms::Application().SetMainForm(nullptr);
    platform::SetExeFolder("");
}

}  // namespace
