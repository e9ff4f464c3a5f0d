// The three panels of the GPIO-and-HSMC family shown by the Qt front end: an
// HSMC card chosen through Qt and a box unticked (on the Skellan a voltage
// changed first).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

struct Shown {
    uint8_t boardId;
    const char* name;
    int width, height;
};

// setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user, so
// the signal is sent by hand. processEvents then runs whatever the change queued, so checks can
// follow at once.
void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QApplication::processEvents();
}

TEST(GpioHsmcQt, PanelsInTheRealFrontEnd) {
    const Shown boards[] = {{MAINBOARD_SKELLAN, "skellan", 788, 613},
                            {MAINBOARD_RESSIK, "ressik", 789, 569},
                            {MAINBOARD_WENDARO, "wendaro", 792, 564}};
    testing_support::QtHostedBoard program;
    for (const Shown& b : boards) {
        SCOPED_TRACE(b.name);
        program.Open(b.boardId);

        auto* panel = program.Panel<TBoardPanelBase>();
        ASSERT_NE(panel, nullptr);
        QWidget* window = program.window;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(b.width, b.height));

        if (b.boardId == MAINBOARD_SKELLAN) {
            auto* gpioVol = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FindChild("ComboBoxGpioVol")));
            ASSERT_NE(gpioVol, nullptr);
            // Entry 2 is "1.8 V". Away from 3.3 V the card combo is disabled, and the jumper
            // picture for the new voltage shows.
            Choose(gpioVol, 2);
            EXPECT_FALSE(program.fe.WidgetFor(panel->FindChild("ComboBoxGpio"))->isEnabled());
            EXPECT_TRUE(program.fe.WidgetFor(panel->FindChild("ShapeGpio1V8"))->isVisible());
        }
        auto* hsmc = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FindChild("ComboBoxHSMC")));
        ASSERT_NE(hsmc, nullptr);
        const int card = hsmc->findText(QString::fromStdString(BoardName(DAUGHTER_HSMC_DEFAULT)));
        // findText gives -1 for a missing card, and entry 0 is "None", which would show no
        // outline, so only a greater index will do.
        ASSERT_GT(card, 0);
        Choose(hsmc, card);
        EXPECT_TRUE(program.fe.WidgetFor(panel->FindChild("ShapeHSMC"))->isVisible());

        auto* vga = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->FindChild("CheckBoxVGA")));
        ASSERT_NE(vga, nullptr);
        // The click lands near the left edge, on the box itself. The default target is the
        // widget's centre, which can miss the clickable part when the widget is wider than its
        // caption.
        QTest::mouseClick(vga, Qt::LeftButton, {}, QPoint(8, vga->height() / 2));
        QApplication::processEvents();
        EXPECT_FALSE(program.fe.WidgetFor(panel->FindChild("ShapeVGA"))->isVisible());
    }
}

}  // namespace
