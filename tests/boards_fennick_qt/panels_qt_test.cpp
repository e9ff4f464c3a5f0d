// The Fennick, Ambrevel and Nimbrel panels shown by the Qt front end, each in
// the host as the program opens it: the Fennick with a tick and two cards chosen
// through Qt; a screenshot of each for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/UI_FENNICK.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

using PanelsQt = testing_support::QtHostedBoardTest;

TEST_F(PanelsQt, Fennick) {
    Open(MAINBOARD_FENNICK);
    auto* panel = program.Panel<TFormFennick>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(793, 469));
    auto* adc = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxADC));
    ASSERT_NE(adc, nullptr);
    adc->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel->CheckBoxADC->Checked());
    EXPECT_FALSE(program.fe.WidgetFor(panel->ShapeADC)->isVisible());
    program.ChooseText(panel->ComboBoxGpio1, BoardName(DAUGHTER_GRISK));
    EXPECT_TRUE(panel->ShapeGpio1->Visible());
    // The longest card name of the list shows whole in its combo.
    program.ChooseText(panel->ComboBoxGpio0, BoardName(DAUGHTER_OVREK));
    auto* gpio0 = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->ComboBoxGpio0));
    ASSERT_NE(gpio0, nullptr);
    EXPECT_LE(gpio0->sizeHint().width(), gpio0->width());
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("fennick-panel.png")));
}

TEST_F(PanelsQt, Ambrevel) {
    Open(MAINBOARD_AMBREVEL);
    EXPECT_EQ(window->size(), QSize(833, 742));
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("ambrevel-panel.png")));
}

TEST_F(PanelsQt, Nimbrel) {
    Open(MAINBOARD_NIMBREL);
    EXPECT_EQ(window->size(), QSize(870, 640));
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("nimbrel-panel.png")));
}

}  // namespace
