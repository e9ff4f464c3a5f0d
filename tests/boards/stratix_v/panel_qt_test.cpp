// The Stratix V clock-chip panels shown by the Qt front end in the host as
// the program opens them: an SFP+ box ticked through Qt enables the Si570's
// combo, a frequency is chosen there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/kelmarin/UI_KELMARIN.h"
#include "boards/ostrivo/UI_OSTRIVO.h"
#include "boards/pastovin/UI_PASTOVIN.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

template <class P>
void ShowPanel(uint8_t boardId, QSize size) {
    testing_support::QtHostedBoard program(boardId);
    auto* panel = program.Panel<P>();
    ASSERT_NE(panel, nullptr);
    QWidget* window = program.window;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), size);

    auto* sfp = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->Box("SfpA")));
    ASSERT_NE(sfp, nullptr);
    sfp->click();
    QApplication::processEvents();
    EXPECT_TRUE(panel->Box("SfpA")->Checked());
    auto* si570 = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->ChipCombo("Si570")));
    ASSERT_NE(si570, nullptr);
    EXPECT_TRUE(si570->isEnabled());
    si570->setCurrentIndex(3);
    emit si570->activated(3);
    QApplication::processEvents();
    EXPECT_EQ(panel->ChipCombo("Si570")->ItemIndex(), 3);
}

TEST(StratixVQt, KelmarinPanelInTheRealFrontEnd) { ShowPanel<TFormKelmarin>(MAINBOARD_KELMARIN, QSize(832, 499)); }

TEST(StratixVQt, PastovinPanelInTheRealFrontEnd) { ShowPanel<TFormPastovin>(MAINBOARD_PASTOVIN, QSize(830, 525)); }

TEST(StratixVQt, OstrivoPanelInTheRealFrontEnd) { ShowPanel<TFormOstrivo>(MAINBOARD_OSTRIVO, QSize(834, 452)); }

}  // namespace
