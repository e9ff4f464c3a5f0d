// Pomret high-speed ADC/DAC card, 80-pin version: one card over both 40-pin
// headers of a GPIO pair, positions 41-80 being the second header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// The four 14-bit buses ADC_DA, ADC_DB, DAC_DA and DAC_DB are not in bit order, so names are
// listed singly and each list must match the length of its range. For example, 22-25 carry
// ADC_DA[1], [2], [4] and [3]. The second header repeats the first one's power pins 40 positions
// higher, so 51, 52, 69 and 70 are left out like 11, 12, 29 and 30.
const pinmap::Row kPomret[] = {
    {"1-4", "ADC_OTR_A,ADC_DB[0],ADC_OTR_B,ADC_DB[1]", "in", "arg", ""},
    {"5-8", "ADC_DB[2],ADC_DB[4],ADC_DB[3],ADC_DB[5]", "in", "arg", ""},
    {"9-10", "ADC_DB[6],ADC_DB[8]", "in", "arg", ""},
    {"13-16", "ADC_DB[7],ADC_DB[9],ADC_DB[10],ADC_DB[12]", "in", "arg", ""},
    {"17-18", "ADC_DB[11],ADC_DB[13]", "in", "arg", ""},
    {"19", "ADC_CLK_A", "out", "arg", ""},
    {"20", "ADC_DA[0]", "in", "arg", ""},
    {"21", "ADC_CLK_B", "out", "arg", ""},
    {"22-25", "ADC_DA[1],ADC_DA[2],ADC_DA[4],ADC_DA[3]", "in", "arg", ""},
    {"26-28", "ADC_DA[5],ADC_DA[6],ADC_DA[8]", "in", "arg", ""},
    {"31-34", "ADC_DA[7],ADC_DA[9],ADC_DA[10],ADC_DA[12]", "in", "arg", ""},
    {"35-36", "ADC_DA[11],ADC_DA[13]", "in", "arg", ""},
    {"37-38", "POWER_ON,ADC_OEB_B", "out", "arg", ""},
    {"40", "ADC_OEB_A", "out", "arg", ""},
    {"41", "SMA_DAC4", "in", "arg", ""},
    {"42", "DAC_DA[13]", "out", "arg", ""},
    {"43", "OSC_SMA_ADC4", "in", "arg", ""},
    {"44-47", "DAC_DA[12],DAC_DA[11],DAC_DA[9],DAC_DA[10]", "out", "arg", ""},
    {"48-50", "DAC_DA[8],DAC_DA[7],DAC_DA[5]", "out", "arg", ""},
    {"53-56", "DAC_DA[6],DAC_DA[4],DAC_DA[3],DAC_DA[1]", "out", "arg", ""},
    {"57-60", "DAC_DA[2],DAC_DA[0],DAC_CLK_A,DAC_WRT_A", "out", "arg", ""},
    {"61-62", "DAC_CLK_B,DAC_DB[13]", "out", "arg", ""},
    {"64-67", "DAC_DB[12],DAC_DB[11],DAC_DB[9],DAC_DB[10]", "out", "arg", ""},
    {"68", "DAC_DB[8]", "out", "arg", ""},
    {"71-74", "DAC_DB[5],DAC_DB[7],DAC_DB[4],DAC_DB[6]", "out", "arg", ""},
    {"75-78", "DAC_DB[1],DAC_DB[3],DAC_DB[0],DAC_DB[2]", "out", "arg", ""},
    {"79-80", "DAC_WRT_B,DAC_MODE", "out", "arg", ""},
};
}  // namespace

// The walk spans 80 positions, since the DAC rows lie beyond 40; position 64, for instance, is pin
// 24 of the second header. One ioStandard applies to both headers.
void LoadGpio80PomretPins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 80, {kPomret}, {{ioStandard}, ""}); }
