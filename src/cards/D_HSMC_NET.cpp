// NET card: two 10/100/1000 Ethernet PHYs, NET0 and NET1.
#include "cards/HsmcMediaCardMaps.h"

namespace {

// The serial lanes name both halves of each pair but are single-ended
// "2.5 V" pins on this card.
const pinmap::Row kRows[] = {
    {"33", "NET_HSMC_SDA", "inout", "arg", ""},
    {"34", "NET_HSMC_SCL", "out", "arg", ""},
    {"42", "NET1_S_RX_P", "in", "2.5 V", ""},
    {"44", "NET1_S_RX_N", "in", "2.5 V", ""},
    {"47", "NET1_RX_CRS", "in", "2.5 V", ""},
    {"48", "NET1_S_TX_P", "out", "2.5 V", ""},
    {"49", "NET1_RX_D[7]", "in", "2.5 V", ""},
    {"50", "NET1_S_TX_N", "out", "2.5 V", ""},
    {"53", "NET1_RX_D[1]", "in", "2.5 V", ""},
    {"55-56", "NET1_RX_D[5],NET1_RX_D[2]", "in", "2.5 V", ""},
    {"59-62", "NET1_RX_D[6],NET1_RX_D[0],NET1_RX_D[3],NET1_RX_D[4]", "in", "2.5 V", ""},
    {"65-68", "NET1_RX_COL,NET1_RX_DV,NET1_LINK1000,NET1_RX_CLK", "in", "2.5 V", ""},
    {"71", "NET1_TX_D[1]", "out", "2.5 V", ""},
    {"72", "NET1_TX_CLK", "in", "2.5 V", ""},
    {"73", "NET1_TX_D[5]", "out", "2.5 V", ""},
    {"74", "NET1_RX_ER", "in", "2.5 V", ""},
    {"77-80", "NET1_TX_ER,NET1_TX_D[6],NET1_TX_EN,NET1_TX_D[7]", "out", "2.5 V", ""},
    {"83-86", "NET1_TX_D[0],NET1_RESETN,NET1_TX_D[4],NET1_MDC", "out", "2.5 V", ""},
    {"89", "NET1_MDIO", "inout", "2.5 V", ""},
    {"90", "NET1_TX_D[2]", "out", "2.5 V", ""},
    {"91", "NET1_INTN", "in", "2.5 V", ""},
    {"92", "NET1_TX_D[3]", "out", "2.5 V", ""},
    {"95", "NET1_GTX_CLK", "out", "2.5 V", ""},
    {"96", "NET0_S_CLKP", "in", "2.5 V", ""},
    {"97", "NET0_GTX_CLK", "out", "2.5 V", ""},
    {"98", "NET0_S_CLKN", "in", "2.5 V", ""},
    {"101-104", "NET0_RX_D[2],NET0_LINK1000,NET0_RX_D[0],NET0_RX_CRS", "in", "2.5 V", ""},
    {"107-108", "NET0_RX_DV,NET0_RX_D[7]", "in", "2.5 V", ""},
    {"109", "NET0_TX_D[5]", "out", "2.5 V", ""},
    {"110", "NET0_RX_D[4]", "in", "2.5 V", ""},
    {"113", "NET0_TX_D[7]", "out", "2.5 V", ""},
    {"114-116", "NET0_RX_COL,NET0_RX_ER,NET0_RX_D[6]", "in", "2.5 V", ""},
    {"119", "NET0_TX_ER", "out", "2.5 V", ""},
    {"120", "NET0_RX_D[5]", "in", "2.5 V", ""},
    {"121", "NET0_TX_EN", "out", "2.5 V", ""},
    {"122", "NET0_RX_D[3]", "in", "2.5 V", ""},
    {"125", "NET0_TX_D[0]", "out", "2.5 V", ""},
    {"126", "NET0_RX_D[1]", "in", "2.5 V", ""},
    {"127", "NET0_TX_D[4]", "out", "2.5 V", ""},
    {"128", "NET0_RX_CLK", "in", "2.5 V", ""},
    {"131", "NET0_TX_D[6]", "out", "2.5 V", ""},
    {"132", "NET0_TX_CLK", "in", "2.5 V", ""},
    {"133", "NET0_MDIO", "inout", "2.5 V", ""},
    {"134", "NET0_TX_D[1]", "out", "2.5 V", ""},
    {"137-138", "NET0_MDC,NET0_TX_D[2]", "out", "2.5 V", ""},
    {"139", "NET0_INTN", "in", "2.5 V", ""},
    {"140", "NET0_TX_D[3]", "out", "2.5 V", ""},
    {"146", "NET0_RESETN", "out", "2.5 V", ""},
    {"149", "NET0_S_RX_P", "in", "2.5 V", ""},
    {"151", "NET0_S_RX_N", "in", "2.5 V", ""},
    {"155", "NET0_S_TX_P", "out", "2.5 V", ""},
    {"156", "NET1_S_CLKP", "in", "2.5 V", ""},
    {"157", "NET0_S_TX_N", "out", "2.5 V", ""},
    {"158", "NET1_S_CLKN", "in", "2.5 V", ""},
};

}  // namespace

// Only the I2C rows at 33 and 34 take i2cIOStd. The two PHYs are mostly split by position, NET1 up
// to 95 and NET0 from 96, but the serial clock inputs of NET1 sit at 156 and 158, among NET0's
// last lines. An edit for one PHY should therefore go by name, not by range. Data bits are
// scattered too: 53 is NET1_RX_D[1], 55 is bit 5 and 56 is bit 2. For both PHYs TX_CLK is an input
// while GTX_CLK is an output, so the clock names alone don't give the direction.
void LoadHsmcNetPins(TConnector& c, uint8_t i2cIOStd) { pinmap::Walk(c, 160, {kRows}, {{i2cIOStd}, {}}); }
