// The Fennick panel shown by the Qt front end in the host as the program
// opens it, with a tick and two cards chosen through Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/fennick/UI_FENNICK.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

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
}

}  // namespace
