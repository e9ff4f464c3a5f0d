// HDMI receiver card.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// Red and green fall along the odd positions: RX_RD goes from 11 at 65 to 0 at 103, and RX_GD from
// 11 at 107 to 0 at 139. Blue sits on the even positions and changes direction: RX_BD rises from 0
// at 120 to 7 at 140, then falls from 11 at 144 to 8 at 152. The even positions beside red and
// green also carry audio, sync and control lines, so most ranges alternate between two groups of
// signals.
const pinmap::Row kHdmiRx[] = {
    {"33", "HDMI_RX_SDA", "inout", "arg", ""},
    {"34", "HDMI_RX_SCL", "out", "arg", ""},
    {"55-56", "RX_RST_N,EDID_WP_N", "out", "2.5 V", ""},
    {"59", "RX_SCDT", "in", "2.5 V", ""},
    {"60", "RX1_CEC", "inout", "2.5 V", ""},
    {"61", "RX_INT_N", "in", "2.5 V", ""},
    {"62", "RX1_HPD_N", "out", "2.5 V", ""},
    {"65-68", "RX_RD[11],RX_MUTE,RX_RD[10],RX_DSD", "in", "2.5 V", ""},
    {"71-74", "RX_RD[9],RX_SPDIF,RX_RD[8],RX_I2S[0]", "in", "2.5 V", ""},
    {"77-80", "RX_RD[7],RX_WS,RX_RD[6],RX_I2S[3]", "in", "2.5 V", ""},
    {"83-86", "RX_RD[5],RX_I2S[2],RX_RD[4],RX_I2S[1]", "in", "2.5 V", ""},
    {"89", "RX_RD[3]", "in", "2.5 V", ""},
    {"90", "RX0_HPD_N", "out", "2.5 V", ""},
    {"91", "RX_RD[2]", "in", "2.5 V", ""},
    {"92", "RX0_CEC", "inout", "2.5 V", ""},
    {"96", "RX_MCLK", "in", "2.5 V", ""},
    {"98", "RX_SCK", "in", "2.5 V", ""},
    {"101", "RX_RD[1]", "in", "2.5 V", ""},
    {"102", "RX_PCSCL", "out", "2.5 V", ""},
    {"103", "RX_RD[0]", "in", "2.5 V", ""},
    {"104", "RX_PCSDA", "inout", "2.5 V", ""},
    {"107-110", "RX_GD[11],RX_EVENODD,RX_GD[10],RX_VS", "in", "2.5 V", ""},
    {"113-116", "RX_GD[9],RX_HS,RX_GD[8],RX_DE", "in", "2.5 V", ""},
    {"119-122", "RX_GD[7],RX_BD[0],RX_GD[6],RX_BD[1]", "in", "2.5 V", ""},
    {"125-128", "RX_GD[5],RX_BD[2],RX_GD[4],RX_BD[3]", "in", "2.5 V", ""},
    {"131-134", "RX_GD[3],RX_BD[4],RX_GD[2],RX_BD[5]", "in", "2.5 V", ""},
    {"137-140", "RX_GD[1],RX_BD[6],RX_GD[0],RX_BD[7]", "in", "2.5 V", ""},
    {"143", "RX0_DDC_SCL", "inout", "2.5 V", ""},
    {"144", "RX_BD[11]", "in", "2.5 V", ""},
    {"145", "RX0_DDC_SDA", "inout", "2.5 V", ""},
    {"146", "RX_BD[10]", "in", "2.5 V", ""},
    {"149", "RX1_DDC_SCL", "inout", "2.5 V", ""},
    {"150", "RX_BD[9]", "in", "2.5 V", ""},
    {"151", "RX1_DDC_SDA", "inout", "2.5 V", ""},
    {"152", "RX_BD[8]", "in", "2.5 V", ""},
    {"156", "RX_PCLK", "in", "2.5 V", ""},
};

}  // namespace

// ioStd reaches only the I2C pair at 33 and 34, the two rows marked "arg"; the others are fixed at
// 2.5 V.
void LoadHsmcHdmiRxPins(TConnector& c, uint8_t ioStd) { pinmap::Walk(c, 160, {kHdmiRx}, {{ioStd}, ""}); }
