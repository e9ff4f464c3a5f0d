// The Orvale panel driven as a user drives it: defaults, outlines, the card
// list of both Tarvel connectors, its own checks, settings files and Generate.
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "boards/kit/CardRules.h"
#include "boards/orvale/OrvaleFixture.h"
#include "platform/DateTime.h"
#include "platform/Files.h"

using namespace orvale_test;
using testing_support::RecordBytes;

namespace {

// The text is compared in four rows of the check test, including the one where the project name is
// missing as well.
const char* const kSamePrefix =
    "TARVEL23 and TARVEL1 cannot have the same prefix name when both connect to the same type of daughter boards.";

}  // namespace

// Reads the controls after a first start, then destroys the host and compares the settings file
// left behind with the expected record, byte for byte.
TEST_F(OrvalePanelTest, FirstStartShowsTheDefaultsAndTheDestructorSavesThemStamped) {
    Start();
    EXPECT_EQ(host->ClientWidth(), 810);
    EXPECT_EQ(host->ClientHeight(), 475);
    EXPECT_EQ(panel->EditProjectName->Text(), "ORVALE");
    // Caption and state are collected together, so a box with the wrong label fails as surely as
    // one with the wrong tick.
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxGpio,
                    panel->CheckBoxDDR2, panel->CheckBoxPciBus})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK", true},
                                                                {"LED x 4", true},
                                                                {"Button x 2", true},
                                                                {"PIO Header", false},
                                                                {"DDR2 SODIMM", false},
                                                                {"PCI Bridge Local Bus", false}}));
    EXPECT_EQ(panel->ComboBoxTarvel23->Text(), "None");
    EXPECT_EQ(panel->ComboBoxTarvel1->Text(), "None");
    // This panel has no such button, so the pointer is null and must not be used without a check.
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    EXPECT_TRUE(panel->ButtonMainBoardSelect->Visible());
    // SetDefaults leaves id and size at 0; the record on screen is unstamped.
    EXPECT_EQ(panel->Config().BoardId, 0);
    EXPECT_EQ(panel->Config().Size, 0);
    // Destroying the host destroys the panel, whose destructor writes the settings file. The panel
    // pointer must not be used after this line.
    host.reset();
    // DefaultRecord has the board id and size filled in, while the record on screen still had 0 in
    // both, so they are stamped on the way to the file.
    EXPECT_EQ(testing_support::ReadFile(DefaultCfg()), RecordBytes(DefaultRecord()));
    EXPECT_TRUE(user.boxes.empty());
}

// Every check box has one outline that follows it. The Tarvel outlines follow the cards chosen in
// the two combo boxes instead.
TEST_F(OrvalePanelTest, BoxesAndCardsShowTheirOutlines) {
    Start();
    const std::pair<forms::TCheckBox*, forms::TShape*> rows[] = {
        {panel->CheckBoxOSC, panel->ShapeOSC},       {panel->CheckBoxLED, panel->ShapeLED},
        {panel->CheckBoxButton, panel->ShapeButton}, {panel->CheckBoxGpio, panel->ShapePio},
        {panel->CheckBoxDDR2, panel->ShapeDDR2},     {panel->CheckBoxPciBus, panel->ShapeBridge},
    };
    for (const auto& [box, shape] : rows) {
        SCOPED_TRACE(box->Caption());
        // Before its click a box still has its first-start state, so this checks the outline as
        // the panel opened it, visible for the three default groups and hidden for the rest.
        EXPECT_EQ(shape->Visible(), box->Checked());
        user.Click(box);
        // All six pairs are compared after each click, which also catches a box that shows or
        // hides the outline of another.
        for (const auto& [other, otherShape] : rows) EXPECT_EQ(otherShape->Visible(), other->Checked());
    }
    EXPECT_EQ(panel->ShapeDDR2->Pen().Style, forms::TPenStyle::Dot);
    EXPECT_EQ(panel->ShapeTarvel23->Pen().Style, forms::TPenStyle::Dot);
    // The order is TARVEL 2, TARVEL 3, the frame around both, then TARVEL 1; the expected lists
    // below rely on it.
    auto tarvels = [&] {
        return std::vector<bool>{panel->ShapeTarvel2->Visible(), panel->ShapeTarvel3->Visible(),
                                 panel->ShapeTarvel23->Visible(), panel->ShapeTarvel1->Visible()};
    };
    EXPECT_EQ(tarvels(), (std::vector<bool>{false, false, false, false}));
    Choose(panel->ComboBoxTarvel23, DAUGHTER_HDMI);
    // One card on TARVEL 2/3 covers two connectors, so three outlines come on together while
    // TARVEL 1 stays hidden.
    EXPECT_EQ(tarvels(), (std::vector<bool>{true, true, true, false}));
    Choose(panel->ComboBoxTarvel1, DAUGHTER_DVI);
    // Entry 0 is "None". Going back to it must hide the three outlines again and leave the one of
    // TARVEL 1 alone.
    user.Choose(panel->ComboBoxTarvel23, 0);
    EXPECT_EQ(tarvels(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(OrvalePanelTest, BothConnectorsOfferTheTarvelCardsAndTheAdaptorCards) {
    Start();
    const std::vector<std::string> expected = {"None",
                                               "Tarvel Default",
                                               "DVI - FullHD TX/RX",
                                               "NET - 10/100/1000 Ethernet",
                                               "Vaskin - High Speed ADC/DAC",
                                               "HDMI - FullHD TX/RX",
                                               "Tarvel Loopback"};
    EXPECT_EQ(panel->ComboBoxTarvel23->Items(), expected);
    EXPECT_EQ(panel->ComboBoxTarvel1->Items(), expected);
    // Seven rows are enough for the whole list, "None" included, so it opens without scrolling.
    EXPECT_EQ(panel->ComboBoxTarvel1->DropDownCount(), 7);
}

// Each row sets the project name, both cards and both prefixes, then runs CheckSetting and
// compares its result and the boxes shown. When the name and the prefixes both fail, one box
// appears, and it carries the prefix message.
TEST_F(OrvalePanelTest, ChecksRunBothAndTheLastFailingMessageIsShown) {
    struct Case {
        const char* what;
        const char* project;
        // 0 stands for no card and is turned into entry 0 of the combo box below.
        uint8_t cards[2];  // TARVEL 2/3, TARVEL 1
        const char* prefixes[2];
        const char* message;  // "" when Generate goes on
    } cases[] = {
        {"the same card, different prefixes", "P", {DAUGHTER_HDMI, DAUGHTER_HDMI}, {"A_", "B_"}, ""},
        {"the same card, equal prefixes", "P", {DAUGHTER_HDMI, DAUGHTER_HDMI}, {"A_", "A_"}, kSamePrefix},
        {"the same card, both empty", "P", {DAUGHTER_DVI, DAUGHTER_DVI}, {"", ""}, kSamePrefix},
        // Prefixes that differ only in case give one port name.
        {"prefixes differing in case only", "P", {DAUGHTER_DVI, DAUGHTER_DVI}, {"a_", "A_"}, kSamePrefix},
        {"different cards, equal prefixes", "P", {DAUGHTER_DVI, DAUGHTER_HDMI}, {"", ""}, ""},
        {"two None", "P", {0, 0}, {"", ""}, ""},
        {"no project name", "", {0, 0}, {"", ""}, "Project Name cannot be empty."},
        {"no project name and a conflict", "", {DAUGHTER_HDMI, DAUGHTER_HDMI}, {"", ""}, kSamePrefix},
        {"a prefix that cannot start a port name",
         "P",
         {0, DAUGHTER_HDMI},
         {"", "1x"},
         "Prefix Name \"1x\" of TARVEL 1 cannot be used: it starts port names, so it may hold only letters, digits "
         "and \"_\", and cannot start with a digit."},
    };
    // The panel is opened once for all rows, so every row has to set all five controls or it would
    // inherit values from the row before.
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Boxes add up over the life of the test; without this the comparison below would also see
        // those of earlier rows.
        user.boxes.clear();
        user.Type(panel->EditProjectName, k.project);
        user.Choose(panel->ComboBoxTarvel23, k.cards[0] ? Entry(k.cards[0]) : 0);
        user.Choose(panel->ComboBoxTarvel1, k.cards[1] ? Entry(k.cards[1]) : 0);
        // The prefixes are typed after the cards are chosen, so whatever a choice does to the
        // edit, the text of the row is what gets checked.
        user.Type(panel->EditPrefixTarvel23, k.prefixes[0]);
        user.Type(panel->EditPrefixTarvel1, k.prefixes[1]);
        // An empty message has a null character at its start, so the right side is true exactly
        // for the rows that must pass.
        EXPECT_EQ(panel->CheckSetting(), *k.message == 0);
        EXPECT_EQ(BoxTexts(), *k.message ? std::vector<std::string>{k.message} : std::vector<std::string>{});
    }
}

// Loads files that must be ignored, then a good one, then one with card ids that are not in the
// list, and expects no message box at any point.
TEST_F(OrvalePanelTest, LoadTakesOnlyWholeRecordsAndNeverSpeaks) {
    Start();
    // Short, long, and cancelled: nothing changes, no box.
    Load(WriteCfg("short.cfg", std::string(403, '\1')));
    // 403 and 405 bytes are one less and one more than a 404-byte record, so a size check that is
    // off by one in either direction is caught.
    Load(WriteCfg("long.cfg", std::string(405, '\1')));
    // The answer to the file dialog must be set before the click that opens it.
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_EQ(panel->EditProjectName->Text(), "ORVALE");
    EXPECT_TRUE(user.boxes.empty());

    // A record of another board of the same size is not this board's.
    ORVALE_CONFIG foreign = EverythingRecord();
    // All other fields stay valid for the Orvale, so the board id is the one thing that can make
    // the panel turn the file down.
    foreign.BoardId = MAINBOARD_CENDROW;
    Load(WriteCfg("foreign.cfg", RecordBytes(foreign)));
    EXPECT_EQ(panel->EditProjectName->Text(), "ORVALE");
    EXPECT_EQ(panel->ComboBoxTarvel23->Text(), "None");

    // This load also prepares the next part: it leaves the DVI card chosen on TARVEL 1.
    Load(WriteCfg("all.cfg", RecordBytes(EverythingRecord())));
    EXPECT_EQ(panel->EditProjectName->Text(), "orvale_all");
    EXPECT_EQ(panel->ComboBoxTarvel23->Text(), "HDMI - FullHD TX/RX");
    EXPECT_EQ(panel->EditPrefixTarvel1->Text(), "T1_");
    EXPECT_TRUE(panel->CheckBoxPciBus->Checked());

    // A 32-bit card id whose low byte is a listed card is no card of the list:
    // the combo keeps its entry, and a card not in the list clears the prefix
    // only when the kept entry is "None".
    ORVALE_CONFIG odd = EverythingRecord();
    // The sum has the HDMI card's id in its low byte. A lookup that cut the id down to one byte
    // would find HDMI and select it.
    odd.nTarvel1DaughterId = 0x100 + DAUGHTER_HDMI;
    odd.nTarvel23DaughterId = DAUGHTER_GRISK;
    SetFieldText(odd.szTarvel1PrefixName, "X_");
    // Sets the kept entry of TARVEL 2/3 to "None" before the load, while TARVEL 1 keeps its card,
    // so the two connectors show the two outcomes for the prefix.
    user.Choose(panel->ComboBoxTarvel23, 0);
    Load(WriteCfg("odd.cfg", RecordBytes(odd)));
    EXPECT_EQ(panel->ComboBoxTarvel1->Text(), "DVI - FullHD TX/RX");
    // The prefix is taken from the file although the card id was not, because the kept entry is a
    // real card.
    EXPECT_EQ(panel->EditPrefixTarvel1->Text(), "X_");
    EXPECT_EQ(panel->ComboBoxTarvel23->Text(), "None");
    // The file holds "T23_" here, but with "None" kept the prefix ends up empty.
    EXPECT_EQ(panel->EditPrefixTarvel23->Text(), "");
    EXPECT_TRUE(user.boxes.empty());
}

// The order of the connectors in the model is fixed by the board and does not depend on the order
// in which the user chose things.
TEST_F(OrvalePanelTest, GenerateBuildsTheConnectorsInTheBoardsOrder) {
    Start();
    // Builds a new model from the panel on each call and returns the name and index of every
    // connector. An empty string from BuildModel means that it had no objection.
    auto connectors = [&] {
        TMainBoard board;
        EXPECT_EQ(panel->BuildModel(&board), "");
        std::vector<std::pair<std::string, int>> v;
        for (int k = 0; k < board.GetConnectorCount(); ++k)
            v.emplace_back(board.GetConnector(k)->GetName(), board.GetConnector(k)->GetIndex());
        return v;
    };
    using V = std::vector<std::pair<std::string, int>>;
    Choose(panel->ComboBoxTarvel1, DAUGHTER_NET);
    EXPECT_EQ(connectors(), (V{{"CLOCK", 0}, {"LED", 0}, {"BUTTON", 0}, {"TARVEL_1", 6}}));
    Choose(panel->ComboBoxTarvel23, DAUGHTER_HDMI);
    user.Click(panel->CheckBoxDDR2);
    user.Click(panel->CheckBoxGpio);
    // TARVEL 1 was chosen first and has the lower index, 6, yet it comes after TARVEL_23 with
    // index 7. DDR2 and the GPIO header were ticked last but stand before both.
    EXPECT_EQ(connectors(), (V{{"CLOCK", 0},
                               {"LED", 0},
                               {"BUTTON", 0},
                               {"GPIO Header", 0},
                               {"DDR2", 1},
                               {"TARVEL_23", 7},
                               {"TARVEL_1", 6}}));

    TMainBoard board;
    ASSERT_EQ(panel->BuildModel(&board), "");
    const TConnector* ddr2 = board.FindMasterConnector(MASTER_DDR2_SODIMM);
    ASSERT_NE(ddr2, nullptr);
    EXPECT_EQ(ddr2->PinCount(), 200);
    int named = 0, memPrefixed = 0;
    for (int k = 0; k < ddr2->PinCount(); ++k)
        if (const TPin* p = ddr2->GetPin(k)) {
            ++named;
            // Searching backwards from position 0 can match only at the start of the name, so this
            // is a test for the prefix.
            memPrefixed += p->GetName().rfind("mem_", 0) == 0;
        }
    EXPECT_EQ(named, 112);
    // Keeps the comparison below from passing on empty tables, where both sides would be 0.
    EXPECT_GT(memPrefixed, 100);
    EXPECT_EQ(memPrefixed, ddr2->ActivePinCount());
    EXPECT_EQ(board.FindMasterConnector(7)->GetDescription(), "TARVEL2/TARVEL3 connect to HDMI - FullHD TX/RX");
    EXPECT_EQ(board.FindMasterConnector(6)->GetDescription(), "TARVEL1 connect to NET - 10/100/1000 Ethernet");
    // -1 means that the board gives no pin count for the device filter; the golden test checks
    // that the .qsf file then has no such line.
    EXPECT_EQ(board.GetDeviceFilterPinCount(), -1);
}

// Generates twice with the box as the sole difference and compares the written files. Both
// projects have the same name in different folders, so the name cannot make the contents differ.
TEST_F(OrvalePanelTest, ThePciBridgeBoxChangesNothingInTheProject) {
    // Both projects carry one creation time, whichever second each is written in.
    struct FixedNow {
        FixedNow() {
            std::tm t{};
            platform::ParseDateTime("2024-01-02 03:04:05", t);
            platform::SetFixedNow(t);
        }
        // Done in a destructor so that the real clock comes back even when an ASSERT leaves the
        // test early; a fixed time would otherwise carry over into later tests.
        ~FixedNow() { platform::SetFixedNow(std::nullopt); }
    } fixedNow;
    Start();
    ASSERT_TRUE(Generate("a/ORVALE.qpf"));
    user.Click(panel->CheckBoxPciBus);
    ASSERT_TRUE(Generate("b/ORVALE.qpf"));
    for (const char* ext : {".qsf", ".v", ".sdc", ".htm"})
        EXPECT_EQ(testing_support::ReadFile(dir.path() + "a/ORVALE" + ext),
                  testing_support::ReadFile(dir.path() + "b/ORVALE" + ext))
            << ext;
    EXPECT_TRUE(user.boxes.empty());  // no result box
}

// The card can be chosen like the others, and the refusal comes when the project is generated,
// since there is no pin map for it.
TEST_F(OrvalePanelTest, TarvelDefaultIsListedAndRefusedAtGenerate) {
    Start();
    // Choose itself asserts that the card has an entry in the list, which covers the first half of
    // the test's name.
    Choose(panel->ComboBoxTarvel1, DAUGHTER_TARVEL_DEFAULT);
    EXPECT_FALSE(Generate());
    // Two boxes in this order: first the reason with the connector and card, then the general
    // failure with the project's file name.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{NoPinMapMessage("TARVEL_1", DAUGHTER_TARVEL_DEFAULT),
                                                    "Failed to generate Quartus project: ORVALE.qpf."}));
    // The refusal comes before this file is written, so no partial project settings are left in
    // the folder.
    EXPECT_FALSE(platform::FileExists(dir.path() + "out/ORVALE.qsf"));
}
