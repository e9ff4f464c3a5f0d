// SDI card: two serial digital video channels, AES audio and the control
// pins of its clock generator.
#include "cards/HsmcMediaCardMaps.h"

namespace {

// Lists the card's signals one position per row, in rising order across both columns, and passes
// them to pinmap::Walk with the caller's standard for the serial lanes. Channel numbers start at
// 1, and their order changes along the connector: channel 2 has the lanes at 25 to 28 and channel
// 1 those at 29 to 32, while the transmit LEDs put channel 1 first and the receive LEDs channel 2.
// Multi-bit controls also jump over gaps, as SDI_CLK_V[0] at 133 is followed by SDI_CLK_V[1] at
// 137, so a position cannot be worked out from an index.
const pinmap::Row kRows[] = {
    {"25", "SDI_TX_P[2]", "out", "arg", ""},       {"26", "SDI_EQOUT_P[2]", "in", "arg", ""},
    {"27", "SDI_TX_N[2]", "out", "arg", ""},       {"28", "SDI_EQOUT_N[2]", "in", "arg", ""},
    {"29", "SDI_TX_P[1]", "out", "arg", ""},       {"30", "SDI_EQOUT_P[1]", "in", "arg", ""},
    {"31", "SDI_TX_N[1]", "out", "arg", ""},       {"32", "SDI_EQOUT_N[1]", "in", "arg", ""},
    {"41", "SDI_LED_TX_R[1]", "out", "2.5 V", ""}, {"43", "SDI_LED_TX_R[2]", "out", "2.5 V", ""},
    {"47", "SDI_LED_TX_G[1]", "out", "2.5 V", ""}, {"49", "SDI_LED_TX_G[2]", "out", "2.5 V", ""},
    {"53", "SDI_LED_RX_R[2]", "out", "2.5 V", ""}, {"55", "SDI_LED_RX_G[2]", "out", "2.5 V", ""},
    {"59", "SDI_LED_RX_R[1]", "out", "2.5 V", ""}, {"61", "SDI_LED_RX_G[1]", "out", "2.5 V", ""},
    {"71", "SDI_RATE_SEL[1]", "out", "2.5 V", ""}, {"73", "SDI_RATE_SEL[2]", "out", "2.5 V", ""},
    {"77", "SDI_BYPASS[1]", "out", "2.5 V", ""},   {"79", "SDI_BYPASS[2]", "out", "2.5 V", ""},
    {"83", "AES_CLK_S[0]", "out", "2.5 V", ""},    {"85", "AES_CLK_S[1]", "out", "2.5 V", ""},
    {"89", "AES_CLK_S[2]", "out", "2.5 V", ""},    {"91", "AES_CLK_PDTSn", "out", "2.5 V", ""},
    {"96", "AES_CLK", "in", "2.5 V", ""},          {"101", "AES_OUT[1]", "out", "2.5 V", ""},
    {"102", "AES_IN[1]", "in", "2.5 V", ""},       {"103", "AES_OUT[2]", "out", "2.5 V", ""},
    {"104", "AES_IN[2]", "in", "2.5 V", ""},       {"107", "AES_VCXO_UP", "out", "2.5 V", ""},
    {"109", "AES_VCXO_DN", "out", "2.5 V", ""},    {"113", "SDI_CLK_SEL", "out", "2.5 V", ""},
    {"115", "SDI_XTAL_SEL", "out", "2.5 V", ""},   {"119", "SDI_CLK_BP[0]", "out", "2.5 V", ""},
    {"121", "SDI_CLK_BP[1]", "out", "2.5 V", ""},  {"127", "SDI_CLK_N[0]", "out", "2.5 V", ""},
    {"131", "SDI_CLK_N[1]", "out", "2.5 V", ""},   {"133", "SDI_CLK_V[0]", "out", "2.5 V", ""},
    {"137", "SDI_CLK_V[1]", "out", "2.5 V", ""},   {"139", "SDI_CLK_V[2]", "out", "2.5 V", ""},
    {"143", "SDI_CLK_V[3]", "out", "2.5 V", ""},   {"144", "ODDEVEN", "in", "2.5 V", ""},
    {"145", "SDI_CLK_MLTF", "out", "2.5 V", ""},   {"146", "VFORMAT", "in", "2.5 V", ""},
    {"149", "SDI_CLK_RST", "out", "2.5 V", ""},    {"150", "VSYNC", "in", "2.5 V", ""},
    {"151", "SDI_CLK_OE", "out", "2.5 V", ""},     {"152", "HSYNC", "in", "2.5 V", ""},
    {"155", "SDI_HSMC_CLK", "out", "2.5 V", ""},   {"156", "SDI_HSMC_CLK_P", "in", "LVDS", ""},
    {"158", "SDI_HSMC_CLK_N", "in", "LVDS", ""},   {"160", "SDI_PSNTn", "out", "2.5 V", ""},
};

}  // namespace

// laneIOStd sets the eight arg rows at 25 to 32, both halves of each pair alike. The clock pair at
// 156 and 158 is fixed to LVDS and the remaining rows to 2.5 V, so a different lane standard
// leaves them as they are.
void LoadHsmcSdiPins(TConnector& c, uint8_t laneIOStd) { pinmap::Walk(c, 160, {kRows}, {{laneIOStd}, {}}); }
