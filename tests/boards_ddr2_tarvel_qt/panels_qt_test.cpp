// The Orvale and Cendrow panels shown by the Qt front end, each in the host
// as the program opens it, with a tick and a card chosen through Qt; a
// screenshot of each for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/UI_CENDROW.h"
#include "boards/UI_ORVALE.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

// Adds two user actions to the hosted-board fixture: Tick clicks the Qt check box behind a form
// box, and ChooseCard picks a card by its name. Each test opens its board first, since the window
// and panel are used from then on, then acts through Qt and checks the form controls. A sync comes
// before each grab so the picture is taken after the last change.
class Ddr2TarvelPanelsQt : public testing_support::QtHostedBoardTest {
protected:
    void Tick(forms::TCheckBox* box) {
        auto* w = qobject_cast<QCheckBox*>(program.fe.WidgetFor(box));
        ASSERT_NE(w, nullptr);
        w->click();
        // Handles pending Qt events before the caller checks the panel.
        QApplication::processEvents();
    }
    // Going through BoardName lets tests give a card id without knowing its position in the
    // combo's list.
    void ChooseCard(forms::TComboBox* combo, uint8_t card) { program.ChooseText(combo, BoardName(card)); }
};

TEST_F(Ddr2TarvelPanelsQt, Orvale) {
    Open(MAINBOARD_ORVALE);
    auto* panel = program.Panel<TFormOrvale>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(810, 475));
    Tick(panel->CheckBoxDDR2);
    // A click toggles, so this holds only if the box was unticked when the board opened.
    EXPECT_TRUE(panel->CheckBoxDDR2->Checked());
    EXPECT_TRUE(program.fe.WidgetFor(panel->ShapeDDR2)->isVisible());
    ChooseCard(panel->ComboBoxTarvel23, DAUGHTER_HDMI);
    ChooseCard(panel->ComboBoxTarvel1, DAUGHTER_DVI);
    EXPECT_TRUE(panel->ShapeTarvel23->Visible());
    EXPECT_TRUE(panel->ShapeTarvel1->Visible());
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("orvale-panel.png")));
}

TEST_F(Ddr2TarvelPanelsQt, Cendrow) {
    Open(MAINBOARD_CENDROW);
    auto* panel = program.Panel<TFormCendrow>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(806, 474));
    Tick(panel->CheckBoxDDR2);
    EXPECT_TRUE(panel->CheckBoxDDR2->Checked());
    ChooseCard(panel->ComboBoxPortA, DAUGHTER_NET);
    ChooseCard(panel->ComboBoxPortB, 21);
    // Compares the text on the form side, which shows that the choice made in Qt reached the
    // form's combo.
    EXPECT_EQ(panel->ComboBoxPortB->Text(), BoardName(21));
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("cendrow-panel.png")));
}

}  // namespace
