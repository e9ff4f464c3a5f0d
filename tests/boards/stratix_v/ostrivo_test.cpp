// The Ostrivo: its panel's own facts and reminders, its combos redrawing
// the outlines, and its definition's groups with the pins the clock chips'
// controllers need.
#include <utility>

#include "boards/stratix_v/StratixVFixture.h"
#include "generate/Quorrel.h"
#include "platform/Files.h"
#include "support/ModelChecks.h"

using namespace s5_test;
using platform::MsgType;

namespace {

// The form is fixed here, so the fixture's members can be named without this->, unlike in the
// typed tests.
class OstrivoTest : public StratixVPanelTest<TFormOstrivo> {};

// Builds the board definition straight from a record, with no panel involved, so a test can use
// combinations the panel's enabling rules would not offer.
std::unique_ptr<TMainBoard> Model(const OSTRIVO_CONFIG& c) {
    auto b = std::make_unique<TMainBoard>();
    BuildOstrivoBoard(b.get(), &c);
    return b;
}

// Clears the fields from bOSC up to, but not including, reserved1, so it relies on their order in
// the record. What lies outside that range, such as the board id and size, stays as the default
// set it.
OSTRIVO_CONFIG Bare() {
    OSTRIVO_CONFIG c = OstrivoDefault();
    std::memset(&c.bOSC, 0, offsetof(OSTRIVO_CONFIG, reserved1) - offsetof(OSTRIVO_CONFIG, bOSC));
    return c;
}

// The first line of a reminder. Text without a line break comes back whole, since substr accepts
// npos as a length.
std::string Head(const std::string& reminder) { return reminder.substr(0, reminder.find("\r\n")); }

}  // namespace

TEST_F(OstrivoTest, FirstStartShowsTheDefaults) {
    Start();
    EXPECT_EQ(panel->Caption(), "Velmora - Ostrivo V1.1.0");
    EXPECT_EQ(host->ClientWidth(), 834);
    EXPECT_EQ(host->ClientHeight(), 452);
    EXPECT_EQ(panel->EditProjectName->Text(), "OSTRIVO");
    // Captions and ticks are compared as one ordered list, so a moved box fails as well as a
    // changed one. The trailing spaces in "CLOCK " and "PCIe x 8 " are part of the captions.
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : panel->CheckBoxes) boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK ", true},
                                                                {"LED x  4", true},
                                                                {"Button x 2", true},
                                                                {"DIP Switch x 4", true},
                                                                {"Temperature", true},
                                                                {"DDR3 A (1GB)", false},
                                                                {"DDR3 B (1GB)", false},
                                                                {"QDRII+ A (72Mb)", false},
                                                                {"QDRII+ B (72Mb)", false},
                                                                {"QDRII+ C (72Mb)", false},
                                                                {"QDRII+ D (72Mb)", false},
                                                                {"SFP+ A", false},
                                                                {"SFP+ B", false},
                                                                {"SATA Host", false},
                                                                {"PCIe x 8 ", false},
                                                                {"Fan Control", true},
                                                                {"Flash (256MB)", true},
                                                                {"1394 to RS-422", true}}));
    // Compares the whole record byte for byte, reserved fields included, which works because the
    // expected record is zeroed before its fields are set.
    EXPECT_EQ(RecordBytes(panel->Config()), RecordBytes(OstrivoDefault()));
    EXPECT_FALSE(panel->ImageAltera->Visible());
    EXPECT_TRUE(panel->ImageVelmora->Visible());
}

// Only the cages need the chips; a chip's combo redraws the outlines.
TEST_F(OstrivoTest, CagesEnableTheChipsWhoseCombosRedrawTheOutlines) {
    Start();
    // The SATA box alone must leave both chips disabled on this board; either chip becomes
    // available only with a cage.
    user.Click(Box("Sata"));
    EXPECT_FALSE(Chip("Si570")->Enabled());
    EXPECT_FALSE(Chip("Cdcm61004")->Enabled());
    user.Click(Box("SfpA"));
    EXPECT_TRUE(Chip("Si570")->Enabled());
    EXPECT_TRUE(Chip("Cdcm61004")->Enabled());
    // Entry 10 is 312.50 MHz. The Si570 is still at its off entry, so only the second outline may
    // show.
    user.Choose(Chip("Cdcm61004"), 10);
    EXPECT_TRUE(panel->ChipShapes[1]->Visible());
    EXPECT_FALSE(panel->ChipShapes[0]->Visible());
}

TEST_F(OstrivoTest, RemindersBeforeTheSuccessBox) {
    // The boxes are clicked in the order given, and the headings must come out in the order
    // listed.
    struct Case {
        std::vector<const char*> boxes;
        std::vector<std::string> heads;
    };
    const Case cases[] = {
        {{}, {}},
        {{"Sata"}, {"===== SATA  Transceiver Quorrel warning ====="}},
        {{"DDR3_0", "QdrB"}, {"===== DDR3-SDRAM/QDRII+ SRAM Quorrel warning ====="}},
        {{"PCIe", "SfpB"}, {"===== PCIe/SFP+  Transceiver Quorrel warning ====="}},
        {{"QdrC", "Sata", "PCIe", "SfpA"},
         {"===== QDRII+ SRAM Quorrel warning =====", "===== PCIe/SFP+/SATA  Transceiver Quorrel warning ====="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.heads));
        Start();
        for (const char* b : c.boxes) user.Click(Box(b));
        // Picks a Si570 frequency for the row that ends in SfpA. The SfpB row leaves both chips
        // off; an oscillator warning among its boxes would add no heading, as that text contains
        // no "=====".
        if (std::string(c.boxes.empty() ? "" : c.boxes.back()) == "SfpA") user.Choose(Chip("Si570"), 1);
        user.ClearRecord();
        ASSERT_TRUE(Generate());
        std::vector<std::string> info;
        for (const auto& b : user.boxes) info.push_back(b.text);
        ASSERT_FALSE(info.empty());
        // The success box has to come last; it is taken off so that only what came before it is
        // searched for headings.
        EXPECT_EQ(info.back(), testing_support::SuccessText(dir.path() + "out/"));
        info.pop_back();
        std::vector<std::string> heads;
        for (const std::string& text : info) {
            // Memory and transceiver blocks share one box.
            for (size_t at = 0; (at = text.find("=====", at)) != std::string::npos;) {
                heads.push_back(Head(text.substr(at)));
                // Moves to the end of the heading's line, so the "=====" that closes the heading
                // is not taken for the start of another. If no line break follows, at becomes npos
                // and the next search ends the loop.
                at = text.find("\r\n", at);
            }
        }
        EXPECT_EQ(heads, c.heads);
    }
}

TEST(OstrivoDefinition, GroupsFollowTheRecord) {
    // Each row starts from the bare record and changes only the fields it names, so every group in
    // its result comes from those fields.
    auto with = [](auto change) {
        OSTRIVO_CONFIG c = Bare();
        change(c);
        return c;
    };
    struct Case {
        const char* what;
        OSTRIVO_CONFIG config;
        std::vector<std::string> groups;
    };
    // The definition goes by the chip index: a Si570 entry brings the 50 MHz clock and the reset
    // pin even with no cage ticked. With the buttons ticked, the reset comes in their "CPU RESET"
    // group and the separate reset group is absent. Several memories still share one RZQ group.
    const Case cases[] = {
        {"nothing", Bare(), {}},
        {"Si570 without the cages",
         with([](OSTRIVO_CONFIG& c) { c.nSi570Index = 3; }),
         {"CLOCK", "CPU_RESET_n for reset programmable oscillator"}},
        // The CDCM61004's controller runs on OSC_50_B3B too.
        {"CDCM61004 alone with a cage",
         with([](OSTRIVO_CONFIG& c) { c.nCdcm61004Index = 4, c.bSfp[1] = 1; }),
         {"CLOCK", "CPU_RESET_n for reset programmable oscillator", "SFP+ B",
          "SFP+ 1G Referece Clock which is generated by CDCM61004"}},
        {"buttons ticked",
         with([](OSTRIVO_CONFIG& c) { c.bButton = c.bOSC = 1, c.nSi570Index = 1; }),
         {"CLOCK", "BUTTON x 2", "CPU RESET"}},
        {"memories",
         with([](OSTRIVO_CONFIG& c) { c.bQdr[0] = c.bQdr[2] = c.bDDR3[1] = 1; }),
         {"RZQ", "QDRII+ SRAM A", "QDRII+ SRAM C", "DDR3 SDRAM  B"}},
        {"switches, RS-422", with([](OSTRIVO_CONFIG& c) { c.bSwitch = c.bRs422 = 1; }), {"DIP SWITCH x 4", "RS232"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GroupNames(*Model(c.config)), c.groups);
    }
    // The checks from here on pick rows by position, so a row inserted above shifts the indexes
    // they use.
    auto si570 = Model(cases[1].config);
    // With the clock box off, the CLOCK group holds just the oscillator the controller runs on;
    // with it ticked, the group has eight pins, as checked below.
    EXPECT_EQ(PinNames(FindGroup(*si570, "CLOCK")), std::vector<std::string>{"OSC_50_B3B"});
    EXPECT_EQ(FindPin(*si570, "CPU_RESET_n")->GetLocation(), "BC37");
    auto cdcm = Model(cases[2].config);
    EXPECT_EQ(FindPin(*cdcm, "OSC_50_B3B")->GetLocation(), "AW35");
    // Entry 4 less the off entry is the fourth CDCM frequency, 125.00.
    EXPECT_EQ(FindPin(*cdcm, "SFP1G_REFCLK_p")->GetFrequency(), "125.00 MHz");
    EXPECT_EQ(PinNames(FindGroup(*cdcm, "SFP+ 1G Referece Clock which is generated by CDCM61004")).size(), 10u);
    // The model is a temporary that lives until the end of this statement, so the group pointer
    // must not be kept beyond it.
    EXPECT_EQ(FindGroup(*Model(cases[3].config), "CLOCK")->PinCount(), 8);
    auto mem = Model(cases[4].config);
    EXPECT_EQ(PinNames(FindGroup(*mem, "QDRII+ SRAM C")).size(), 68u);
    EXPECT_EQ(FindPin(*mem, "QDRIIC_WPS_n")->GetLocation(), "T22");
    EXPECT_EQ(PinNames(FindGroup(*mem, "DDR3 SDRAM  B")).size(), 50u);
    EXPECT_EQ(FindPin(*mem, "DDR3B_ODT[0]")->GetLocation(), "AV22");
    EXPECT_EQ(FindPin(*mem, "DDR3B_RESET_n")->GetLocation(), "AH21");
    EXPECT_EQ(PinNames(FindGroup(*Model(cases[5].config), "DIP SWITCH x 4")),
              (std::vector<std::string>{"SW[0]", "SW[1]"}));

    // Every location of the fullest model is distinct.
    auto full = Model(OstrivoEverything());
    testing_support::ExpectModelInvariants(*full);
    // Entry 7, the last of the Si570 list, must reach the reference clock pin as its frequency.
    EXPECT_EQ(FindPin(*full, "SFP_REFCLK_p")->GetFrequency(), "644.53125 MHz");
    EXPECT_EQ(full->GetDeviceFilterPinCount(), 1932);
}
