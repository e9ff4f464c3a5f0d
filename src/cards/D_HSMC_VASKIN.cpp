// Vaskin card: two-channel ADC, two-channel DAC and an audio codec.
#include "cards/HsmcMediaCardMaps.h"

namespace {

// Assigns converter and codec signals to connector positions in one table and passes it to
// pinmap::Walk with the standard for the I2C lines. Both converters put channel A on odd and
// channel B on even positions, with the bit number falling: the ADC runs from ADA_D[13] at 41 to
// ADB_D[0] at 80, the DAC from DA[13] at 101 to DB[0] at 140. The ADC channels have a chip select
// each, at 89 and 90, but a single AD_SDIO and AD_SCLK.
const pinmap::Row kRows[] = {
    {"33", "SDA", "inout", "arg", ""},
    {"34", "SCL", "out", "arg", ""},
    {"39", "CLKOUT0", "out", "2.5 V", ""},
    {"40", "CLKIN1", "in", "2.5 V", ""},
    {"41-44", "ADA_D[13],ADB_D[13],ADA_D[12],ADB_D[12]", "in", "2.5 V", ""},
    {"47-50", "ADA_D[11],ADB_D[11],ADA_D[10],ADB_D[10]", "in", "2.5 V", ""},
    {"53-56", "ADA_D[9],ADB_D[9],ADA_D[8],ADB_D[8]", "in", "2.5 V", ""},
    {"59-62", "ADA_D[7],ADB_D[7],ADA_D[6],ADB_D[6]", "in", "2.5 V", ""},
    {"65-68", "ADA_D[5],ADB_D[5],ADA_D[4],ADB_D[4]", "in", "2.5 V", ""},
    {"71-74", "ADA_D[3],ADB_D[3],ADA_D[2],ADB_D[2]", "in", "2.5 V", ""},
    {"77-80", "ADA_D[1],ADB_D[1],ADA_D[0],ADB_D[0]", "in", "2.5 V", ""},
    {"83-84", "ADA_OR,ADB_OR", "in", "2.5 V", ""},
    {"85-86", "ADA_OE,ADB_OE", "out", "2.5 V", ""},
    {"89-90", "ADA_SPI_CS,ADB_SPI_CS", "out", "2.5 V", ""},
    {"91-92", "AD_SDIO,AD_SCLK", "inout", "2.5 V", ""},
    {"95", "FPGA_CLK_A_P", "inout", "2.5 V", ""},
    {"96", "XT_IN_P", "in", "2.5 V", ""},
    {"97", "FPGA_CLK_A_N", "inout", "2.5 V", ""},
    {"98", "XT_IN_N", "in", "2.5 V", ""},
    {"101-104", "DA[13],DB[13],DA[12],DB[12]", "out", "2.5 V", ""},
    {"107-110", "DA[11],DB[11],DA[10],DB[10]", "out", "2.5 V", ""},
    {"113-116", "DA[9],DB[9],DA[8],DB[8]", "out", "2.5 V", ""},
    {"119-122", "DA[7],DB[7],DA[6],DB[6]", "out", "2.5 V", ""},
    {"125-128", "DA[5],DB[5],DA[4],DB[4]", "out", "2.5 V", ""},
    {"131-134", "DA[3],DB[3],DA[2],DB[2]", "out", "2.5 V", ""},
    {"137-140", "DA[1],DB[1],DA[0],DB[0]", "out", "2.5 V", ""},
    {"143", "AIC_DIN", "out", "2.5 V", ""},
    {"144", "AIC_DOUT", "in", "2.5 V", ""},
    {"145-146", "AIC_LRCIN,AIC_LRCOUT", "inout", "2.5 V", ""},
    {"149", "AIC_BCLK", "inout", "2.5 V", ""},
    {"150-151", "AIC_XCLK,AIC_SPI_CS", "out", "2.5 V", ""},
    {"152", "J1_152", "inout", "2.5 V", ""},
    {"155", "FPGA_CLK_B_P", "inout", "2.5 V", ""},
    {"156", "ADA_DCO", "in", "2.5 V", ""},
    {"157", "FPGA_CLK_B_N", "inout", "2.5 V", ""},
    {"158", "ADB_DCO", "in", "2.5 V", ""},
};

}  // namespace

// i2cIOStd applies to SDA and SCL at 33 and 34 alone. The clock pairs ending in _P and _N are not
// affected: their rows name 2.5 V, not LVDS.
void LoadHsmcVaskinPins(TConnector& c, uint8_t i2cIOStd) { pinmap::Walk(c, 160, {kRows}, {{i2cIOStd}, {}}); }
