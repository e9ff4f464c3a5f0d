// The HSMC-voltage piece the Lavenrod shares with the Drevalt: what each
// voltage entry stands for, a stored voltage outside the entries, the
// jumper warning of either board and the HSMC Default cards' prefix.
#include <gtest/gtest.h>

#include "boards/kit/HsmcVoltage.h"
#include "model/DaughterBoard.h"
#include "model/Pin.h"

TEST(HsmcVoltage, EachEntryHasItsCardClassAndIoStandard) {
    struct Case {
        int entry;
        const char* name;
        uint8_t voltageClass;
        const char* ioStandard;
    } cases[] = {{0, "3.3 V", VOLTAGE_3V3, "3.3-V LVTTL"},
                 {1, "2.5 V (Default)", VOLTAGE_2V5, "2.5 V"},
                 {2, "1.8 V", VOLTAGE_1V8, "1.8 V"},
                 {3, "1.5 V", VOLTAGE_1V5, "1.5 V"}};
    for (const Case& k : cases) {
        EXPECT_STREQ(kHsmcVoltageNames[k.entry], k.name);
        EXPECT_EQ(HsmcVoltageClass(k.entry), k.voltageClass) << k.name;
        EXPECT_EQ(IOStandardName(HsmcVoltageIoStandard(k.entry)), k.ioStandard) << k.name;
        EXPECT_EQ(HsmcVoltageEntry(k.entry), k.entry);
    }
    // -1 and 4 lie just outside the range 0 to 3. The low byte of 0x01000001 is 1, so the result 0
    // shows that the whole 32-bit value is tested and not just its low byte.
    for (int32_t stored : {-1, 4, 256, 0x01000001}) EXPECT_EQ(HsmcVoltageEntry(stored), 0) << stored;
}

TEST(HsmcVoltage, TheTransceiverCardsJoinOnlyAListThatAllowsThem) {
    THsmcCardLists plain, xcvr;
    plain.Build(false);
    xcvr.Build(true);
    // The count includes the "None" entry at position 0, so 20 means 19 cards.
    EXPECT_EQ(plain.Count(1), 20);
    EXPECT_EQ(xcvr.Count(1), 26);  // 3, 21, 22, 23, 26 and 37 as well
    EXPECT_EQ(xcvr.Count(0), 5);
    // Valid positions are 0 to 19, so 20 is one past the end and reads as no card.
    EXPECT_EQ(plain.CardAt(1, 20), DAUGHTER_NONE);
    EXPECT_EQ(plain.CardAt(0, 1), 17);
}

TEST(HsmcVoltage, WarningAndDefaultPrefix) {
    EXPECT_EQ(HsmcVoltageWarning("Please remember to change the shunt position on JP7 accordingly."),
              "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt "
              "position on JP7 accordingly.\n\nWanring:\nThe hardware could be damaged permanently without proper "
              "setting of voltage level.");
    EXPECT_EQ(HsmcGeneratePrefix(DAUGHTER_HSMC_DEFAULT, ""), "HSMC_");
    EXPECT_EQ(HsmcGeneratePrefix(DAUGHTER_HSMC_DEFAULT_XCVR, ""), "HSMC_");
    // The fallback applies only to an empty prefix: typed text such as "A_" is kept. Card 17 is
    // not an HSMC Default card, so its empty prefix stays empty.
    EXPECT_EQ(HsmcGeneratePrefix(DAUGHTER_HSMC_DEFAULT, "A_"), "A_");
    EXPECT_EQ(HsmcGeneratePrefix(17, ""), "");
}
