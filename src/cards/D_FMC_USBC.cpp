// USBC-FMC: USB-C with DisplayPort lanes and a USB 3 controller bus.
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

namespace {

// Bus bits do not follow position order, so most are named one by one. The USBFX3_DQ rows together
// cover bits 0 to 31 once each, and the FMC_MAX_BUS rows bits 0 to 15 once each; moving a bit
// means exchanging it with another to keep that true. Stepped rows mesh: 296-317/3 gives
// USBFX3_DQ[6], [12] and [16] to 296, 299 and 302, while 297-318/3 gives [2], [13] and [17] to
// 297, 300 and 303. A range may also count down, so 190 gets FMC_MAX_BUS[15] and 191 gets [14].
const FmcRow kRows[] = {
    {"2-10/4", "DP_RX_p[1..3]", "in", "1.5-V PCML", 0x10},
    {"3-11/4", "DP_RX_n[1..3]", "in", "1.5-V PCML", 0x10},
    {"18-19", "USB_RX_p,USB_RX_n", "in", "1.5-V PCML", 0x10},
    {"22-30/4", "DP_TX_p[1..3]", "out", "1.5-V PCML", 0x10},
    {"23-31/4", "DP_TX_n[1..3]", "out", "1.5-V PCML", 0x10},
    {"38-39", "USB_TX_p,USB_TX_n", "out", "1.5-V PCML", 0x10},
    {"82-83", "DP_TX_p[0],DP_TX_n[0]", "out", "1.5-V PCML", 0x10},
    {"86-87", "DP_RX_p[0],DP_RX_n[0]", "in", "1.5-V PCML", 0x10},
    {"90-106/4", "USBFX3_CTL[10],USBFX3_CTL1_SLWR_n,USBFX3_CTL11_A[1],USBFX3_RESET_n,UART_TXD_F", "out", "2.5 V", 0x01},
    {"91-95/4", "USBFX3_CTL[9],USBFX3_CTL0_SLCS_n", "out", "2.5 V", 0x01},
    {"99", "USBFX3_CTL4_FLAGA", "in", "2.5 V", 0x01},
    {"107", "UART_RXD_F", "in", "2.5 V", 0x01},
    {"110-111", "FMC_I2C_SCL,FMC_I2C_SDA", "inout", "2.5 V", 0x01},
    {"114", "FMC_GA[0]", "out", "2.5 V", 0x01},
    {"134-146/3", "USBFX3_DQ[1],USBFX3_DQ[7],USBFX3_DQ[4],USBFX3_DQ[21],USBFX3_DQ[24]", "inout", "2.5 V", 0x01},
    {"135-147/3", "USBFX3_DQ[3],USBFX3_DQ[0],USBFX3_DQ[5],USBFX3_DQ[20],USBFX3_DQ[30]", "inout", "2.5 V", 0x01},
    {"155", "FMC_GA[1]", "out", "2.5 V", 0x01},
    {"190-191", "FMC_MAX_BUS[15..14]", "inout", "2.5 V", 0x01},
    {"193-194", "FMC_MAX_BUS[13],FMC_MAX_BUS[7]", "inout", "2.5 V", 0x01},
    {"231-237/3", "FMC_MAX_BUS[12],FMC_MAX_BUS[0],FMC_MAX_BUS[6]", "inout", "2.5 V", 0x01},
    {"232-238/3", "FMC_MAX_BUS[11],FMC_MAX_BUS[1],FMC_MAX_BUS[5]", "inout", "2.5 V", 0x01},
    {"246-255/3", "USBFX3_PCLK,USBFX3_CTL[6],USBFX3_CTL12_A[0],USBFX3_CTL2_SLOE_n", "out", "2.5 V", 0x01},
    {"250-256/3", "USBFX3_CTL[8],USBFX3_CTL3_SLRD_n,USBFX3_CTL7_PKTEND_n", "out", "2.5 V", 0x01},
    {"258-259", "USBFX3_CTL5_FLAGB,USBFX3_CTL15_INT_n", "in", "2.5 V", 0x01},
    {"261", "USBFX3_UART_TX", "out", "2.5 V", 0x01},
    {"262", "USBFX3_UART_RX", "in", "2.5 V", 0x01},
    {"264-265", "DP_AUX_p,DP_AUX_n", "inout", "2.5 V", 0x01},
    {"267-268", "USB_PD_SCL,USB_PD_SDA", "inout", "2.5 V", 0x01},
    {"270", "USB_PD_I2C_INT", "in", "2.5 V", 0x01},
    {"287-288", "USBFX3_DQ[11..10]", "inout", "2.5 V", 0x01},
    {"290-291", "USBFX3_DQ[9..8]", "inout", "2.5 V", 0x01},
    {"293-294", "USBFX3_DQ[15..14]", "inout", "2.5 V", 0x01},
    {"296-317/3",
     "USBFX3_DQ[6],USBFX3_DQ[12],USBFX3_DQ[16],USBFX3_DQ[18],USBFX3_DQ[22],USBFX3_DQ[29],USBFX3_DQ[27],USBFX3_DQ[25]",
     "inout", "2.5 V", 0x01},
    {"297-318/3",
     "USBFX3_DQ[2],USBFX3_DQ[13],USBFX3_DQ[17],USBFX3_DQ[19],USBFX3_DQ[31],USBFX3_DQ[28],USBFX3_DQ[26],USBFX3_DQ[23]",
     "inout", "2.5 V", 0x01},
    {"341-356/3", "FMC_MAX_BUS[9],FMC_MAX_BUS[8],FMC_MAX_BUS[10],FMC_MAX_BUS[4],FMC_MAX_BUS[3],FMC_MAX_BUS[2]", "inout",
     "2.5 V", 0x01},
};

}  // namespace

// The returned reference stays valid until program exit, because the table is a static that the
// first call builds from kRows.
const FmcTable32& szFmcUsbc() {
    static const FmcTable32 t = BuildFmcTable32(kRows);
    return t;
}

// No I/O standard is passed in: the rows fix it, 1.5-V PCML for the DP and USB lanes and 2.5 V for
// all other signals, including the DP_AUX pair. A new row must not carry 0x80, which this walk
// treats as not fitted.
void LoadFmcUsbcPins(TConnector& c) { WalkFmcCardTable(c, szFmcUsbc(), FmcCardWalk::NotFitted); }
