// The four panels of the two-header family shown by the Qt front end: an
// 80-pin card chosen through Qt on GPIO-1 and a box unticked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "boards/two_header/BoardPanelGpioPair.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

struct Shown {
    uint8_t boardId;
    const char* name;
    int width, height;
};

TEST(GpioFamilyQt, PanelsInTheRealFrontEnd) {
    const Shown boards[] = {{MAINBOARD_VORNEL, "vornel", 793, 469},
                            {MAINBOARD_QUASSET, "quasset", 793, 517},
                            {MAINBOARD_LUMBRIN, "lumbrin", 793, 554},
                            {MAINBOARD_PELLAVO, "pellavo", 792, 553}};
    testing_support::QtHostedBoard program;
    for (const Shown& b : boards) {
        SCOPED_TRACE(b.name);
        // One host serves all four boards, so the panel, window and widgets are fetched again
        // after each Open and never kept from the turn before.
        program.Open(b.boardId);

        auto* panel = program.Panel<TBoardPanelBase>();
        ASSERT_NE(panel, nullptr);
        QWidget* window = program.window;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(b.width, b.height));

        auto* gpio1 = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FindChild("ComboBoxGpio1")));
        ASSERT_NE(gpio1, nullptr);
        const int pomret = gpio1->findText(QString::fromStdString(BoardName(DAUGHTER_POMRET_GPIO)));
        ASSERT_GT(pomret, 0);
        gpio1->setCurrentIndex(pomret);
        // Setting the index does not send activated, the signal Qt keeps for a user's choice, so
        // it is sent by hand.
        emit gpio1->activated(pomret);
        QApplication::processEvents();
        auto* gpio0 = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FindChild("ComboBoxGpio0")));
        // Both headers list the same cards in the same order, so an equal index means the same
        // card. The 80-pin card takes GPIO-0 as well and locks its combo.
        EXPECT_EQ(gpio0->currentIndex(), pomret);
        EXPECT_FALSE(gpio0->isEnabled());

        auto* vga = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->FindChild("CheckBoxVGA")));
        ASSERT_NE(vga, nullptr);
        // The click goes near the left edge, where the indicator is, because a point beyond the
        // label would not toggle the box.
        QTest::mouseClick(vga, Qt::LeftButton, {}, QPoint(8, vga->height() / 2));
        QApplication::processEvents();
        // The box starts ticked, so one click clears it and hides its outline.
        EXPECT_FALSE(program.fe.WidgetFor(panel->FindChild("ShapeVGA"))->isVisible());
        // Nothing was chosen on GPIO-0 itself; its outline shows because the card on GPIO-1 covers
        // both headers.
        EXPECT_TRUE(program.fe.WidgetFor(panel->FindChild("ShapeGpio0"))->isVisible());
    }
}

}  // namespace
