// The Marrick, Spindra and Ketterin panels shown by the Qt front end: a card
// chosen through Qt on GPIO-1 and HPS ticked.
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

// The panel to open and the exact window size expected for it.
struct Shown {
    uint8_t boardId;
    const char* name;
    int width, height;
};

TEST(SocQt, PanelsInTheRealFrontEnd) {
    const Shown boards[] = {{MAINBOARD_MARRICK, "marrick", 840, 480},
                            {MAINBOARD_SPINDRA, "spindra", 840, 452},
                            {MAINBOARD_KETTERIN, "ketterin", 840, 452}};
    // One front end shows the three boards in turn, so the panel and window are fetched again
    // after each Open.
    testing_support::QtHostedBoard program;
    for (const Shown& b : boards) {
        SCOPED_TRACE(b.name);
        program.Open(b.boardId);

        auto* panel = program.Panel<TBoardPanelBase>();
        ASSERT_NE(panel, nullptr);
        QWidget* window = program.window;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(b.width, b.height));

        auto* gpio1 = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FindChild("ComboBoxGpio1")));
        ASSERT_NE(gpio1, nullptr);
        const int ovrek = gpio1->findText(QString::fromStdString(BoardName(DAUGHTER_OVREK)));
        // findText gives -1 for a missing text, and entry 0 is the empty choice, so a real card
        // must be above 0.
        ASSERT_GT(ovrek, 0);
        gpio1->setCurrentIndex(ovrek);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test emits
        // it itself.
        emit gpio1->activated(ovrek);
        QApplication::processEvents();
        EXPECT_TRUE(program.fe.WidgetFor(panel->FindChild("ShapeGpio1"))->isVisible());

        auto* hps = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->FindChild("CheckBoxHPS")));
        ASSERT_NE(hps, nullptr);
        // Clicks near the left edge at half height, where the tick box is; the middle of a wide
        // widget could lie beyond its label.
        QTest::mouseClick(hps, Qt::LeftButton, {}, QPoint(8, hps->height() / 2));
        QApplication::processEvents();
        EXPECT_TRUE(program.fe.WidgetFor(panel->FindChild("ShapeHPS"))->isVisible());
    }
}

}  // namespace
