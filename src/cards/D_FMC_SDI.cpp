// 12G SDI-FMC: four SDI lanes with their reference clocks and control.
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

namespace {

// Positions count from 1 and advance by the number after the slash, and names are dealt out in the
// same order: "2-10/4" puts RX_SDI_p[1], [2] and [3] at 2, 6 and 10. Forty positions make one
// connector row, so lanes 1 to 3 sit in row A while lane 0 is in row C, at 82-83 and 86-87. The
// meshed rows 255-276/3 and 256-277/3 cover eight positions each and so need eight names each; a
// missing name would shift those after it. Adjacent literals are joined, which makes the split
// name SDI_RX_LOS[3], at position 274.
const FmcRow kRows[] = {
    {"2-10/4", "RX_SDI_p[1..3]", "in", "1.5-V PCML", 0x10},
    {"3-11/4", "RX_SDI_n[1..3]", "in", "1.5-V PCML", 0x10},
    {"22-30/4", "TX_SDI_p[1..3]", "out", "1.5-V PCML", 0x10},
    {"23-31/4", "TX_SDI_n[1..3]", "out", "1.5-V PCML", 0x10},
    {"60-61", "XCVR_REF_CLK_p[1],XCVR_REF_CLK_n[1]", "in", "1.5-V PCML", 0x20},
    {"82-83", "TX_SDI_p[0],TX_SDI_n[0]", "out", "1.5-V PCML", 0x10},
    {"86-87", "RX_SDI_p[0],RX_SDI_n[0]", "in", "1.5-V PCML", 0x10},
    {"90-91", "SDI_RC_SD_XHD[0],SDI_RC_LOS[1]", "in", "2.5 V", 0x01},
    {"94-95", "RX_LEDG[1],TX_LEDG[1]", "out", "2.5 V", 0x01},
    {"98-99", "SDI_RC_SD_XHD[2],SDI_RC_LOS[3]", "in", "2.5 V", 0x01},
    {"102-103", "RX_LEDG[2],TX_LEDG[2]", "out", "2.5 V", 0x01},
    {"106-107", "RX_LEDG[3],TX_LEDG[3]", "out", "2.5 V", 0x01},
    {"110-111", "FMC_I2C_SCL,FMC_I2C_SDA", "inout", "2.5 V", 0x01},
    {"114", "FMC_GA[0]", "out", "2.5 V", 0x01},
    {"124-125", "XCVR_REF_CLK_p[0],XCVR_REF_CLK_n[0]", "in", "1.5-V PCML", 0x20},
    {"131-132", "REFCLK0_S[0..1]", "out", "2.5 V", 0x01},
    {"134-135", "REFCLK_RST_n,REFCLK_SYNC_n", "out", "2.5 V", 0x01},
    {"138-144/3", "VCG_NO_LOCK,VSS_VF,SPI_SDO", "in", "2.5 V", 0x01},
    {"140", "VSS_OE", "in", "2.5 V", 0x01},
    {"143-146/3", "SPI_SDI,SDI_TX_SD_XHD[2]", "out", "2.5 V", 0x01},
    {"147", "SDI_TX_SD_XHD[3]", "out", "2.5 V", 0x01},
    {"155", "FMC_GA[1]", "out", "2.5 V", 0x01},
    {"207-216/3", "TX_LEDR[0..3]", "out", "2.5 V", 0x01},
    {"208-217/3", "RX_LEDR[0..3]", "out", "2.5 V", 0x01},
    {"242-243", "CLKOUT4_p,CLKOUT4_n", "in", "LVDS", 0x04},
    {"249-250", "SDI_RC_LOS[0],SDI_RC_ALARM_n[0]", "in", "2.5 V", 0x01},
    {"252-253", "SDI_RC_ALARM_n[1],SDI_RC_SD_XHD[1]", "in", "2.5 V", 0x01},
    {"255-276/3",
     "SDI_RC_LOS[2],SDI_RC_ALARM_n[3],SDI_RX_LOS[0],SDI_RX_SD_XHD[0],SDI_RX_ALARM_n[1],SDI_RX_LOS[2],SDI_RX_SD_XHD[2],"
     "SDI_RX_ALARM_n[3]",
     "in", "2.5 V", 0x01},
    {"256-277/3",
     "SDI_RC_ALARM_n[2],SDI_RC_SD_XHD[3],SDI_RX_ALARM_n[0],SDI_RX_LOS[1],SDI_RX_SD_XHD[1],SDI_RX_ALARM_n[2],SDI_RX_LOS["
     "3],SDI_RX_SD_XHD[3]",
     "in", "2.5 V", 0x01},
    {"284-285", "CLKOUT1_p,CLKOUT1_n", "in", "LVDS", 0x04},
    {"287-296/3", "VCG_H,VCG_F,REFCLK1_S[0],REFCLK_REF_SEL", "out", "2.5 V", 0x01},
    {"288-294/3", "VCG_V,VCG_INIT,REFCLK1_S[1]", "out", "2.5 V", 0x01},
    {"299-300", "VCG_NO_ALIGN,VCG_NO_REF", "in", "2.5 V", 0x01},
    {"302-303", "VSS_VS,VSS_HS", "in", "2.5 V", 0x01},
    {"305-311/3", "SPI_SCLK,SDI_TX_SD_XHD[0],RX_LEDG[0]", "out", "2.5 V", 0x01},
    {"306-312/3", "SPI_CS_n,SDI_TX_SD_XHD[1],TX_LEDG[0]", "out", "2.5 V", 0x01},
    {"314-315", "VCG_I2C_SDA,VCG_I2C_SCL", "inout", "2.5 V", 0x01},
    {"317", "REFCLK_I2C_SDA", "inout", "2.5 V", 0x01},
    {"318", "REFCLK_I2C_SCL", "out", "2.5 V", 0x01},
};

}  // namespace

const FmcTable32& szFmcSdi() {
    // A function-local static: the rows are expanded once, on the first call, and later callers
    // share that const table through the returned reference.
    static const FmcTable32 t = BuildFmcTable32(kRows);
    return t;
}

// This walk takes 0x80 as the mark of an unfitted position, so both legs of a pair carry plain
// 0x10, 0x20 or 0x04. Flagging a negative leg 0x90, as the tables walked with SkipMark do, would
// lose that pin.
void LoadFmcSdiPins(TConnector& c) { WalkFmcCardTable(c, szFmcSdi(), FmcCardWalk::NotFitted); }
