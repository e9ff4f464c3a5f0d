/*
 * Checks the default HSMC pin maps, whose names and pin counts depend on the main board, the port,
 * a letter-case flag, a transceiver flag and the choice between the general and the LVDS loader. A
 * table of thirteen layouts binds those arguments to a title and a pin total. The tests load each
 * layout into a new connector, then compare totals, sampled rows and complete dumps. One more test
 * calls the general loader directly to show on which boards the transceiver flag has no effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MapDump.h"
#include "cards/D_HSMC_DEFAULT.h"
#include "model/MainBoard.h"
#include "support/MapChecks.h"
#include "support/TestSupport.h"

using testing_support::PinAt;
using testing_support::Summarize;

namespace {

// IO standard 6 ("2.5 V"), transceivers 35 ("1.4-V PCML"), LVDS 21.
struct Layout {
    const char* title;
    std::function<void(TConnector&)> load;
    // Filled positions out of 160; the rest are empty slots.
    int pins;
};

// Fixes the two IO standards, so that the table entries show only what varies between them: board,
// port, letter case and the transceiver flag.
void Default(TConnector& c, uint8_t board, int port, uint8_t upper, uint8_t xcvr) {
    LoadHsmcDefaultPins(c, board, port, upper, xcvr, 6, 35);
}

// The totals build on each other. Board 8 without transceivers has 84 pins; 8 transmit and 8
// receive lanes make 100; PRSNT_n at position 160 makes the 101 of the base map; the 16 negative
// transceiver halves make 117. The LVDS layout drops the negative halves of 17 transmit lanes, 17
// receive lanes and 4 clocks, so 100 - 38 = 62. SpotRows refers to the entries by index, and the
// golden text follows their order.
const Layout kLayouts[] = {
    {"base (board 12)", [](TConnector& c) { Default(c, 12, 0, 0, 0); }, 101},
    {"base (board 18)", [](TConnector& c) { Default(c, 18, 0, 0, 1); }, 101},
    {"board 8, transceivers", [](TConnector& c) { Default(c, 8, 0, 0, 1); }, 100},
    {"board 8, no transceivers", [](TConnector& c) { Default(c, 8, 0, 0, 0); }, 84},
    {"board 19", [](TConnector& c) { Default(c, 19, 0, 0, 0); }, 101},
    {"board 20", [](TConnector& c) { Default(c, 20, 0, 0, 0); }, 101},
    {"single-ended (board 2)", [](TConnector& c) { Default(c, 2, 0, 0, 0); }, 117},
    {"single-ended upper case (board 5)", [](TConnector& c) { Default(c, 5, 0, 1, 0); }, 117},
    {"board 14 upper case", [](TConnector& c) { Default(c, 14, 0, 1, 0); }, 117},
    {"board 9 port 0", [](TConnector& c) { Default(c, 9, 0, 0, 0); }, 117},
    {"board 9 port 1", [](TConnector& c) { Default(c, 9, 1, 0, 1); }, 117},
    {"LVDS layout", [](TConnector& c) { LoadHsmcLvdsDefaultPins(c, 0, 35, 6, 21); }, 62},
    {"LVDS with lane naming", [](TConnector& c) { LoadHsmcLvdsDefaultPins(c, 1, 35, 6, 21); }, 100},
};

}  // namespace

TEST(HsmcDefaultMaps, CountsAndInvariants) {
    for (const Layout& l : kLayouts) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        l.load(c);
        // The data groups name both halves as inout pins; only the LVDS
        // layout leaves out the negative halves, so pairs are checked elsewhere.
        testing_support::ExpectMapInvariants(c, 160, l.title, /*checkPairs=*/false);
        auto s = Summarize(c);
        EXPECT_EQ(s.pins, l.pins) << l.title;
        EXPECT_EQ(s.i2c, 0) << l.title;
        // These positions are empty in all the layouts. Data lanes advance by six positions and
        // fill four: lane 0 takes 47 to 50, 51 and 52 stay free, and RX_n[7] lands on 50 + 7 * 6 =
        // 92.
        for (int k : {35, 36, 37, 38, 45, 46, 51, 52, 99, 100, 153, 154, 159})
            EXPECT_EQ(PinAt(c, k), nullptr) << l.title << " " << k;
    }
}

TEST(HsmcDefaultMaps, SpotRows) {
    struct Spot {
        int layout, position;
        const char* name;  // null: empty slot
        // Not compared for an empty slot, so such rows just carry zeros here.
        uint8_t dir, iostd;
    };
    const uint8_t in = DIRECTION_INPUT, out = DIRECTION_OUTPUT, io = DIRECTION_INOUT;
    const Spot spots[] = {
        // base
        {0, 1, "GXB_TX_p[7]", out, 35},
        {0, 2, "GXB_RX_p[7]", in, 35},
        {0, 3, nullptr, 0, 0},
        {0, 29, "GXB_TX_p[0]", out, 35},
        {0, 30, "GXB_RX_p[0]", in, 35},
        {0, 32, nullptr, 0, 0},
        {0, 33, "SDA", io, 6},
        {0, 34, "SCL", out, 6},
        {0, 39, "CLKOUT0", out, 6},
        {0, 40, "CLKIN0", in, 6},
        {0, 44, "D[3]", io, 6},
        {0, 47, "TX_p[0]", io, 6},
        {0, 50, "RX_n[0]", io, 6},
        {0, 92, "RX_n[7]", io, 6},
        {0, 95, "CLKOUT_p1", out, 6},
        {0, 98, "CLKIN_n1", in, 6},
        {0, 101, "TX_p[8]", io, 6},
        {0, 152, "RX_n[16]", io, 6},
        {0, 155, "CLKOUT_p2", out, 6},
        {0, 158, "CLKIN_n2", in, 6},
        {0, 160, "PRSNT_n", in, 6},
        // board 8
        {2, 1, "GXB_TX_p[7]", out, 35},
        {2, 39, "OUT0", out, 6},
        {2, 40, "CLKIN0", in, 6},
        {2, 95, "OUT_p1", out, 6},
        {2, 96, "CLKIN_p1", in, 6},
        {2, 97, "OUT_n1", out, 6},
        {2, 155, "CLKOUT_p2", out, 6},
        {2, 160, nullptr, 0, 0},
        {3, 1, nullptr, 0, 0},
        {3, 30, nullptr, 0, 0},
        {3, 33, "SDA", io, 6},
        // boards 19 and 20
        {4, 39, "CLK_OUT0", out, 6},
        {4, 40, "CLK_IN0", in, 6},
        {4, 95, "CLKOUT_p[1]", out, 6},
        {4, 158, "CLKIN_n[2]", in, 6},
        {5, 39, "CLKOUT0", out, 6},
        {5, 96, "CLKIN_p[1]", in, 6},
        {5, 155, "CLKOUT_p[2]", out, 6},
        // single-ended
        {6, 1, "TX_p[7]", out, 35},
        {6, 3, "TX_n[7]", out, 35},
        {6, 4, "RX_n[7]", in, 35},
        {6, 32, "RX_n[0]", in, 35},
        {6, 47, "TX_D_p[0]", io, 6},
        {6, 152, "RX_D_n[16]", io, 6},
        {6, 160, "PRSNT_n", in, 6},
        {7, 1, "TX_P[7]", out, 35},
        {7, 152, "RX_D_N[16]", io, 6},
        {7, 160, "PRSNT_N", in, 6},
        {7, 95, "CLKOUT_P1", out, 6},
        {7, 44, "D[3]", io, 6},
        {8, 33, "I2C_SDAT", io, 6},
        {8, 34, "I2C_SCLK", out, 6},
        {8, 1, "TX_P[7]", out, 35},
        {9, 39, "OUT0", out, 6},
        {9, 95, "OUT_p1", out, 6},
        {9, 97, "OUT_n1", out, 6},
        {9, 155, "CLKOUT_p2", out, 6},
        {9, 157, "CLKOUT_n2", out, 6},
        {10, 39, "OUT0", out, 6},
        {10, 155, "OUT_p2", out, 6},
        {10, 157, "OUT_n2", out, 6},
        {10, 156, "CLKIN_p2", in, 6},
        // LVDS
        {11, 1, "TX_p[7]", out, 35},
        {11, 3, nullptr, 0, 0},
        {11, 33, "SDA", io, 6},
        {11, 47, "TX_D_p[0]", out, 21},
        {11, 48, "RX_D_p[0]", in, 21},
        {11, 49, nullptr, 0, 0},
        {11, 95, "CLKOUT_p1", out, 21},
        {11, 97, nullptr, 0, 0},
        {11, 150, "RX_D_p[16]", in, 21},
        {11, 156, "CLKIN_p2", in, 21},
        {11, 160, nullptr, 0, 0},
        {12, 1, "GXB_TX_p[7]", out, 35},
        {12, 39, "OUT0", out, 6},
        {12, 97, "OUT_n1", out, 6},
        {12, 157, "CLKOUT_n2", out, 6},
        {12, 49, "TX_n[0]", io, 6},
        {12, 160, nullptr, 0, 0},
    };
    for (const Spot& s : spots) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        kLayouts[s.layout].load(c);
        const TPin* p = PinAt(c, s.position);
        // Names such as SDA occur in several layouts, so a failure has to be reported by layout
        // and position.
        const std::string where = std::string(kLayouts[s.layout].title) + " @" + std::to_string(s.position);
        if (!s.name) {
            EXPECT_EQ(p, nullptr) << where;
            continue;
        }
        ASSERT_NE(p, nullptr) << where;
        EXPECT_EQ(p->GetName(), s.name) << where;
        EXPECT_EQ(p->GetDirection(), s.dir) << where;
        EXPECT_EQ(p->GetIOStandard(), s.iostd) << where;
    }
}

TEST(HsmcDefaultMaps, TransceiverFlagMattersOnBoardEightOnly) {
    // Board 8 is left out because there the flag does matter: the layout table expects 100 pins
    // with it and 84 without.
    for (uint8_t board : {2, 12, 19}) {
        TConnector with("", "", CONNECTOR_NONE, -1), without("", "", CONNECTOR_NONE, -1);
        Default(with, board, 0, 0, 1);
        Default(without, board, 0, 0, 0);
        // Both dumps get the same title, so a difference can only come from the maps. The board is
        // cast to int because a uint8_t would be printed as a character.
        EXPECT_EQ(cards_generic::Dump("", with), cards_generic::Dump("", without)) << int(board);
    }
}

TEST(HsmcDefaultMaps, WholeMaps) {
    // All the layouts share one golden file, so a change to any of the maps, or to the order of
    // the table, shows up as a difference in this one text.
    std::string all;
    for (const Layout& l : kLayouts) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        l.load(c);
        all += cards_generic::Dump(l.title, c);
    }
    testing_support::ExpectGolden(all, "cards_generic/hsmc_default.txt");
}
