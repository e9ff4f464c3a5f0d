/*
 * Checks the pin maps that the default GPIO loaders write into a connector, in four variants that
 * differ in naming, directions and IO standard. One table pairs each loader call with its expected
 * totals, and the tests walk it: one counts pins and finds the empty slots, one samples names and
 * directions, one compares full dumps with a golden file. A further test varies only the bus name.
 * Each case loads into a new connector, so no pins carry over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MapDump.h"
#include "cards/D_GPIO_DEFAULT.h"
#include "support/MapChecks.h"
#include "support/TestSupport.h"

using testing_support::PinAt;
using testing_support::Summarize;

namespace {

struct Variant {
    const char* title;
    std::function<void(TConnector&)> load;
    int in, out, inout;
    uint8_t iostd;
};

// SpotRows picks these entries by index and WholeMaps joins their dumps in this order, so moving
// one affects both. The three direction totals add up to 36 in each row, as in 2 + 2 + 32 for the
// legacy map.
const Variant kVariants[] = {
    {"numbered, 2.5 V", [](TConnector& c) { LoadGpioDefaultPins(c, 1, 6); }, 0, 0, 36, 6},
    {"legacy, 3.0-V PCI-X", [](TConnector& c) { LoadGpioDefaultPins(c, 0, 39); }, 2, 2, 32, 39},
    {"bus DATA, 1.8 V", [](TConnector& c) { LoadGpioDefaultBusPins(c, "DATA", 3); }, 0, 0, 36, 3},
    {"Fennick", [](TConnector& c) { LoadGpioDefaultFennickPins(c); }, 2, 0, 34, 8},
};

}  // namespace

TEST(GpioDefaultMaps, CountsAndInvariants) {
    for (const Variant& v : kVariants) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        v.load(c);
        testing_support::ExpectMapInvariants(c, 40, v.title);
        auto s = Summarize(c);
        EXPECT_EQ(s.pins, 36) << v.title;
        EXPECT_EQ(s.in, v.in) << v.title;
        EXPECT_EQ(s.out, v.out) << v.title;
        EXPECT_EQ(s.inout, v.inout) << v.title;
        EXPECT_EQ(s.i2c, 0) << v.title;
        for (int k = 1; k <= 40; ++k) {
            const TPin* p = PinAt(c, k);
            // The check works both ways: a pin at one of these four positions fails, and so does a
            // gap at one of the other 36.
            EXPECT_EQ(p == nullptr, k == 11 || k == 12 || k == 29 || k == 30) << v.title << " " << k;
            // EXPECT_EQ does not end the test, so a missing pin still gets here and must not be
            // dereferenced.
            if (p) {
                EXPECT_EQ(p->GetIOStandard(), v.iostd) << v.title << " " << k;
            }
        }
    }
}

TEST(GpioDefaultMaps, SpotRows) {
    struct Spot {
        int variant, position;
        const char* name;
        uint8_t dir;
    };
    // Numbering skips the empty positions: 13 holds index 10 (13 - 1 - 2) and 31 holds index 26
    // (31 - 1 - 4). In the last variant the inputs at 1 and 3 are numbered apart, so 13 holds [8].
    const Spot spots[] = {
        {0, 1, "GPIO[0]", DIRECTION_INOUT},       {0, 10, "GPIO[9]", DIRECTION_INOUT},
        {0, 13, "GPIO[10]", DIRECTION_INOUT},     {0, 28, "GPIO[25]", DIRECTION_INOUT},
        {0, 31, "GPIO[26]", DIRECTION_INOUT},     {0, 40, "GPIO[35]", DIRECTION_INOUT},
        {1, 1, "GPIO_CLKIN[0]", DIRECTION_INPUT}, {1, 2, "GPIO_D[0]", DIRECTION_INOUT},
        {1, 3, "GPIO_CLKIN[1]", DIRECTION_INPUT}, {1, 4, "GPIO_D[1]", DIRECTION_INOUT},
        {1, 18, "GPIO_D[13]", DIRECTION_INOUT},   {1, 19, "GPIO_CLKOUT[0]", DIRECTION_OUTPUT},
        {1, 20, "GPIO_D[14]", DIRECTION_INOUT},   {1, 21, "GPIO_CLKOUT[1]", DIRECTION_OUTPUT},
        {1, 22, "GPIO_D[15]", DIRECTION_INOUT},   {1, 40, "GPIO_D[31]", DIRECTION_INOUT},
        {2, 1, "DATA[0]", DIRECTION_INOUT},       {2, 13, "DATA[10]", DIRECTION_INOUT},
        {2, 40, "DATA[35]", DIRECTION_INOUT},     {3, 1, "_IN[0]", DIRECTION_INPUT},
        {3, 2, "[0]", DIRECTION_INOUT},           {3, 3, "_IN[1]", DIRECTION_INPUT},
        {3, 13, "[8]", DIRECTION_INOUT},          {3, 40, "[33]", DIRECTION_INOUT},
    };
    for (const Spot& s : spots) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        kVariants[s.variant].load(c);
        const TPin* p = PinAt(c, s.position);
        ASSERT_NE(p, nullptr) << s.name;
        EXPECT_EQ(p->GetName(), s.name);
        EXPECT_EQ(p->GetDirection(), s.dir) << s.name;
    }
}

TEST(GpioDefaultMaps, BusNameIsUsedUnchanged) {
    // Brackets, dots, spaces and printf directives must reach the pin name as plain characters:
    // "%s%d" has to give "%s%d[0]".
    for (const char* bus : {"GPIO_0", "a b", "X[1..2]", "%s%d", "..", ""}) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        LoadGpioDefaultBusPins(c, bus, 8);
        // PinCount includes the empty slots, hence 40 and not 36.
        ASSERT_EQ(c.PinCount(), 40);
        EXPECT_EQ(PinAt(c, 1)->GetName(), std::string(bus) + "[0]");
        EXPECT_EQ(PinAt(c, 40)->GetName(), std::string(bus) + "[35]");
    }
}

TEST(GpioDefaultMaps, WholeMaps) {
    std::string all;
    for (const Variant& v : kVariants) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        v.load(c);
        all += cards_generic::Dump(v.title, c);
    }
    testing_support::ExpectGolden(all, "cards_generic/gpio_default.txt");
}
