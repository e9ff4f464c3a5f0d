// The Drevalt's board definition: device, groups in their order by flag,
// the transceiver reference clock, and the HSMC port with position 40 an
// input at the port's voltage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/drevalt/CONFIG_DREVALT.h"
#include "boards/drevalt/DrevaltFixture.h"
#include "boards/kit/MasterIndexes.h"
#include "support/ModelChecks.h"

using namespace drevalt_test;

namespace {

// Counts the places that hold a pin. The connector's own PinCount also counts null places: the
// HSMC port has 160 places but 116 pins.
int PinCount(const TConnector& c) {
    int n = 0;
    for (int k = 0; k < c.PinCount(); ++k) n += c.GetPin(k) != nullptr;
    return n;
}

std::vector<std::string> GroupNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

}  // namespace

TEST(DrevaltDefinition, DeviceAndGroupsInOrder) {
    Record c = DefaultRecord();
    // With card 0 the HSMC group is not built, so a card is needed to see all twelve groups.
    c.nHsmcDaughterId = 17;
    TMainBoard b;
    BuildDrevaltBoard(&b, &c);
    EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_DREVALT);
    EXPECT_EQ(b.GetFamily(), "Cyclone V");
    EXPECT_EQ(b.GetDevice(), "5CSXFC6D6F31C8ES");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 896);
    EXPECT_EQ(b.GetSpeedGrade(), 0);
    EXPECT_EQ(b.GetSpeedGradeText(), "8_H6");
    std::vector<int> counts;
    for (int i = 0; i < b.GetConnectorCount(); ++i) counts.push_back(PinCount(*b.GetConnector(i)));
    EXPECT_EQ(GroupNames(b), (std::vector<std::string>{"CLOCK", "LED", "KEY", "SW", "Si5338", "Temperature", "VGA",
                                                       "Audio", "I2C for Audio ", "IR Receiver", "SDRAM", "HSMC"}));
    // One count for each name above, in the same order. HSMC gives 116: 160 places less positions
    // 35 to 38 and twenty null pairs, 160 - 4 - 40.
    EXPECT_EQ(counts, (std::vector<int>{4, 4, 5, 4, 2, 4, 29, 7, 2, 1, 72, 116}));
    const TConnector& clock = *b.GetConnector(0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(clock.GetPin(k)->IsClock(), 1);
        EXPECT_EQ(clock.GetPin(k)->GetClockPeriod(), 20);
    }
    const TConnector& ddr3 = *b.GetConnector(10);
    EXPECT_EQ(ddr3.GetPin(2)->GetName(), "DDR3_DQS_p[0]");
    EXPECT_EQ(ddr3.GetPin(9)->GetLocation(), "AD19");
    EXPECT_EQ(ddr3.GetPin(24)->GetName(), "DDR3_RZQ");
    EXPECT_EQ(ddr3.GetPin(24)->GetIOStandard(), 0);
    EXPECT_EQ(ddr3.GetPin(71)->GetName(), "DDR3_A[14]");
    EXPECT_EQ(ddr3.GetPin(71)->GetLocation(), "AG12");
    testing_support::ExpectModelInvariants(b);

    // No flag is set and the card is 0, so no group is left, yet the device must still be filled
    // in.
    const Record none = NothingTicked();
    TMainBoard empty;
    BuildDrevaltBoard(&empty, &none);
    EXPECT_EQ(empty.GetConnectorCount(), 0);
    EXPECT_EQ(empty.GetDevice(), "5CSXFC6D6F31C8ES");
}

// The reference clock joins CLOCK for a card with transceivers, and only
// while CLOCK is ticked.
TEST(DrevaltDefinition, TheReferenceClockFollowsTheCardAndTheClockBox) {
    struct Case {
        uint8_t card;
        bool clock;
        int clockPins;
    } cases[] = {{DAUGHTER_HSMC_DEFAULT_XCVR, true, 5},
                 {DAUGHTER_HSMC_DEFAULT_XCVR, false, 0},
                 {DAUGHTER_HSMC_DEFAULT, true, 4},
                 {0, true, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.card));
        Record c = DefaultRecord();
        c.nHsmcDaughterId = static_cast<int8_t>(k.card);
        c.bClock = k.clock;
        TMainBoard b;
        BuildDrevaltBoard(&b, &c);
        // The other groups stay ticked, so connector 0 exists in each case. Without CLOCK it is
        // another group, and its pins must not be counted as clock pins.
        const bool hasClock = b.GetConnector(0)->GetName() == "CLOCK";
        EXPECT_EQ(hasClock ? PinCount(*b.GetConnector(0)) : 0, k.clockPins);
        // P9 is taken only when the reference clock is built. With CLOCK unticked it must stay
        // free even though the card has transceivers.
        EXPECT_EQ(b.IsLocationUsed("P9"), k.clockPins == 5);
        if (k.clockPins == 5) {
            // The reference clock is appended after the four board clocks, at index 4. Its period
            // of 10 differs from their 20.
            const TPin& ref = *b.GetConnector(0)->GetPin(4);
            EXPECT_EQ(ref.GetName(), "HSMC_REF_CLK_p");
            EXPECT_EQ(ref.GetIOStandardText(), "HCSL");
            EXPECT_EQ(ref.GetClockPeriod(), 10);
        }
    }
}

TEST(DrevaltDefinition, TheHsmcPortHasItsNullPlacesAndPosition40AtTheVoltage) {
    const char* const standards[] = {"3.3-V LVTTL", "2.5 V", "1.8 V", "1.5 V"};
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        // With all the flags off the HSMC port is the only connector, so it sits at index 0.
        Record c = NothingTicked();
        c.nHsmcIoVoltage = v;
        c.nHsmcDaughterId = 17;
        TMainBoard b;
        BuildDrevaltBoard(&b, &c);
        ASSERT_EQ(b.GetConnectorCount(), 1);
        const TConnector& hsmc = *b.GetConnector(0);
        EXPECT_EQ(hsmc.GetDescription(), "HSMC connect to " + BoardName(17));
        EXPECT_EQ(b.FindMasterConnector(MASTER_HSMC_A), &hsmc);
        ASSERT_EQ(hsmc.PinCount(), 160);
        std::vector<int> nulls;
        // Pins are indexed from 0 and port positions count from 1, so index 34 is reported as
        // position 35.
        for (int k = 0; k < 160; ++k)
            if (!hsmc.GetPin(k)) nulls.push_back(k + 1);
        std::vector<int> expected = {35, 36, 37, 38};
        // From 45 on, two of each six positions are null: 45 and 46, 51 and 52, up to 159 and 160.
        // That makes twenty pairs.
        for (int p = 45; p < 160; p += 6) expected.insert(expected.end(), {p, p + 1});
        EXPECT_EQ(nulls, expected);
        EXPECT_EQ(hsmc.GetPin(0)->GetLocation(), "H4");
        // Index 157 is position 158, the last one with a pin, since 159 and 160 are null.
        EXPECT_EQ(hsmc.GetPin(159 - 2)->GetLocation(), "G15");
        // Index 39 is position 40. Its standard must follow the voltage entry, so v indexes the
        // standards in the combo's order.
        const TPin& p40 = *hsmc.GetPin(39);
        EXPECT_EQ(p40.GetLocation(), "J14");
        EXPECT_EQ(p40.GetDirection(), DIRECTION_INPUT);
        EXPECT_EQ(p40.GetIOStandardText(), standards[v]);
    }
}
