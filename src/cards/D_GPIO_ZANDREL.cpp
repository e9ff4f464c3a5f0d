// Zandrel 2.4" LCD with touch controller on a 40-pin GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// The 16 data lines come in two runs of opposite order: 6-9 count down, so 6 is ZANDREL_D[3] and 9
// is ZANDREL_D[0], while 16-27 count up from 4 to 15.
const pinmap::Row kZandrel[] = {
    {"1-3", "ZANDREL_ADC_PENIRQ_N,ZANDREL_ADC_DOUT,ZANDREL_ADC_BUSY", "in", "3.3-V LVTTL", ""},
    {"4-5", "ZANDREL_ADC_DIN,ZANDREL_ADC_DCLK", "out", "3.3-V LVTTL", ""},
    {"6-9", "ZANDREL_D[3..0]", "out", "3.3-V LVTTL", ""},
    {"13-15", "ZANDREL_RD_N,ZANDREL_WR_N,ZANDREL_RS", "out", "3.3-V LVTTL", ""},
    {"16-27", "ZANDREL_D[4..15]", "out", "3.3-V LVTTL", ""},
    {"28", "ZANDREL_CS_N", "out", "3.3-V LVTTL", ""},
    {"38-40", "ZANDREL_RESET_N,ZANDREL_ADC_CS_N,ZANDREL_LCD_ON", "out", "3.3-V LVTTL", ""},
};
}  // namespace

// The IO standard is fixed in the rows, so the caller has none to choose.
void LoadGpioZandrelPins(TConnector& c) { pinmap::Walk(c, 40, {kZandrel}); }
