// SATA/SAS card: eight ports on all 32 transceiver positions, a red and a
// green LED per port and direction, a DIP switch and SAS sideband pins.
#include "cards/HsmcMediaCardMaps.h"

namespace {

// SATA_TX_LED_R[3] sits at 111, where no board's HSMC connector has an FPGA
// pin, so it never reaches a project; it is kept there rather than moved to
// a position we would have to guess.
const pinmap::Row kRows[] = {
    {"1-29/4", "SATA_HSM_TX_P[7..0]", "out", "arg", ""},
    {"2-30/4", "SATA_HSM_RX_P[7..0]", "in", "arg", ""},
    {"3-31/4", "SATA_HSM_TX_N[7..0]", "out", "arg", ""},
    {"4-32/4", "SATA_HSM_RX_N[7..0]", "in", "arg", ""},
    {"33", "SATA_HSM_SDA", "inout", "argB", ""},
    {"34", "SATA_HSM_SCL", "out", "argB", ""},
    {"41-83/6", "SATA_RX_LED_R[7..0]", "out", "2.5 V", ""},
    {"42", "SATA_USER_DIPSW[7]", "in", "2.5 V", ""},
    {"43-85/6", "SATA_RX_LED_G[7..0]", "out", "2.5 V", ""},
    {"44", "SATA_USER_DIPSW[6]", "in", "2.5 V", ""},
    {"48", "SATA_USER_DIPSW[5]", "in", "2.5 V", ""},
    {"50", "SATA_USER_DIPSW[4]", "in", "2.5 V", ""},
    {"54", "SATA_USER_DIPSW[3]", "in", "2.5 V", ""},
    {"56", "SATA_USER_DIPSW[2]", "in", "2.5 V", ""},
    {"60", "SATA_USER_DIPSW[1]", "in", "2.5 V", ""},
    {"62", "SATA_USER_DIPSW[0]", "in", "2.5 V", ""},
    {"84", "SAS_SIDEBAND[0]", "in", "2.5 V", ""},
    {"86", "SAS_SIDEBAND[1]", "in", "2.5 V", ""},
    {"89-107/6", "SATA_TX_LED_R[7..4]", "out", "2.5 V", ""},
    {"90", "SAS_SIDEBAND[2]", "in", "2.5 V", ""},
    {"91-109/6", "SATA_TX_LED_G[7..4]", "out", "2.5 V", ""},
    {"92", "SAS_SIDEBAND[3]", "in", "2.5 V", ""},
    {"96", "SAS_SIDEBAND[4]", "in", "2.5 V", ""},
    {"98", "SAS_SIDEBAND[5]", "in", "2.5 V", ""},
    {"111", "SATA_TX_LED_R[3]", "out", "2.5 V", ""},
    {"113", "SATA_TX_LED_G[3]", "out", "2.5 V", ""},
    {"119-131/6", "SATA_TX_LED_R[2..0]", "out", "2.5 V", ""},
    {"121-133/6", "SATA_TX_LED_G[2..0]", "out", "2.5 V", ""},
    {"137", "SATA_CLK_OE", "out", "2.5 V", ""},
    {"139", "SATA_CLK_FS", "out", "2.5 V", ""},
    {"156", "SATA_CLK_P", "in", "LVDS", ""},
    {"158", "SATA_CLK_N", "in", "LVDS", ""},
    {"160", "SATA_HSM_PSNTn", "in", "2.5 V", ""},
};

}  // namespace

void LoadHsmcSataPins(TConnector& c, uint8_t laneIOStd, uint8_t i2cIOStd) {
    pinmap::Walk(c, 160, {kRows}, {{laneIOStd, i2cIOStd}, {}});
}
