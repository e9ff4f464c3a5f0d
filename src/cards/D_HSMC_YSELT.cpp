// Yselt card: four transceiver lanes and the clock pairs brought out to SMA
// connectors; only the positive half of each pair is named.
#include "cards/HsmcMediaCardMaps.h"

namespace {

const pinmap::Row kRows[] = {
    {"17-29/4", "TX_P[3..0]", "out", "arg", ""}, {"18-30/4", "RX_P[3..0]", "in", "arg", ""},
    {"39", "CLKOUT0", "out", "2.5 V", ""},       {"40", "CLKIN0", "in", "2.5 V", ""},
    {"95", "CLKOUT_P[1]", "out", "LVDS", ""},    {"96", "CLKIN_P[1]", "in", "LVDS", ""},
    {"155", "CLKOUT_P[2]", "out", "LVDS", ""},   {"156", "CLKIN_P[2]", "in", "LVDS", ""},
    {"160", "SFP_PSNTn", "in", "2.5 V", ""},
};

}  // namespace

void LoadHsmcYseltPins(TConnector& c, uint8_t laneIOStd) { pinmap::Walk(c, 160, {kRows}, {{laneIOStd}, {}}); }
