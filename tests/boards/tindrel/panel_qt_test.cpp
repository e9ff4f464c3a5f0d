// The Tindrel panel shown by the Qt front end, in
// the host as the program opens it, in GPIO mode with the DDR2 socket ticked
// and a card chosen through Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include "boards/tindrel/UI_TINDREL.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"

namespace {

using PanelsQt = testing_support::QtHostedBoardTest;

TEST_F(PanelsQt, Tindrel) {
    Open(MAINBOARD_TINDREL);
    auto* panel = program.Panel<TFormTindrel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(791, 727));
    for (forms::TCheckBox* box : {panel->CheckBoxGPIO, panel->CheckBoxDDR2}) {
        auto* q = qobject_cast<QCheckBox*>(program.fe.WidgetFor(box));
        ASSERT_NE(q, nullptr);
        q->click();
        QApplication::processEvents();
        EXPECT_TRUE(box->Checked());
    }
    EXPECT_EQ(panel->LabelTarvel[0]->Caption(), "GPIO-1");
    program.Choose(panel->ComboBoxTarvel[2], 2);
    EXPECT_TRUE(panel->ShapeTarvel[2]->Visible());
}

}  // namespace
