// The Calvenna panel shown by the Qt front end in the host as the program
// opens it: a tick and a card chosen through Qt, every port with a card.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include "boards/calvenna/UI_CALVENNA.h"
#include "support_qt/QtHostedBoard.h"

namespace {

TEST(CalvennaQt, PanelInTheHost) {
    testing_support::QtHostedBoard program(MAINBOARD_CALVENNA);
    ASSERT_NE(program.window, nullptr);
    auto* panel = program.Panel<TFormCalvenna>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(program.window->size(), QSize(831, 736));

    auto* ddr3 = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxDDR3));
    ASSERT_NE(ddr3, nullptr);
    ddr3->click();
    QApplication::processEvents();
    EXPECT_TRUE(panel->CheckBoxDDR3->Checked());
    EXPECT_TRUE(program.fe.WidgetFor(panel->ShapeDDR3)->isVisible());

    for (auto* c : panel->ComboBoxHSMC) program.Choose(c, 1);
    for (int p = 0; p < TFormCalvenna::kFmcPorts; ++p) program.Choose(panel->ComboBoxFMC[p], 1 + p % 3);
    for (auto* s : panel->ShapeFMC) EXPECT_TRUE(s->Visible());
}

}  // namespace
