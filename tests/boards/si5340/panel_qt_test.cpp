// The Sorrevan and Gorrivent panels shown by the Qt front end in the host as
// the program opens them: a port ticked through Qt enables its clock-chip
// combo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/gorrivent/UI_GORRIVENT.h"
#include "boards/sorrevan/UI_SORREVAN.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

template <class TPanel>
void ShowPanel(uint8_t boardId) {
    testing_support::QtHostedBoard program(boardId);
    auto* panel = program.Panel<TPanel>();
    ASSERT_NE(panel, nullptr);
    QWidget* window = program.window;
    ASSERT_NE(window, nullptr);

    auto* qsfp = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBox("CheckBoxQsfpB")));
    ASSERT_NE(qsfp, nullptr);
    qsfp->click();
    QApplication::processEvents();
    program.fe.SyncNow();
    EXPECT_TRUE(panel->CheckBox("CheckBoxQsfpB")->Checked());
    auto* combo = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->PllComboBoxes[1]));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(program.fe.WidgetFor(panel->Shape("Si5340A"))->isVisible());
}

TEST(Si5340Qt, SorrevanPanel) { ShowPanel<TFormSorrevan>(MAINBOARD_SORREVAN); }
TEST(Si5340Qt, GorriventPanel) { ShowPanel<TFormGorrivent>(MAINBOARD_GORRIVENT); }

}  // namespace
