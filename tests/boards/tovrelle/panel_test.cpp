// The Tovrelle panel driven as a user drives it: first start and the card
// list, the HPS outlines and reminder after Generate, the one header's
// prefix, and files of other boards.
#include <algorithm>

#include "boards/kit/Reminders.h"
#include "platform/Files.h"
#include "support/BatchBoardChecks.h"

using namespace batch_boards;
using testing_support::ReadFile;
using testing_support::RecordBytes;

namespace {

class TovrellePanelTest : public PanelTest<TFormTovrelle> {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Open(MAINBOARD_TOVRELLE);
    }
};

}  // namespace

TEST_F(TovrellePanelTest, FirstStartTicksAllButHpsAndListsTheFortyPinCards) {
    EXPECT_EQ(SavedRecord(), RecordBytes(TovrelleDefaults()));
    auto* combo = Find<forms::TComboBox>("ComboBoxGpio");
    EXPECT_EQ(combo->Items(), Names({0, 1, 12, 13, 54, 61, 62, 65, 66, 73}));
    EXPECT_FALSE(Find("ShapeGpio")->Visible());
    EXPECT_FALSE(Find<forms::TCheckBox>("CheckBoxHPS")->Checked());
    for (forms::TShape* s : panel->ShapeHps) EXPECT_FALSE(s->Visible());
    EXPECT_FALSE(panel->IsDefaultGpioSetting());
}

// HPS ticked: all nine outlines at once, and after Generate the HPS
// reminder follows the success box.
TEST_F(TovrellePanelTest, HpsShowsItsOutlinesAndItsReminderAfterTheSuccessBox) {
    user.Click(panel->CheckBoxHPS);
    for (forms::TShape* s : panel->ShapeHps) EXPECT_TRUE(s->Visible());
    EXPECT_EQ(panel->ShapeHps[0]->Pen().Color, forms::clAqua);
    ASSERT_TRUE(GenerateP());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{SuccessText(dir.path() + "out/"), HpsReminder()}));
    user.Click(panel->CheckBoxHPS);
    user.ClearRecord();
    ASSERT_TRUE(GenerateP());
    EXPECT_EQ(BoxTexts().size(), 1u);
}

// One header has no partner: any prefix passes the GPIO check, an empty one
// leaves GPIO Default's pins as GPIO[0..35]; a prefix that cannot start a
// port name is refused even with no card chosen, as a batch would use it.
TEST_F(TovrellePanelTest, TheOneHeadersPrefix) {
    auto* combo = Find<forms::TComboBox>("ComboBoxGpio");
    user.Choose(combo, Entry(combo, DAUGHTER_GPIO_DEFAULT));
    ASSERT_TRUE(GenerateP());
    EXPECT_NE(Qsf().find("-to GPIO[0]"), std::string::npos);
    EXPECT_NE(Qsf().find("-to GPIO[35]"), std::string::npos);
    EXPECT_NE(Qsf().find("# GPIO, GPIO connect to " + BoardName(DAUGHTER_GPIO_DEFAULT)), std::string::npos);
    user.Choose(combo, 0);
    user.Type(panel->EditPrefixGpio, "2x");
    user.ClearRecord();
    EXPECT_FALSE(GenerateP());
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_NE(user.boxes[0].text.find("Prefix Name \"2x\" of GPIO"), std::string::npos);
}

TEST_F(TovrellePanelTest, OnlyATovrelleRecordLoads) {
    TOVRELLE_CONFIG marrick = TovrelleDefaults();
    marrick.BoardId = MAINBOARD_MARRICK;
    marrick.bClock = 0;
    Load(WriteCfg("marrick.cfg", RecordBytes(marrick)));
    EXPECT_TRUE(panel->CheckBoxOSC->Checked());
    TOVRELLE_CONFIG own = TovrelleEverything();
    Load(WriteCfg("own.cfg", RecordBytes(own)));
    EXPECT_TRUE(panel->CheckBoxHPS->Checked());
    EXPECT_EQ(panel->ComboBoxGpio->Text(), BoardName(DAUGHTER_OVREK));
    EXPECT_EQ(panel->EditPrefixGpio->Text(), "CAM_");
    EXPECT_TRUE(panel->ShapeGpio->Visible());
    EXPECT_TRUE(user.boxes.empty());
}
