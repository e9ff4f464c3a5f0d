// HSMC Loopback card, with and without the transceiver lanes: every signal
// is a left/right pair, L_ at the odd and R_ at the next even position.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

const pinmap::Row kLoopback[] = {
    {"39-40", "L_CLK0,R_CLK0", "inout", "2.5 V", ""},
    {"41-44", "L_D[0],R_D[0],L_D[1],R_D[1]", "inout", "2.5 V", ""},
    {"47-89/6", "L_D_P[0..7]", "inout", "2.5 V", ""},
    {"48-90/6", "R_D_P[0..7]", "inout", "2.5 V", ""},
    {"49-91/6", "L_D_N[0..7]", "inout", "2.5 V", ""},
    {"50-92/6", "R_D_N[0..7]", "inout", "2.5 V", ""},
    {"95-98", "L_CLK_P1,R_CLK_P1,L_CLK_N1,R_CLK_N1", "inout", "2.5 V", ""},
    {"101-149/6", "L_D_P[8..16]", "inout", "2.5 V", ""},
    {"102-150/6", "R_D_P[8..16]", "inout", "2.5 V", ""},
    {"103-151/6", "L_D_N[8..16]", "inout", "2.5 V", ""},
    {"104-152/6", "R_D_N[8..16]", "inout", "2.5 V", ""},
    {"155-158", "L_CLK_P2,R_CLK_P2,L_CLK_N2,R_CLK_N2", "inout", "2.5 V", ""},
    {"160", "PSNTn", "in", "2.5 V", ""},
};

// Only the positive half of each lane is named.
const pinmap::Row kTransceiverLanes[] = {
    {"1-29/4", "L_P[7..0]", "out", "arg", ""},
    {"2-30/4", "R_P[7..0]", "in", "arg", ""},
};

}  // namespace

void LoadHsmcLoopbackPins(TConnector& c, uint8_t withTransceivers, uint8_t ioStd) {
    if (withTransceivers)
        pinmap::Walk(c, 160, {kLoopback, kTransceiverLanes}, {{ioStd}, ""});
    else
        pinmap::Walk(c, 160, {kLoopback});
}
