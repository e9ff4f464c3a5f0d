// The Pastovin: its panel's own facts, the HSMC-A port with its card list,
// default prefix and transceiver cards, the reference clocks the CDCM61004
// feeds, and every listed card generated on the port.
#include <utility>

#include "boards/stratix_v/StratixVFixture.h"
#include "platform/Files.h"
#include "settings/ConfigBase.h"
#include "support/ModelChecks.h"

using namespace s5_test;
using platform::MsgType;

namespace {

// Both helpers work through the open panel's own card list, so a test calls Start() or Open()
// before it uses them.
class PastovinTest : public StratixVPanelTest<TFormPastovin> {
protected:
    // The combo's entries follow the panel's card list, so the position found here can be chosen
    // in the combo directly. The ids are uint8_t in the tests and int8_t in the record and the
    // search; the cast keeps the bit pattern. A result below 0 means the list does not offer the
    // card.
    int Entry(uint8_t cardId) const {
        return FindCardEntry(panel->CardList().m_CardIds, panel->CardList().m_nCardNum, static_cast<int8_t>(cardId));
    }
    // The assertion keeps a negative entry from reaching the combo. It leaves this helper only:
    // the calling test is marked as failed but runs on. Card 0 empties the port.
    void ChooseCard(uint8_t cardId) {
        ASSERT_GE(Entry(cardId), 0) << int(cardId);
        user.Choose(panel->Hsmc.combo, Entry(cardId));
    }
};

// Builds straight from a record, with no panel or user involved. The caller owns the board, and
// the connectors and pins found in it are good only while it lives.
std::unique_ptr<TMainBoard> Model(const PASTOVIN_CONFIG& c) {
    auto b = std::make_unique<TMainBoard>();
    BuildPastovinBoard(b.get(), &c);
    return b;
}

// Clears the default record from bOSC up to, but not including, reserved1, so the tests can switch
// on single parts. What lies before bOSC or from reserved1 on keeps its default. The range follows
// the struct's layout: a member placed outside it is not cleared here.
PASTOVIN_CONFIG Bare() {
    PASTOVIN_CONFIG c = PastovinDefault();
    std::memset(&c.bOSC, 0, offsetof(PASTOVIN_CONFIG, reserved1) - offsetof(PASTOVIN_CONFIG, bOSC));
    return c;
}

// The reminder is compared byte for byte, so the CR LF ends, the two blanks before "Transceiver"
// and the blank after "Altera" all count.
std::string Xcvr(const std::string& n) {
    return "===== " + n +
           "  Transceiver Quorrel warning =====\r\n"
           "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
           "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
           "Transceiver IP to your design.\r\n";
}

}  // namespace

TEST_F(PastovinTest, FirstStartShowsTheDefaultsAndTheCardList) {
    Start();
    EXPECT_EQ(panel->Caption(), "Velmora - Pastovin V1.0.2");
    EXPECT_EQ(host->ClientWidth(), 830);
    EXPECT_EQ(host->ClientHeight(), 525);
    // Captions and ticks are gathered in the order of CheckBoxes, so a box that moves fails the
    // test as surely as one renamed or ticked differently.
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : panel->CheckBoxes) boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK ", true},
                                                                {"LED x  10", true},
                                                                {"Button x 4", true},
                                                                {"Switch x 4", true},
                                                                {"Sata Host", false},
                                                                {"Sata Device", false},
                                                                {"SMA", false},
                                                                {"Temperature", true},
                                                                {"SFP+ A", false},
                                                                {"SFP+ B", false},
                                                                {"SFP+ C", false},
                                                                {"SFP+ D", false},
                                                                {"PCIe", false},
                                                                {"Fan Control", true},
                                                                {"Flash (256MB)", true},
                                                                {"SSRAM", true},
                                                                {"RS-422", true}}));
    // The comparison covers the whole record as bytes, so a difference in a reserved field shows
    // up too.
    EXPECT_EQ(RecordBytes(panel->Config()), RecordBytes(PastovinDefault()));
    EXPECT_EQ(panel->Hsmc.header->Caption(), "HSMC (Transceiver x 8)");
    EXPECT_EQ(panel->Hsmc.combo->Text(), "None");
    EXPECT_EQ(panel->Hsmc.prefix->Text(), "");
    EXPECT_FALSE(panel->ShapeHSMC->Visible());

    // The expected names come from the list builder itself, called for an HSMC connector at 2.5 V,
    // so a newly added card needs no change here. 256 entries leave room for each value a uint8_t
    // id can have.
    uint8_t ids[256];
    const int n = BuildCardIdList(CONNECTOR_HSMC, true, VOLTAGE_2V5, ids);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(BoardName(ids[i]));
    EXPECT_EQ(panel->Hsmc.combo->Items(), names);
    EXPECT_EQ(panel->Hsmc.combo->DropDownCount(), n);
    // Later tests choose this card, so its absence from the list is reported here first.
    EXPECT_GE(Entry(DAUGHTER_SFP), 0);
}

// A card with transceivers needs the CDCM61004 as a SATA or SFP+ box does;
// the reminder then names the port after the boxes.
TEST_F(PastovinTest, TransceiverCardEnablesTheCdcmAndJoinsTheReminder) {
    Start();
    ChooseCard(DAUGHTER_SFP);
    // The card alone enables the CDCM61004, with no box ticked; the Si570 gets nothing from it and
    // stays disabled.
    EXPECT_TRUE(Chip("Cdcm61004")->Enabled());
    EXPECT_FALSE(Chip("Si570")->Enabled());
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    // Entry 3 has to outlive the loss of the card. The combo shows "Disable" while nothing needs
    // the chip, a card without transceivers does not wake it, and the SATA card brings entry 3
    // back.
    user.Choose(Chip("Cdcm61004"), 3);
    ChooseCard(0);
    EXPECT_EQ(Chip("Cdcm61004")->Text(), "Disable");
    EXPECT_FALSE(Chip("Cdcm61004")->Enabled());
    ChooseCard(DAUGHTER_HSMC_DEFAULT);  // no transceivers
    EXPECT_FALSE(Chip("Cdcm61004")->Enabled());
    ChooseCard(DAUGHTER_SATA);
    EXPECT_EQ(Chip("Cdcm61004")->ItemIndex(), 3);

    struct Case {
        std::vector<const char*> boxes;
        std::string names;
    };
    // Both cases run on one panel with the SATA card still on the port, and clicks toggle, so the
    // boxes add up from case to case. The second case clicks SFP+, PCIe and SATA in that order,
    // yet the reminder names SATA first: its order is fixed and does not follow the clicks.
    const Case cases[] = {{{}, "HSMC-Transceiver"}, {{"SfpD", "PCIe", "Sata_0"}, "SATA/PCIe/SFP+/HSMC-Transceiver"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        for (const char* b : c.boxes) user.Click(Box(b));
        // Drops the boxes of the previous round, so the count below covers this Generate alone.
        user.ClearRecord();
        ASSERT_TRUE(Generate());
        std::vector<std::string> info;
        for (const auto& b : user.boxes)
            if (b.type == MsgType::Information) info.push_back(b.text);
        // A successful Generate shows two information boxes, with the reminder first. The
        // assertion also guards the access to info[0].
        ASSERT_EQ(info.size(), 2u);
        EXPECT_EQ(info[0], Xcvr(c.names));
    }
}

// The HSMC Default cards take "HSMC_" while their prefix is empty; the
// edit and default.cfg keep the empty one. A typed prefix stands.
TEST_F(PastovinTest, HsmcDefaultCardsTakeTheDefaultPrefix) {
    Start();
    ChooseCard(DAUGHTER_HSMC_DEFAULT);
    // The card's ports are looked for in D.v, the Verilog file written beside the project.
    ASSERT_TRUE(Generate("out/D.qpf"));
    const std::string v = testing_support::ReadFile(dir.path() + "out/D.v");
    EXPECT_NE(v.find("HSMC_CLKIN0"), std::string::npos);
    EXPECT_EQ(panel->Hsmc.prefix->Text(), "");
    // The saved record is read only after Exit, since the choice of card has to reach default.cfg
    // first.
    user.Click(panel->ButtonExit);
    PASTOVIN_CONFIG saved;
    const std::string bytes = testing_support::ReadFile(DefaultCfg());
    // The size must match before the copy, or the bytes would not fill the record exactly.
    ASSERT_EQ(bytes.size(), sizeof saved);
    std::memcpy(&saved, bytes.data(), sizeof saved);
    EXPECT_EQ(saved.nHSMCDaughterId[0], DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(saved.szHSMCPrefixName[0][0], 0);

    // The second opening takes its record from the default.cfg just saved, so the card is back on
    // the port without being chosen again.
    Open(MAINBOARD_PASTOVIN);
    EXPECT_EQ(panel->Hsmc.combo->Text(), BoardName(DAUGHTER_HSMC_DEFAULT));
    user.Type(panel->Hsmc.prefix, "MINE_");
    ASSERT_TRUE(Generate("out/E.qpf"));
    const std::string mine = testing_support::ReadFile(dir.path() + "out/E.v");
    EXPECT_NE(mine.find("MINE_CLKIN0"), std::string::npos);
    // The typed prefix replaces the default one and is not put beside it, so the name with "HSMC_"
    // must be gone.
    EXPECT_EQ(mine.find("HSMC_CLKIN0"), std::string::npos);
}

// A prefix in use starts port names; one of a port without a card is not used.
TEST_F(PastovinTest, APrefixInUseMustSuitAPortName) {
    Start();
    // "9 x" starts with a digit and holds a blank, so it cannot begin a Verilog name. With no card
    // on the port it still passes the check.
    user.Type(panel->Hsmc.prefix, "9 x");
    EXPECT_TRUE(panel->CheckSetting());
    ChooseCard(DAUGHTER_SFP);
    // Typed again after the choice, so the test does not rest on the edit keeping its text when
    // the card changes.
    user.Type(panel->Hsmc.prefix, "9 x");
    user.ClearRecord();
    EXPECT_FALSE(Generate());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{PrefixNameError("HSMC-A", "9 x")});
    // The refusal comes before the user is asked for a file name.
    EXPECT_TRUE(user.fileDialogs.empty());
}

// A file's card the list lacks leaves the combo on its entry, "None" after
// the start, and the prefix edit empty; Generate then attaches nothing.
TEST_F(PastovinTest, AFilesCardTheListLacksLeavesThePort) {
    Start();
    PASTOVIN_CONFIG c = PastovinDefault();
    c.nHSMCDaughterId[0] = DAUGHTER_GPIO_DEFAULT;
    SetFieldText(c.szHSMCPrefixName[0], "G_");
    LoadRecord(c);
    EXPECT_EQ(panel->Hsmc.combo->Text(), "None");
    EXPECT_EQ(panel->Hsmc.prefix->Text(), "");
    TMainBoard board;
    // An empty string from BuildModel() means success, so the unlisted card is passed over without
    // a message.
    ASSERT_EQ(panel->BuildModel(&board), "");
    EXPECT_EQ(FindGroup(board, "HSMC-A"), nullptr);
}

// SFP1G_REFCLK_p and HSMC_REFCLK_p share the ball AB6: with a transceiver
// card on the port the card's clock keeps it; each alone is generated.
TEST(PastovinDefinition, CagesAndTheCardShareTheCdcmBallOnce) {
    struct Case {
        const char* what;
        bool sfp;
        uint8_t card;
        const char* atAB6;  // the pin holding AB6, "" for none
    };
    const Case cases[] = {
        {"SFP+ and a transceiver card", true, DAUGHTER_SFP, "HSMC_REFCLK_p"},
        {"SFP+ alone", true, 0, "SFP1G_REFCLK_p"},
        {"SFP+ and a card without transceivers", true, DAUGHTER_HSMC_DEFAULT, "SFP1G_REFCLK_p"},
        {"a transceiver card alone", false, DAUGHTER_SFP, "HSMC_REFCLK_p"},
        {"neither", false, DAUGHTER_HSMC_DEFAULT, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PASTOVIN_CONFIG r = Bare();
        r.bSfp[0] = c.sfp;
        // Entry 4 makes the CDCM61004 give the 125.00 MHz expected of both clocks below.
        r.nCdcm61004Index = 4;
        r.nHSMCDaughterId[0] = static_cast<int8_t>(c.card);
        auto b = Model(r);
        std::vector<std::string> at;
        // Both names are looked up in each case and the ones present are gathered. If the cage
        // clock and the card clock were both in the model, two names would stand in the list and
        // the comparison would fail.
        for (const char* n : {"SFP1G_REFCLK_p", "HSMC_REFCLK_p"})
            if (const TPin* p = FindPin(*b, n)) {
                EXPECT_EQ(p->GetLocation(), "AB6");
                EXPECT_EQ(p->GetFrequency(), "125.00 MHz");
                at.push_back(n);
            }
        // An empty atAB6 starts with the terminating zero and so stands for an empty list, not for
        // a list holding one empty name.
        EXPECT_EQ(at, *c.atAB6 ? std::vector<std::string>{c.atAB6} : std::vector<std::string>{});
        testing_support::ExpectModelInvariants(*b);
    }
}

TEST(PastovinDefinition, GroupsFollowTheRecord) {
    // Starts each case from the bare record, so a case states just the fields it turns on.
    auto with = [](auto change) {
        PASTOVIN_CONFIG c = Bare();
        change(c);
        return c;
    };
    struct Case {
        const char* what;
        PASTOVIN_CONFIG config;
        std::vector<std::string> groups;
    };
    // Names and order must both match. CLOCK and CPU_RESET_n come with a running chip although
    // bOSC is 0. The CDCM61004's group is named after its users: SFP+ 1G for a cage or a
    // transceiver card, SATA for a SATA box, or both. SSRAM alone also brings the shared bus.
    const Case cases[] = {
        {"nothing", Bare(), {}},
        {"transceiver card, CDCM61004 at 4",
         with([](PASTOVIN_CONFIG& c) { c.nHSMCDaughterId[0] = DAUGHTER_SFP, c.nCdcm61004Index = 4; }),
         {"CLOCK", "CPU_RESET_n", "Programmalbe Oscillator CDCM61004 for referece clock of SFP+ 1G", "HSMC-A",
          "HSMC Transceiver Reference Clock"}},
        {"SFP+ A and SATA host, both chips",
         with([](PASTOVIN_CONFIG& c) { c.bSfp[0] = c.bSATA[0] = 1, c.nSi570Index = 5, c.nCdcm61004Index = 4; }),
         {"CLOCK", "CPU_RESET_n", "SATA", "SFP+ A",
          "SFP+ 10G Referece Clock (generated by the Programmalbe Oscillator Si570)", "Programmalbe Oscillator SI570",
          "Programmalbe Oscillator CDCM61004 for referece clock of SFP+1G and SATA"}},
        {"SFP+ B, CDCM61004 at 1",
         with([](PASTOVIN_CONFIG& c) { c.bSfp[1] = 1, c.nCdcm61004Index = 1; }),
         {"CLOCK", "CPU_RESET_n", "SFP+ B", "Programmalbe Oscillator CDCM61004 for referece clock of SFP+ 1G"}},
        {"SATA device, CDCM61004 on",
         with([](PASTOVIN_CONFIG& c) { c.bSATA[1] = 1, c.nCdcm61004Index = 2; }),
         {"CLOCK", "CPU_RESET_n", "SATA", "Programmalbe Oscillator CDCM61004 for referece clock of SATA"}},
        {"SSRAM alone",
         with([](PASTOVIN_CONFIG& c) { c.bSSRAM = 1; }),
         {"Flash/SSRAM/MAX Address/Data Share Bus", "SSRAM Control"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GroupNames(*Model(c.config)), c.groups);
    }
    // The model is kept in a variable because several statements below look into it.
    auto two = Model(cases[2].config);
    // With the Si570 on, both SFP+ clocks stand in its reference clock group.
    EXPECT_EQ(PinNames(FindGroup(*two, "SFP+ 10G Referece Clock (generated by the Programmalbe Oscillator Si570)")),
              (std::vector<std::string>{"SFP_REFCLK_p", "SFP1G_REFCLK_p"}));
    // The two chips are told apart by frequency: CDCM61004 entry 4 gives 125.00 MHz, Si570 entry 5
    // gives 312.50000 MHz.
    EXPECT_EQ(FindPin(*two, "SATA_REFCLK_p")->GetFrequency(), "125.00 MHz");
    EXPECT_EQ(FindPin(*two, "SFP_REFCLK_p")->GetFrequency(), "312.50000 MHz");
    // With the Si570 off there is no 10G group, and the 1G clock becomes the last pin of the cage.
    // The temporary model lives to the end of this statement, long enough for the names to be
    // read.
    EXPECT_EQ(PinNames(FindGroup(*Model(cases[3].config), "SFP+ B")).back(), "SFP1G_REFCLK_p");
    auto card = Model(cases[1].config);
    const TConnector* port = FindGroup(*card, "HSMC-A");
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->PinCount(), 160);
    EXPECT_EQ(port->GetDescription(), "HSMC-A connect to " + BoardName(DAUGHTER_SFP));
    // PinCount() counts the connector's 160 positions, and GetPin() gives null for one the card
    // leaves open, so the pins are counted apart: 116 here.
    int pins = 0;
    for (int k = 0; k < 160; ++k) pins += port->GetPin(k) ? 1 : 0;
    EXPECT_EQ(pins, 116);
    EXPECT_EQ(PinNames(FindGroup(*Model(cases[5].config), "SSRAM Control")).size(), 18u);

    // A SATA reference clock whose chip is off is a plain input.
    auto off = Model(with([](PASTOVIN_CONFIG& c) { c.bSATA[1] = 1; }));
    // The pin stays in the SATA group, but without a clock there is also no CLOCK or CPU_RESET_n
    // group.
    EXPECT_EQ(FindPin(*off, "SATA_REFCLK_p")->IsClock(), 0);
    EXPECT_EQ(GroupNames(*off), std::vector<std::string>{"SATA"});
}

// Every card of the list on HSMC-A, with the cages and the CDCM61004 on:
// each generates and no two active pins share a location.
TEST_F(PastovinTest, EveryListedCardGeneratesOnHsmcA) {
    Start();
    // The box comes first, since the chips' combos are disabled until something needs them.
    user.Click(Box("SfpA"));
    user.Choose(Chip("Cdcm61004"), 4);
    user.Choose(Chip("Si570"), 2);
    const auto& list = panel->CardList();
    // Entry 0 is "None", so the sweep starts at 1.
    for (int e = 1; e < list.m_nCardNum; ++e) {
        SCOPED_TRACE(BoardName(list.m_CardIds[e]));
        user.Choose(panel->Hsmc.combo, e);
        // A new board for each card, so no groups are left from the card before.
        TMainBoard board;
        ASSERT_EQ(panel->BuildModel(&board), "");
        testing_support::ExpectModelInvariants(board);
        // With the record cleared, a failing Generate prints the boxes of this card only.
        user.ClearRecord();
        ASSERT_TRUE(Generate("sweep/S.qpf")) << ::testing::PrintToString(BoxTexts());
    }
}
