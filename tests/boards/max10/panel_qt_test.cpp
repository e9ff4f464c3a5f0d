// The Pravelle and Threnvik panels shown by the Qt front end: a header
// entry chosen through Qt brings up its outlines, the Pravelle's revision
// row stays hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Application.h"
#include "model/MainBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"

namespace {

// Both strings are control names passed to FindChild; the shape must be hidden until entry 1 of
// the combo is chosen.
struct Case {
    uint8_t boardId;
    const char* combo;
    const char* shape;
};

class Max10Qt : public ::testing::TestWithParam<Case> {};

TEST_P(Max10Qt, PanelInTheRealFrontEnd) {
    const Case& c = GetParam();
    testing_support::TempDir dir;
    platform::SetExeFolder(dir.path());
    // The application object outlives a single case, so its terminated state is reset before a new
    // host is built.
    forms::Application().ResetTerminated();
    app::QtFrontEnd fe;
    auto host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    host->OpenBoardForm(c.boardId);
    // Syncing comes before the widget lookups below, so that they see the newly opened panel.
    fe.SyncNow();
    QApplication::processEvents();
    auto* panel = dynamic_cast<TBoardPanelBase*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    QWidget* window = fe.WidgetFor(host.get());
    ASSERT_NE(window, nullptr);

    auto* combo = qobject_cast<QComboBox*>(fe.WidgetFor(panel->FindChild(c.combo)));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(fe.WidgetFor(panel->FindChild(c.shape))->isVisible());
    combo->setCurrentIndex(1);
    // In Qt, setCurrentIndex does not emit activated, which is kept for user choices, so the test
    // emits it by hand to act as a user would.
    emit combo->activated(1);
    QApplication::processEvents();
    fe.SyncNow();
    EXPECT_TRUE(fe.WidgetFor(panel->FindChild(c.shape))->isVisible());
    // Checked after the choice, so picking a header entry must not reveal these two either.
    if (c.boardId == MAINBOARD_PRAVELLE) {
        EXPECT_FALSE(fe.WidgetFor(panel->FindChild("ComboBoxBoardRev"))->isVisible());
        EXPECT_FALSE(fe.WidgetFor(panel->FindChild("CheckBoxSmaADC"))->isVisible());
    }
    host.reset();
    // The main form and program folder are shared between cases; clearing them keeps the next one
    // from inheriting a destroyed host.
    forms::Application().SetMainForm(nullptr);
    platform::SetExeFolder("");
}

INSTANTIATE_TEST_SUITE_P(Boards, Max10Qt,
                         ::testing::Values(Case{MAINBOARD_PRAVELLE, "ComboBoxBBB", "ShapeBBB_P8"},
                                           Case{MAINBOARD_THRENVIK, "ComboBoxDrell", "ShapeDrell"}));

}  // namespace
