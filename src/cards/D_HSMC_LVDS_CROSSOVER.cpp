// LVDS crossover card: both halves of every pair are named, each half a pin
// of its own.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// Receive and transmit are swapped against the generic map: 47 is an LVDS_RX_p input here but a
// TX_D_p lane there, and 39 is CLKIN0 instead of CLKOUT0. Lane numbers are in braces, not in the
// brackets used for buses such as DATA_RX[0].
const pinmap::Row kLvdsCrossover[] = {
    {"33-34", "SDA,SCL", "inout", "arg", ""},
    {"39", "CLKIN0", "in", "2.5 V", ""},
    {"40", "CLKOUT0", "out", "2.5 V", ""},
    {"41", "DATA_RX[0]", "in", "2.5 V", ""},
    {"42", "DATA_TX[0]", "out", "2.5 V", ""},
    {"43", "DATA_RX[1]", "in", "2.5 V", ""},
    {"44", "DATA_TX[1]", "out", "2.5 V", ""},
    {"47-89/6", "LVDS_RX_p{0..7}", "in", "LVDS", ""},
    {"48-90/6", "LVDS_TX_p{0..7}", "out", "LVDS", ""},
    {"49-91/6", "LVDS_RX_n{0..7}", "in", "LVDS", ""},
    {"50-92/6", "LVDS_TX_n{0..7}", "out", "LVDS", ""},
    {"95", "CLK_IN_p1", "in", "LVDS", ""},
    {"96", "CLK_OUT_p1", "out", "LVDS", ""},
    {"97", "CLK_IN_n1", "in", "LVDS", ""},
    {"98", "CLK_OUT_n1", "out", "LVDS", ""},
    {"101-149/6", "LVDS_RX_p{8..16}", "in", "LVDS", ""},
    {"102-150/6", "LVDS_TX_p{8..16}", "out", "LVDS", ""},
    {"103-151/6", "LVDS_RX_n{8..16}", "in", "LVDS", ""},
    {"104-152/6", "LVDS_TX_n{8..16}", "out", "LVDS", ""},
    {"155", "CLK_IN_p2", "in", "LVDS", ""},
    {"156", "CLK_OUT_p2", "out", "LVDS", ""},
    {"157", "CLK_IN_n2", "in", "LVDS", ""},
    {"158", "CLK_OUT_n2", "out", "LVDS", ""},
};

}  // namespace

// ioStd fills the SDA and SCL row only; the lanes and their clocks say "LVDS" outright.
void LoadHsmcLvdsCrossoverPins(TConnector& c, uint8_t ioStd) { pinmap::Walk(c, 160, {kLvdsCrossover}, {{ioStd}, ""}); }
