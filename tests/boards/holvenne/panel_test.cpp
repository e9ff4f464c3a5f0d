// The Holvenne panel driven as a user drives it: first start and both card
// lists, the digits the GPIO header takes, Default Setting, the dead Change
// Main Board button, the prefixes, the boxes after Generate and a batch.
#include "boards/holvenne/HolvenneBoard.h"
#include "platform/Files.h"

using namespace holvenne_board;
using testing_support::ReadFile;
using testing_support::RecordBytes;

namespace {

// Compared as a whole with the box's text, so the CR LF at the end of each line counts, the last
// one included.
const char* const kNote =
    "Please note that the 2x20 GPIO header share FPGA pins with HEX2/HEX3.\r\n"
    "Before you use the GPIO header, be sure to follow the procedures listed\r\n"
    "below to avoid any hardware damage.\r\n"
    "1. Erase the default code.\r\n"
    "2. Switch the S1/S2 dip switch to the OFF position.\r\n";

// Keeps the order of the ids, because the card lists are compared entry by entry: a card in the
// wrong place fails as much as one that is absent.
std::vector<std::string> Names(std::initializer_list<uint8_t> ids) {
    std::vector<std::string> v;
    for (uint8_t id : ids) v.push_back(BoardName(id));
    return v;
}

// Each test starts with a freshly opened Holvenne panel, so no choice carries over from one test
// to the next.
class HolvennePanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Open(MAINBOARD_HOLVENNE);
    }
    // Takes a card id, not a list position: in the GPIO list 0, 1, 12, ... card 12 is entry 2. The
    // assertion keeps a negative entry from being chosen, but it leaves only this helper; the
    // calling test runs on.
    void Choose(forms::TComboBox* combo, uint8_t card) {
        const int e = Entry(combo, card);
        ASSERT_GE(e, 0) << int(card);
        user.Choose(combo, e);
    }
    // What the digits show: the check box's caption, the picture under the
    // board and which of the two outlines is up.
    void ExpectDigits(int n, bool outlined) {
        // n is 4 or 2. Caption and picture follow the GPIO card alone, while the outline also
        // needs the box ticked: ExpectDigits(2, false) wants "7-Segment x 2", the x2 picture and
        // neither outline.
        EXPECT_EQ(panel->CheckBoxSeg7->Caption(), "7-Segment x " + std::to_string(n));
        EXPECT_EQ(panel->ImageHex->Picture(), n == 4 ? "HOLVENNE_HEX_x4_BITMAP" : "HOLVENNE_HEX_x2_BITMAP");
        EXPECT_EQ(panel->ShapeSeg7->Visible(), outlined && n == 4);
        EXPECT_EQ(panel->ShapeSeg7_x2->Visible(), outlined && n == 2);
    }
};

}  // namespace

TEST_F(HolvennePanelTest, FirstStartShowsTheDefaultsAndBothCardLists) {
    // Comparing the whole record before any click also covers fields that none of the checks below
    // look at.
    EXPECT_EQ(SavedRecord(), RecordBytes(Defaults()));
    EXPECT_EQ(panel->Color(), kPanelColour);
    EXPECT_EQ(panel->ComboBoxHSMC->Items(), Names({0,  2,  3,  6,  7,  8,  10, 14, 17, 18, 19, 21, 22,
                                                   23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 55, 60}));
    EXPECT_EQ(panel->ComboBoxGpio->Items(), Names({0, 1, 12, 13, 54, 61, 62, 65, 66, 73}));
    for (forms::TComboBox* c : {panel->ComboBoxGpio, panel->ComboBoxHSMC}) EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(panel->EditProjectName->Text(), "HOLVENNE");
    ExpectDigits(4, true);
    for (forms::TShape* s : {panel->ShapeGpio, panel->ShapeHSMC, panel->ShapeXcvrSma, panel->ShapeXcvrSma2,
                             panel->ShapeSi5338_I2C, panel->ShapeArduino_0, panel->ShapeArduino_1})
        EXPECT_FALSE(s->Visible()) << s->Name();
    // One box drives both SMA outlines.
    user.Click(panel->CheckBoxXcvrSma);
    EXPECT_TRUE(panel->ShapeXcvrSma->Visible());
    EXPECT_TRUE(panel->ShapeXcvrSma2->Visible());
    // Read by its byte offset rather than through the struct, so a field that moves within the
    // saved record is noticed here.
    EXPECT_EQ(SavedRecord()[147], 1);
}

// Follows one GPIO card from the controls to the .qsf and back to None, so the digits must return
// as well as go.
TEST_F(HolvennePanelTest, AGpioCardTakesTwoDigitsAndBringsTheNoteAfterGenerate) {
    Choose(panel->ComboBoxGpio, DAUGHTER_OVREK);
    ExpectDigits(2, true);
    EXPECT_TRUE(panel->ShapeGpio->Visible());
    // The first click hides the outline while the caption stays at two; the second ticks the box
    // again, because HEX1 has to be in the .qsf checked below.
    user.Click(panel->CheckBoxSeg7);
    ExpectDigits(2, false);
    user.Click(panel->CheckBoxSeg7);
    ASSERT_TRUE(GenerateP());
    // The comparison fixes number and order: the success box first, then the note, and no box from
    // the earlier clicks.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/"), kNote}));
    EXPECT_EQ(Qsf().find("HEX2[0]"), std::string::npos);
    // Shows that the digits were written at all; without it, a .qsf with no digits would pass the
    // HEX2 check too.
    EXPECT_NE(Qsf().find("HEX1[6]"), std::string::npos);
    // None again: four digits, no note.
    user.Choose(panel->ComboBoxGpio, 0);
    ExpectDigits(4, true);
    // Drops the two boxes of the first Generate, which would otherwise still be in the list
    // compared below.
    user.ClearRecord();
    ASSERT_TRUE(GenerateP());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/")});
    EXPECT_NE(Qsf().find("HEX3[6]"), std::string::npos);
}

// The HSMC Default cards are named "HSMC_" when the prefix is empty; a GPIO
// card keeps its own names.
TEST_F(HolvennePanelTest, DefaultPrefixesAtGenerate) {
    struct Case {
        uint8_t hsmc;
        const char* hsmcPrefix;
        const char* pin;  // in the .qsf
    } cases[] = {
        {DAUGHTER_HSMC_DEFAULT_XCVR, "", "-to HSMC_"},
        {DAUGHTER_HSMC_DEFAULT, "", "-to HSMC_"},
        {DAUGHTER_HSMC_DEFAULT, "X_", "-to X_"},
    };
    // Set once and kept through all the cases, so each HSMC prefix is tried beside a GPIO card
    // whose own prefix is empty.
    Choose(panel->ComboBoxGpio, DAUGHTER_GPIO_DEFAULT);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.hsmc));
        Choose(panel->ComboBoxHSMC, c.hsmc);
        user.Type(panel->EditPrefixHSMC, c.hsmcPrefix);
        ASSERT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
        EXPECT_NE(Qsf().find(c.pin), std::string::npos);
        EXPECT_NE(Qsf().find("-to GPIO[0]"), std::string::npos);
        EXPECT_EQ(panel->EditPrefixHSMC->Text(), c.hsmcPrefix);  // the edit keeps the user's text
    }
}

// No card is chosen on either connector here, so a bad prefix is refused even where no card would
// use it.
TEST_F(HolvennePanelTest, PrefixesThatCannotStartAPortNameAreRefused) {
    for (forms::TEdit* edit : {panel->EditPrefixGpio, panel->EditPrefixHSMC}) {
        user.Type(edit, "2x");
        user.ClearRecord();
        EXPECT_FALSE(GenerateP());
        // Has to stop the test when no box came up, because the next line reads boxes[0].
        ASSERT_EQ(user.boxes.size(), 1u);
        // Matches only up to "of ", before the connector's name, so one check serves both edits.
        EXPECT_NE(user.boxes[0].text.find("Prefix Name \"2x\" of "), std::string::npos) << user.boxes[0].text;
        // Emptied again so that the next Generate, including the one with the empty project name,
        // has a single reason to refuse.
        user.Type(edit, "");
    }
    user.Type(panel->EditProjectName, "");
    user.ClearRecord();
    EXPECT_FALSE(GenerateP());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Project Name cannot be empty."});
}

// Covers the three buttons that act on the panel as a whole; the record with everything set is
// loaded first so that Default Setting has something to undo.
TEST_F(HolvennePanelTest, DefaultSettingRestoresAndChangeMainBoardDoesNothing) {
    user.Click(panel->ButtonMainBoardSelect);
    EXPECT_EQ(host->BoardForm(), panel);
    EXPECT_TRUE(user.boxes.empty());

    Load(WriteCfg("all.cfg", RecordBytes(Everything())));
    // These checks prove that the load took effect. Had it been ignored, the panel would still
    // show the defaults and the restore below would prove nothing.
    EXPECT_EQ(panel->ComboBoxHSMC->Text(), BoardName(DAUGHTER_HSMC_DEFAULT_XCVR));
    EXPECT_EQ(panel->EditPrefixGpio->Text(), "CAM_");
    EXPECT_TRUE(panel->CheckBoxSi5338_I2C->Checked());
    ExpectDigits(2, true);
    user.Click(panel->ButtonDefaultSetting);
    EXPECT_EQ(SavedRecord(), RecordBytes(Defaults()));
    EXPECT_EQ(panel->EditPrefixGpio->Text(), "");
    ExpectDigits(4, true);
    // The close stores what the controls show.
    user.Click(panel->CheckBoxADC);
    user.Click(panel->ButtonExit);
    HOLVENNE_CONFIG expected = Defaults();
    expected.bAdc = 0;
    EXPECT_EQ(ReadFile(DefaultCfg()), RecordBytes(expected));
}

// Both loads must leave the panel at its first-start state and show no box.
TEST_F(HolvennePanelTest, OnlyAWholeRecordLoads) {
    HOLVENNE_CONFIG r = Everything();
    const std::string bytes = RecordBytes(r);
    // One byte short is enough to refuse the file: the record has a GPIO card, yet the combo stays
    // on entry 0.
    Load(WriteCfg("short.cfg", bytes.substr(0, bytes.size() - 1)));
    EXPECT_EQ(panel->ComboBoxGpio->ItemIndex(), 0);
    // A card the list lacks leaves the combo where it was.
    r.nGpioDaughterId = DAUGHTER_HSMC_DEFAULT;
    // Both ids are real cards, but each is put on the connector whose list does not have it.
    r.nHsmcDaughterId = DAUGHTER_OVREK;
    Load(WriteCfg("odd.cfg", RecordBytes(r)));
    EXPECT_EQ(panel->ComboBoxGpio->ItemIndex(), 0);
    EXPECT_EQ(panel->ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_EQ(panel->EditPrefixGpio->Text(), "");
    EXPECT_TRUE(user.boxes.empty());
}

// Left Control: the HSMC pass with the user's GPIO card, then the GPIO pass
// with the HSMC port on None; the user's choice comes back and no box shows.
TEST_F(HolvennePanelTest, BatchRestoresTheUsersChoiceAndShowsNoBox) {
    // Both connectors get a card, because a batch that left them on None would look the same as
    // one that restored them.
    Choose(panel->ComboBoxGpio, DAUGHTER_PAVLET);
    Choose(panel->ComboBoxHSMC, DAUGHTER_BRANNIC);
    user.Type(panel->EditProjectName, "mine");
    user.HoldLeftControl(true);
    ASSERT_TRUE(GenerateP());
    user.HoldLeftControl(false);
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    // The whole batch gives a single beep in place of a box for each project.
    EXPECT_EQ(user.beeps, 1);
    EXPECT_EQ(panel->EditProjectName->Text(), "mine");
    EXPECT_EQ(panel->ComboBoxGpio->Text(), BoardName(DAUGHTER_PAVLET));
    EXPECT_EQ(panel->ComboBoxHSMC->Text(), BoardName(DAUGHTER_BRANNIC));
    // Project names come from the pass and the card, so "mine" names none of the folders read
    // here. Card 0 is the HSMC pass's None entry: its .qsf has no HSMC section but still carries
    // the user's Pavlet card.
    const std::string hsmcNone = BatchProjectName("HOLVENNE_HSMC_%s", 0);
    const std::string qsf = ReadFile(dir.path() + "out/" + hsmcNone + "/" + hsmcNone + ".qsf");
    EXPECT_EQ(qsf.find("# HSMC, "), std::string::npos);
    EXPECT_NE(qsf.find("# GPIO, GPIO connect to " + BoardName(DAUGHTER_PAVLET)), std::string::npos);
    // Ovrek is not the user's GPIO card, so finding it shows that this pass sets its own card; the
    // user's Brannic card must be absent from the HSMC port.
    const std::string gpio = BatchProjectName("HOLVENNE_GPIO_%s", DAUGHTER_OVREK);
    const std::string gpioQsf = ReadFile(dir.path() + "out/" + gpio + "/" + gpio + ".qsf");
    EXPECT_EQ(gpioQsf.find("# HSMC, "), std::string::npos);
    EXPECT_NE(gpioQsf.find("# GPIO, GPIO connect to " + BoardName(DAUGHTER_OVREK)), std::string::npos);
}
