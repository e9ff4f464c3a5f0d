// Spot checks against the card tables: first, last and irregular rows, the
// empty slots, and what changes between boards and between related cards.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/HsmcCardRoutes.h"
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "support/HsmcMaps.h"
#include "support/MapChecks.h"

using hsmc_maps::Build;
using testing_support::PinAt;

namespace {

// Compares single pins, whole sets of positions and the route tables with expected values written
// out by hand. The tests build a map with Build and read it with PinAt, by positions that count
// from 1. Small helpers turn maps into sets of positions, such as those that are empty or those
// where two maps differ, so one set comparison catches both a missing and an unexpected position.
// The maps are built anew for each case. The one state that outlasts a test is the assertion
// handler, which the camera test sets and then replaces before it ends.
constexpr uint8_t k1V8 = 3, k2V5 = 6, kHost = 8, kLvds = 21, k1V4Pcml = 35, k1V5Pcml = 36, k3V0PciX = 39;
// Short names keep each table row on one line. DIRECTION_NONE has none and is spelled out in the
// one row that expects a switched-off pin.
constexpr uint8_t IN = DIRECTION_INPUT, OUT = DIRECTION_OUTPUT, IO = DIRECTION_INOUT;

// One expected pin, or one expected empty slot, of the map that a card gives on a board.
struct Spot {
    uint8_t card, board;
    // Counts from 1 to 160, as PinAt takes it, and not from 0.
    int position;
    const char* name;  // "" for an empty slot
    // Both are 0 in the rows of empty slots and are not compared there, because the test moves on
    // once it has seen that there is no pin.
    uint8_t dir, iostd;
};

// Rows that repeat a position with another board or card pin down what changes between them.
// Position 96 of the Debug card is the two-way HSM_D[37] on the Gallowyn but the input
// HSM_D_IN[37] on the Calvenna, and position 1 of the transceiver loopback moves from k1V4Pcml to
// k1V5Pcml on the Skellan.
const Spot kSpots[] = {
    // HSMC Debug
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 38, "", 0, 0},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 39, "HSM_CLKCOUT0", IO, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 40, "HSM_CLKIN0", IO, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 41, "HSM_D[0]", IO, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 95, "HSM_D[36]", IO, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 96, "HSM_D[37]", IO, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_CALVENNA, 96, "HSM_D_IN[37]", IN, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_MORVAST, 96, "HSM_D_IN[37]", IN, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 97, "", 0, 0},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 101, "HSM_D_LED[40]", IO, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 158, "HSM_D_LED[79]", IO, k2V5},
    {DAUGHTER_HSMC_DEBUG, MAINBOARD_GALLOWYN, 160, "HSM_PSNTn", IN, k2V5},
    // HSMC Loopback
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 1, "", 0, 0},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 39, "L_CLK0", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 44, "R_D[1]", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 47, "L_D_P[0]", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 92, "R_D_N[7]", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 95, "L_CLK_P1", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 98, "R_CLK_N1", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 101, "L_D_P[8]", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 152, "R_D_N[16]", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 157, "L_CLK_N2", IO, k2V5},
    {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, 160, "PSNTn", IN, k2V5},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_GALLOWYN, 1, "L_P[7]", OUT, k1V4Pcml},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_GALLOWYN, 2, "R_P[7]", IN, k1V4Pcml},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_GALLOWYN, 3, "", 0, 0},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_GALLOWYN, 29, "L_P[0]", OUT, k1V4Pcml},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_GALLOWYN, 30, "R_P[0]", IN, k1V4Pcml},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_GALLOWYN, 32, "", 0, 0},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_SKELLAN, 1, "L_P[7]", OUT, k1V5Pcml},
    // Plenn: its I2C pair is "2.5 V" even on the Morvast
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 33, "PLENN_SDA", IO, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 34, "PLENN_SCL", OUT, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 40, "PLENN_SD_WPn", IN, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 49, "HSPROTO_IO[40]", IO, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 50, "HSPROTO_IO[0]", IO, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 96, "EXT_CLK", IN, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 134, "HSPROTO_IO[23]", IO, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 150, "HSPROTO_CARDSEL", OUT, k2V5},
    {DAUGHTER_PLENN, MAINBOARD_MORVAST, 157, "TR_CLK", OUT, k2V5},
    // Lurrow
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 33, "LURROW_SDA", IO, k1V8},
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 34, "LURROW_SCL", OUT, k1V8},
    {DAUGHTER_LURROW, MAINBOARD_GALLOWYN, 33, "LURROW_SDA", IO, k2V5},
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 35, "HSMC_TCK", IO, k2V5},
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 38, "HSMC_TDI", OUT, k2V5},
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 41, "GPIO_DATA[34]", IO, k2V5},
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 92, "GPIO_DATA[27]", IO, k2V5},
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 144, "POWER_VALID", OUT, k2V5},
    {DAUGHTER_LURROW, MAINBOARD_MORVAST, 156, "RS232_RXD", IN, k2V5},
    // Sevrin: the header standard S reaches every pin
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_GALLOWYN, 47, "GPIO1_35", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_GALLOWYN, 98, "GPIO1_0", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_GALLOWYN, 107, "GPIO0_35", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_GALLOWYN, 158, "GPIO0_0", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_MALVORO, 96, "GPIO1_2", IO, k2V5},
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_SKELLAN, 96, "GPIO1_2", IN, kHost},
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_SKELLAN, 97, "GPIO1_16", IO, kHost},
    {DAUGHTER_SEVRIN_HSMC, MAINBOARD_SKELLAN, 158, "GPIO0_0", IN, kHost},
    {DAUGHTER_SEVRIN_OVREK_J2, MAINBOARD_GALLOWYN, 120, "OVREK_SDATA", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_J2, MAINBOARD_GALLOWYN, 127, "OVREK_SCLK", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_J2, MAINBOARD_GALLOWYN, 157, "OVREK_XCLKIN", OUT, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_J2, MAINBOARD_GALLOWYN, 158, "OVREK_PIXCLK", IN, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_J2, MAINBOARD_GALLOWYN, 60, "GPIO1_23", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_J3, MAINBOARD_GALLOWYN, 74, "OVREK_D[0]", IN, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_J3, MAINBOARD_GALLOWYN, 120, "GPIO0_23", IO, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_BOTH, MAINBOARD_GALLOWYN, 158, "OVREK_0_PIXCLK", IN, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_BOTH, MAINBOARD_GALLOWYN, 98, "OVREK_1_PIXCLK", IN, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_BOTH, MAINBOARD_GALLOWYN, 152, "OVREK_0_D[11]", IN, k3V0PciX},
    {DAUGHTER_SEVRIN_OVREK_BOTH, MAINBOARD_GALLOWYN, 60, "OVREK_1_SDATA", IO, k3V0PciX},
    // Card 57 on the Skellan: the patch comes first, then the camera
    {DAUGHTER_SEVRIN_OVREK_J3, MAINBOARD_SKELLAN, 98, "OVREK_PIXCLK", IN, kHost},
    {DAUGHTER_SEVRIN_OVREK_J3, MAINBOARD_SKELLAN, 156, "GPIO0_2", IN, kHost},
    {DAUGHTER_SEVRIN_OVREK_J3, MAINBOARD_SKELLAN, 158, "GPIO0_0", IN, kHost},
    {DAUGHTER_SEVRIN_OVREK_J3, MAINBOARD_SKELLAN, 96, "GPIO1_2", DIRECTION_NONE, kHost},
    // Tamsel
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 42, "IMG_IN_FV", IN, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 66, "IMG_DIN[11]", IN, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 90, "IMG_DIN[7]", IN, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 79, "DEMO2_I2C_SDA", IO, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 102, "IMG_DIN[6]", IN, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 114, "IMG_DIN[4]", IN, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 103, "BUF_HISPI_DATA1_EN", OUT, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 115, "BUF_HISPI_DATA3_EN", OUT, k2V5},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 132, "LVDS_DATA_p[0]", IN, kLvds},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 150, "LVDS_DATA_p[1]", IN, kLvds},
    {DAUGHTER_TAMSEL, MAINBOARD_GALLOWYN, 156, "CK_LVDS_CLK0_p", IN, kLvds},
    // LVDS crossover: both halves named, the I2C pair on the control standard
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_MORVAST, 33, "SDA", IO, k1V8},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_MORVAST, 34, "SCL", IO, k1V8},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 34, "SCL", IO, k2V5},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 39, "CLKIN0", IN, k2V5},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 44, "DATA_TX[1]", OUT, k2V5},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 47, "LVDS_RX_p0", IN, kLvds},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 92, "LVDS_TX_n7", OUT, kLvds},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 101, "LVDS_RX_p8", IN, kLvds},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 152, "LVDS_TX_n16", OUT, kLvds},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_GALLOWYN, 158, "CLK_OUT_n2", OUT, kLvds},
    // Strell and Strell2
    {DAUGHTER_STRELL, MAINBOARD_GALLOWYN, 60, "CAMERA_D[0]", IN, k2V5},
    {DAUGHTER_STRELL, MAINBOARD_GALLOWYN, 79, "CAMERA_RESET_N", OUT, k2V5},
    {DAUGHTER_STRELL, MAINBOARD_GALLOWYN, 85, "CAMERA_SCLK", OUT, k2V5},
    {DAUGHTER_STRELL, MAINBOARD_GALLOWYN, 91, "CAMERA_SDATA", IO, k2V5},
    {DAUGHTER_STRELL, MAINBOARD_GALLOWYN, 157, "LCD_NCLK", OUT, k2V5},
    {DAUGHTER_STRELL2, MAINBOARD_GALLOWYN, 41, "GSENSOR_INT1", IN, k2V5},
    {DAUGHTER_STRELL2, MAINBOARD_GALLOWYN, 55, "GSENSOR_SDA_SDI_SDIO", IN, k2V5},
    {DAUGHTER_STRELL2, MAINBOARD_GALLOWYN, 57, "GSENSOR_SCL_SCLK", IN, k2V5},
    // Wendle and Wendle2
    {DAUGHTER_WENDLE, MAINBOARD_GALLOWYN, 41, "CAMERA_SCLK", IN, k2V5},
    {DAUGHTER_WENDLE, MAINBOARD_GALLOWYN, 59, "CAMERA_RESET_n", OUT, k2V5},
    {DAUGHTER_WENDLE, MAINBOARD_GALLOWYN, 77, "GSENSOR_SCL_SCLK", OUT, k2V5},
    {DAUGHTER_WENDLE, MAINBOARD_GALLOWYN, 90, "LCD_POWER_CTL", OUT, k2V5},
    {DAUGHTER_WENDLE, MAINBOARD_GALLOWYN, 115, "LSENSOR_SCL", OUT, k2V5},
    {DAUGHTER_WENDLE, MAINBOARD_GALLOWYN, 152, "TOUCH_I2C_SCL", OUT, k2V5},
    {DAUGHTER_WENDLE2, MAINBOARD_GALLOWYN, 41, "MIPI_I2C_SCL", IO, k2V5},
    {DAUGHTER_WENDLE2, MAINBOARD_GALLOWYN, 79, "LCD_POWER_CTL", OUT, k2V5},
    {DAUGHTER_WENDLE2, MAINBOARD_GALLOWYN, 115, "LSENSOR_SCL", IO, k2V5},
    {DAUGHTER_WENDLE2, MAINBOARD_GALLOWYN, 144, "CAMERA_PWDN_n", OUT, k2V5},
    {DAUGHTER_WENDLE2, MAINBOARD_GALLOWYN, 152, "TOUCH_I2C_SCL", IO, k2V5},
    {DAUGHTER_WENDLE2, MAINBOARD_GALLOWYN, 157, "LCD_DCLK", OUT, k2V5},
    // HDMI TX and RX: only the I2C pair follows the board
    {DAUGHTER_HDMI_TX, MAINBOARD_MORVAST, 33, "HDMI_TX_SDA", IO, k1V8},
    {DAUGHTER_HDMI_TX, MAINBOARD_MORVAST, 34, "HDMI_TX_SCL", OUT, k1V8},
    {DAUGHTER_HDMI_TX, MAINBOARD_GALLOWYN, 33, "HDMI_TX_SDA", IO, k2V5},
    {DAUGHTER_HDMI_TX, MAINBOARD_MORVAST, 54, "TX_INT_N", IN, k2V5},
    {DAUGHTER_HDMI_TX, MAINBOARD_MORVAST, 152, "TX_DSR0R", OUT, k2V5},
    {DAUGHTER_HDMI_TX, MAINBOARD_MORVAST, 157, "TX_DCLK", OUT, k2V5},
    {DAUGHTER_HDMI_RX, MAINBOARD_MORVAST, 33, "HDMI_RX_SDA", IO, k1V8},
    {DAUGHTER_HDMI_RX, MAINBOARD_MORVAST, 34, "HDMI_RX_SCL", OUT, k1V8},
    {DAUGHTER_HDMI_RX, MAINBOARD_GALLOWYN, 34, "HDMI_RX_SCL", OUT, k2V5},
    {DAUGHTER_HDMI_RX, MAINBOARD_MORVAST, 62, "RX1_HPD_N", OUT, k2V5},
    {DAUGHTER_HDMI_RX, MAINBOARD_MORVAST, 143, "RX0_DDC_SCL", IO, k2V5},
    {DAUGHTER_HDMI_RX, MAINBOARD_MORVAST, 151, "RX1_DDC_SDA", IO, k2V5},
    {DAUGHTER_HDMI_RX, MAINBOARD_MORVAST, 156, "RX_PCLK", IN, k2V5},
    // Camera Link
    {DAUGHTER_CAMERA_LINK, MAINBOARD_GALLOWYN, 39, "RX_BASE[0]", IN, k2V5},
    {DAUGHTER_CAMERA_LINK, MAINBOARD_GALLOWYN, 68, "RXCC[4]", OUT, k2V5},
    {DAUGHTER_CAMERA_LINK, MAINBOARD_GALLOWYN, 86, "RXSERTFG", IN, k2V5},
    {DAUGHTER_CAMERA_LINK, MAINBOARD_GALLOWYN, 89, "RX_FULL14_HSMC", IN, k2V5},
    {DAUGHTER_CAMERA_LINK, MAINBOARD_GALLOWYN, 104, "RX2SERTFG", IN, k2V5},
    {DAUGHTER_CAMERA_LINK, MAINBOARD_GALLOWYN, 138, "RX2SERTC", OUT, k2V5},
    {DAUGHTER_CAMERA_LINK, MAINBOARD_GALLOWYN, 158, "RX_FULL27_HSMC", IN, k2V5},
};

// Positions where two maps differ in presence, name, direction or standard.
std::set<int> Differences(const TConnector& a, const TConnector& b) {
    // Other attributes of a pin, such as its card index, play no part in the comparison, so an
    // empty result means equal in these four respects only.
    std::set<int> out;
    for (int p = 1; p <= 160; ++p) {
        const TPin *x = PinAt(a, p), *y = PinAt(b, p);
        // Two empty slots count as equal. This must come before the next test, which takes any
        // missing pin for a difference.
        if (!x && !y) continue;
        // The null checks stand first because || stops at the first true operand: the getters are
        // reached only when both pins exist.
        if (!x || !y || x->GetName() != y->GetName() || x->GetDirection() != y->GetDirection() ||
            x->GetIOStandard() != y->GetIOStandard())
            out.insert(p);
    }
    return out;
}

// Expands runs of positions into a set, with both ends of a run included: {{1, 38}, {97, 98}}
// gives 40 positions, and {155, 155} gives just one. The step starts afresh at the first number of
// each run, so {1, 7} with step 3 would give 1, 4 and 7.
std::set<int> Positions(std::initializer_list<std::pair<int, int>> runs, int step = 1) {
    std::set<int> out;
    // Runs may come in any order and may overlap, since the set sorts them and drops repeats. A
    // run whose end lies before its start adds nothing.
    for (auto [a, b] : runs)
        for (int p = a; p <= b; p += step) out.insert(p);
    return out;
}

// Collects the positions without a pin. A switched-off pin is still a pin, so its position is not
// among them.
std::set<int> EmptyPositions(const TConnector& c) {
    std::set<int> out;
    // The upper bound is the connector's own pin count, where the other loops here use a fixed
    // 160. Positions start at 1, so the last one equals PinCount() and the comparison has to be
    // <=.
    for (int p = 1; p <= c.PinCount(); ++p)
        if (!PinAt(c, p)) out.insert(p);
    return out;
}

}  // namespace

// Checks the rows of kSpots one at a time, each on a map of its own, so no row depends on the
// order of the table.
TEST(HsmcTestAdaptorCardMaps, RowsAsTheTablesGiveThem) {
    for (const Spot& s : kSpots) {
        // The casts to int matter: card and board are uint8_t, which a stream would print as
        // characters and not as numbers.
        SCOPED_TRACE(testing::Message() << "card " << int(s.card) << ", board " << int(s.board) << ", position "
                                        << s.position);
        auto d = Build(s.card, s.board);
        const TPin* p = PinAt(*d, s.position);
        // Looks at the first character of the name, which is the terminator in the rows of empty
        // slots. Such a row demands a null pin, so a switched-off pin at that position would fail.
        if (!*s.name) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        // The lines below dereference p, so a missing pin has to stop here. It ends the whole
        // test, and later rows stay unchecked until this one passes.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetName(), s.name);
        // A switched-off pin passes through here like the others: its row expects DIRECTION_NONE
        // together with the name and standard it has kept.
        EXPECT_EQ(p->GetDirection(), s.dir);
        EXPECT_EQ(p->GetIOStandard(), s.iostd);
    }
}

// Builds two maps for each case and demands the exact set of positions where they differ. A change
// that spreads to one more pin fails just as a change that is lost does.
TEST(HsmcTestAdaptorCardMaps, WhatDiffersBetweenBoardsAndRelatedCards) {
    struct Case {
        const char* label;
        uint8_t cardA, boardA, cardB, boardB;
        // An empty set states that the two maps agree at every position, as for Plenn on the
        // Morvast and on the Gallowyn.
        std::set<int> differ;
    };
    // The sets fit the pin totals where one card adds pins to another. The loopback with lanes has
    // 99 pins against 83, which are the 16 positions listed, and Strell2 has 54 against 48, which
    // are its six. Where the set is {33, 34}, the pins are the same and only the standard of the
    // I2C pair changes.
    const Case cases[] = {
        {"Debug Gallowyn/Calvenna",
         DAUGHTER_HSMC_DEBUG,
         MAINBOARD_GALLOWYN,
         DAUGHTER_HSMC_DEBUG,
         MAINBOARD_CALVENNA,
         {96}},
        {"Loopback without/with lanes", DAUGHTER_HSMC_LOOPBACK, MAINBOARD_GALLOWYN, DAUGHTER_HSMC_LOOPBACK_XCVR,
         MAINBOARD_GALLOWYN, Positions({{1, 2}, {5, 6}, {9, 10}, {13, 14}, {17, 18}, {21, 22}, {25, 26}, {29, 30}})},
        {"Plenn Morvast/Gallowyn", DAUGHTER_PLENN, MAINBOARD_MORVAST, DAUGHTER_PLENN, MAINBOARD_GALLOWYN, {}},
        {"Lurrow Morvast/Gallowyn", DAUGHTER_LURROW, MAINBOARD_MORVAST, DAUGHTER_LURROW, MAINBOARD_GALLOWYN, {33, 34}},
        // Both boards keep the caller's standard, so only the Skellan's inputs differ.
        {"Sevrin Vornel/Skellan",
         DAUGHTER_SEVRIN_HSMC,
         MAINBOARD_VORNEL,
         DAUGHTER_SEVRIN_HSMC,
         MAINBOARD_SKELLAN,
         {96, 98, 156, 158}},
        {"Crossover Morvast/Gallowyn",
         DAUGHTER_HSMC_LVDS_CROSSOVER,
         MAINBOARD_MORVAST,
         DAUGHTER_HSMC_LVDS_CROSSOVER,
         MAINBOARD_GALLOWYN,
         {33, 34}},
        {"Strell/Strell2",
         DAUGHTER_STRELL,
         MAINBOARD_GALLOWYN,
         DAUGHTER_STRELL2,
         MAINBOARD_GALLOWYN,
         {41, 43, 49, 53, 55, 57}},
        {"HDMI TX Morvast/Gallowyn",
         DAUGHTER_HDMI_TX,
         MAINBOARD_MORVAST,
         DAUGHTER_HDMI_TX,
         MAINBOARD_GALLOWYN,
         {33, 34}},
        {"HDMI RX Morvast/Gallowyn",
         DAUGHTER_HDMI_RX,
         MAINBOARD_MORVAST,
         DAUGHTER_HDMI_RX,
         MAINBOARD_GALLOWYN,
         {33, 34}},
        {"Camera Link Morvast/Gallowyn",
         DAUGHTER_CAMERA_LINK,
         MAINBOARD_MORVAST,
         DAUGHTER_CAMERA_LINK,
         MAINBOARD_GALLOWYN,
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // Both maps are temporaries that last until the comparison is done. Differences returns
        // plain positions, so nothing refers to the maps afterwards.
        EXPECT_EQ(Differences(*Build(k.cardA, k.boardA), *Build(k.cardB, k.boardB)), k.differ);
    }
}

// Splits the positions that either card uses into those expected to be identical and the rest,
// then checks both halves with a single comparison. An expected match that differs fails, and so
// does an expected difference that has become identical.
TEST(HsmcTestAdaptorCardMaps, WendleAndWendle2ShareExactlyThirtyNinePins) {
    auto w = Build(DAUGHTER_WENDLE, MAINBOARD_GALLOWYN);
    auto w2 = Build(DAUGHTER_WENDLE2, MAINBOARD_GALLOWYN);
    std::set<int> same;
    // Positions where at least one of the two cards has a pin. Those empty on both cards stay out,
    // as they do in Differences.
    std::set<int> named;
    for (int p = 1; p <= 160; ++p) {
        if (PinAt(*w, p) || PinAt(*w2, p)) named.insert(p);
        // The shared pins are taken from the first card by rule: its pins from position 83 up,
        // less five exceptions. At 115, for example, both cards have LSENSOR_SCL, but it is an
        // output on one and two-way on the other. The second card is not consulted here; the
        // comparison at the end shows whether it agrees.
        if (PinAt(*w, p) && p >= 83 && p != 90 && p != 95 && p != 96 && p != 115 && p != 152) same.insert(p);
    }
    // Checks the rule above before it is used. Without this count, pins that vanished from both
    // cards would drop out of both sets and go unnoticed.
    ASSERT_EQ(same.size(), 39u);
    std::set<int> differ = named;
    // What is left must differ in full, including positions below 83 where both cards have a pin.
    for (int p : same) differ.erase(p);
    EXPECT_EQ(Differences(*w, *w2), differ);
}

TEST(HsmcTestAdaptorCardMaps, EmptySlots) {
    // Sevrin: exactly 1-46, 99-106, 159, 160 and the two positions after each group of four.
    std::set<int> sevrin = Positions({{1, 46}, {99, 106}, {159, 160}});
    // The pairs start at 51, 57 and so on up to 93, which makes 8 pairs or 16 positions. The pins
    // between them stand in fours: 47 to 50, 53 to 56, up to 95 to 98.
    for (int p = 51; p <= 93; p += 6) sevrin.insert({p, p + 1});
    // The same pattern 60 positions higher, for the second header: 8 more pairs, from 111 and 112
    // to 153 and 154.
    for (int p = 111; p <= 153; p += 6) sevrin.insert({p, p + 1});
    // Guards the expected set itself against a slip in the runs: 46 + 8 + 2 positions from the
    // runs and 32 from the pairs make 88, which is 160 less the card's 72 pins.
    EXPECT_EQ(sevrin.size(), 88u);
    EXPECT_EQ(EmptyPositions(*Build(DAUGHTER_SEVRIN_HSMC, MAINBOARD_GALLOWYN)), sevrin);

    // These cards are checked more loosely than the Sevrin. The listed positions must be empty,
    // but others may be empty too.
    struct Case {
        uint8_t card;
        std::set<int> empty;  // a subset of the map's empty slots
    };
    // The Debug row, for instance, lists 40 positions, while the map has 160 - 81 = 79 empty
    // slots.
    const Case cases[] = {
        {DAUGHTER_HSMC_DEBUG, Positions({{1, 38}, {97, 98}})},
        {DAUGHTER_HSMC_LOOPBACK, Positions({{1, 38}})},
        {DAUGHTER_PLENN, Positions({{1, 32}, {35, 38}, {158, 160}})},
        {DAUGHTER_LURROW, Positions({{1, 32}, {39, 40}, {155, 155}, {157, 160}})},
        {DAUGHTER_TAMSEL, {133, 139, 145, 151, 157}},
        {DAUGHTER_CAMERA_LINK, {159, 160}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "card " << int(k.card));
        // Every card is built on the Gallowyn here, including those whose other checks mostly use
        // the Morvast.
        auto empty = EmptyPositions(*Build(k.card, MAINBOARD_GALLOWYN));
        for (int p : k.empty) EXPECT_TRUE(empty.count(p)) << "position " << p;
    }
}

// Gathers the pins that are present but inactive and compares their positions with the expected
// set, so a header pin left on fails as surely as a camera pin switched off.
TEST(HsmcTestAdaptorCardMaps, OvrekCamerasSwitchOffTheHeaderPinsTheyDoNotUse) {
    // Fifteen positions, all on the second header. They leave 72 - 15 = 57 active pins.
    const std::set<int> offJ2 = {107, 108, 109, 110, 113, 114, 115, 116, 119, 121, 125, 132, 137, 155, 156};
    // The same fifteen places on the other header, each 60 lower: 107 becomes 47 and 156 becomes
    // 96.
    const std::set<int> offJ3 = {47, 48, 49, 50, 53, 54, 55, 56, 59, 61, 65, 72, 77, 95, 96};
    std::set<int> offBoth = offJ2;
    // The two sets share no position, so with both cameras 30 pins are off and 42 stay active.
    offBoth.insert(offJ3.begin(), offJ3.end());
    struct Case {
        uint8_t card;
        // A reference, so the set must outlive the case. The three sets are locals declared before
        // the loop and last until the test ends.
        const std::set<int>& off;
    };
    for (const Case& k : {Case{DAUGHTER_SEVRIN_OVREK_J2, offJ2}, Case{DAUGHTER_SEVRIN_OVREK_J3, offJ3},
                          Case{DAUGHTER_SEVRIN_OVREK_BOTH, offBoth}}) {
        SCOPED_TRACE(testing::Message() << "card " << int(k.card));
        auto d = Build(k.card, MAINBOARD_GALLOWYN);
        std::set<int> off;
        for (int p = 1; p <= 160; ++p) {
            const TPin* pin = PinAt(*d, p);
            // An empty slot is not a switched-off pin. The null check also has to come first,
            // because IsActive needs a pin.
            if (!pin || pin->IsActive()) continue;
            off.insert(p);
            // A switched-off pin keeps its header name, standard and card index.
            EXPECT_EQ(pin->GetName().rfind("GPIO", 0), 0u) << pin->GetName();
            // This is the standard the header pins have on the Gallowyn, the only board used in
            // this test. On the Skellan it would be kHost.
            EXPECT_EQ(pin->GetIOStandard(), k3V0PciX);
            // The card index counts from 1 like the position, so the two are equal without an
            // offset.
            EXPECT_EQ(pin->GetDaughterPinIndex(), p);
        }
        EXPECT_EQ(off, k.off);
    }
}

TEST(HsmcTestAdaptorCardMaps, OvrekNeedsACamera) {
    // Makes a failed assertion throw platform::AssertionFailure, which the check below can catch.
    // It has to be set before the call that is meant to fail.
    platform::ThrowOnAssert();
    TConnector c("", "", CONNECTOR_HSMC, -1);
    EXPECT_THROW(LoadHsmcSevrinOvrekPins(c, 0, 0, 8, MAINBOARD_GALLOWYN), platform::AssertionFailure);
    // EXPECT_THROW does not leave the test when it fails, so this line is reached then too, and
    // the throwing handler is not left in place for later tests in the same process.
    platform::SetAssertHandler(nullptr);
}

// Checks the routes from two sides: each listed card has exactly one entry in the full table, and
// the second table holds these cards and no others.
TEST(HsmcTestAdaptorCardMaps, EveryCardHasOneRoute) {
    // The card numbers are written out rather than taken from a route table, so a route that
    // disappears cannot shorten the list it is checked against.
    const uint8_t ids[] = {17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 37, 55, 56, 57, 58, 59, 60};
    // A multiset keeps repeats, so a card routed twice counts 2. A plain set would show it as 1
    // and hide the second route.
    std::multiset<int> routed;
    for (const CardRoute& r : HsmcCardRoutes()) routed.insert(r.id);
    // A count of 0 means the card has no route. Cards outside the list may also be in the full
    // table and are not judged.
    for (uint8_t id : ids) EXPECT_EQ(routed.count(id), 1u) << "card " << int(id);
    std::set<int> mine;
    for (const CardRoute& r : HsmcCardRoutes2()) mine.insert(r.id);
    // Set equality works both ways: a listed card missing from the second table fails, and so does
    // a card there that is not listed.
    EXPECT_EQ(mine, std::set<int>(std::begin(ids), std::end(ids)));
}
