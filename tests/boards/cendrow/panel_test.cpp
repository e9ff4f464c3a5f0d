// The Cendrow panel driven as a user drives it: defaults without
// default.cfg, the card list of both ports, its own check, settings files
// with their message, and Generate with the DDR2 socket.
#include <utility>
#include <vector>

#include "boards/cendrow/CendrowFixture.h"
#include "platform/Files.h"

using namespace cendrow_test;
using testing_support::RecordBytes;

namespace {

// The same text serves every kind of clash in the table below, whether the prefixes are equal,
// both empty or differ only in case.
const char* const kSamePrefix =
    "HSMC-A and HSMC-B cannot have the same prefix name when both connect to the same type of daughter boards.";

}  // namespace

// The file planted before Start() has another project name and more boxes ticked than the
// defaults, so a panel that read it would fail the checks below.
TEST_F(CendrowPanelTest, AlwaysStartsFromTheDefaultsAndNeverWritesDefaultCfg) {
    // A valid default.cfg of this board is not looked at.
    CENDROW_CONFIG saved = EverythingRecord();
    WriteCfg("default.cfg", RecordBytes(saved));
    Start();
    EXPECT_EQ(host->ClientWidth(), 806);
    EXPECT_EQ(host->ClientHeight(), 474);
    EXPECT_EQ(panel->EditProjectName->Text(), "CENDROW");
    std::vector<std::pair<std::string, bool>> boxes;
    // Some captions occur twice ("LED x 4", "PCIe(!)"), so the order of this list is what tells
    // those boxes apart in the comparison.
    for (auto* c : {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxDIP,
                    panel->CheckBoxLCD, panel->CheckBoxDDR2, panel->CheckBoxDDR3, panel->CheckBoxEthernet,
                    panel->CheckBoxPciBus, panel->CheckBox2, panel->CheckBoxProgSoc, panel->CheckBox6})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK", true},
                                                                {"LED x 4", true},
                                                                {"Button x 2", true},
                                                                {"DIP x 4", true},
                                                                {"LCD(?)", true},
                                                                {"DDR2 SODIMM(!)", false},
                                                                {"DDR3(!)", false},
                                                                {"Ethernet(?)", true},
                                                                {"PCIe(!)", false},
                                                                {"LED x 4", false},
                                                                {"Prog. OSC(/)", false},
                                                                {"PCIe(!)", false}}));
    EXPECT_EQ(panel->ComboBoxPortA->Text(), "None");
    EXPECT_EQ(panel->ComboBoxPortB->Text(), "None");
    // Two names for one button: both pointers must lead to the same control.
    EXPECT_EQ(panel->Button1, panel->ButtonMainBoardSelect);
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    // Changes a setting before closing, so there is something a panel could have saved.
    user.Click(panel->CheckBoxDDR2);
    user.Click(panel->ButtonExit);
    host.reset();
    // Compared after the host is gone, when a write on closing would already have happened. The
    // planted bytes must be untouched.
    EXPECT_EQ(testing_support::ReadFile(DefaultCfg()), RecordBytes(saved));
    EXPECT_TRUE(user.boxes.empty());
}

// Works out the expected list from the model's own card properties, so a card added to the model
// is expected here without editing the test, as long as its id is within the loop.
TEST_F(CendrowPanelTest, BothPortsOfferTheTwoAndAHalfVoltHsmcCardsWithTransceivers) {
    Start();
    const auto& list = panel->CardList();
    std::vector<std::string> expected = {"None"};
    // Id 0 is "None", already placed first, so the loop starts at 1. Going upwards also fixes the
    // order: the combos must list cards by rising id.
    for (int id = 1; id <= 75; ++id) {
        const uint8_t c = static_cast<uint8_t>(id);
        // A card needs the HSMC connector and a listing, and must then either be free of a voltage
        // or belong to the 2.5-V class.
        if (DaughterConnectorType(c) == CONNECTOR_HSMC && IsDaughterListed(c) &&
            (IsVoltageFreeCard(c) || DaughterVoltageClass(c) == VOLTAGE_2V5))
            expected.push_back(BoardName(c));
    }
    EXPECT_EQ(panel->ComboBoxPortA->Items(), expected);
    EXPECT_EQ(panel->ComboBoxPortB->Items(), expected);
    // Transceiver cards are among them.
    EXPECT_GE(Entry(21), 0);
    // The id after HSMC Default is its form with transceivers, which this board offers as well.
    EXPECT_GE(Entry(DAUGHTER_HSMC_DEFAULT + 1), 0);
    EXPECT_EQ(list.m_nCardNum, static_cast<int>(expected.size()));
}

// Calls CheckSetting() directly, so no project dialog is involved. A failing check does not stop
// the later ones, and of several messages just the last is shown.
TEST_F(CendrowPanelTest, ChecksRunBothAndTheLastFailingMessageIsShown) {
    struct Case {
        const char* what;
        const char* project;
        uint8_t cards[2];
        const char* prefixes[2];
        // "" means the check passes: CheckSetting() returns true and no box appears.
        const char* message;
    } cases[] = {
        {"the same card, different prefixes", "P", {DAUGHTER_NET, DAUGHTER_NET}, {"A_", "B_"}, ""},
        {"the same card, equal prefixes", "P", {DAUGHTER_NET, DAUGHTER_NET}, {"A_", "A_"}, kSamePrefix},
        {"the same card, both empty", "P", {DAUGHTER_DVI, DAUGHTER_DVI}, {"", ""}, kSamePrefix},
        // Prefixes that differ only in case give one port name.
        {"prefixes differing in case only", "P", {DAUGHTER_DVI, DAUGHTER_DVI}, {"a_", "A_"}, kSamePrefix},
        // The two HSMC Default cards name the same ports.
        {"HSMC Default with and without transceivers", "P", {2, 3}, {"H_", "H_"}, kSamePrefix},
        {"different cards, equal prefixes", "P", {DAUGHTER_DVI, DAUGHTER_NET}, {"", ""}, ""},
        {"two None", "P", {0, 0}, {"", ""}, ""},
        {"no project name", "", {0, 0}, {"", ""}, "Project Name cannot be empty."},
        {"no project name and a conflict", "", {DAUGHTER_NET, DAUGHTER_NET}, {"", ""}, kSamePrefix},
        {"a prefix that cannot start a port name",
         "P",
         {DAUGHTER_NET, 0},
         {"a-b", ""},
         "Prefix Name \"a-b\" of HSMC-A cannot be used: it starts port names, so it may hold only letters, digits "
         "and \"_\", and cannot start with a digit."},
        // The comparison runs after the names' checks, so its message is the last.
        {"equal prefixes that cannot start a port name",
         "P",
         {DAUGHTER_NET, DAUGHTER_NET},
         {"a-b", "a-b"},
         kSamePrefix},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The panel is kept from row to row, so the boxes of the row before must go. The controls
        // need no reset, as each row sets the name, both cards and both prefixes.
        user.boxes.clear();
        user.Type(panel->EditProjectName, k.project);
        for (int p = 0; p < 2; ++p) {
            // The table holds card ids but Choose() takes a position in the list. Id 0 goes
            // straight to position 0, "None"; other ids are looked up.
            user.Choose(panel->ComboBoxPort[p], k.cards[p] ? Entry(k.cards[p]) : 0);
            user.Type(panel->EditPrefixPort[p], k.prefixes[p]);
        }
        EXPECT_EQ(panel->CheckSetting(), *k.message == 0);
        // Compares the whole list, so a row that breaks two rules, such as no project name
        // together with a clash, must still give exactly one box.
        EXPECT_EQ(BoxTexts(), *k.message ? std::vector<std::string>{k.message} : std::vector<std::string>{});
    }
}

// A short file, a cancelled dialog and another board's record all end in the same message and
// leave the panel as it was; a good record then loads without a box.
TEST_F(CendrowPanelTest, LoadShowsItsMessageWhenNoRecordIsLoaded) {
    Start();
    const std::vector<std::string> failed = {"Failed to load setting"};
    Load(WriteCfg("short.cfg", std::string(403, '\1')));
    EXPECT_EQ(BoxTexts(), failed);
    user.boxes.clear();
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_EQ(BoxTexts(), failed);
    user.boxes.clear();
    // Complete except for its board id. Its project name is "cendrow_all", so "CENDROW" still in
    // the edit field shows that nothing of it was taken over.
    CENDROW_CONFIG foreign = EverythingRecord();
    foreign.BoardId = MAINBOARD_ORVALE;
    Load(WriteCfg("foreign.cfg", RecordBytes(foreign)));
    EXPECT_EQ(BoxTexts(), failed);
    EXPECT_EQ(panel->EditProjectName->Text(), "CENDROW");

    user.boxes.clear();
    CENDROW_CONFIG all = EverythingRecord();
    all.bPortBExtras = 1;  // kept in the record, shown nowhere
    Load(WriteCfg("all.cfg", RecordBytes(all)));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), "cendrow_all");
    EXPECT_EQ(panel->ComboBoxPortB->Text(), BoardName(21));
    EXPECT_EQ(panel->EditPrefixPortA->Text(), "NET_");
    EXPECT_TRUE(panel->CheckBoxDDR3->Checked());
    // No control holds this byte, so it can be seen through Config() alone. A record put together
    // from the controls only would lose it.
    EXPECT_EQ(panel->Config().bPortBExtras, 1);
}

// Reads the connectors of the model after each change of the controls; the order in the model must
// not depend on the order of the clicks.
TEST_F(CendrowPanelTest, GenerateBuildsTheGroupsAndPortsInTheBoardsOrder) {
    Start();
    using V = std::vector<std::pair<std::string, int>>;
    // A card on port B alone: HSMC-B keeps master index 9 although port A, index 8, is absent.
    user.Choose(panel->ComboBoxPortB, Entry(DAUGHTER_NET));
    EXPECT_EQ(Connectors(),
              (V{{"CLOCK", 0}, {"LED", 0}, {"BUTTON and CPU Reset", 0}, {"DIP", 0}, {"LCD", 0}, {"HSMC-B", 9}}));
    // DDR3, Ethernet and the three boxes nothing reads add nothing.
    for (auto* c :
         {panel->CheckBoxDDR3, panel->CheckBoxEthernet, panel->CheckBox2, panel->CheckBoxProgSoc, panel->CheckBox6})
        user.Click(c);
    // Still the five default groups and HSMC-B, as before the clicks.
    EXPECT_EQ(Connectors().size(), 6u);
    // PCIe, DDR2 and port A are added after port B had its card, yet they come before HSMC-B in
    // the model.
    user.Click(panel->CheckBoxPciBus);
    user.Click(panel->CheckBoxDDR2);
    user.Choose(panel->ComboBoxPortA, Entry(DAUGHTER_DVI));
    EXPECT_EQ(Connectors(), (V{{"CLOCK", 0},
                               {"LED", 0},
                               {"BUTTON and CPU Reset", 0},
                               {"DIP", 0},
                               {"LCD", 0},
                               {"PCIe x 8", 0},
                               {"DDR2 SODIMM", 1},
                               {"HSMC-A", 8},
                               {"HSMC-B", 9}}));
    TMainBoard board;
    // BuildModel() returns a message, "" when the model was built, so the connectors are read only
    // after this check.
    ASSERT_EQ(panel->BuildModel(&board), "");
    EXPECT_EQ(board.FindMasterConnector(9)->GetDescription(), "HSMC-B connect to NET - 10/100/1000 Ethernet");
    // Found by position: five groups come before PCIe, so it is connector 5. Clearing one of their
    // boxes would shift it.
    EXPECT_EQ(board.GetConnector(5)->PinCount(), 25);
    // Byte 136 is 0 from the defaults: no Q3 clock, no port-B LEDs.
    EXPECT_EQ(board.GetConnector(0)->PinCount(), 6);
    // With the byte set there would be 8 LED pins, the last two being those of port B.
    EXPECT_EQ(board.GetConnector(1)->PinCount(), 6);
}

// The definition's own count of the socket once stopped every Generate with
// DDR2 ticked; the socket's table gives it now.
TEST_F(CendrowPanelTest, TickingDdr2GeneratesTheSocketWithItsDifferentialStrobes) {
    Start();
    user.Click(panel->CheckBoxDDR2);
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    EXPECT_TRUE(user.boxes.empty());
    // Generate leaves no model to look at here, so one is built again from the same controls.
    TMainBoard board;
    ASSERT_EQ(panel->BuildModel(&board), "");
    const TConnector* ddr2 = board.FindMasterConnector(MASTER_DDR2_SODIMM);
    ASSERT_NE(ddr2, nullptr);
    EXPECT_EQ(ddr2->GetName(), "DDR2 SODIMM");
    EXPECT_EQ(ddr2->GetDescription(), "DDR2 SODIMM");
    // PinCount() includes positions without a pin, so the non-null ones are counted; each
    // comparison adds 0 or 1.
    int named = 0;
    for (int k = 0; k < ddr2->PinCount(); ++k) named += ddr2->GetPin(k) != nullptr;
    EXPECT_EQ(named, 112);
    // Differential strobes: the Orvale's single-ended ones take another standard.
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/CENDROW.qsf");
    // The line end after the pin name makes this the assignment of strobe 0 itself, with nothing
    // following the name.
    EXPECT_NE(qsf.find("\"Differential 1.8-V SSTL Class I\" -to mem_dqs[0]\r\n"), std::string::npos);
}
