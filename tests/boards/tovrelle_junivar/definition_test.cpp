// The Junivar and Tovrelle definitions on their own: which groups and
// connectors a record gives, the pins that stand out, and the record
// copy the .sdc reads.
#include <cstring>

#include "support/BatchBoards.h"
#include "boards/CONFIG_JUNIVAR.h"
#include "boards/CONFIG_TOVRELLE.h"
#include "boards/TemplateSdcBlocks.h"

using namespace batch_boards;

namespace {

// Returns the first connector of that name, or null when the record gave no such group, which the
// tests use to check absence. The pointer belongs to the board and must not outlive it.
const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int c = 0; c < b.GetConnectorCount(); ++c)
        if (b.GetConnector(c)->GetName() == name) return b.GetConnector(c);
    return nullptr;
}

// Accepts a null connector and skips empty positions, so the result of Group can be passed
// straight in. Null means the group or the pin was not found.
const TPin* PinNamed(const TConnector* c, const std::string& name) {
    for (int k = 0; c && k < c->PinCount(); ++k)
        if (c->GetPin(k) && c->GetPin(k)->GetName() == name) return c->GetPin(k);
    return nullptr;
}

// Counts filled positions, while PinCount also counts the empty ones. The connector must not be
// null here, unlike in PinNamed.
int Pins(const TConnector* c) {
    int n = 0;
    for (int k = 0; k < c->PinCount(); ++k) n += c->GetPin(k) != nullptr;
    return n;
}

// Works on a copy, so the caller's record stays as it was. The first 136 bytes are kept and
// everything after them is zeroed, flags and card ids alike. It fits only plain records longer
// than 136 bytes, since the length is an unsigned subtraction.
template <class R>
R AllOff(R r) {
    std::memset(reinterpret_cast<char*>(&r) + 136, 0, sizeof r - 136);
    return r;
}

}  // namespace

// A header becomes a connector only when it has a card. The master number goes with the header and
// not with its place on the board: GPIO_1 is 17 even when it is the sole connector. The 80-pin
// card, named on both headers, gives one joined connector instead of two.
TEST(JunivarDefinition, HeadersFromTheCardIds) {
    struct Case {
        const char* what;
        int8_t card0, card1;
        std::vector<std::pair<std::string, int>> connectors;  // name, master number
    } cases[] = {
        {"no card", 0, 0, {}},
        {"a card on GPIO-1 only", 0, DAUGHTER_OVREK, {{"GPIO_1", 17}}},
        {"two cards", DAUGHTER_OVREK, DAUGHTER_PAVLET, {{"GPIO_0", 16}, {"GPIO_1", 17}}},
        {"the 80-pin pair", DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO, {{"GPIO_0_1", 18}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JUNIVAR_CONFIG r = AllOff(JunivarDefaults());
        r.nGpioDaughterId[0] = c.card0;
        r.nGpioDaughterId[1] = c.card1;
        TMainBoard b;
        BuildJunivarBoard(&b, &r);
        // The count is asserted before the loop, which would otherwise ask the board for
        // connectors it does not have.
        ASSERT_EQ(b.GetConnectorCount(), int(c.connectors.size()));
        for (size_t k = 0; k < c.connectors.size(); ++k) {
            EXPECT_EQ(b.GetConnector(int(k))->GetName(), c.connectors[k].first);
            EXPECT_EQ(b.GetConnector(int(k))->GetIndex(), c.connectors[k].second);
        }
        if (c.card0 == DAUGHTER_POMRET_GPIO) {
            const TConnector* pair = b.GetConnector(0);
            EXPECT_EQ(pair->PinCount(), 80);
            EXPECT_EQ(Pins(pair), 72);
            EXPECT_EQ(pair->GetPin(0)->GetLocation(), "N16");
            EXPECT_EQ(pair->GetPin(40)->GetLocation(), "H16");
            // The list counts positions from 1, hence the subtraction. The second half repeats the
            // first 40 higher, 11 becoming 51, so 8 of the 80 positions are empty and 72 pins
            // remain.
            for (int empty : {11, 12, 29, 30, 51, 52, 69, 70}) EXPECT_EQ(pair->GetPin(empty - 1), nullptr) << empty;
        }
    }
}

// The board keeps its own copy of the record, and the .sdc blocks are given only the board. The
// VGA flag therefore has to reach them through that copy.
TEST(JunivarDefinition, ClocksKeysAndTheRecordCopyForTheSdc) {
    JUNIVAR_CONFIG r = JunivarDefaults();
    TMainBoard b;
    BuildJunivarBoard(&b, &r);
    EXPECT_EQ(b.m_Device, "5CEBA4F23C7");
    EXPECT_EQ(b.m_nSpeedGrade, 0);
    const TConnector* clock = Group(b, "CLOCK");
    ASSERT_NE(clock, nullptr);
    for (const char* name : {"CLOCK_50", "CLOCK2_50", "CLOCK3_50", "CLOCK4_50"}) {
        const TPin* p = PinNamed(clock, name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->GetFrequency(), "50.0 MHz");
        // CLOCK4_50 is the one bidirectional clock among the four.
        EXPECT_EQ(p->GetDirection(), std::string(name) == "CLOCK4_50" ? DIRECTION_INOUT : DIRECTION_INPUT) << name;
    }
    const TConnector* key = Group(b, "KEY");
    ASSERT_NE(key, nullptr);
    // Index 4 is the fifth position of the group.
    EXPECT_EQ(key->GetPin(4)->GetName(), "RESET_N");
    EXPECT_EQ(key->GetPin(4)->GetLocation(), "P22");
    ASSERT_NE(Group(b, "microSD Card"), nullptr);

    EXPECT_EQ(std::memcmp(b.m_JunivarConfig.data(), &r, sizeof r), 0);
    EXPECT_NE(JunivarBlocks().SdcBoardClocks(b).find("clk_vga"), std::string::npos);
    // The Junivar adds no JTAG clock, while the Tovrelle does.
    EXPECT_EQ(JunivarBlocks().SdcJtagClock(b), "");
    r.bVga = 0;
    // Changing the flag in the record does not touch the board already built, so a second one is
    // needed. With VGA off, no board clock text is left.
    TMainBoard noVga;
    BuildJunivarBoard(&noVga, &r);
    EXPECT_EQ(JunivarBlocks().SdcBoardClocks(noVga), "");
}

// One record is switched on bit by bit, with a new board for each stage. All off gives no
// connectors, Video-In brings its own group and the I2C one, and a card adds the header.
TEST(TovrelleDefinition, GroupsFollowTheirFlagsAndTheI2cGroupEitherOfTwo) {
    TOVRELLE_CONFIG r = AllOff(TovrelleDefaults());
    TMainBoard none;
    BuildTovrelleBoard(&none, &r);
    EXPECT_EQ(none.GetConnectorCount(), 0);
    EXPECT_EQ(std::memcmp(none.m_TovrelleConfig.data(), &r, sizeof r), 0);

    r.bVideoIn = 1;
    TMainBoard video;
    BuildTovrelleBoard(&video, &r);
    EXPECT_NE(Group(video, "I2C for Audio and Video-In"), nullptr);
    EXPECT_NE(Group(video, "Video-In"), nullptr);
    EXPECT_EQ(Group(video, "Audio"), nullptr);
    EXPECT_EQ(TovrelleBlocks().SdcBoardClocks(video), templatesdc::kTvClock);
    EXPECT_EQ(TovrelleBlocks().SdcJtagClock(video), templatesdc::kJtagClock);

    // Video-In is still on here, so the header is looked up by name and not by position.
    r.nGpioDaughterId = DAUGHTER_OVREK;
    TMainBoard gpio;
    BuildTovrelleBoard(&gpio, &r);
    const TConnector* header = Group(gpio, "GPIO");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetIndex(), 16);
    EXPECT_EQ(header->PinCount(), 40);
    // 36 pins in 40 positions leave 4 empty, but the first and the last are filled.
    EXPECT_EQ(Pins(header), 36);
    EXPECT_EQ(header->GetPin(0)->GetLocation(), "AA26");
    EXPECT_EQ(header->GetPin(39)->GetLocation(), "AF28");
}

// Starts from the record with every group on, since the HPS pins are absent from the default
// settings.
TEST(TovrelleDefinition, ClocksHpsAndTheOneAndAHalfVoltPins) {
    TOVRELLE_CONFIG r = TovrelleEverything();
    TMainBoard b;
    BuildTovrelleBoard(&b, &r);
    EXPECT_EQ(b.m_Device, "5CSEMA6F31C6");
    const TConnector* clock = Group(b, "CLOCK");
    ASSERT_NE(clock, nullptr);
    // Pairs each clock with its expected I/O standard code, which differs between the first two
    // and the last two.
    const std::pair<const char*, uint8_t> clocks[] = {
        {"CLOCK_50", 0}, {"CLOCK2_50", 0}, {"CLOCK3_50", 8}, {"CLOCK4_50", 8}};
    for (const auto& [name, standard] : clocks) {
        const TPin* p = PinNamed(clock, name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->GetClockPeriod(), 20);
        // The period is set and the frequency text is empty, the reverse of the text the Junivar
        // clocks carry.
        EXPECT_EQ(p->GetFrequency(), "");
        EXPECT_EQ(p->GetIOStandard(), standard) << name;
    }
    EXPECT_EQ(PinNamed(Group(b, "SEG7"), "HEX0[0]")->GetIOStandard(), 0);
    EXPECT_EQ(PinNamed(Group(b, "SEG7"), "HEX0[1]")->GetIOStandard(), 8);
    EXPECT_EQ(PinNamed(Group(b, "SW"), "SW[9]")->GetIOStandard(), 0);
    EXPECT_EQ(PinNamed(Group(b, "KEY"), "KEY[3]")->GetIOStandard(), 0);

    const TConnector* hps = Group(b, "HPS");
    ASSERT_NE(hps, nullptr);
    EXPECT_EQ(Pins(hps), 134);
    for (int k = 0; k < hps->PinCount(); ++k) {
        const TPin* p = hps->GetPin(k);
        // HPS pins belong to the model but have no location, whatever their standard.
        EXPECT_EQ(p->GetLocation(), "") << p->GetName();
        const std::string& n = p->GetName();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        const bool ddr3 = n.rfind("HPS_DDR3_", 0) == 0;
        const bool diff = n.rfind("HPS_DDR3_CK_", 0) == 0 || n.rfind("HPS_DDR3_DQS_", 0) == 0;
        // The differential test comes first because those names pass the general DDR3 test too,
        // and would get 29 instead of 12.
        EXPECT_EQ(p->GetIOStandard(), diff ? 12 : ddr3 ? 29 : 8) << n;
    }
    EXPECT_EQ(hps->GetPin(0)->GetName(), "HPS_CONV_USB_N");
    EXPECT_EQ(hps->GetPin(hps->PinCount() - 1)->GetName(), "HPS_USB_STP");
}
