// Every map of the HSMC test, interface, adaptor, display, HDMI and Camera
// Link cards, built through the dispatcher: the counts the card tables give,
// and the invariants every map keeps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "support/HsmcMaps.h"
#include "support/MapChecks.h"

using testing_support::ExpectMapInvariants;
using testing_support::Summarize;

namespace {

// Keeps one row per card and board with the pin, direction and bus counts the finished map must
// show, and checks each row against a map built through TDaughterBoard::BuildCard. Summarize
// tallies the full map of 160 positions, and its figures are compared one by one with the row.
// ActiveOnly then derives a second map from the same board, and the shared invariants are checked
// on that one. A card with switched-off pins is therefore counted with them but checked for
// invariants without them.
struct CountCase {
    const char* label;
    uint8_t card;
    uint8_t board;
    int pins;    // entries that are pins (switched-off pins included)
    int active;  // pins with a direction
    // The three add up to active in every row. Sevrin J3-Ovrek gives 16 + 3 + 38 = 57, and the 15
    // pins left of its 72 have no direction.
    int in, out, inout;
    // A width is the number of pins in the bus, not its highest index plus one: HSM_D_LED runs
    // from [40] to [79] and has width 40, and HSM_D_IN[37] on its own has width 1.
    std::map<std::string, int> buses;  // every bus of the map and its width
    bool pairs;                        // each _p pin has its _n partner
};

// A board can change a row and leave its pin total alone. On the Calvenna one bit of HSM_D becomes
// the input HSM_D_IN, so inout falls from 80 to 79, in rises from 1 to 2 and HSM_D shrinks from 38
// to 37.
const CountCase kCases[] = {
    {"Debug, Gallowyn",
     DAUGHTER_HSMC_DEBUG,
     MAINBOARD_GALLOWYN,
     81,
     81,
     1,
     0,
     80,
     {{"HSM_D", 38}, {"HSM_D_LED", 40}},
     true},
    {"Debug, Calvenna",
     DAUGHTER_HSMC_DEBUG,
     MAINBOARD_CALVENNA,
     81,
     81,
     2,
     0,
     79,
     {{"HSM_D", 37}, {"HSM_D_IN", 1}, {"HSM_D_LED", 40}},
     true},
    {"Debug, Morvast",
     DAUGHTER_HSMC_DEBUG,
     MAINBOARD_MORVAST,
     81,
     81,
     2,
     0,
     79,
     {{"HSM_D", 37}, {"HSM_D_IN", 1}, {"HSM_D_LED", 40}},
     true},
    {"Loopback",
     DAUGHTER_HSMC_LOOPBACK,
     MAINBOARD_GALLOWYN,
     83,
     83,
     1,
     0,
     82,
     {{"L_D", 2}, {"R_D", 2}, {"L_D_P", 17}, {"R_D_P", 17}, {"L_D_N", 17}, {"R_D_N", 17}},
     true},
    // Only the positive halves of the lanes are named, so no pair check.
    {"Loopback w/ transceiver",
     DAUGHTER_HSMC_LOOPBACK_XCVR,
     MAINBOARD_GALLOWYN,
     99,
     99,
     9,
     8,
     82,
     {{"L_D", 2}, {"R_D", 2}, {"L_D_P", 17}, {"R_D_P", 17}, {"L_D_N", 17}, {"R_D_N", 17}, {"L_P", 8}, {"R_P", 8}},
     false},
    {"Plenn",
     DAUGHTER_PLENN,
     MAINBOARD_MORVAST,
     83,
     83,
     5,
     6,
     72,
     {{"PLENN_SD_DAT", 4}, {"HSPROTO_IO", 41}, {"MICTOR_D", 25}},
     true},
    {"Lurrow",
     DAUGHTER_LURROW,
     MAINBOARD_MORVAST,
     83,
     83,
     9,
     19,
     55,
     {{"GPIO_DATA", 36}, {"PIO0_DATA", 4}, {"PIO1_DATA", 4}, {"PIO2_DATA", 4}, {"PIO3_DATA", 4}},
     true},
    {"Sevrin, Gallowyn", DAUGHTER_SEVRIN_HSMC, MAINBOARD_GALLOWYN, 72, 72, 0, 0, 72, {}, true},
    {"Sevrin, Skellan", DAUGHTER_SEVRIN_HSMC, MAINBOARD_SKELLAN, 72, 72, 4, 0, 68, {}, true},
    {"Sevrin J2-Ovrek", DAUGHTER_SEVRIN_OVREK_J2, MAINBOARD_GALLOWYN, 72, 57, 16, 3, 38, {{"OVREK_D", 12}}, true},
    {"Sevrin J3-Ovrek", DAUGHTER_SEVRIN_OVREK_J3, MAINBOARD_GALLOWYN, 72, 57, 16, 3, 38, {{"OVREK_D", 12}}, true},
    {"Sevrin Both Ovrek",
     DAUGHTER_SEVRIN_OVREK_BOTH,
     MAINBOARD_GALLOWYN,
     72,
     42,
     32,
     6,
     4,
     {{"OVREK_0_D", 12}, {"OVREK_1_D", 12}},
     true},
    {"Sevrin J3-Ovrek, Skellan",
     DAUGHTER_SEVRIN_OVREK_J3,
     MAINBOARD_SKELLAN,
     72,
     57,
     18,
     3,
     36,
     {{"OVREK_D", 12}},
     true},
    // Tamsel names only the positive LVDS halves.
    {"Tamsel", DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 30, 30, 20, 9, 1, {{"IMG_DIN", 12}, {"LVDS_DATA_p", 4}}, false},
    {"LVDS Crossover",
     DAUGHTER_HSMC_LVDS_CROSSOVER,
     MAINBOARD_GALLOWYN,
     84,
     84,
     41,
     41,
     2,
     {{"DATA_RX", 2}, {"DATA_TX", 2}},
     true},
    {"Strell",
     DAUGHTER_STRELL,
     MAINBOARD_GALLOWYN,
     48,
     48,
     19,
     28,
     1,
     {{"CAMERA_D", 12}, {"LCD_R", 6}, {"LCD_G", 6}, {"LCD_B", 6}},
     true},
    {"Strell2",
     DAUGHTER_STRELL2,
     MAINBOARD_GALLOWYN,
     54,
     54,
     25,
     28,
     1,
     {{"CAMERA_D", 12}, {"LCD_R", 6}, {"LCD_G", 6}, {"LCD_B", 6}},
     true},
    {"Wendle",
     DAUGHTER_WENDLE,
     MAINBOARD_GALLOWYN,
     69,
     69,
     21,
     44,
     4,
     {{"CAMERA_D", 12}, {"LCD_R", 8}, {"LCD_G", 8}, {"LCD_B", 8}},
     true},
    {"Wendle2",
     DAUGHTER_WENDLE2,
     MAINBOARD_GALLOWYN,
     74,
     74,
     20,
     44,
     10,
     {{"MIPI_PIXEL_D", 14}, {"LCD_R", 8}, {"LCD_G", 8}, {"LCD_B", 8}},
     true},
    {"HDMI TX",
     DAUGHTER_HDMI_TX,
     MAINBOARD_MORVAST,
     64,
     64,
     1,
     60,
     3,
     {{"TX_RD", 12}, {"TX_GD", 12}, {"TX_BD", 12}, {"TX_I2S", 4}},
     true},
    {"HDMI RX",
     DAUGHTER_HDMI_RX,
     MAINBOARD_MORVAST,
     67,
     67,
     53,
     6,
     8,
     {{"RX_RD", 12}, {"RX_GD", 12}, {"RX_BD", 12}, {"RX_I2S", 4}},
     true},
    {"Camera Link",
     DAUGHTER_CAMERA_LINK,
     MAINBOARD_GALLOWYN,
     82,
     82,
     66,
     16,
     0,
     {{"RX_BASE", 27}, {"RX_MEDIUM", 27}, {"RXCC", 4}, {"RX2CC", 4}},
     true},
};

}  // namespace

TEST(HsmcTestAdaptorCardMaps, CountsAndInvariants) {
    for (const CountCase& k : kCases) {
        SCOPED_TRACE(k.label);
        TDaughterBoard d;
        // Each row gets a new board object, so no pin of one card is left over in the next.
        // ASSERT_TRUE leaves the whole test, so the rows after a card that fails to build are not
        // checked.
        ASSERT_TRUE(d.BuildCard(k.card, k.board, 0, 8, nullptr));
        EXPECT_EQ(d.GetType(), CONNECTOR_HSMC);
        EXPECT_EQ(d.GetName(), BoardName(k.card));

        const auto s = Summarize(d);
        EXPECT_EQ(s.entries, 160);
        EXPECT_EQ(s.pins, k.pins);
        // A switched-off pin does not count as empty: Sevrin Both Ovrek has 72 pins and 88 empty
        // slots, although only 42 of the pins are active.
        EXPECT_EQ(s.empty, 160 - k.pins);
        EXPECT_EQ(d.ActivePinCount(), k.active);
        EXPECT_EQ(s.in, k.in);
        EXPECT_EQ(s.out, k.out);
        EXPECT_EQ(s.inout, k.inout);
        EXPECT_EQ(s.i2c, 0);
        // The maps must be equal, so an extra bus, a missing one or a wrong width fails. The plain
        // Sevrin rows give {} and so demand that the map has no bus at all.
        EXPECT_EQ(s.busWidths, k.buses);
        // Positions count from 1 and GetPin from 0, hence p - 1. A null result is an empty slot
        // and is skipped.
        for (int p = 1; p <= 160; ++p) {
            if (const TPin* pin = d.GetPin(p - 1)) {
                EXPECT_EQ(pin->IsClock(), 0) << "position " << p;
            }
        }

        // Switched-off pins reach no file, the same as empty slots: the
        // invariants hold for what the master connector will carry.
        auto active = hsmc_maps::ActiveOnly(d);
        ExpectMapInvariants(*active, 160, k.label, k.pairs);
    }
}
