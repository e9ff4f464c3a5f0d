/*
 * Builds the board model straight from settings records, with no panel involved, and checks the
 * resulting groups, pins, locations and I/O standards. A test takes a default or cleared record,
 * changes a few fields, calls BuildGallowynBoard and looks the result up by group name, pin name
 * or connector number. Several tests build into the same TMainBoard again, which works only
 * because a build drops what the one before it left there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/gallowyn/CONFIG_GALLOWYN.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "support/MapChecks.h"

using testing_support::PinAt;

namespace {

GALLOWYN_CONFIG DefaultRecord() {
    GALLOWYN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_GALLOWYN;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "GALLOWYN");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = 1;
    c.nPLLIndex[0] = c.nPLLIndex[1] = c.nPLLIndex[2] = 4;
    return c;
}

// Everything is off and no card is chosen, but the head is valid, since the build asserts on a
// wrong BoardId or Size. Tests start from here when they need to see what a single flag adds.
GALLOWYN_CONFIG Cleared() {
    GALLOWYN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_GALLOWYN;
    c.Size = sizeof c;
    return c;
}

std::vector<std::string> GroupNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// Null means that the board has no such group, which many tests here check for. With repeated
// names the first one wins.
const TConnector* Find(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        if (b.GetConnector(i)->GetName() == name) return b.GetConnector(i);
    return nullptr;
}

// A connector can have positions without a pin, so each slot is tested for null before its name is
// read. The result is null when no group has the pin; callers that dereference it directly rely on
// the record having switched that pin on.
const TPin* PinNamed(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i) {
        const TConnector* c = b.GetConnector(i);
        for (int k = 0; k < c->PinCount(); ++k)
            if (c->GetPin(k) && c->GetPin(k)->GetName() == name) return c->GetPin(k);
    }
    return nullptr;
}

}  // namespace

TEST(GallowynDefinition, DefaultRecordGivesTheDefaultGroupsInOrder) {
    GALLOWYN_CONFIG c = DefaultRecord();
    TMainBoard b;
    BuildGallowynBoard(&b, &c);
    // The whole list is compared, so a group that is added, lost or moved fails here. "Loop" has
    // no flag in the record; the cleared record below yields it as well.
    EXPECT_EQ(GroupNames(b), (std::vector<std::string>{
                                 "CLOCK", "Loop", "LED x 4", "BUTTON x 4", "SWITCH x 4", "Temperature", "Fan",
                                 "Flash and SRAM Address/Data/OE/WM Share Bus", "Flash Control", "SSRAM Control"}));
    EXPECT_EQ(b.GetFamily(), "Stratix IV");
    EXPECT_EQ(b.GetDevice(), "EP4SGX230KF40C2");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 1517);
    EXPECT_EQ(b.GetSpeedGrade(), 2);
    EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_GALLOWYN);
    // The board keeps a copy of the record it was built from, and it has to match to the last
    // byte.
    EXPECT_EQ(0, std::memcmp(b.m_GallowynConfig.data(), &c, sizeof c));

    const TConnector* clock = Find(b, "CLOCK");
    // Asserted rather than expected, because the loop below reads five pins by index.
    ASSERT_EQ(clock->PinCount(), 5);
    const char* expected[][2] = {{"OSC_50_BANK1", "AB34"},
                                 {"OSC_50_BANK3", "AW22"},
                                 {"OSC_50_BANK4", "AV19"},
                                 {"OSC_50_BANK7", "A21"},
                                 {"OSC_50_BANK8", "B23"}};
    for (int i = 0; i < 5; ++i) {
        const TPin* p = clock->GetPin(i);
        EXPECT_EQ(p->GetName(), expected[i][0]);
        EXPECT_EQ(p->GetLocation(), expected[i][1]);
        EXPECT_EQ(p->IsClock(), 1);
        EXPECT_EQ(p->GetClockPeriod(), 20);
        EXPECT_TRUE(p->GetFrequency().empty());
    }
    // The shared address bus does not start at bit 0: FSM_A[25] exists and FSM_A[0] does not.
    EXPECT_EQ(PinNamed(b, "FSM_A[25]")->GetIOStandard(), 39);
    EXPECT_EQ(PinNamed(b, "FSM_A[0]"), nullptr);
    EXPECT_EQ(PinNamed(b, "SW[2]")->GetLocation(), "D6");
    // Locations the board's documentation has to supply stay empty.
    EXPECT_EQ(PinNamed(b, "FSM_D[0]")->GetLocation(), "");

    // Board type 1 selects the larger device, built here into the same board object.
    c.nBoardType = 1;
    BuildGallowynBoard(&b, &c);
    EXPECT_EQ(b.GetDevice(), "EP4SGX530KH40C2");
}

TEST(GallowynDefinition, FlagCombinations) {
    {
        GALLOWYN_CONFIG c = Cleared();
        TMainBoard b;
        BuildGallowynBoard(&b, &c);
        EXPECT_EQ(GroupNames(b), std::vector<std::string>{"Loop"});
    }
    {
        GALLOWYN_CONFIG c = Cleared();
        // The external PLL needs a clock even with bOSC off, so the CLOCK group appears with
        // OSC_50_BANK1 as its only pin. The 1V5 card on HSMC-D leaves that pin at standard 6.
        c.bExtPLL = 1;
        c.nHSMCDaughterId[3] = DAUGHTER_HSMC_DEFAULT_1V5;
        TMainBoard b;
        BuildGallowynBoard(&b, &c);
        const TConnector* clock = Find(b, "CLOCK");
        ASSERT_EQ(clock->PinCount(), 1);
        EXPECT_EQ(clock->GetPin(0)->GetName(), "OSC_50_BANK1");
        EXPECT_EQ(clock->GetPin(0)->GetIOStandard(), 6);
        EXPECT_NE(Find(b, "MAX2"), nullptr);
        EXPECT_NE(Find(b, "Programming PLL"), nullptr);
    }
    {
        GALLOWYN_CONFIG c = Cleared();
        // With SSRAM alone the address bus ends at bit 20; bit 21 and the flash control group must
        // stay away.
        c.bSSRAM = 1;
        TMainBoard b;
        BuildGallowynBoard(&b, &c);
        EXPECT_NE(PinNamed(b, "FSM_A[20]"), nullptr);
        EXPECT_EQ(PinNamed(b, "FSM_A[21]"), nullptr);
        EXPECT_EQ(Find(b, "Flash Control"), nullptr);
        EXPECT_NE(Find(b, "SSRAM Control"), nullptr);
    }
    {
        GALLOWYN_CONFIG c = Cleared();
        c.bPCIe1 = 1;
        TMainBoard b;
        BuildGallowynBoard(&b, &c);
        const TConnector* g = Find(b, "PCIe1 4-Lane Downstream");
        ASSERT_NE(g, nullptr);
        // Three pins come first, then a TX and RX pair for each of four lanes: 3 + 4 * 2 = 11.
        // Lane n has TX at 3 + 2n and RX at 4 + 2n, so PCIE1_RX_p[3] sits at index 10.
        ASSERT_EQ(g->PinCount(), 11);
        EXPECT_EQ(g->GetPin(0)->GetName(), "PCIE1_REFCLK_p");
        EXPECT_EQ(g->GetPin(0)->GetLocation(), "AN2");
        EXPECT_EQ(g->GetPin(0)->GetIOStandard(), 37);
        EXPECT_EQ(g->GetPin(3)->GetName(), "PCIE1_TX_p[0]");
        EXPECT_EQ(g->GetPin(4)->GetName(), "PCIE1_RX_p[0]");
        EXPECT_EQ(g->GetPin(10)->GetName(), "PCIE1_RX_p[3]");
        EXPECT_EQ(Find(b, "PCIe0 4-Lane Downstream"), nullptr);
    }
}

// The card on HSMC-F, index 5, decides the I/O standard of several pins outside that port. No card
// and the plain default card both give 6.
TEST(GallowynDefinition, BanksFollowTheHsmcVoltageCards) {
    struct Case {
        int8_t card;
        uint8_t iostd;
    } cases[] = {{DAUGHTER_HSMC_DEFAULT_1V5, 0},
                 {DAUGHTER_HSMC_DEFAULT_3V0, 39},
                 {DAUGHTER_HSMC_DEFAULT_1V8, 3},
                 {DAUGHTER_HSMC_DEFAULT, 6},
                 {0, 6}};
    for (const Case& k : cases) {
        GALLOWYN_CONFIG c = DefaultRecord();
        // The SMA pins exist only with this flag, and the loop below dereferences them by name.
        c.bSma = 1;
        c.nHSMCDaughterId[5] = k.card;
        TMainBoard b;
        BuildGallowynBoard(&b, &c);
        for (const char* name : {"OSC_50_BANK3", "OSC_50_BANK4", "SMA_CLKIN", "SMA_CLKOUT", "SW[0]", "SW[1]"})
            EXPECT_EQ(PinNamed(b, name)->GetIOStandard(), k.iostd) << name << " card " << int(k.card);
        // These two pins keep their standard whichever card is chosen, so the rule must not spread
        // to them.
        EXPECT_EQ(PinNamed(b, "OSC_50_BANK7")->GetIOStandard(), 0);
        EXPECT_EQ(PinNamed(b, "SMA_CLKOUT_p")->GetIOStandard(), 21);
    }
}

TEST(GallowynDefinition, HsmcPortsAndTheirExceptions) {
    GALLOWYN_CONFIG c = Cleared();
    for (int n = 0; n < 6; ++n) c.nHSMCDaughterId[n] = DAUGHTER_HSMC_DEFAULT;
    TMainBoard b;
    BuildGallowynBoard(&b, &c);
    for (int n = 0; n < 6; ++n) {
        // Ports HSMC-A to HSMC-F have the connector numbers 8 to 13, so HSMC-D is 8 + 3 = 11 in
        // the checks further down.
        const TConnector* port = b.FindMasterConnector(static_cast<uint8_t>(8 + n));
        ASSERT_NE(port, nullptr) << n;
        EXPECT_EQ(port->GetName(), std::string("HSMC-") + char('A' + n));
        EXPECT_EQ(port->GetDescription(), std::string("HSMC-") + char('A' + n) + " connect to HSMC Default");
        EXPECT_EQ(port->GetType(), CONNECTOR_HSMC);
        ASSERT_EQ(port->PinCount(), 160);
        // Only HSMC-A and HSMC-E have pins at positions 1 and 32; on the other four ports those
        // slots are null.
        const bool lanes = n == 0 || n == 4;
        EXPECT_EQ(PinAt(*port, 1) != nullptr, lanes);
        EXPECT_EQ(PinAt(*port, 32) != nullptr, lanes);
        for (int p : {33, 38, 45, 46, 159, 160}) EXPECT_EQ(PinAt(*port, p), nullptr) << n << " " << p;
        for (int p : {39, 40, 95, 97, 155, 157}) {
            ASSERT_NE(PinAt(*port, p), nullptr) << n << " " << p;
            // Position 40 must have a pin on every port but may lack a location, so it is excused
            // here. The other listed positions need both.
            EXPECT_FALSE(PinAt(*port, p)->GetLocation().empty() && p != 40) << n << " " << p;
        }
    }
    const TConnector* a = b.FindMasterConnector(8);
    EXPECT_EQ(PinAt(*a, 39)->GetLocation(), "D10");
    EXPECT_EQ(PinAt(*a, 156)->GetLocation(), "AC6");
    // The board fixes position 156 as an input, while its neighbour 157 takes its direction from
    // the card.
    EXPECT_EQ(PinAt(*a, 156)->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(PinAt(*a, 157)->GetDirection(), DIRECTION_BY_DAUGHTER);
    const TConnector* d = b.FindMasterConnector(11);
    EXPECT_EQ(PinAt(*d, 39)->GetIOStandard(), 0);
    EXPECT_EQ(PinAt(*d, 40)->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(PinAt(*d, 40)->GetLocation(), "AA35");
    EXPECT_EQ(PinAt(*b.FindMasterConnector(12), 156)->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(PinAt(*b.FindMasterConnector(10), 158)->GetLocation(), "AC35");
    EXPECT_NE(Find(b, "HSMC A/B/C I2C"), nullptr);
    EXPECT_NE(Find(b, "HSMC D/E/F I2C"), nullptr);
}

TEST(GallowynDefinition, GpioModeAndTheI2cGroups) {
    GALLOWYN_CONFIG c = Cleared();
    c.bHsmcCGpio = 1;
    // In GPIO mode the card stored for HSMC-C is ignored and connector 10 is not built, yet the
    // A/B/C I2C group remains. A header without a card is left out too, so GPIO_0 is missing.
    c.nHSMCDaughterId[2] = DAUGHTER_HSMC_DEFAULT;
    TMainBoard b;
    BuildGallowynBoard(&b, &c);
    EXPECT_EQ(b.FindMasterConnector(10), nullptr);
    EXPECT_NE(Find(b, "HSMC A/B/C I2C"), nullptr);
    EXPECT_EQ(Find(b, "GPIO_0"), nullptr);

    c.nGpioDaughterId[GPIO_1] = DAUGHTER_GPIO_DEFAULT;
    BuildGallowynBoard(&b, &c);
    EXPECT_EQ(Find(b, "GPIO_0"), nullptr);
    const TConnector* g1 = b.FindMasterConnector(17);
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->GetDescription(), "GPIO_1 connect to GPIO Default");
    ASSERT_EQ(g1->PinCount(), 40);
    for (int p : {11, 12, 29, 30}) EXPECT_EQ(PinAt(*g1, p), nullptr);
    EXPECT_NE(PinAt(*g1, 1), nullptr);

    // The 80-pin card has to be set on both headers. They then merge into connector 18, and the
    // separate connector 16 is gone.
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_POMRET_GPIO;
    BuildGallowynBoard(&b, &c);
    const TConnector* pair = b.FindMasterConnector(18);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->GetName(), "GPIO_0_1");
    EXPECT_EQ(pair->GetType(), CONNECTOR_GPIO80);
    EXPECT_EQ(pair->PinCount(), 80);
    // The second header follows the first 40 positions, so its empty position 11 becomes 40 + 11 =
    // 51.
    EXPECT_EQ(PinAt(*pair, 51), nullptr);
    EXPECT_EQ(b.FindMasterConnector(16), nullptr);

    // A card on HSMC-E alone needs the D/E/F bus in HSMC mode too.
    GALLOWYN_CONFIG e = Cleared();
    e.nHSMCDaughterId[4] = DAUGHTER_HSMC_DEFAULT;
    BuildGallowynBoard(&b, &e);
    EXPECT_NE(Find(b, "HSMC D/E/F I2C"), nullptr);
    EXPECT_EQ(Find(b, "HSMC A/B/C I2C"), nullptr);
}

TEST(GallowynDefinition, Ddr3SocketAndForeignRecords) {
    GALLOWYN_CONFIG c = Cleared();
    c.bDDR3 = 1;
    TMainBoard b;
    BuildGallowynBoard(&b, &c);
    const TConnector* socket = b.FindMasterConnector(19);
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->GetType(), CONNECTOR_DDR3_SODIMM);
    ASSERT_EQ(socket->PinCount(), 204);
    EXPECT_EQ(PinAt(*socket, 30)->GetLocation(), "J18");
    EXPECT_EQ(PinAt(*socket, 30)->GetIOStandard(), 0);
    EXPECT_EQ(PinAt(*socket, 202)->GetLocation(), "H19");
    const TConnector* oct = Find(b, "OCT RUP/RDN for Altera DDR3 UniPHY Controller");
    ASSERT_NE(oct, nullptr);
    EXPECT_EQ(oct->GetPin(0)->GetName(), "mem_oct_rdn");

    // Turns a failed assertion into an exception that EXPECT_THROW can catch.
    platform::ThrowOnAssert();
    GALLOWYN_CONFIG other = c;
    other.BoardId = MAINBOARD_MORVAST;
    EXPECT_THROW(BuildGallowynBoard(&b, &other), platform::AssertionFailure);
    // Starting again from the good record leaves one wrong field per case, so each check is tested
    // by itself.
    other = c;
    other.Size = 1000;
    EXPECT_THROW(BuildGallowynBoard(&b, &other), platform::AssertionFailure);
    other = c;
    // Board types 0 and 1 are accepted above; 2 is the first value out of range.
    other.nBoardType = 2;
    EXPECT_THROW(BuildGallowynBoard(&b, &other), platform::AssertionFailure);
    // The handler outlives this test, so it is reset to keep the throwing one from reaching later
    // tests.
    platform::SetAssertHandler(nullptr);
}
