// The Junivar panel shown by the Qt front end: the Pavlet card chosen on
// GPIO-1 and the VGA box clicked through Qt.
#include <gtest/gtest.h>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

TEST(JunivarPanelQt, ACardAndABoxThroughQt) {
    testing_support::QtHostedBoard program(MAINBOARD_JUNIVAR);
    auto* panel = program.Panel<TBoardPanelBase>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(program.window, nullptr);
    EXPECT_EQ(program.window->size(), QSize(793, 536));
    auto* combo = dynamic_cast<forms::TComboBox*>(panel->FindChild("ComboBoxGpio1"));
    auto* box = dynamic_cast<forms::TCheckBox*>(panel->FindChild("CheckBoxVGA"));
    ASSERT_TRUE(combo && box);
    program.ChooseText(combo, BoardName(DAUGHTER_PAVLET));
    const bool was = box->Checked();
    program.Press(box);
    EXPECT_NE(box->Checked(), was);
    EXPECT_EQ(program.fe.WidgetFor(panel->FindChild("ShapeVGA"))->isVisible(), !was);
}

}  // namespace
