// The Morvast panel shown by the Qt front end in the host as the program
// opens it: DDR2 ticked and cards chosen through Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/morvast/UI_MORVAST.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

// A failed ASSERT returns from this helper only, and the calling test goes on.
void Choose(QComboBox* combo, const std::string& text) {
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(QString::fromStdString(text));
    ASSERT_GE(i, 0) << text;
    combo->setCurrentIndex(i);
    // Setting the index from code does not make Qt emit activated, which it keeps for a choice by
    // the user, so the signal is sent by hand.
    emit combo->activated(i);
    QApplication::processEvents();
}

TEST(MorvastQt, PanelInTheRealFrontEnd) {
    testing_support::QtHostedBoard program(MAINBOARD_MORVAST);
    auto* panel = program.Panel<TFormMorvast>();
    ASSERT_NE(panel, nullptr);
    QWidget* window = program.window;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(828, 721));

    // qobject_cast gives null if the widget is not a check box, which the next line catches before
    // the click.
    auto* ddr2 = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxDDR2_0));
    ASSERT_NE(ddr2, nullptr);
    ddr2->click();
    QApplication::processEvents();
    EXPECT_TRUE(panel->CheckBoxDDR2_0->Checked());
    EXPECT_TRUE(program.fe.WidgetFor(panel->ShapeDDR2_0)->isVisible());
    Choose(qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->ComboBoxHSMC[1])), BoardName(DAUGHTER_SATA));
    Choose(qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->Gpio.slot[0].combo)), BoardName(DAUGHTER_POMRET_GPIO));
    EXPECT_TRUE(panel->ShapeHSMC[1]->Visible());
    // The card was chosen on slot 0, but it is the 80-pin one that spans both headers, so the
    // outline of slot 1 must show too.
    EXPECT_TRUE(panel->ShapeGpio[1]->Visible());
}

}  // namespace
