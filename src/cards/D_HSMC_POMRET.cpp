// Pomret card, HSMC version: two-channel ADC and two-channel DAC.
#include "cards/HsmcMediaCardMaps.h"

namespace {

// Maps the converter signals to connector positions in one table, which the loader passes to
// pinmap::Walk with the I/O standard for the I2C lines. The two halves run in opposite ways. DAC
// bits rise with the position, channel A on the odd side, from DAC_DA[0] at 47 to DAC_DB[13] at
// 86. ADC bits fall, channel B on the odd side, from ADC_DB[13] at 113 to ADC_DA[0] at 152.
const pinmap::Row kRows[] = {
    {"33", "POMRET_SDA", "inout", "arg", ""},
    {"34", "POMRET_SCL", "out", "arg", ""},
    {"47-50", "DAC_DA[0],DAC_DB[0],DAC_DA[1],DAC_DB[1]", "out", "2.5 V", ""},
    {"53-56", "DAC_DA[2],DAC_DB[2],DAC_DA[3],DAC_DB[3]", "out", "2.5 V", ""},
    {"59-62", "DAC_DA[4],DAC_DB[4],DAC_DA[5],DAC_DB[5]", "out", "2.5 V", ""},
    {"65-68", "DAC_DA[6],DAC_DB[6],DAC_DA[7],DAC_DB[7]", "out", "2.5 V", ""},
    {"71-74", "DAC_DA[8],DAC_DB[8],DAC_DA[9],DAC_DB[9]", "out", "2.5 V", ""},
    {"77-80", "DAC_DA[10],DAC_DB[10],DAC_DA[11],DAC_DB[11]", "out", "2.5 V", ""},
    {"83-86", "DAC_DA[12],DAC_DB[12],DAC_DA[13],DAC_DB[13]", "out", "2.5 V", ""},
    {"89-91", "DAC_WRT_A,DAC_WRT_B,DAC_MODE", "out", "2.5 V", ""},
    {"95", "DAC_CLK_A", "out", "2.5 V", ""},
    {"96", "OSC_SMA_ADC4", "in", "2.5 V", ""},
    {"97", "DAC_CLK_B", "out", "2.5 V", ""},
    {"98", "SMA_DAC4", "in", "2.5 V", ""},
    {"108", "ADC_OEB_A", "out", "2.5 V", ""},
    {"110", "ADC_OEB_B", "out", "2.5 V", ""},
    {"113-116", "ADC_DB[13],ADC_DA[13],ADC_DB[12],ADC_DA[12]", "in", "2.5 V", ""},
    {"119-122", "ADC_DB[11],ADC_DA[11],ADC_DB[10],ADC_DA[10]", "in", "2.5 V", ""},
    {"125-128", "ADC_DB[9],ADC_DA[9],ADC_DB[8],ADC_DA[8]", "in", "2.5 V", ""},
    {"131-134", "ADC_DB[7],ADC_DA[7],ADC_DB[6],ADC_DA[6]", "in", "2.5 V", ""},
    {"137-140", "ADC_DB[5],ADC_DA[5],ADC_DB[4],ADC_DA[4]", "in", "2.5 V", ""},
    {"143-146", "ADC_DB[3],ADC_DA[3],ADC_DB[2],ADC_DA[2]", "in", "2.5 V", ""},
    {"149-152", "ADC_DB[1],ADC_DA[1],ADC_DB[0],ADC_DA[0]", "in", "2.5 V", ""},
    {"155", "ADC_CLK_B", "out", "2.5 V", ""},
    {"156", "ADC_OTR_B", "in", "2.5 V", ""},
    {"157", "ADC_CLK_A", "out", "2.5 V", ""},
    {"158", "ADC_OTR_A", "in", "2.5 V", ""},
};

}  // namespace

// i2cIOStd fills the arg rows at 33 and 34. The second member of the arguments stays empty because
// no name in the table has a %s for a prefix.
void LoadHsmcPomretPins(TConnector& c, uint8_t i2cIOStd) { pinmap::Walk(c, 160, {kRows}, {{i2cIOStd}, {}}); }
