/*
 * Fixed runs of HPS pin rows, built through Row, which leaves each location null, so that a
 * board's table can take them in with Join. A name with a range counts as one row here and becomes
 * several pins only when the rows are expanded.
 */
#include "boards/kit/HpsPins.h"

#include "model/Pin.h"

namespace hps {

// The 16 rows stand for 72 pins: ADDR[0..14] gives 15 of them and DQ[0..31] gives 32.
TRows Ddr3Rows(uint8_t rzqIoStandard) {
    return {
        Row("HPS_DDR3_ADDR[0..14]", OUT, SSTL15),
        Row("HPS_DDR3_BA[0..2]", OUT, SSTL15),
        Row("HPS_DDR3_CAS_N", OUT, SSTL15),
        Row("HPS_DDR3_CKE", OUT, SSTL15),
        Row("HPS_DDR3_CK_N", OUT, DIFF_SSTL15),
        Row("HPS_DDR3_CK_P", OUT, DIFF_SSTL15),
        Row("HPS_DDR3_CS_N", OUT, SSTL15),
        Row("HPS_DDR3_DM[0..3]", OUT, SSTL15),
        Row("HPS_DDR3_DQ[0..31]", IO, SSTL15),
        Row("HPS_DDR3_DQS_N[0..3]", IO, DIFF_SSTL15),
        Row("HPS_DDR3_DQS_P[0..3]", IO, DIFF_SSTL15),
        Row("HPS_DDR3_ODT", OUT, SSTL15),
        Row("HPS_DDR3_RAS_N", OUT, SSTL15),
        Row("HPS_DDR3_RESET_N", OUT, SSTL15),
        Row("HPS_DDR3_RZQ", IN, rzqIoStandard),
        Row("HPS_DDR3_WE_N", OUT, SSTL15),
    };
}

TRows EnetRows() {
    return {
        Row("HPS_ENET_GTX_CLK", OUT), Row("HPS_ENET_INT_N", IO),          Row("HPS_ENET_MDC", OUT),
        Row("HPS_ENET_MDIO", IO),     Row("HPS_ENET_RX_CLK", IN),         Row("HPS_ENET_RX_DATA[0..3]", IN),
        Row("HPS_ENET_RX_DV", IN),    Row("HPS_ENET_TX_DATA[0..3]", OUT), Row("HPS_ENET_TX_EN", OUT),
    };
}

TRows SdToUsbRows() {
    return {
        Row("HPS_SD_CLK", OUT),   Row("HPS_SD_CMD", IO),     Row("HPS_SD_DATA[0..3]", IO),  Row("HPS_SPIM_CLK", OUT),
        Row("HPS_SPIM_MISO", IN), Row("HPS_SPIM_MOSI", OUT), Row("HPS_SPIM_SS", IO),        Row("HPS_UART_RX", IN),
        Row("HPS_UART_TX", OUT),  Row("HPS_USB_CLKOUT", IN), Row("HPS_USB_DATA[0..7]", IO), Row("HPS_USB_DIR", IN),
        Row("HPS_USB_NXT", IN),   Row("HPS_USB_STP", OUT),
    };
}

// Copies the parts one after another in argument order and drops no duplicates, so a name that
// stands in two parts comes out twice.
TRows Join(std::initializer_list<TRows> parts) {
    TRows all;
    for (const TRows& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace hps
