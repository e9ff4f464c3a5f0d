// The Lavenrod panel driven as a user drives it: defaults, check boxes and
// outlines, the card lists of the header and of each HSMC voltage, settings
// files, the default HSMC prefix, and the boxes after a Generate.
#include <utility>
#include <vector>

#include "boards/kit/Reminders.h"
#include "boards/lavenrod/LavenrodFixture.h"
#include "platform/Files.h"

using namespace lavenrod_test;

namespace {

// The full text is written out here instead of being built with HsmcVoltageWarning, so the test
// also pins the jumper name this board passes. It is compared whole, so a change in the message
// has to be made here too.
const char* const kJp3 =
    "You have changed the default voltage level of HSMC interface. \nPlease remember to change the jumper position "
    "on JP3 accordingly.\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage "
    "level.";

// Turns card ids into the texts a card combo box should show, in list order. Id 0 gives the "None"
// entry.
std::vector<std::string> Names(const uint8_t* ids, int count) {
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i) v.push_back(BoardName(ids[i]));
    return v;
}

}  // namespace

TEST_F(LavenrodPanelTest, FirstStartShowsTheDefaults) {
    Start();
    EXPECT_EQ(panel->Caption(), "Lavenrod V1.0.0");
    EXPECT_EQ(panel->LabelBoardName->Caption(), "Lavenrod FPGA Board");
    EXPECT_EQ(panel->EditProjectName->Text(), "Lavenrod");
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c :
         {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxSwitch, panel->CheckBoxSeg7,
          panel->CheckBoxVGA, panel->CheckBoxAudio, panel->CheckBoxSDRAM, panel->CheckBoxHPS, panel->CheckBoxIR,
          panel->CheckBoxVideoIn, panel->CheckBoxADC, panel->CheckBoxPS2})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK", true},
                                                                {"LED x 10", true},
                                                                {"Button x 4", true},
                                                                {"Switch x 10", true},
                                                                {"7-Segment x 6", true},
                                                                {"VGA", true},
                                                                {"Audio", true},
                                                                {"SDRAM, 32MB", true},
                                                                {"HPS", false},
                                                                {"IR TX/RX", true},
                                                                {"Video-In", true},
                                                                {"ADC", true},
                                                                {"PS2", true}}));
    EXPECT_EQ(panel->ComboBoxHsmcVol->Items(),
              (std::vector<std::string>{"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}));
    EXPECT_EQ(panel->ComboBoxHsmcVol->Text(), "2.5 V (Default)");
    // Exactly one mark is lit, the one for entry 1, which is the voltage DefaultRecord stores.
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(panel->ComboBoxGpio->Text(), "None");
    EXPECT_EQ(panel->ComboBoxHsmc->Text(), "None");
    // The connector outlines stay hidden while no card is chosen, and the HPS outline because its
    // box starts unticked.
    EXPECT_FALSE(panel->ShapeGpio->Visible());
    EXPECT_FALSE(panel->ShapeHSMC->Visible());
    EXPECT_FALSE(panel->ShapeHPS->Visible());
    // On this panel the pointer stays null, so it must not be used without a check.
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    EXPECT_TRUE(user.boxes.empty());
    // Change Main Board asks the host for its board selector.
    user.Click(panel->ButtonMainBoardSelect);
    EXPECT_EQ(user.modalForms, 1);
}

TEST_F(LavenrodPanelTest, EachCheckBoxShowsItsOwnOutline) {
    Start();
    const std::pair<forms::TCheckBox*, forms::TShape*> rows[] = {
        {panel->CheckBoxOSC, panel->ShapeOSC},         {panel->CheckBoxLED, panel->ShapeLED},
        {panel->CheckBoxButton, panel->ShapeButton},   {panel->CheckBoxSwitch, panel->ShapeSwitch},
        {panel->CheckBoxSeg7, panel->ShapeSeg7},       {panel->CheckBoxVGA, panel->ShapeVGA},
        {panel->CheckBoxAudio, panel->ShapeAudio},     {panel->CheckBoxSDRAM, panel->ShapeSDRAM},
        {panel->CheckBoxHPS, panel->ShapeHPS},         {panel->CheckBoxIR, panel->ShapeIR},
        {panel->CheckBoxVideoIn, panel->ShapeVideoIn}, {panel->CheckBoxADC, panel->ShapeADC},
        {panel->CheckBoxPS2, panel->ShapePS2},
    };
    // Each box is clicked twice: once to test the change and once to put it back, so the next row
    // starts from the defaults again.
    for (const auto& [box, shape] : rows) {
        SCOPED_TRACE(box->Caption());
        const bool was = box->Checked();
        user.Click(box);
        // All outlines are compared after each click, not just the one clicked. If two outlines
        // were swapped, clicking one box would leave both out of step with their boxes.
        for (const auto& [other, otherShape] : rows) EXPECT_EQ(otherShape->Visible(), other->Checked());
        // Compared with the old state because the direction differs: HPS starts unticked, so its
        // click shows the outline, while the other clicks hide theirs.
        EXPECT_NE(shape->Visible(), was);
        user.Click(box);
    }
}

TEST_F(LavenrodPanelTest, TheHeaderAndEachVoltageOfferTheirCardLists) {
    Start();
    const auto& gpio = panel->GpioCardList();
    // Position 0 holds id 0, the "None" entry, so the ten entries are nine cards and "None".
    EXPECT_EQ(std::vector<uint8_t>(gpio.m_CardIds, gpio.m_CardIds + gpio.m_nCardNum),
              (std::vector<uint8_t>{0, 1, 12, 13, 54, 61, 62, 65, 66, 73}));
    EXPECT_EQ(panel->ComboBoxGpio->Items(), Names(gpio.m_CardIds, gpio.m_nCardNum));
    const std::vector<uint8_t> lists[] = {
        {0, 17, 56, 57, 58},
        {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 55, 60},
        {0, 17},
        {0, 17},
    };
    // The panel opens on entry 1, so that one goes last. In this order each choice is a real
    // change of voltage and has to refill the list.
    for (int v : {0, 2, 3, 1}) {
        SCOPED_TRACE(v);
        user.Choose(panel->ComboBoxHsmcVol, v);
        const auto& l = panel->Hsmc().lists;
        EXPECT_EQ(std::vector<uint8_t>(l.Ids(v), l.Ids(v) + l.Count(v)), lists[v]);
        EXPECT_EQ(panel->ComboBoxHsmc->Items(), Names(lists[v].data(), static_cast<int>(lists[v].size())));
        // The drop-down is as long as its list, so its length must follow each refill: 20 rows at
        // 2.5 V but 2 at 1.8 V.
        EXPECT_EQ(panel->ComboBoxHsmc->DropDownCount(), static_cast<int>(lists[v].size()));
    }
}

TEST_F(LavenrodPanelTest, AnotherVoltageRefillsTheCardListAndKeepsThePrefix) {
    Start();
    ChooseHsmc(1, DAUGHTER_HSMC_DEFAULT);
    user.Type(panel->EditPrefixHsmc, "H_");
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    // The 1.8 V list holds only "None" and card 17, so the chosen HSMC Default card cannot stay
    // selected. The selection falls back to "None" and the outline goes out, but the typed prefix
    // remains.
    user.Choose(panel->ComboBoxHsmcVol, 2);
    EXPECT_EQ(panel->ComboBoxHsmc->Items(), (std::vector<std::string>{"None", BoardName(17)}));
    EXPECT_EQ(panel->ComboBoxHsmc->Text(), "None");
    EXPECT_EQ(panel->EditPrefixHsmc->Text(), "H_");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(panel->ShapeHSMC->Visible());
    user.AnswerFileDialog(dir.path() + "v.cfg");
    user.Click(panel->ButtonSave);
    // The saved record keeps card id 0 from DefaultRecord together with the prefix "H_". A prefix
    // is therefore stored even when no card is chosen.
    Record expected = DefaultRecord();
    expected.nHsmcIoVoltage = 2;
    SetFieldText(expected.szHSMCPrefixName, "H_");
    EXPECT_EQ(testing_support::ReadFile(dir.path() + "v.cfg"), RecordBytes(expected));
}

TEST_F(LavenrodPanelTest, SettingsFiles) {
    Start();
    struct Case {
        const char* what;
        int32_t voltage;
        int8_t hsmcCard;
        int bytes;        // written length; 0: the whole record
        uint8_t boardId;  // the head's board id
        bool taken;
        const char* shownVoltage;
        std::string shownCard;
    } cases[] = {
        {"3.3 V with a 3.3 V card", 0, 57, 0, MAINBOARD_LAVENROD, true, "3.3 V", BoardName(57)},
        {"1.8 V with a card of the 2.5 V list", 2, DAUGHTER_HSMC_DEFAULT, 0, MAINBOARD_LAVENROD, true, "1.8 V", "None"},
        // A voltage no entry stands for is the first entry.
        {"a voltage outside the entries", 7, 57, 0, MAINBOARD_LAVENROD, true, "3.3 V", BoardName(57)},
        {"a negative voltage", -1, 0, 0, MAINBOARD_LAVENROD, true, "3.3 V", "None"},
        // Refused: the controls keep the last record taken.
        {"a 416-byte record of another board", 1, 2, 0, MAINBOARD_LUMBRIN, false, "3.3 V", "None"},
        {"short", 1, 2, 415, MAINBOARD_LAVENROD, false, "3.3 V", "None"},
    };
    // The rows share one panel and their order matters. The two refused files expect "3.3 V" and
    // "None" because the negative-voltage row before them left the controls that way; moving or
    // adding rows changes what they should show.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Record c = DefaultRecord();
        // Only the id differs for the foreign board's file. Size and length still fit, so the id
        // alone must cause the refusal.
        c.BoardId = k.boardId;
        c.nHsmcIoVoltage = k.voltage;
        c.nHsmcDaughterId = k.hsmcCard;
        SetFieldText(c.szHSMCPrefixName, "LOADED_");
        const std::string bytes = RecordBytes(c);
        user.ClearRecord();
        // A length of 0 writes the whole record. The short file has 415 of the 416 bytes, so a
        // single missing byte is enough for it to be refused.
        Load(WriteCfg("in.cfg", k.bytes ? bytes.substr(0, k.bytes) : bytes));
        // Holds for the refused files too: they are dropped without a message.
        EXPECT_TRUE(user.boxes.empty());
        EXPECT_EQ(panel->ComboBoxHsmcVol->Text(), k.shownVoltage);
        EXPECT_EQ(panel->ComboBoxHsmc->Text(), k.shownCard);
        // Loading shows the stored prefix only along with a card. The 1.8 V row stores "LOADED_",
        // but its card is not in that list, so both card and prefix end up empty. This differs
        // from changing the voltage by hand, which keeps the prefix.
        EXPECT_EQ(panel->EditPrefixHsmc->Text(), k.shownCard == "None" ? "" : "LOADED_");
        const int shown = panel->ComboBoxHsmcVol->ItemIndex();
        EXPECT_EQ(panel->ComboBoxHsmcVol->Items()[shown], k.shownVoltage);
        // Works because Marks lists the outlines in the same order as the combo box entries.
        EXPECT_TRUE(Marks()[shown]);
    }
    user.ClearRecord();
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(LavenrodPanelTest, TheHsmcDefaultCardTakesItsPrefixInTheRecordOnly) {
    Start();
    // No prefix is typed, so Generate has to supply "HSMC_" itself.
    ChooseHsmc(1, DAUGHTER_HSMC_DEFAULT);
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/Lavenrod.qsf");
    // The search text ends with the prefix, so it checks the pin location and the prefix but not
    // the rest of the port name.
    EXPECT_NE(qsf.find("set_location_assignment PIN_J14 -to HSMC_"), std::string::npos);
    EXPECT_EQ(FieldText(panel->Config().szHSMCPrefixName), "HSMC_");
    // The supplied prefix goes into the record used for generating, while the edit box still shows
    // what the user typed: nothing.
    EXPECT_EQ(panel->EditPrefixHsmc->Text(), "");
    user.Click(panel->ButtonExit);
    Record expected = DefaultRecord();
    expected.nHsmcDaughterId = DAUGHTER_HSMC_DEFAULT;
    // The expected record has an empty prefix. Exit must therefore save the prefix as the edit box
    // has it and not the "HSMC_" that Generate left in the record; otherwise the supplied prefix
    // would come back as if the user had typed it.
    EXPECT_EQ(testing_support::ReadFile(DefaultCfg()), RecordBytes(expected));
}

TEST_F(LavenrodPanelTest, BoxesAfterGenerateComeInTheirOrder) {
    struct Case {
        const char* what;
        int voltage;
        bool hps;
        std::vector<platform::MsgType> types;
    } cases[] = {
        {"default voltage", 1, false, {platform::MsgType::Information}},
        {"3.3 V without a card", 0, false, {platform::MsgType::Information, platform::MsgType::Warning}},
        {"1.5 V and HPS",
         3,
         true,
         {platform::MsgType::Information, platform::MsgType::Warning, platform::MsgType::Information}},
        {"default voltage and HPS", 1, true, {platform::MsgType::Information, platform::MsgType::Information}},
    };
    Start();
    // The rows run on one panel without a reset, so each sets both its voltage and its HPS state.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        user.Choose(panel->ComboBoxHsmcVol, k.voltage);
        // A click toggles the box, so it is made only when the state differs. The third row ticks
        // HPS and the fourth finds it ticked already.
        if (panel->CheckBoxHPS->Checked() != k.hps) user.Click(panel->CheckBoxHPS);
        user.ClearRecord();
        ASSERT_TRUE(Generate());
        std::vector<std::string> texts = {testing_support::SuccessText(dir.path() + "out/")};
        // The warning depends on the voltage alone: 3.3 V raises it even with no card chosen. For
        // 1.5 V with HPS the order is success, jumper warning, HPS reminder, which gives the types
        // Information, Warning, Information.
        if (k.voltage != 1) texts.push_back(kJp3);
        if (k.hps) texts.push_back(HpsReminder());
        EXPECT_EQ(BoxTexts(), texts);
        std::vector<platform::MsgType> types;
        for (const auto& b : user.boxes) types.push_back(b.type);
        EXPECT_EQ(types, k.types);
    }
}

TEST_F(LavenrodPanelTest, PrefixesAreCheckedAsGenerateWillUseThem) {
    struct Case {
        uint8_t gpio;
        const char* gpioPrefix;
        uint8_t hsmc;
        const char* hsmcPrefix;
        std::string message;
    } cases[] = {
        {DAUGHTER_OVREK, "cam-", 0, "",
         "Prefix Name \"cam-\" of GPIO cannot be used: it starts port names, so it may hold only letters, digits and "
         "\"_\", and cannot start with a digit."},
        {0, "", DAUGHTER_HSMC_DEFAULT, "1H",
         "Prefix Name \"1H\" of HSMC cannot be used: it starts port names, so it may hold only letters, digits and "
         "\"_\", and cannot start with a digit."},
        {DAUGHTER_OVREK, "CAM_", DAUGHTER_HSMC_DEFAULT, "", ""},
        {0, "not used", 0, "not used", ""},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        // Id 0 stands for no card and picks entry 0, "None". Other ids are looked up in the
        // current list; the voltage stays at its 2.5 V default here, whose list has the HSMC
        // Default card.
        user.Choose(panel->ComboBoxGpio, k.gpio ? GpioEntry(k.gpio) : 0);
        user.Type(panel->EditPrefixGpio, k.gpioPrefix);
        user.Choose(panel->ComboBoxHsmc, k.hsmc ? HsmcEntry(k.hsmc) : 0);
        user.Type(panel->EditPrefixHsmc, k.hsmcPrefix);
        user.ClearRecord();
        // An accepted prefix gets as far as the file dialog. Cancelling there ends the run, so the
        // prefix check is tested without writing a project.
        user.CancelFileDialog();
        user.Click(panel->ButtonGen);
        // A refused prefix stops before the dialog, giving one message and no dialog; an accepted
        // one gives one dialog and no message. The text "not used" contains a space and would be
        // refused with a card, but passes because no card is chosen. An empty prefix on the HSMC
        // Default card passes as well, since "HSMC_" takes its place.
        EXPECT_EQ(user.fileDialogs.size(), k.message.empty() ? 1u : 0u);
        EXPECT_EQ(BoxTexts(), k.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message});
    }
}
