/*
 * Checks how a pin is built, copied and described as text. The constructor used decides which
 * fields carry meaning: an on-board pin has a location and perhaps a frequency, while a card pin
 * has an index on the daughter board and no location. The remaining tests cover the I/O standard
 * table in both directions, the direction words, and the splitting of bus names into base and
 * index.
 */
#include <gtest/gtest.h>

#include "model/Pin.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

TEST(Pin, DefaultPinIsScratchSpace) {
    TPin p;
    EXPECT_EQ(p.GetDirection(), DIRECTION_NONE);
    EXPECT_EQ(p.GetIOStandard(), 8);
    EXPECT_EQ(p.GetIOStandardText(), "3.3-V LVTTL");
    EXPECT_EQ(p.GetDaughterPinIndex(), 0);
    EXPECT_EQ(p.IsClock(), 0);
    EXPECT_EQ(p.GetClockPeriod(), 0);
    EXPECT_EQ(p.GetI2cPin(), 0);
    EXPECT_TRUE(p.GetName().empty() && p.GetLocation().empty() && p.GetFrequency().empty() && p.GetComment().empty());
    EXPECT_FALSE(p.IsActive());
}

TEST(Pin, OnBoardPinMarksClocksByFrequency) {
    // A frequency above zero is what makes this a clock: 50.0f sets the clock mark to 1 and is
    // stored as text with six decimals. With 0.0f, as for the master pin below, the mark stays 0
    // and the text stays empty. The daughter index is -1 in both cases, unlike the 0 of a default
    // pin.
    TPin clock("CLOCK_50", "AB34", DIRECTION_INPUT, 8, 50.0f);
    EXPECT_EQ(clock.IsClock(), 1);
    EXPECT_EQ(clock.GetFrequency(), "50.000000 MHz");
    EXPECT_EQ(clock.GetDaughterPinIndex(), -1);
    EXPECT_EQ(clock.GetLocation(), "AB34");

    TPin master("", "C12", DIRECTION_BY_DAUGHTER, IOSTD_BY_DAUGHTER, 0.0f);
    EXPECT_EQ(master.IsClock(), 0);
    EXPECT_TRUE(master.GetFrequency().empty());
    EXPECT_EQ(master.GetDaughterPinIndex(), -1);
    EXPECT_EQ(master.GetIOStandard(), IOSTD_BY_DAUGHTER);
    EXPECT_TRUE(master.IsActive());
}

TEST(Pin, CardPinHasNoLocation) {
    TPin p("SDA", DIRECTION_INOUT, 6, 33, 1);
    EXPECT_TRUE(p.GetLocation().empty());
    EXPECT_EQ(p.IsClock(), 0);
    EXPECT_EQ(p.GetDaughterPinIndex(), 33);
    EXPECT_EQ(p.GetDaughterPinIndexText(), "33");
    EXPECT_EQ(p.GetI2cPin(), 1);
    EXPECT_EQ(p.GetIOStandardText(), "2.5 V");
}

TEST(Pin, CopyCarriesEverythingAndStaysIndependent) {
    // The values set here differ from those of a default pin, so a field that the assignment
    // forgets shows up in dst.
    TPin src("DQ[3]", DIRECTION_INOUT, 28, 7, 1);
    src.SetLocation("K9");
    src.SetClock(2);
    src.SetClockPeriod(1);
    src.SetFrequency("100.000000 MHz");
    src.SetComment("BANK 3B");
    TPin dst;
    dst = src;
    src.SetFrequency("changed");
    src.SetComment("changed");
    src.SetName("other");
    EXPECT_EQ(dst.GetName(), "DQ[3]");
    EXPECT_EQ(dst.GetLocation(), "K9");
    EXPECT_EQ(dst.GetDirection(), DIRECTION_INOUT);
    EXPECT_EQ(dst.GetIOStandard(), 28);
    EXPECT_EQ(dst.GetI2cPin(), 1);
    EXPECT_EQ(dst.GetDaughterPinIndex(), 7);
    EXPECT_EQ(dst.IsClock(), 2);
    EXPECT_EQ(dst.GetClockPeriod(), 1);
    EXPECT_EQ(dst.GetFrequency(), "100.000000 MHz");
    EXPECT_EQ(dst.GetComment(), "BANK 3B");
}

TEST(Pin, IOStandardTable) {
    testing_support::RecordingSink sink;
    EXPECT_EQ(IOStandardName(0), "1.5 V");
    EXPECT_EQ(IOStandardName(3), "1.8 V");
    EXPECT_EQ(IOStandardName(6), "2.5 V");
    EXPECT_EQ(IOStandardName(21), "LVDS");
    EXPECT_EQ(IOStandardName(28), "SSTL-15");
    EXPECT_EQ(IOStandardName(35), "1.4-V PCML");
    EXPECT_EQ(IOStandardName(36), "1.5-V PCML");
    EXPECT_EQ(IOStandardName(39), "3.0-V PCI-X");
    EXPECT_EQ(IOStandardName(51), "SSTL-15");
    EXPECT_EQ(IOStandardName(52), "HSSI Differential I/O");
    EXPECT_EQ(sink.beeps, 0);
    // Valid indices end at 52. Anything outside the table gives an empty name and one beep, and
    // that includes IOSTD_BY_DAUGHTER.
    EXPECT_EQ(IOStandardName(53), "");
    EXPECT_EQ(sink.beeps, 1);
    EXPECT_EQ(IOStandardName(IOSTD_BY_DAUGHTER), "");
    EXPECT_EQ(sink.beeps, 2);
    // The map notation names standards by text; the first of the two SSTL-15 wins.
    EXPECT_EQ(IOStandardIndex("SSTL-15"), 28);
    EXPECT_EQ(IOStandardIndex("3.3-V LVTTL"), 8);
    // The text must match a table entry in full; a voltage alone is not enough, and a miss gives
    // -1 without an exception.
    EXPECT_EQ(IOStandardIndex("3.3 V"), -1);
}

TEST(Pin, DirectionText) {
    platform::ThrowOnAssert();
    // The words are padded to six characters, so the trailing spaces are part of the expected
    // result.
    const std::pair<uint8_t, const char*> cases[] = {
        {DIRECTION_INOUT, "inout "}, {DIRECTION_INPUT, "input "}, {DIRECTION_OUTPUT, "output"}};
    for (auto [dir, text] : cases) EXPECT_EQ(TPin("X", dir, 8, 1, 0).GetDirectionText(), text);
    EXPECT_THROW(TPin("X", DIRECTION_NONE, 8, 1, 0).GetDirectionText(), platform::AssertionFailure);
    EXPECT_THROW(TPin("X", DIRECTION_BY_DAUGHTER, 8, 1, 0).GetDirectionText(), platform::AssertionFailure);
}

TEST(Pin, BusNameParsing) {
    struct Case {
        const char* name;
        bool bus;
        const char* base;
        int index;
    };
    const Case cases[] = {
        {"DQ[12]", true, "DQ", 12}, {"CLOCK_50", false, "", -1}, {"A[3][4]", true, "A", 3}, {"[7]", true, "", 7},
        {"DQ12", false, "", -1},    {"DQ[", false, "DQ", -1},    {"DQ]", false, "", -1},
    };
    // The base is the text before the first "[", whether or not a "]" follows, so "DQ[" has base
    // DQ though it is no bus name. The index comes from the first pair of brackets: "A[3][4]"
    // gives 3, not 4.
    for (const Case& c : cases) {
        TPin p(c.name, DIRECTION_INOUT, 8, 1, 0);
        EXPECT_EQ(p.IsBusName(), c.bus) << c.name;
        EXPECT_EQ(p.GetBaseName(), c.base) << c.name;
        EXPECT_EQ(p.GetBusIndex(), c.index) << c.name;
    }
    // A bracketed text that is no number, or a "]" before the "[", gives no
    // index and no exception: such names come from settings files.
    EXPECT_EQ(TPin("A[x]", DIRECTION_INOUT, 8, 1, 0).GetBusIndex(), -1);
    TPin reversed("A]1[", DIRECTION_INOUT, 8, 1, 0);
    // IsBusName asks for both brackets but not for their order, so a true result does not promise
    // a usable index; callers have to allow for -1.
    EXPECT_TRUE(reversed.IsBusName());
    EXPECT_EQ(reversed.GetBusIndex(), -1);
}
