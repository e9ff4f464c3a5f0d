// Pavlet 4.3" LCD with touch controller on a 40-pin GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// Blue is split and its halves run in opposite directions: PAVLET_B[3] to [0] fill 6 to 9, while
// [4] to [7] fill 16 to 19. Red skips the power pins, with PAVLET_R[0] at 28 and PAVLET_R[1] at
// 31.
const pinmap::Row kPavlet[] = {
    {"1-3", "PAVLET_ADC_PENIRQ_n,PAVLET_ADC_DOUT,PAVLET_ADC_BUSY", "in", "arg", ""},
    {"4-5", "PAVLET_ADC_DIN,PAVLET_ADC_DCLK", "out", "arg", ""},
    {"6-9", "PAVLET_B[3..0]", "out", "arg", ""},
    {"10", "PAVLET_NCLK", "out", "arg", ""},
    {"13-15", "PAVLET_DEN,PAVLET_HD,PAVLET_VD", "out", "arg", ""},
    {"16-19", "PAVLET_B[4..7]", "out", "arg", ""},
    {"20-27", "PAVLET_G[0..7]", "out", "arg", ""},
    {"28", "PAVLET_R[0]", "out", "arg", ""},
    {"31-37", "PAVLET_R[1..7]", "out", "arg", ""},
    {"38-39", "PAVLET_GREST,PAVLET_SCEN", "out", "arg", ""},
    {"40", "PAVLET_SDA", "inout", "arg", ""},
};
}  // namespace

void LoadGpioPavletPins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 40, {kPavlet}, {{ioStandard}, ""}); }
