// The Junivar and Tovrelle panels shown by the Qt front end: a card chosen
// and a box ticked through Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "boards/BoardPanelFrame.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

struct Shown {
    uint8_t boardId;
    const char* name;
    int width, height;
    const char* combo;  // chosen through Qt: the Pavlet card
    const char* box;    // clicked through Qt
    const char* shape;  // shown by the click
};

TEST(BatchBoardsQt, PanelsInTheRealFrontEnd) {
    const Shown boards[] = {
        {MAINBOARD_JUNIVAR, "junivar", 793, 536, "ComboBoxGpio1", "CheckBoxVGA", "ShapeVGA"},
        {MAINBOARD_TOVRELLE, "tovrelle", 794, 515, "ComboBoxGpio", "CheckBoxHPS", "ShapeHPS"},
    };
    testing_support::QtHostedBoard program;
    for (const Shown& b : boards) {
        SCOPED_TRACE(b.name);
        program.Open(b.boardId);
        auto* panel = program.Panel<TBoardPanelBase>();
        ASSERT_NE(panel, nullptr);
        QWidget* window = program.window;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(b.width, b.height));

        // qobject_cast gives null when the widget is not a QComboBox, so the check below also
        // proves which kind of widget stands behind the control.
        auto* combo = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FindChild(b.combo)));
        ASSERT_NE(combo, nullptr);
        const int pavlet = combo->findText(QString::fromStdString(BoardName(DAUGHTER_PAVLET)));
        // findText returns -1 for a missing text, and entry 0 is ruled out as well, so the card
        // must come after the first entry.
        ASSERT_GT(pavlet, 0);
        combo->setCurrentIndex(pavlet);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the test sends it
        // itself.
        emit combo->activated(pavlet);
        auto* box = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->FindChild(b.box)));
        ASSERT_NE(box, nullptr);
        const bool was = box->isChecked();
        // A QCheckBox takes clicks on its indicator and label, so the point is near the left edge
        // at mid height; the centre of a wide box could miss both.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QApplication::processEvents();
        EXPECT_NE(box->isChecked(), was);
        // The outline follows the new state: with was false, the click must leave it visible.
        EXPECT_EQ(program.fe.WidgetFor(panel->FindChild(b.shape))->isVisible(), !was);
    }
}

}  // namespace
