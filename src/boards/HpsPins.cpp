/*
 * Supplies two blocks of pin rows, the DDR3 interface and the Ethernet port, for a board to place
 * in its own table. Each call builds a new vector and nothing is kept between calls, so a caller
 * may change its copy.
 */
#include "boards/HpsPins.h"

namespace hps {

namespace {
constexpr uint8_t IN = DIRECTION_INPUT, OUT = DIRECTION_OUTPUT, IO = DIRECTION_INOUT;
constexpr uint8_t LVTTL = 8, SSTL15 = 29, DIFF_SSTL15 = 12;
}  // namespace

// The number after the star must equal the size of the range in the name: ADDR[0..14] is 15 pins,
// hence "?*15". The clock and strobe pairs take the differential standard; RZQ alone takes the
// caller's.
std::vector<kit::TPinRow> Ddr3Rows(uint8_t rzqIoStandard) {
    return {
        {"HPS_DDR3_ADDR[0..14]", "?*15", OUT, SSTL15},
        {"HPS_DDR3_BA[0..2]", "?*3", OUT, SSTL15},
        {"HPS_DDR3_CAS_N", "?", OUT, SSTL15},
        {"HPS_DDR3_CKE", "?", OUT, SSTL15},
        {"HPS_DDR3_CK_N", "?", OUT, DIFF_SSTL15},
        {"HPS_DDR3_CK_P", "?", OUT, DIFF_SSTL15},
        {"HPS_DDR3_CS_N", "?", OUT, SSTL15},
        {"HPS_DDR3_DM[0..3]", "?*4", OUT, SSTL15},
        {"HPS_DDR3_DQ[0..31]", "?*32", IO, SSTL15},
        {"HPS_DDR3_DQS_N[0..3]", "?*4", IO, DIFF_SSTL15},
        {"HPS_DDR3_DQS_P[0..3]", "?*4", IO, DIFF_SSTL15},
        {"HPS_DDR3_ODT", "?", OUT, SSTL15},
        {"HPS_DDR3_RAS_N", "?", OUT, SSTL15},
        {"HPS_DDR3_RESET_N", "?", OUT, SSTL15},
        {"HPS_DDR3_RZQ", "?", IN, rzqIoStandard},
        {"HPS_DDR3_WE_N", "?", OUT, SSTL15},
    };
}

std::vector<kit::TPinRow> EnetRows() {
    return {
        {"HPS_ENET_GTX_CLK", "?", OUT, LVTTL},     {"HPS_ENET_INT_N", "?", IO, LVTTL},
        {"HPS_ENET_MDC", "?", OUT, LVTTL},         {"HPS_ENET_MDIO", "?", IO, LVTTL},
        {"HPS_ENET_RX_CLK", "?", IN, LVTTL},       {"HPS_ENET_RX_DATA[0..3]", "?*4", IN, LVTTL},
        {"HPS_ENET_RX_DV", "?", IN, LVTTL},        {"HPS_ENET_TX_DATA[0..3]", "?*4", OUT, LVTTL},
        {"HPS_ENET_TX_EN", "?", OUT, LVTTL},
    };
}

}  // namespace hps
