// The Tovrelle panel shown by the Qt front end: the Pavlet card chosen on
// its header and the HPS box clicked through Qt.
#include <gtest/gtest.h>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

TEST(TovrellePanelQt, ACardAndABoxThroughQt) {
    testing_support::QtHostedBoard program(MAINBOARD_TOVRELLE);
    auto* panel = program.Panel<TBoardPanelBase>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(program.window, nullptr);
    EXPECT_EQ(program.window->size(), QSize(794, 515));
    auto* combo = dynamic_cast<forms::TComboBox*>(panel->FindChild("ComboBoxGpio"));
    auto* box = dynamic_cast<forms::TCheckBox*>(panel->FindChild("CheckBoxHPS"));
    ASSERT_TRUE(combo && box);
    program.ChooseText(combo, BoardName(DAUGHTER_PAVLET));
    const bool was = box->Checked();
    program.Press(box);
    EXPECT_NE(box->Checked(), was);
    EXPECT_EQ(program.fe.WidgetFor(panel->FindChild("ShapeHPS"))->isVisible(), !was);
}

}  // namespace
