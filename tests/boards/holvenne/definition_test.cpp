// The Holvenne definition on its own: which groups and connectors a record
// gives, the digits the GPIO header takes, the pins singled out by their
// clocks and IO standards, and the HSMC positions without a known ball.
#include <map>
#include <set>
#include <vector>

#include "boards/holvenne/HolvenneBoard.h"
#include "support/ModelChecks.h"

using namespace holvenne_board;

namespace {

// Finds a group by its exact name, or gives null when the record did not call for it, so callers
// check the result before using it.
const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int c = 0; c < b.GetConnectorCount(); ++c)
        if (b.GetConnector(c)->GetName() == name) return b.GetConnector(c);
    return nullptr;
}

// Counts the positions that hold a pin. PinCount also includes empty positions: the GPIO header
// has 40 positions but 36 pins.
int Pins(const TConnector* c) {
    int n = 0;
    for (int k = 0; k < c->PinCount(); ++k) n += c->GetPin(k) != nullptr;
    return n;
}

// Group names in model order, each with its pin count.
std::vector<std::pair<std::string, int>> Groups(const HOLVENNE_CONFIG& r) {
    // The board lives only inside this function, so names and counts are copied into the result
    // and no pointer to a connector leaves it.
    TMainBoard b;
    BuildHolvenneBoard(&b, &r);
    std::vector<std::pair<std::string, int>> v;
    for (int c = 0; c < b.GetConnectorCount(); ++c)
        v.emplace_back(b.GetConnector(c)->GetName(), Pins(b.GetConnector(c)));
    return v;
}

}  // namespace

// Device, package and speed grade are set even when no flag or card is given, so they do not
// depend on any group.
TEST(HolvenneDefinition, ABareRecordGivesTheDeviceAndNoConnector) {
    const HOLVENNE_CONFIG r = Bare();
    TMainBoard b;
    BuildHolvenneBoard(&b, &r);
    EXPECT_EQ(b.GetBoardId(), MAINBOARD_HOLVENNE);
    EXPECT_EQ(b.GetFamily(), "Cyclone V");
    EXPECT_EQ(b.GetDevice(), "5CGXFC5C6F27C7");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 672);
    EXPECT_EQ(b.GetSpeedGradeText(), "8_H6");
    EXPECT_EQ(b.GetConnectorCount(), 0);
}

// Each case compares the full list in order, so a group that appears uncalled for fails as surely
// as a missing one. In the last case several groups need the I2C bus, yet it is listed once.
TEST(HolvenneDefinition, GroupsFollowTheFlagsAndCards) {
    using G = std::vector<std::pair<std::string, int>>;
    const std::string i2c = "I2C for Audio/HDMI-TX/Si5338/HSMC";
    struct Case {
        const char* what;
        HOLVENNE_CONFIG record;
        G groups;
    } cases[] = {
        {"only SI5338 I2C: the shared bus alone",
         [] {
             auto r = Bare();
             // This flag has no group of its own and only asks for the I2C bus.
             r.bSi5338 = 1;
             return r;
         }(),
         {{i2c, 2}}},
        {"an HSMC card alone brings the bus",
         [] {
             auto r = Bare();
             // The card brings the bus along with its connector, although no other flag is set.
             r.nHsmcDaughterId = 2;
             return r;
         }(),
         {{i2c, 2}, {"HSMC", 98}}},
        {"the digits without a GPIO card: HEX0 to HEX3",
         [] {
             auto r = Bare();
             // Four digits of seven segments give 28 pins.
             r.bSeg7 = 1;
             return r;
         }(),
         {{"SEG7", 28}}},
        {"the digits with a GPIO card: HEX0 and HEX1",
         [] {
             auto r = Bare();
             r.bSeg7 = 1;
             // The card takes the header pins that HEX2 and HEX3 would use, so two digits of seven
             // segments remain, 14 pins.
             r.nGpioDaughterId = DAUGHTER_OVREK;
             return r;
         }(),
         {{"SEG7", 14}, {"GPIO", 36}}},
        {"every group, both cards",
         Everything(),
         {{"CLOCK", 5},
          {"LED", 18},
          {"KEY", 5},
          {"SW", 10},
          {"SEG7", 14},
          {"HDMI-TX", 29},
          {"ADC SPI", 4},
          {"Audio", 6},
          {i2c, 2},
          {"SMA Transceiver x1", 4},
          {"SDCARD", 6},
          {"Uart to USB", 2},
          {"SRAM", 39},
          {"LPDDR2", 61},
          {"GPIO", 36},
          {"HSMC", 98}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Groups(c.record), c.groups);
    }
}

TEST(HolvenneDefinition, MastersClocksAndIoStandards) {
    const HOLVENNE_CONFIG r = Everything();
    TMainBoard b;
    BuildHolvenneBoard(&b, &r);
    testing_support::ExpectModelInvariants(b);

    const TConnector* gpio = Group(b, "GPIO");
    const TConnector* hsmc = Group(b, "HSMC");
    ASSERT_TRUE(gpio && hsmc);
    EXPECT_EQ(gpio->PinCount(), 40);
    // The index is a fixed number of the connector, not its place in the model: GPIO comes just
    // before HSMC in the group list, yet has 16 against 8.
    EXPECT_EQ(gpio->GetIndex(), 16);
    EXPECT_EQ(gpio->GetKind(), 1);
    // The indexes count from 0, so these are header positions 11, 12, 29 and 30, and the failure
    // message adds 1 to match. Four empty positions out of 40 leave the 36 pins of the group list.
    for (int k : {10, 11, 28, 29}) EXPECT_EQ(gpio->GetPin(k), nullptr) << k + 1;
    EXPECT_EQ(hsmc->PinCount(), 160);
    // 160 positions less 62 empty ones leave the 98 pins expected in the group list.
    EXPECT_EQ(hsmc->PinCount() - Pins(hsmc), 62);
    EXPECT_EQ(hsmc->GetIndex(), 8);
    EXPECT_EQ(gpio->GetDescription(), "GPIO connect to " + BoardName(DAUGHTER_OVREK));

    // The GPIO positions the digits HEX2 and HEX3 use when the header is free.
    const char* hex23 = "AD7 AD6 U20 V22 V20 W21 W20 Y24 Y23 AA23 AA22 AC24 AC23 AC22";
    std::string shared;
    // Positions 29 and 30 are left out because they hold no pin, and asking for their location
    // would follow a null pointer. The remaining 14 are one for each segment of two digits.
    for (int pos : {25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40})
        shared += (shared.empty() ? "" : " ") + gpio->GetPin(pos - 1)->GetLocation();
    EXPECT_EQ(shared, hex23);

    struct Pin {
        const char* group;
        const char* name;
        uint8_t ioStandard;
        // The period is in nanoseconds: 1000 / 125 gives 8 for the 125 MHz clock, and 1000 / 50
        // gives 20 for the 50 MHz ones.
        int32_t period;  // 0: not a clock
    } pins[] = {
        {"CLOCK", "CLOCK_125_p", 21, 8},
        {"CLOCK", "CLOCK_50_B5B", 8, 20},
        {"CLOCK", "CLOCK_50_B8A", 6, 20},
        {"KEY", "KEY[0]", 40, 0},
        {"KEY", "CPU_RESET_n", 8, 0},
        {"LPDDR2", "DDR2LP_CK_n", 46, 0},
        {"LPDDR2", "DDR2LP_DQS_n[3]", 46, 0},
        {"LPDDR2", "DDR2LP_CS_n[1]", 43, 0},
        {"LPDDR2", "DDR2LP_OCT_RZQ", 40, 0},
        {"LPDDR2", "DDR2LP_CA[9]", 43, 0},
        {"SMA Transceiver x1", "SMA_GXB_TX_p", 36, 0},
        {"HDMI-TX", "HDMI_TX_INT", 40, 0},
    };
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.name);
        const TConnector* g = Group(b, p.group);
        ASSERT_NE(g, nullptr);
        const TPin* pin = nullptr;
        for (int k = 0; k < g->PinCount(); ++k)
            if (g->GetPin(k) && g->GetPin(k)->GetName() == p.name) pin = g->GetPin(k);
        // The search skips empty positions and leaves null when no name matches, so a renamed pin
        // stops the test here.
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->GetIOStandard(), p.ioStandard);
        // Both sides are reduced to true or false, so pins with period 0 are also checked for not
        // being clocks. The period itself is compared only for clocks.
        EXPECT_EQ(pin->IsClock() != 0, p.period != 0);
        if (p.period) {
            EXPECT_EQ(pin->GetClockPeriod(), p.period);
        }
    }
}

// The board's table gave HSMC positions 20 and 27 the balls of 18 and 25:
// they keep a pin for a card's map, without a location, and no two
// positions of the port share a ball.
TEST(HolvenneDefinition, HsmcPositionsWithoutAKnownBallShareNone) {
    HOLVENNE_CONFIG r = Bare();
    r.nHsmcDaughterId = DAUGHTER_HSMC_DEFAULT;
    TMainBoard b;
    BuildHolvenneBoard(&b, &r);
    const TConnector* hsmc = Group(b, "HSMC");
    ASSERT_NE(hsmc, nullptr);
    for (int pos : {20, 27}) {
        // The pin must exist even without a ball; only its location is empty.
        ASSERT_NE(hsmc->GetPin(pos - 1), nullptr) << pos;
        EXPECT_EQ(hsmc->GetPin(pos - 1)->GetLocation(), "") << pos;
    }
    // Index 17 is position 18 and index 24 is position 25, the two that keep their balls.
    EXPECT_EQ(hsmc->GetPin(17)->GetLocation(), "V2");
    EXPECT_EQ(hsmc->GetPin(24)->GetLocation(), "AC4");
    std::map<std::string, int> seen;
    for (int k = 0; k < hsmc->PinCount(); ++k) {
        const TPin* p = hsmc->GetPin(k);
        if (!p || p->GetLocation().empty()) continue;
        // emplace does not replace an existing entry, so on a repeated ball the iterator points at
        // the position that had it first, and the message can name both.
        const auto [at, fresh] = seen.emplace(p->GetLocation(), k + 1);
        EXPECT_TRUE(fresh) << p->GetLocation() << " at positions " << at->second << " and " << k + 1;
    }
    // 98 pins less the two without a location leave 96 different balls.
    EXPECT_EQ(seen.size(), 96u);
}
