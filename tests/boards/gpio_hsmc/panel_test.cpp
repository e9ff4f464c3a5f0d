// The three panels of the GPIO-and-HSMC family driven as a user drives them:
// what each shows at a first start, its check boxes and outlines, settings
// files from this board and from elsewhere, the save point, and the boxes
// and default prefixes of Generate. The Skellan's voltages and the Wendaro's
// remembered entries have tests of their own (voltage_test.cpp,
// wendaro_test.cpp).
#include <utility>

#include "boards/gpio_hsmc/GpioHsmcFixture.h"

using namespace gpio_hsmc;

namespace {

// Walks the control tree depth first, in child order, and descends into nested containers. The
// order matters: FirstStartShowsTheDefaults compares the result with a table entry by entry.
std::vector<forms::TCheckBox*> CheckBoxesOf(const forms::TWinControl* root) {
    std::vector<forms::TCheckBox*> found;
    for (forms::TControl* c : root->Children()) {
        if (auto* box = dynamic_cast<forms::TCheckBox*>(c)) found.push_back(box);
        if (auto* w = dynamic_cast<forms::TWinControl*>(c))
            for (auto* box : CheckBoxesOf(w)) found.push_back(box);
    }
    return found;
}

struct StartCase {
    int board;
    const char* caption;
    int width, height;
    // Listed in the order CheckBoxesOf finds them, so moving a box to another place among its
    // siblings means moving its row here too.
    std::vector<std::pair<std::string, bool>> boxes;  // caption, ticked
    bool defaultSettingButton;
};

const StartCase kStarts[] = {
    {MAINBOARD_SKELLAN,
     "Velmora Skellan Quorrel V 2.0.1",
     788,
     613,
     {{"CLOCK", true},       {"LED x 27", true},     {"7-Segment x 8", true}, {"Button x 4", true},
      {"Switch x 18", true}, {"EEPROM, 32Kb", true}, {"PS2", true},           {"SD CARD", true},
      {"VGA", true},         {"LCD", true},          {"SDRAM, 128MB", true},  {"FLASH, 8MB", true},
      {"RS-232", true},      {"SRAM, 2MB", true},    {"SMA", true},           {"Audio", true},
      {"IR Receiver", true}, {"USB, Cypress", true}, {"Ethernet 1", true},    {"Ethernet 2", true},
      {"TV Decoder", true},  {"EX_IO", true}},
     false},
    {MAINBOARD_RESSIK,
     "Velmora Ressik Quorrel V1.0.0a",
     789,
     569,
     {{"CLOCK", true},
      {"LED x 18", true},
      {"7-Segment x 4", true},
      {"Button x 4", true},
      {"Switch x 10", true},
      {"EEPROM", true},
      {"PS2", true},
      {"SD CARD", true},
      {"VGA", true},
      {"SDRAM, 64MB", true},
      {"FLASH, 8MB", true},
      {"RS-232", true},
      {"SRAM, 2MB", true},
      {"SMA", true},
      {"Audio", true},
      {"Ethernet", true},
      {"LCD (Option)", false}},
     true},
    {MAINBOARD_WENDARO,
     "Velmora Wendaro Quorrel V1.1.1",
     792,
     564,
     {{"CLOCK", true},         {"LED x 27", true},     {"7-Segment x 8", true}, {"KEY x 4", true},
      {"Switch x 18", true},   {"EEPROM, 32Kb", true}, {"SD CARD", true},       {"VGA", true},
      {"LCD", true},           {"SDRAM, 128MB", true}, {"FLASH, 64MB", true},   {"RS-232", true},
      {"Accelerometer", true}, {"SSRAM", true},        {"SMA", true},           {"IR Receiver", true},
      {"Ethernet", true},      {"TV Decoder", true},   {"PCIe Hard IP", false}, {"PCIe Soft IP", false}},
     false},
};

// Returns a reference into the static table, so it stays valid for the whole run. A board without
// a row throws, which fails the test instead of comparing with another board's values.
const StartCase& StartOf(int board) {
    for (const StartCase& s : kStarts)
        if (s.board == board) return s;
    throw std::out_of_range("board");
}

}  // namespace

// Each TEST_P in this file runs once per board listed here, with the board id as GetParam. A
// further board needs its row in kStarts as well.
INSTANTIATE_TEST_SUITE_P(Boards, FamilyTest, ::testing::Values(MAINBOARD_SKELLAN, MAINBOARD_RESSIK, MAINBOARD_WENDARO),
                         BoardParamName);

TEST_P(FamilyTest, FirstStartShowsTheDefaults) {
    Start();
    const StartCase& k = StartOf(GetParam());
    EXPECT_EQ(panel->Caption(), k.caption);
    EXPECT_EQ(host->ClientWidth(), k.width);
    EXPECT_EQ(host->ClientHeight(), k.height);
    EXPECT_EQ(panel->Color(), kPanelColour);
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : CheckBoxesOf(panel)) boxes.emplace_back(c->Caption(), c->Checked());
    // Comparing whole vectors checks count, order, captions and ticks together, so an extra or
    // missing box fails too.
    EXPECT_EQ(boxes, k.boxes);
    // With no card chosen the outline stays hidden, while the combo must still be usable. The slot
    // name completes the control names, as in "ShapeGpio" and "ShapeHSMC".
    for (const char* slot : {"Gpio", "HSMC"}) {
        EXPECT_EQ(Combo(slot)->Text(), "None");
        EXPECT_TRUE(Combo(slot)->Enabled());
        EXPECT_EQ(Prefix(slot)->Text(), "");
        EXPECT_FALSE(Find("Shape" + std::string(slot))->Visible());
    }
    // The pointer is null on a panel without this button, so the test compares its presence with
    // the table. Of the three boards only the Ressik has it.
    EXPECT_EQ(panel->ButtonDefaultSetting != nullptr, k.defaultSettingButton);
    EXPECT_TRUE(panel->ButtonMainBoardSelect->Visible());
    EXPECT_TRUE(user.boxes.empty());
    // Nothing to load: the defaults' record is what the close handler writes.
    const std::string expected = GetParam() == MAINBOARD_SKELLAN  ? RecordBytes(SkellanDefaults())
                                 : GetParam() == MAINBOARD_RESSIK ? RecordBytes(RessikDefaults())
                                                                  : RecordBytes(WendaroDefaults());
    EXPECT_EQ(ExitAndReadDefaultCfg(), expected);
}

TEST_P(FamilyTest, EachCheckBoxShowsItsOwnOutlines) {
    Start();
    const auto boxes = CheckBoxesOf(panel);
    for (auto* box : boxes) {
        SCOPED_TRACE(box->Caption());
        // Box and outline are paired by the rest of their names: "CheckBoxVGA" leaves "VGA", which
        // leads to "ShapeVGA". A box renamed without its outline breaks the pairing.
        const std::string part = box->Name().substr(std::string("CheckBox").size());
        auto* shape = Find("Shape" + part);
        ASSERT_NE(shape, nullptr);
        // Boxes such as "LCD (Option)" start unticked, so the test works from the state it finds
        // and expects the opposite after one click.
        const bool was = box->Checked();
        EXPECT_EQ(shape->Visible(), was);
        user.Click(box);
        EXPECT_EQ(shape->Visible(), !was);
        for (auto* other : boxes)
            if (other != box) {
                // The 8 is the length of "CheckBox". Every other outline must still match its own
                // box, which catches a click handler that drives the wrong shape.
                EXPECT_EQ(Find("Shape" + other->Name().substr(8))->Visible(), other->Checked());
            }
        // A second click restores the starting state, so each round changes just one box.
        user.Click(box);
    }
}

// A card on each connector shows its outline; the settings survive Exit and
// come back at the next start.
TEST_P(FamilyTest, ExitWritesDefaultCfgAndTheNextStartShowsIt) {
    Start();
    ChooseCard("Gpio", DAUGHTER_OVREK);
    user.Type(Prefix("Gpio"), "CAM_");
    ChooseCard("HSMC", DAUGHTER_HSMC_DEFAULT);
    user.Type(Prefix("HSMC"), "H_");
    EXPECT_TRUE(Find("ShapeGpio")->Visible());
    EXPECT_TRUE(Find("ShapeHSMC")->Visible());
    const std::string saved = ExitAndReadDefaultCfg();
    // An empty result would let the comparison at the end pass when both reads found nothing.
    ASSERT_FALSE(saved.empty());
    // The first panel is destroyed before the second start, so the values checked below can come
    // only from the file.
    host.reset();
    Start();
    EXPECT_EQ(Combo("Gpio")->Text(), ::BoardName(DAUGHTER_OVREK));
    EXPECT_EQ(Prefix("Gpio")->Text(), "CAM_");
    EXPECT_EQ(Combo("HSMC")->Text(), ::BoardName(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(Prefix("HSMC")->Text(), "H_");
    // Ending the program without closing the panel writes nothing.
    ChooseCard("Gpio", DAUGHTER_NONE);
    host.reset();
    // The combo was just set to no card. An unchanged file therefore proves that the choice was
    // not written when the host went away.
    EXPECT_EQ(testing_support::ReadFile(DefaultCfg()), saved);
}

TEST_P(FamilyTest, SettingsFilesFromThisBoardAndFromElsewhere) {
    Start();
    // This board's record with its cards, as Save Setting writes it.
    ChooseCard("Gpio", DAUGHTER_OVREK);
    user.Type(Prefix("Gpio"), "CAM_");
    ChooseCard("HSMC", DAUGHTER_HSMC_LOOPBACK);
    const std::string path = dir.path() + "mine.cfg";
    user.AnswerFileDialog(path);
    user.Click(panel->ButtonSave);
    const std::string mine = testing_support::ReadFile(path);
    // The record's size differs by board. Checking it first makes sure the altered copies below
    // start from a complete record.
    ASSERT_EQ(mine.size(), GetParam() == MAINBOARD_SKELLAN ? 432u : GetParam() == MAINBOARD_RESSIK ? 412u : 424u);

    struct Case {
        const char* what;
        std::string bytes;
        const char* gpio;  // the combo afterwards
        const char* gpioPrefix;
    };
    std::string foreign = mine;
    // The first byte holds the board id. Nothing else differs from the good record, so only the id
    // can cause the refusal.
    foreign[0] = static_cast<char>(MAINBOARD_GALLOWYN);
    std::string unlisted = mine;  // a GPIO card id the list lacks: the HSMC Default card
    // The GPIO card id is the byte just before its prefix text. Searching for "CAM_" finds it on
    // all three boards without knowing each record's layout.
    unlisted[mine.find("CAM_") - 1] = static_cast<char>(DAUGHTER_HSMC_DEFAULT);
    // The order of the cases matters. The first two run against an empty GPIO slot and must leave
    // it so, the third fills it, and the fourth expects to find the entry the third left behind.
    const Case cases[] = {
        {"a record of another board", foreign, "None", ""},
        {"a short file", mine.substr(0, mine.size() - 1), "None", ""},
        {"this board's record", mine, "Ovrek - 5M Pixel Camera", "CAM_"},
        {"a card the list lacks keeps the combo's entry", unlisted, "Ovrek - 5M Pixel Camera", "CAM_"},
    };
    // The slot is emptied first, because with the camera card still chosen a refused file would
    // look the same as a loaded one.
    ChooseCard("Gpio", DAUGHTER_NONE);
    user.Type(Prefix("Gpio"), "");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        user.ClearRecord();
        Load(WriteCfg("in.cfg", k.bytes));
        // Refused files are passed over without a message, just as the accepted ones load without
        // one.
        EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
        EXPECT_EQ(Combo("Gpio")->Text(), k.gpio);
        EXPECT_EQ(Prefix("Gpio")->Text(), k.gpioPrefix);
    }
    // The HSMC card stays as chosen throughout: both accepted records carry it, and the refused
    // ones change nothing.
    EXPECT_EQ(Combo("HSMC")->Text(), ::BoardName(DAUGHTER_HSMC_LOOPBACK));
    // A cancelled dialog loads nothing and shows nothing.
    user.ClearRecord();
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(Combo("Gpio")->Text(), "Ovrek - 5M Pixel Camera");
}

// "HSMC_" for an empty HSMC prefix: the HSMC Default card on every board,
// any card on the Wendaro; the edit and the record keep the empty prefix.
TEST_P(FamilyTest, GenerateGivesAnEmptyHsmcPrefixTheBoardsDefault) {
    struct Case {
        uint8_t card;
        const char* prefix;
        const char* pinOfCard;  // a pin the card names, without prefix
        bool defaulted;
    };
    const bool anyCard = GetParam() == MAINBOARD_WENDARO;
    // The loopback row splits the boards: with an empty prefix it becomes "HSMC_" on the Wendaro
    // and stays empty on the other two. Its empty pin name skips the pin check.
    const Case cases[] = {
        {DAUGHTER_HSMC_DEFAULT, "", "D[0]", true},
        {DAUGHTER_HSMC_DEFAULT, "MINE_", "D[0]", false},
        {DAUGHTER_HSMC_LOOPBACK, "", "", anyCard},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << int(k.card) << " '" << k.prefix << "'");
        ChooseCard("HSMC", k.card);
        user.Type(Prefix("HSMC"), k.prefix);
        user.ClearRecord();
        ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
        const std::string qsf = Qsf();
        const std::string prefix = k.defaulted ? "HSMC_" : k.prefix;
        if (*k.pinOfCard) {
            // The first row expects "-to HSMC_D[0]" and the second "-to MINE_D[0]". The line end
            // in the search text keeps a longer pin name from matching.
            EXPECT_NE(qsf.find("-to " + prefix + k.pinOfCard + "\r\n"), std::string::npos);
        }
        // Checked in both directions: "HSMC_" must appear where the default applies and must be
        // absent where it does not.
        EXPECT_EQ(qsf.find("-to HSMC_") != std::string::npos, k.defaulted);
        EXPECT_EQ(Prefix("HSMC")->Text(), k.prefix);
    }
    user.Type(Prefix("HSMC"), "");
    user.Click(panel->ButtonExit);
    const std::string cfg = testing_support::ReadFile(DefaultCfg());
    // The default belongs to the generated project only. If it reached the record, the next start
    // would show it as a prefix the user had typed.
    EXPECT_EQ(cfg.find("HSMC_"), std::string::npos);
}

TEST_P(FamilyTest, GenerateChecksTheProjectNameAndShowsItsBoxes) {
    Start();
    user.Type(panel->EditProjectName, "");
    user.Click(panel->ButtonGen);
    EXPECT_FALSE(panel->LastGenerateSucceeded());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Project Name cannot be empty."});
    // The name is checked before the output folder is asked for, so a refused name opens no
    // dialog.
    EXPECT_TRUE(user.fileDialogs.empty());

    user.Type(panel->EditProjectName, "P");
    ChooseCard("Gpio", DAUGHTER_GPIO_DEFAULT);
    ChooseCard("HSMC", DAUGHTER_HSMC_DEFAULT);
    user.Type(Prefix("Gpio"), "X_");
    user.Type(Prefix("HSMC"), "Y_");
    // Clears the box about the empty name, so that the count below covers this Generate alone.
    user.ClearRecord();
    ASSERT_TRUE(Generate());
    ASSERT_FALSE(user.boxes.empty());
    EXPECT_EQ(user.boxes.back().type, platform::MsgType::Information);
    EXPECT_EQ(user.boxes.back().text, testing_support::SuccessText(dir.path() + "out/"));
    EXPECT_EQ(user.boxes.size(), 1u);  // at the defaults no board adds a box

    user.ClearRecord();
    user.CancelFileDialog();
    user.Click(panel->ButtonGen);
    // Cancelling the folder dialog ends Generate quietly, with neither a success box nor an error.
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
}

// The lists without transceiver cards: 40-pin GPIO cards, and the 2.5 V
// HSMC cards (on the Skellan at its default HSMC voltage).
TEST_P(FamilyTest, CardListsEntryByEntry) {
    Start();
    // Turns card ids into the names the combos show, keeping their order, so the comparisons below
    // check the order of entries as well as their presence.
    auto names = [](std::initializer_list<uint8_t> ids) {
        std::vector<std::string> v;
        for (uint8_t id : ids) v.push_back(::BoardName(id));
        return v;
    };
    // Id 0 is the "None" entry and comes first; the cards follow by rising id. A new card that
    // fits a connector has to be added to its list here.
    EXPECT_EQ(Combo("Gpio")->Items(), names({0, 1, 12, 13, 54, 61, 62, 65, 66, 73}));
    EXPECT_EQ(Combo("HSMC")->Items(),
              names({0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 55, 60}));
    // The drop-down is as long as its list, 10 and 20 entries including "None", so it opens
    // without scrolling. These counts change together with the lists above.
    EXPECT_EQ(Combo("Gpio")->DropDownCount(), 10);
    EXPECT_EQ(Combo("HSMC")->DropDownCount(), 20);
}
