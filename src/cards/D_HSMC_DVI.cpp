// DVI card: a DVI receiver and a DVI transmitter on one HSMC card.
#include "cards/HsmcMediaCardMaps.h"

namespace {

const pinmap::Row kI2c[] = {
    {"33", "DVI_HSMC_SDA", "inout", "arg", ""},
    {"34", "DVI_HSMC_SCL", "out", "arg", ""},
};

// The two 24-bit buses are interleaved over the connector as the card routes
// them; the order inside each row is the board's, not a mistake.
const pinmap::Row kSignals[] = {
    {"41-44", "DVI_RX_D[0],DVI_RX_D[14],DVI_RX_D[1],DVI_RX_D[15]", "in", "2.5 V", ""},
    {"47-50", "DVI_RX_D[2],DVI_RX_D[13],DVI_RX_D[3],DVI_RX_D[12]", "in", "2.5 V", ""},
    {"53-56", "DVI_RX_D[4],DVI_RX_D[11],DVI_RX_D[5],DVI_RX_D[10]", "in", "2.5 V", ""},
    {"59-62", "DVI_RX_D[6],DVI_RX_D[9],DVI_RX_D[7],DVI_RX_D[8]", "in", "2.5 V", ""},
    {"65-68", "DVI_RX_CTL[1],DVI_RX_D[23],DVI_RX_HS,DVI_RX_D[22]", "in", "2.5 V", ""},
    {"71-74", "DVI_RX_VS,DVI_RX_D[21],DVI_RX_DE,DVI_RX_D[20]", "in", "2.5 V", ""},
    {"77-80", "DVI_RX_CTL[3],DVI_RX_D[19],DVI_RX_CTL[2],DVI_RX_D[18]", "in", "2.5 V", ""},
    {"83", "DVI_RX_DDCSDA", "inout", "2.5 V", ""},
    {"84", "DVI_RX_D[17]", "in", "2.5 V", ""},
    {"85", "DVI_RX_DDCSCL", "inout", "2.5 V", ""},
    {"86", "DVI_RX_D[16]", "in", "2.5 V", ""},
    {"89", "DVI_EDID_WP", "out", "2.5 V", ""},
    {"90", "DVI_RX_SCDT", "in", "2.5 V", ""},
    {"92", "DVI_TX_D[17]", "out", "2.5 V", ""},
    {"95", "DVI_TX_D[16]", "out", "2.5 V", ""},
    {"96", "DVI_RX_CLK", "in", "2.5 V", ""},
    {"101-104", "DVI_TX_D[12],DVI_TX_D[18],DVI_TX_D[13],DVI_TX_D[19]", "out", "2.5 V", ""},
    {"107-110", "DVI_TX_D[14],DVI_TX_D[20],DVI_TX_D[15],DVI_TX_D[21]", "out", "2.5 V", ""},
    {"113-116", "DVI_TX_D[11],DVI_TX_D[22],DVI_TX_D[10],DVI_TX_D[23]", "out", "2.5 V", ""},
    {"119-122", "DVI_TX_D[9],DVI_TX_DKEN,DVI_TX_D[8],DVI_TX_HS", "out", "2.5 V", ""},
    {"125-128", "DVI_TX_D[7],DVI_TX_VS,DVI_TX_D[6],DVI_TX_CTL[3]", "out", "2.5 V", ""},
    {"131-134", "DVI_TX_D[5],DVI_TX_CTL[2],DVI_TX_D[4],DVI_TX_CTL[1]", "out", "2.5 V", ""},
    {"137-140", "DVI_TX_D[3],DVI_TX_HTPLG,DVI_TX_D[2],DVI_TX_PD_N", "out", "2.5 V", ""},
    {"143-146", "DVI_TX_D[1],DVI_TX_MSEN,DVI_TX_D[0],DVI_TX_ISEL", "out", "2.5 V", ""},
    {"149", "DVI_TX_DE", "out", "2.5 V", ""},
    {"150-151", "DVI_TX_SDA,DVI_TX_DDCSDA", "inout", "2.5 V", ""},
    {"152", "DVI_TX_SCL", "out", "2.5 V", ""},
    {"155", "DVI_TX_CLK", "out", "2.5 V", ""},
    {"157", "DVI_TX_DDCSCL", "inout", "2.5 V", ""},
};

}  // namespace

std::span<const pinmap::Row> HsmcDviSignalRows() { return kSignals; }

// The dispatcher checks that this map yields 77 active pins; a change of rows
// here has to keep that count or change the dispatcher's figure with it.
void LoadHsmcDviPins(TConnector& c, uint8_t i2cIOStd) { pinmap::Walk(c, 160, {kI2c, kSignals}, {{i2cIOStd}, {}}); }
