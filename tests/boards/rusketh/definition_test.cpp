// The Rusketh's board definition: device, the five groups with their pins
// in order, the clock, the HSMC connector's positions, and the record checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boards/kit/MasterIndexes.h"
#include "boards/rusketh/CONFIG_RUSKETH.h"
#include "boards/rusketh/RuskethFixture.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "support/ModelChecks.h"

using namespace rusketh_test;
using platform::Format;

namespace {

// Returns the board on the heap, so a test can bind a const reference to it and keep it for as
// long as the pointer lives.
std::unique_ptr<TMainBoard> Build(const RUSKETH_CONFIG& c) {
    auto b = std::make_unique<TMainBoard>();
    BuildRuskethBoard(b.get(), &c);
    return b;
}

std::vector<std::string> ConnectorNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// "NAME dir iostd" of each pin, in order.
std::vector<std::string> Pins(const TConnector& c) {
    std::vector<std::string> v;
    // A position without a pin gives a null pointer and is left out, so with gaps an index into
    // the result is no longer the pin's position.
    for (int k = 0; k < c.PinCount(); ++k)
        if (const TPin* p = c.GetPin(k))
            v.push_back(p->GetName() + " " + std::to_string(p->GetDirection()) + " " +
                        std::to_string(p->GetIOStandard()));
    return v;
}

// `name`[first..last] as Pins() writes them.
void Bus(std::vector<std::string>& v, const char* name, int first, int last, int dir, int iostd) {
    // Both ends belong to the bus: first 0 and last 3 append four entries, first 1 and last 25
    // append twenty-five.
    for (int i = first; i <= last; ++i) v.push_back(Format("%s[%d] %d %d", name, i, dir, iostd));
}

constexpr int IO = DIRECTION_INOUT, IN = DIRECTION_INPUT, OUT = DIRECTION_OUTPUT;

// Starts from the default record so that the board id and size still pass the checks in
// BuildRuskethBoard. The card id is 0 from the memset, so a case sets just the fields it is about.
RUSKETH_CONFIG Cleared() {
    RUSKETH_CONFIG c = DefaultRecord();
    c.bOSC = c.bLED = c.bButton = c.bSDRAM = c.bFlashSSRAM = 0;
    return c;
}

}  // namespace

TEST(RuskethDefinition, DefaultRecordGivesTheDeviceAndTheGroupsWithTheirPinsInOrder) {
    const auto built = Build(DefaultRecord());
    const TMainBoard& b = *built;
    EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_RUSKETH);
    EXPECT_EQ(b.GetFamily(), "Cyclone III");
    EXPECT_EQ(b.GetDevice(), "EP3C25F324C6");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 324);
    EXPECT_EQ(b.GetSpeedGrade(), 6);
    EXPECT_EQ(b.GetSpeedGradeText(), "");
    // The loops below index five connectors without looking at the count, so a wrong list has to
    // end the test here.
    ASSERT_EQ(ConnectorNames(b), (std::vector<std::string>{"CLOCK", "LED", "KEY", "DDR SDRAM", "FLASH and SSRAM"}));

    // The chip select and clock enable differ from the clock pair in both direction code and IO
    // standard, so these four are written out and do not share a loop.
    std::vector<std::string> ddr = {"DDR_CLK 1 33", "DDR_CLK_N 1 33", "DDR_CS_N 3 6", "DDR_CKE 3 6"};
    Bus(ddr, "DDR_ADDR", 0, 12, OUT, 33);
    for (const char* p : {"DDR_BA[0]", "DDR_BA[1]", "DDR_RAS_N", "DDR_CAS_N", "DDR_WE_N"})
        ddr.push_back(Format("%s %d 33", p, OUT));
    Bus(ddr, "DDR_DQ", 0, 15, IO, 33);
    Bus(ddr, "DDR_DQS", 0, 1, IO, 33);
    Bus(ddr, "DDR_DM", 0, 1, OUT, 33);
    std::vector<std::string> flash;
    // The shared address bus begins at 1, which makes 25 address pins and not 26.
    Bus(flash, "FLASH_SRAM_A", 1, 25, OUT, 6);
    Bus(flash, "FLASH_SRAM_DQ", 0, 31, IO, 6);
    for (const char* p : {"SRAM_OE_N", "SRAM_CE_N", "SRAM_WE_N"}) flash.push_back(Format("%s %d 6", p, OUT));
    Bus(flash, "SRAM_BE_N", 0, 3, OUT, 6);
    for (const char* p : {"SRAM_ADSC_N", "SRAM_CLK"}) flash.push_back(Format("%s %d 6", p, OUT));
    // Only key gets the initializer; led starts empty. The reset pin belongs to the KEY group and
    // comes before KEY[0].
    std::vector<std::string> led, key = {Format("CPU_RESET_N %d 6", IN)};
    Bus(led, "LED", 0, 3, OUT, 6);
    Bus(key, "KEY", 0, 3, IN, 6);
    // Same order as the connector names checked above, because index g picks both the connector
    // and its expected pins.
    const std::vector<std::string> expected[] = {{Format("OSC_CLK %d 6", IN)}, led, key, ddr, flash};
    for (int g = 0; g < 5; ++g) {
        const TConnector& c = *b.GetConnector(g);
        SCOPED_TRACE(c.GetName());
        EXPECT_EQ(Pins(c), expected[g]);
        EXPECT_EQ(c.GetType(), CONNECTOR_NONE);
        EXPECT_EQ(c.GetDaughterId(), -1);
        EXPECT_EQ(c.GetDescription(), "");
    }
    // Pins() already matched these lists, so the totals guard the expectations themselves: 4 + 13
    // + 5 + 16 + 2 + 2 = 42 for the DDR group, and 25 + 32 + 3 + 4 + 2 = 66 for the flash group.
    EXPECT_EQ(ddr.size(), 42u);
    EXPECT_EQ(flash.size(), 66u);

    // One clock: the oscillator, by its period; every other pin waits for
    // the board's pin-out.
    for (int g = 0; g < 5; ++g)
        for (int k = 0; k < b.GetConnector(g)->PinCount(); ++k) {
            const TPin& p = *b.GetConnector(g)->GetPin(k);
            // Group 0 is CLOCK, whose only pin is OSC_CLK, so the group index is enough to tell
            // the oscillator from the rest.
            const bool osc = g == 0;
            EXPECT_EQ(p.IsClock(), osc ? 1 : 0) << p.GetName();
            EXPECT_EQ(p.GetClockPeriod(), osc ? 20 : 0) << p.GetName();
            EXPECT_EQ(p.GetFrequency(), "") << p.GetName();
            EXPECT_EQ(p.GetLocation(), osc ? "V9" : "") << p.GetName();
        }
    testing_support::ExpectModelInvariants(b);
}

TEST(RuskethDefinition, GroupsFollowTheirFlagsAndTheConnectorItsCard) {
    struct Case {
        const char* what;
        void (*set)(RUSKETH_CONFIG&);
        std::vector<std::string> connectors;
    } cases[] = {
        {"nothing ticked, no card", [](RUSKETH_CONFIG&) {}, {}},
        {"a flag byte other than 1 ticks", [](RUSKETH_CONFIG& c) { c.bLED = 0x80; }, {"LED"}},
        {"the shared bus", [](RUSKETH_CONFIG& c) { c.bFlashSSRAM = 1; }, {"FLASH and SSRAM"}},
        {"keys and memory", [](RUSKETH_CONFIG& c) { c.bButton = c.bSDRAM = 1; }, {"KEY", "DDR SDRAM"}},
        {"a card alone", [](RUSKETH_CONFIG& c) { c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT; }, {"HSMC"}},
        {"the connector comes after the groups",
         [](RUSKETH_CONFIG& c) { c.bOSC = 1, c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT; },
         {"CLOCK", "HSMC"}},
        {"a card id below 0 is no card", [](RUSKETH_CONFIG& c) { c.nHSMCDaughterId = -3; }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case gets a fresh cleared record, so a flag set by one case cannot add a group to
        // the next.
        RUSKETH_CONFIG c = Cleared();
        k.set(c);
        const auto built = Build(c);
        EXPECT_EQ(ConnectorNames(*built), k.connectors);
        // The device is set whatever the record ticks, even when no connector is built.
        EXPECT_EQ(built->GetDevice(), "EP3C25F324C6");
    }
}

TEST(RuskethDefinition, HsmcConnectorHasItsPinsAtTheGroupsOfFour) {
    RUSKETH_CONFIG c = Cleared();
    c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
    const auto built = Build(c);
    ASSERT_EQ(built->GetConnectorCount(), 1);
    const TConnector& m = *built->GetConnector(0);
    EXPECT_EQ(m.GetDescription(), "HSMC connect to " + BoardName(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(m.GetType(), CONNECTOR_HSMC);
    // Building the board places the connector but attaches nothing, so the daughter id stays -1
    // although the record names a card. Attaching is the separate step in
    // TFormRusketh::AttachRuskethCard.
    EXPECT_EQ(m.GetDaughterId(), -1);
    EXPECT_EQ(m.GetKind(), 1);
    EXPECT_EQ(m.GetIndex(), MASTER_HSMC_A);
    ASSERT_EQ(m.PinCount(), RUSKETH_HSMC_POSITIONS);
    int pins = 0;
    // Positions count from 1 as on the connector, while GetPin counts from 0, hence the pos - 1
    // below.
    for (int pos = 1; pos <= 160; ++pos) {
        // 33 to 44, then four of every six from 47 on.
        const bool expected = (pos >= 33 && pos <= 44) || (pos >= 47 && (pos - 47) % 6 < 4);
        // From 47 on the remainder decides: 47 to 50 give 0 to 3 and hold pins, 51 and 52 give 4
        // and 5 and are empty, and 53 starts the next group.
        const TPin* p = m.GetPin(pos - 1);
        EXPECT_EQ(p != nullptr, expected) << pos;
        if (!p) continue;
        ++pins;
        // The pins have a place but no name, direction or standard of their own yet; those are
        // left to the card.
        EXPECT_EQ(p->GetName(), "") << pos;
        EXPECT_EQ(p->GetDirection(), DIRECTION_BY_DAUGHTER) << pos;
        EXPECT_EQ(p->GetIOStandard(), IOSTD_BY_DAUGHTER) << pos;
    }
    // 12 pins at 33 to 44, then 114 positions from 47 to 160 in 19 groups of six with four pins
    // each: 12 + 76 = 88.
    EXPECT_EQ(pins, 88);
    // The gaps at the edges are named outright, so a slip in the formula above cannot hide one in
    // the board.
    for (int pos : {32, 45, 46, 51, 52, 153, 154, 159, 160}) EXPECT_EQ(m.GetPin(pos - 1), nullptr) << pos;
}

TEST(RuskethDefinition, RecordOfAnotherBoardOrSizeStopsTheProgram) {
    // Makes a failed assertion arrive as an AssertionFailure exception, which the test can catch
    // and inspect.
    platform::ThrowOnAssert();
    struct Case {
        const char* condition;
        void (*spoil)(RUSKETH_CONFIG&);
    } cases[] = {
        {"Config.BoardId == MAINBOARD_RUSKETH", [](RUSKETH_CONFIG& c) { c.BoardId = MAINBOARD_FRISANDE; }},
        {"Config.Size == sizeof(RUSKETH_CONFIG)", [](RUSKETH_CONFIG& c) { c.Size = 271; }},
    };
    for (const Case& k : cases) {
        RUSKETH_CONFIG c = DefaultRecord();
        // Spoils one field of a valid record, so only the named condition can fail. The size case
        // stores 271, one byte short of the real 272.
        k.spoil(c);
        TMainBoard b;
        try {
            BuildRuskethBoard(&b, &c);
            // Reached only when the build returned without an assertion.
            ADD_FAILURE() << k.condition;
        } catch (const platform::AssertionFailure& f) {
            // The text of the condition is compared, so rewording the assertion in the board's
            // code means changing the table here.
            EXPECT_EQ(f.condition, k.condition);
            EXPECT_EQ(f.file, "CONFIG_RUSKETH");
            EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_RUSKETH);  // set before the check
        }
    }
    // The handler is shared by the whole process, so it is taken away again before other tests
    // run.
    platform::SetAssertHandler(nullptr);
}
