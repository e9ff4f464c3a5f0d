// HDMI transmitter card.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// TX_RD falls from 11 at 53 to 0 at 85 and TX_GD from 11 at 101 to 0 at 133, both on odd
// positions. TX_BD falls from 10 at 108 to 0 at 138 on even positions, except for bit 11, which
// sits apart at 137. The bit layout differs from the receiver card's, so rows can't be copied from
// one map to the other.
const pinmap::Row kHdmiTx[] = {
    {"33", "HDMI_TX_SDA", "inout", "arg", ""},
    {"34", "HDMI_TX_SCL", "out", "arg", ""},
    {"42", "TX_PCSCL", "out", "2.5 V", ""},
    {"44", "TX_PCSDA", "inout", "2.5 V", ""},
    {"48", "TX_CEC", "inout", "2.5 V", ""},
    {"50", "TX_RST_N", "out", "2.5 V", ""},
    {"53", "TX_RD[11]", "out", "2.5 V", ""},
    {"54", "TX_INT_N", "in", "2.5 V", ""},
    {"55-56", "TX_RD[10],TX_DSR3L", "out", "2.5 V", ""},
    {"59-62", "TX_RD[9],TX_DSR3R,TX_RD[8],TX_DSR2L", "out", "2.5 V", ""},
    {"65-67", "TX_RD[7],TX_DSR2R,TX_RD[6]", "out", "2.5 V", ""},
    {"71", "TX_RD[5]", "out", "2.5 V", ""},
    {"73", "TX_RD[4]", "out", "2.5 V", ""},
    {"77-80", "TX_RD[3],TX_DSR1L,TX_RD[2],TX_DSR1R", "out", "2.5 V", ""},
    {"83", "TX_RD[1]", "out", "2.5 V", ""},
    {"85-86", "TX_RD[0],TX_DSR0L", "out", "2.5 V", ""},
    {"90", "TX_PCLK", "out", "2.5 V", ""},
    {"92", "TX_SCK", "out", "2.5 V", ""},
    {"101-104", "TX_GD[11],TX_I2S[0],TX_GD[10],TX_I2S[1]", "out", "2.5 V", ""},
    {"107-110", "TX_GD[9],TX_BD[10],TX_GD[8],TX_BD[9]", "out", "2.5 V", ""},
    {"113-116", "TX_GD[7],TX_BD[8],TX_GD[6],TX_BD[7]", "out", "2.5 V", ""},
    {"119-122", "TX_GD[5],TX_BD[6],TX_GD[4],TX_BD[5]", "out", "2.5 V", ""},
    {"125-128", "TX_GD[3],TX_BD[4],TX_GD[2],TX_BD[3]", "out", "2.5 V", ""},
    {"131-134", "TX_GD[1],TX_BD[2],TX_GD[0],TX_BD[1]", "out", "2.5 V", ""},
    {"137-138", "TX_BD[11],TX_BD[0]", "out", "2.5 V", ""},
    {"140", "TX_DE", "out", "2.5 V", ""},
    {"144-146", "TX_HS,TX_SPDIF,TX_VS", "out", "2.5 V", ""},
    {"149-152", "TX_I2S[3],TX_WS,TX_I2S[2],TX_DSR0R", "out", "2.5 V", ""},
    {"155", "TX_MCLK", "out", "2.5 V", ""},
    {"157", "TX_DCLK", "out", "2.5 V", ""},
};

}  // namespace

// As on the receiver card, ioStd sets only the I2C lines at 33 and 34.
void LoadHsmcHdmiTxPins(TConnector& c, uint8_t ioStd) { pinmap::Walk(c, 160, {kHdmiTx}, {{ioStd}, ""}); }
