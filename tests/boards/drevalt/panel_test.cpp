// The Drevalt panel driven as a user drives it: defaults, check boxes and
// outlines, the card list of each HSMC voltage and its refill, settings
// files, the default HSMC prefix, and the boxes after a Generate.
#include <utility>
#include <vector>

#include "boards/drevalt/DrevaltFixture.h"
#include "platform/Files.h"

using namespace drevalt_test;

namespace {

// The box text is compared whole, so each character, including the spaces before line breaks, must
// match what the panel shows.
const char* const kJp7 =
    "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt position "
    "on JP7 accordingly.\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage "
    "level.";

// Turns card ids into the combo's item texts in the same order; id 0 becomes "None".
std::vector<std::string> Names(const uint8_t* ids, int count) {
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i) v.push_back(BoardName(ids[i]));
    return v;
}

}  // namespace

TEST_F(DrevaltPanelTest, FirstStartShowsTheDefaults) {
    Start();
    EXPECT_EQ(panel->Caption(), "Cylone V Drevalt V1.0.1");
    EXPECT_EQ(panel->LabelBoardName->Caption(), "Cylone V Drevalt Evaluation Board");
    EXPECT_EQ(panel->EditProjectName->Text(), "Drevalt");
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxSwitch,
                    panel->CheckBoxVGA, panel->CheckBoxDDR3, panel->CheckBoxAudio, panel->CheckBoxIR,
                    panel->CheckBoxSi5338, panel->CheckBoxTemperature})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK", true},
                                                                {"LED x 4", true},
                                                                {"Button x 4, Reset", true},
                                                                {"Switch x 4", true},
                                                                {"VGA", true},
                                                                {"DDR3", true},
                                                                {"Audio", true},
                                                                {"IR Receiver", true},
                                                                {"Si5338 I2C", true},
                                                                {"Temperature", true}}));
    EXPECT_EQ(panel->ComboBoxHsmcVol->Items(),
              (std::vector<std::string>{"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}));
    EXPECT_EQ(panel->ComboBoxHsmcVol->Text(), "2.5 V (Default)");
    // The marks run in the order of the voltage entries, so the second one stands for 2.5 V.
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(panel->ComboBoxHSMC->Text(), "None");
    EXPECT_EQ(panel->EditPrefixHSMC->Text(), "");
    EXPECT_FALSE(panel->ShapeHSMC->Visible());
    EXPECT_TRUE(panel->ShapeEPCQ->Visible());
    EXPECT_TRUE(panel->ShapeEEPROM->Visible());
    EXPECT_TRUE(user.boxes.empty());
    // Change Main Board asks the host for its board selector.
    user.Click(panel->ButtonMainBoardSelect);
    EXPECT_EQ(user.modalForms, 1);
}

TEST_F(DrevaltPanelTest, EachCheckBoxShowsItsOwnOutlineAndFlag) {
    Start();
    // The rows must stay in the order of the record's flag bytes, because the row number is also
    // used as the offset of the flag.
    const std::pair<forms::TCheckBox*, forms::TShape*> rows[] = {
        {panel->CheckBoxOSC, panel->ShapeOSC},       {panel->CheckBoxLED, panel->ShapeLED},
        {panel->CheckBoxButton, panel->ShapeButton}, {panel->CheckBoxSwitch, panel->ShapeSwitch},
        {panel->CheckBoxVGA, panel->ShapeVGA},       {panel->CheckBoxDDR3, panel->ShapeDDR3},
        {panel->CheckBoxAudio, panel->ShapeAudio},   {panel->CheckBoxIR, panel->ShapeIR},
        {panel->CheckBoxSi5338, panel->ShapeSi5338}, {panel->CheckBoxTemperature, panel->ShapeTemperature},
    };
    for (size_t k = 0; k < std::size(rows); ++k) {
        const auto& [box, shape] = rows[k];
        SCOPED_TRACE(box->Caption());
        user.Click(box);
        // Exactly one box is unticked at this point, so a box wired to another's outline shows up
        // here as a mismatch.
        for (const auto& [other, otherShape] : rows) EXPECT_EQ(otherShape->Visible(), other->Checked());
        EXPECT_FALSE(shape->Visible());
        // The flag bytes run from 136 in the boxes' order.
        Record r{};
        panel->ControlsToConfig(r);
        // Row 0 reads byte 136 and the last row, 9, reads byte 145. Reordering the flags in the
        // record or the rows above breaks this match.
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&r)[136 + k], 0);
        // Ticks the box again, so that the next row starts with all ten ticked.
        user.Click(box);
    }
}

TEST_F(DrevaltPanelTest, EachVoltageOffersItsCardList) {
    Start();
    // Indexed by voltage entry. Each list starts with card 0, "None", and its order is the order
    // of the combo's items.
    const std::vector<uint8_t> lists[] = {
        {0, 17, 56, 57, 58},
        {0, 2, 3, 6, 7, 8, 10, 14, 17, 18, 19, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 55, 60},
        {0, 17},
        {0, 17},
    };
    // The panel opens on entry 1, so starting elsewhere and ending on 1 makes each step a real
    // change that refills the list.
    for (int v : {0, 2, 3, 1}) {
        SCOPED_TRACE(v);
        user.Choose(panel->ComboBoxHsmcVol, v);
        const auto& l = panel->Hsmc().lists;
        EXPECT_EQ(std::vector<uint8_t>(l.Ids(v), l.Ids(v) + l.Count(v)), lists[v]);
        EXPECT_EQ(panel->ComboBoxHSMC->Items(), Names(lists[v].data(), static_cast<int>(lists[v].size())));
        EXPECT_EQ(panel->ComboBoxHSMC->DropDownCount(), static_cast<int>(lists[v].size()));
        std::vector<bool> marks(4, false);
        // Exactly one mark may show, the one at the index of the chosen voltage.
        marks[v] = true;
        EXPECT_EQ(Marks(), marks);
    }
}

TEST_F(DrevaltPanelTest, AnotherVoltageDropsTheCardKeepsThePrefixAndThePicture) {
    Start();
    // Sets up a card, a prefix and a picture, so the voltage change below has something to drop or
    // keep.
    ChooseHsmc(1, DAUGHTER_HSMC_DEFAULT);
    user.Type(panel->EditPrefixHSMC, "H_");
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    const std::string picture = panel->ImageHSMC->Picture();
    user.Choose(panel->ComboBoxHsmcVol, 2);
    EXPECT_EQ(panel->ComboBoxHSMC->Items(), (std::vector<std::string>{"None", BoardName(17)}));
    EXPECT_EQ(panel->ComboBoxHSMC->Text(), "None");
    EXPECT_EQ(panel->EditPrefixHSMC->Text(), "H_");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(panel->ShapeHSMC->Visible());
    // The picture follows the card combo only.
    EXPECT_EQ(panel->ImageHSMC->Picture(), picture);
    // Entry 1 of the 1.8 V list is card 17, and choosing it is what finally changes the picture.
    user.Choose(panel->ComboBoxHSMC, 1);
    EXPECT_NE(panel->ImageHSMC->Picture(), picture);
    // Back to "None", so the saved record has card 0 as DefaultRecord does. The prefix is still
    // saved although no card is chosen.
    user.Choose(panel->ComboBoxHSMC, 0);
    user.AnswerFileDialog(dir.path() + "v.cfg");
    user.Click(panel->ButtonSave);
    Record expected = DefaultRecord();
    expected.nHsmcIoVoltage = 2;
    SetFieldText(expected.szHSMCPrefixName, "H_");
    // Comparing all the bytes also proves that no other field changed.
    EXPECT_EQ(testing_support::ReadFile(dir.path() + "v.cfg"), RecordBytes(expected));
}

TEST_F(DrevaltPanelTest, SettingsFiles) {
    Start();
    // Each case writes a file, loads it and looks at the controls. The last two are refused and
    // expect what the fifth case left, so the order of the cases matters.
    struct Case {
        const char* what;
        int32_t voltage;
        int8_t hsmcCard;
        // A length of 283 cuts the record short, and such a file is not taken.
        int bytes;        // written length; 0: the whole record
        uint8_t boardId;  // the head's board id
        bool taken;
        const char* shownVoltage;
        std::string shownCard;
    } cases[] = {
        {"3.3 V with card 56", 0, 56, 0, MAINBOARD_DREVALT, true, "3.3 V", BoardName(56)},
        {"1.8 V with a card of the 2.5 V list", 2, DAUGHTER_HSMC_DEFAULT_XCVR, 0, MAINBOARD_DREVALT, true, "1.8 V",
         "None"},
        // A voltage no entry stands for is the first entry.
        {"a voltage outside the entries", 9, 57, 0, MAINBOARD_DREVALT, true, "3.3 V", BoardName(57)},
        {"a negative voltage", -3, 0, 0, MAINBOARD_DREVALT, true, "3.3 V", "None"},
        {"2.5 V with card 37", 1, 37, 0, MAINBOARD_DREVALT, true, "2.5 V (Default)", BoardName(37)},
        // Refused: the controls keep the last record taken.
        {"a record of another board", 0, 56, 0, MAINBOARD_LAVENROD, false, "2.5 V (Default)", BoardName(37)},
        {"short", 0, 56, 283, MAINBOARD_DREVALT, false, "2.5 V (Default)", BoardName(37)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Record c = DefaultRecord();
        c.BoardId = k.boardId;
        c.nHsmcIoVoltage = k.voltage;
        c.nHsmcDaughterId = k.hsmcCard;
        SetFieldText(c.szHSMCPrefixName, "LOADED_");
        const std::string bytes = RecordBytes(c);
        // Clears the boxes of earlier steps, so the check after the load sees only this file's. A
        // refused file shows no box either.
        user.ClearRecord();
        Load(WriteCfg("in.cfg", k.bytes ? bytes.substr(0, k.bytes) : bytes));
        EXPECT_TRUE(user.boxes.empty());
        EXPECT_EQ(panel->ComboBoxHsmcVol->Text(), k.shownVoltage);
        EXPECT_EQ(panel->ComboBoxHSMC->Text(), k.shownCard);
        // Loading a file whose card ends up as "None" also empties the prefix, unlike a voltage
        // chosen by hand, which keeps it. In the refused cases "LOADED_" is still the fifth case's
        // prefix.
        EXPECT_EQ(panel->EditPrefixHSMC->Text(), k.shownCard == "None" ? "" : "LOADED_");
        // The mark must follow the entry shown, not the number in the file: voltage 9 shows entry
        // 0 and its mark.
        EXPECT_TRUE(Marks()[panel->ComboBoxHsmcVol->ItemIndex()]);
        if (k.taken) {
            // What is shown is what the next save stores: a valid voltage.
            Record back{};
            panel->ControlsToConfig(back);
            // A file with voltage 9 or -3 is stored back as 0, the index of the entry shown.
            EXPECT_EQ(back.nHsmcIoVoltage, panel->ComboBoxHsmcVol->ItemIndex());
        }
    }
    user.ClearRecord();
    // A cancelled dialog must leave without any message.
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty());
}

// A file's voltage outside the entries generates as the first entry shows
// it: the card's pins take "3.3-V LVTTL".
TEST_F(DrevaltPanelTest, AVoltageOutsideTheEntriesGeneratesAsTheFirstEntry) {
    Start();
    Record c = DefaultRecord();
    // 200 matches none of the entries 0 to 3, so the panel falls back to entry 0, 3.3 V.
    c.nHsmcIoVoltage = 200;
    c.nHsmcDaughterId = 17;
    Load(WriteCfg("in.cfg", RecordBytes(c)));
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/Drevalt.qsf");
    EXPECT_NE(qsf.find("3.3-V LVTTL\" -to "), std::string::npos);
    // The shunt warning comes as well, because the fallback voltage is not the 2.5 V default.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/"), kJp7}));
}

TEST_F(DrevaltPanelTest, TheHsmcDefaultCardTakesItsPrefixInTheGenerationOnly) {
    Start();
    for (uint8_t card : {uint8_t{DAUGHTER_HSMC_DEFAULT}, uint8_t{DAUGHTER_HSMC_DEFAULT_XCVR}}) {
        SCOPED_TRACE(int(card));
        // Both cards are looked up in the 2.5 V list. The prefix is left empty, which is what
        // makes the generation supply "HSMC_".
        ChooseHsmc(1, card);
        ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
        const std::string qsf = testing_support::ReadFile(dir.path() + "out/Drevalt.qsf");
        // H4 is the location of the port's first position, so its port name shows which prefix was
        // used.
        EXPECT_NE(qsf.find("set_location_assignment PIN_H4 -to HSMC_"), std::string::npos);
        // The supplied prefix must reach neither the edit box nor the panel's record, or it would
        // be saved as if the user had typed it.
        EXPECT_EQ(panel->EditPrefixHSMC->Text(), "");
        EXPECT_EQ(FieldText(panel->Config().szHSMCPrefixName), "");
    }
    user.Click(panel->ButtonExit);
    // After Exit the default settings file holds the last card of the loop, still with an empty
    // prefix.
    Record expected = DefaultRecord();
    expected.nHsmcDaughterId = DAUGHTER_HSMC_DEFAULT_XCVR;
    EXPECT_EQ(testing_support::ReadFile(DefaultCfg()), RecordBytes(expected));
}

TEST_F(DrevaltPanelTest, BoxesAfterGenerate) {
    struct Case {
        const char* what;
        int voltage;
        uint8_t card;
    } cases[] = {
        {"default voltage", 1, 0},
        {"3.3 V without a card", 0, 0},
        {"1.5 V with card 17", 3, 17},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The voltage goes first: it refills the card list and drops the card, so an entry looked
        // up earlier could point to another card.
        user.Choose(panel->ComboBoxHsmcVol, k.voltage);
        if (k.card) user.Choose(panel->ComboBoxHSMC, HsmcEntry(k.card));
        // Forgets earlier boxes, so that only those of this Generate are compared.
        user.ClearRecord();
        ASSERT_TRUE(Generate());
        std::vector<std::string> texts = {testing_support::SuccessText(dir.path() + "out/")};
        std::vector<platform::MsgType> types = {platform::MsgType::Information};
        // Entry 1 is the default voltage. The warning depends on the voltage alone: 3.3 V without
        // a card gets it too.
        if (k.voltage != 1) {
            texts.push_back(kJp7);
            types.push_back(platform::MsgType::Warning);
        }
        EXPECT_EQ(BoxTexts(), texts);
        // The types are compared in the order shown: the success message first, then the warning.
        std::vector<platform::MsgType> shown;
        for (const auto& b : user.boxes) shown.push_back(b.type);
        EXPECT_EQ(shown, types);
    }
}

TEST_F(DrevaltPanelTest, ChecksBeforeSaveAndGenerate) {
    struct Case {
        const char* project;
        uint8_t card;
        const char* prefix;
        std::string message;
    } cases[] = {
        {"", 0, "", "Project Name cannot be empty."},
        {"Drevalt", DAUGHTER_HSMC_DEFAULT, "1H",
         "Prefix Name \"1H\" of HSMC cannot be used: it starts port names, so it may hold only letters, digits and "
         "\"_\", and cannot start with a digit."},
        {"Drevalt", DAUGHTER_HSMC_DEFAULT, "", ""},
        {"Drevalt", 0, "not used", ""},
    };
    Start();
    // An empty message means that the checks pass. The last case has a prefix with a space and
    // still passes, because the prefix is checked only when a card is chosen.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        user.Type(panel->EditProjectName, k.project);
        // The voltage stays at the opening 2.5 V throughout, so the entry is looked up in that
        // list; 0 is "None".
        user.Choose(panel->ComboBoxHSMC, k.card ? HsmcEntry(k.card) : 0);
        user.Type(panel->EditPrefixHSMC, k.prefix);
        user.ClearRecord();
        // Cancelling ends a passing case at the file dialog, so no project is written and no
        // success box appears.
        user.CancelFileDialog();
        user.Click(panel->ButtonGen);
        // The checks run before the dialog: a refused case shows its message and never asks for a
        // file.
        EXPECT_EQ(user.fileDialogs.size(), k.message.empty() ? 1u : 0u);
        EXPECT_EQ(BoxTexts(), k.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message});
    }
}
