/*
 * Checks how pinmap::Walk turns compact text rows into the pins of a connector. Rows are grouped
 * in layers, and a later layer overrides single pins of an earlier one. The arguments after the
 * layers fill the placeholders in the rows, and a malformed row ends in an assertion.
 */
#include <gtest/gtest.h>

#include "cards/PinMap.h"
#include "platform/Assert.h"
#include "support/MapChecks.h"

using testing_support::PinAt;

namespace {

// The columns are pins, names, direction, I/O standard and notes. "5-9/2" steps by two to pins 5,
// 7 and 9, which take A, B and C; "{3..1}" counts down, so pins 10 to 12 become L3_p, L2_p and
// L1_p.
const pinmap::Row kBase[] = {
    {"1-3", "D[0..2]", "inout", "arg", ""},
    {"5-9/2", "A, B,C", "out", "2.5 V", ""},
    {"10-12", "L{3..1}_p", "in", "LVDS", "I2C"},
    {"13", "%s[7]", "in", "argB", "I2C, clk 2/1"},
    {"14", "X", "in", "SSTL-15", ""},
};
const pinmap::Row kVariant[] = {
    {"2", "empty", "", "", ""},
    {"3", "Q", "out", "1.5 V", "clk 1/20"},
};

}  // namespace

TEST(PinMapWalker, ExpandsRunsStepsCountersAndLayers) {
    TConnector plain("", "", CONNECTOR_NONE, -1);
    // "arg" picks 7 and "argB" picks 3 from the number list, and "BUS" replaces "%s". The
    // connector gets all 16 slots although the rows stop at 14; pins that no row names stay null.
    pinmap::Walk(plain, 16, {kBase}, {{7, 3}, "BUS"});
    ASSERT_EQ(plain.PinCount(), 16);
    EXPECT_EQ(PinAt(plain, 1)->GetName(), "D[0]");
    EXPECT_EQ(PinAt(plain, 1)->GetIOStandard(), 7);
    EXPECT_EQ(PinAt(plain, 3)->GetName(), "D[2]");
    EXPECT_EQ(PinAt(plain, 4), nullptr);
    EXPECT_EQ(PinAt(plain, 5)->GetName(), "A");
    EXPECT_EQ(PinAt(plain, 6), nullptr);
    EXPECT_EQ(PinAt(plain, 9)->GetName(), "C");
    EXPECT_EQ(PinAt(plain, 9)->GetDirection(), DIRECTION_OUTPUT);
    EXPECT_EQ(PinAt(plain, 10)->GetName(), "L3_p");
    EXPECT_EQ(PinAt(plain, 12)->GetName(), "L1_p");
    EXPECT_EQ(PinAt(plain, 12)->GetI2cPin(), 1);
    EXPECT_EQ(PinAt(plain, 13)->GetName(), "BUS[7]");
    EXPECT_EQ(PinAt(plain, 13)->GetIOStandard(), 3);
    EXPECT_EQ(PinAt(plain, 13)->IsClock(), 2);
    EXPECT_EQ(PinAt(plain, 13)->GetClockPeriod(), 1);
    EXPECT_EQ(PinAt(plain, 13)->GetI2cPin(), 1);
    EXPECT_EQ(PinAt(plain, 14)->GetIOStandard(), 28);  // the first of the two "SSTL-15"
    EXPECT_EQ(PinAt(plain, 16), nullptr);
    for (int p : {1, 5, 13}) EXPECT_EQ(PinAt(plain, p)->GetDaughterPinIndex(), p);

    TConnector variant("", "", CONNECTOR_NONE, -1);
    pinmap::Walk(variant, 16, {kBase, kVariant}, {{7, 3}, "BUS"});
    // The word "empty" removes the D[1] that the base layer put on pin 2.
    EXPECT_EQ(PinAt(variant, 2), nullptr);
    EXPECT_EQ(PinAt(variant, 3)->GetName(), "Q");
    EXPECT_EQ(PinAt(variant, 3)->IsClock(), 1);
    EXPECT_EQ(PinAt(variant, 3)->GetClockPeriod(), 20);
    EXPECT_EQ(PinAt(variant, 1)->GetName(), "D[0]");
}

TEST(PinMapWalker, TextArgumentIsUsedAsGiven) {
    const pinmap::Row rows[] = {{"1-2", "%s[0..1]", "inout", "arg", ""}};
    TConnector c("", "", CONNECTOR_NONE, -1);
    pinmap::Walk(c, 2, {rows}, {{8}, "A[x]{1..2}"});
    // The counter in the row is expanded, but "{1..2}" inside the inserted text is not, or the
    // names would no longer match the two pins.
    EXPECT_EQ(PinAt(c, 1)->GetName(), "A[x]{1..2}[0]");
    EXPECT_EQ(PinAt(c, 2)->GetName(), "A[x]{1..2}[1]");
}

TEST(PinMapWalker, MalformedRowsAreInternalErrors) {
    platform::ThrowOnAssert();
    // Each row has one flaw: three pins for two names, an unlisted standard, pin 5 on a connector
    // of 4, "input" instead of "in", and a third argument when one is given.
    const pinmap::Row countMismatch[] = {{"1-3", "A,B", "in", "2.5 V", ""}};
    const pinmap::Row unknownStd[] = {{"1", "A", "in", "2.6 V", ""}};
    const pinmap::Row beyond[] = {{"5", "A", "in", "2.5 V", ""}};
    const pinmap::Row badDir[] = {{"1", "A", "input", "2.5 V", ""}};
    const pinmap::Row missingArg[] = {{"1", "A", "in", "argC", ""}};
    for (auto rows : {pinmap::Layer(countMismatch), pinmap::Layer(unknownStd), pinmap::Layer(beyond),
                      pinmap::Layer(badDir), pinmap::Layer(missingArg)}) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        EXPECT_THROW(pinmap::Walk(c, 4, {rows}, {{8}, ""}), platform::AssertionFailure);
    }
    platform::SetAssertHandler(nullptr);
}
