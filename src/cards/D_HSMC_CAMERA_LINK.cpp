// Camera Link receiver card. The FULL lines that reach this connector are
// whole names (RX_FULL9_HSMC ...), not members of a bus; RX_BASE and
// RX_MEDIUM have no member 23.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// From position 41 on, four used positions are followed by two without a row (45-46, 51-52 and so
// on), which is why no range runs across such a gap. Bit order follows no formula: 42, 43 and 44
// carry RX_BASE[7], RX_BASE[3] and RX_BASE[8], so a changed row has to be checked name by name.
// The two control groups run in opposite directions: RXCC falls from 4 at position 68 to 1 at 78,
// while RX2CC rises from 1 at 110 to 4 at 120. Neither has a member 0.
const pinmap::Row kCameraLink[] = {
    {"39-41", "RX_BASE[0..2]", "in", "2.5 V", ""},
    {"42-44", "RX_BASE[7],RX_BASE[3],RX_BASE[8]", "in", "2.5 V", ""},
    {"47-50", "RX_BASE[4],RX_BASE[9],RX_BASE[5],RX_BASE[10]", "in", "2.5 V", ""},
    {"53-56", "RX_BASE[6],RX_BASE[12],RX_BASE[11],RX_BASE[13]", "in", "2.5 V", ""},
    {"59-62", "RX_BASE[16],RX_BASE[14],RX_BASE[18],RX_BASE[15]", "in", "2.5 V", ""},
    {"65-67", "RX_BASE[19],RX_BASE[17],RX_BASE[20]", "in", "2.5 V", ""},
    {"68", "RXCC[4]", "out", "2.5 V", ""},
    {"71", "RX_BASE[21]", "in", "2.5 V", ""},
    {"72", "RXCC[3]", "out", "2.5 V", ""},
    {"73", "RX_BASE[27]", "in", "2.5 V", ""},
    {"74", "RXCC[2]", "out", "2.5 V", ""},
    {"77", "RX_BASE[26]", "in", "2.5 V", ""},
    {"78", "RXCC[1]", "out", "2.5 V", ""},
    {"79", "RX_BASE[25]", "in", "2.5 V", ""},
    {"80", "RXCC_EN", "out", "2.5 V", ""},
    {"83", "RX_BASE[24]", "in", "2.5 V", ""},
    {"84", "RXSERTFG_EN", "out", "2.5 V", ""},
    {"85-86", "RX_BASE[22],RXSERTFG", "in", "2.5 V", ""},
    {"89", "RX_FULL14_HSMC", "in", "2.5 V", ""},
    {"90", "RXSERTC", "out", "2.5 V", ""},
    {"91", "RX_MEDIUM[1]", "in", "2.5 V", ""},
    {"92", "RXSERTC_EN", "out", "2.5 V", ""},
    {"95-98", "RX_MEDIUM[2],RXCLK_BASE,RX_MEDIUM[3],RXCLK_FULL", "in", "2.5 V", ""},
    {"101", "RX_MEDIUM[4]", "in", "2.5 V", ""},
    {"102", "RX2SERTC_EN", "out", "2.5 V", ""},
    {"103-104", "RX_MEDIUM[5],RX2SERTFG", "in", "2.5 V", ""},
    {"107", "RX_MEDIUM[6]", "in", "2.5 V", ""},
    {"108", "RX2SERTFG_EN", "out", "2.5 V", ""},
    {"109", "RX_MEDIUM[7]", "in", "2.5 V", ""},
    {"110", "RX2CC[1]", "out", "2.5 V", ""},
    {"113", "RX_MEDIUM[8]", "in", "2.5 V", ""},
    {"114", "RX2CC[2]", "out", "2.5 V", ""},
    {"115", "RX_MEDIUM[9]", "in", "2.5 V", ""},
    {"116", "RX2CC[3]", "out", "2.5 V", ""},
    {"119", "RX_MEDIUM[10]", "in", "2.5 V", ""},
    {"120", "RX2CC[4]", "out", "2.5 V", ""},
    {"121", "RX_MEDIUM[11]", "in", "2.5 V", ""},
    {"122", "RX2CC_EN", "out", "2.5 V", ""},
    {"125-128", "RX_MEDIUM[12],RX_MEDIUM[0],RX_MEDIUM[13],RX_MEDIUM[27]", "in", "2.5 V", ""},
    {"131-134", "RX_MEDIUM[14],RX_MEDIUM[26],RX_MEDIUM[15],RX_MEDIUM[25]", "in", "2.5 V", ""},
    {"137", "RX_MEDIUM[16]", "in", "2.5 V", ""},
    {"138", "RX2SERTC", "out", "2.5 V", ""},
    {"139-140", "RX_MEDIUM[17],RX_FULL9_HSMC", "in", "2.5 V", ""},
    {"143-146", "RX_MEDIUM[18],RX_FULL10_HSMC,RX_MEDIUM[19],RX_FULL11_HSMC", "in", "2.5 V", ""},
    {"149-152", "RX_MEDIUM[21],RX_FULL12_HSMC,RX_MEDIUM[20],RX_FULL13_HSMC", "in", "2.5 V", ""},
    {"155-158", "RX_MEDIUM[22],RXCLK_MEDIUM,RX_MEDIUM[24],RX_FULL27_HSMC", "in", "2.5 V", ""},
};

}  // namespace

// The rows hold "2.5 V" literally, so Walk gets no arguments. A row that used "arg" would need an
// IO standard passed in here, as the cards with I2C rows do.
void LoadHsmcCameraLinkPins(TConnector& c) { pinmap::Walk(c, 160, {kCameraLink}); }
