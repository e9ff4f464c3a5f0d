// Ovrek 5-megapixel camera on a 40-pin GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// The data bus runs downwards: OVREK_D[11] is at 2, [10] to [4] fill 4 to 10, and [3] to [0] fill
// 13 to 16. Writing a range upwards would reverse those bits.
const pinmap::Row kOvrek[] = {
    {"1-2", "OVREK_PIXCLK,OVREK_D[11]", "in", "arg", ""},
    {"4-10", "OVREK_D[10..4]", "in", "arg", ""},
    {"13-16", "OVREK_D[3..0]", "in", "arg", ""},
    {"19-20", "OVREK_XCLKIN,OVREK_RESET_N", "out", "arg", ""},
    {"22", "OVREK_TRIGGER", "out", "arg", ""},
    {"23-25", "OVREK_STROBE,OVREK_LVAL,OVREK_FVAL", "in", "arg", ""},
    {"26", "OVREK_SDATA", "inout", "arg", ""},
    {"27", "OVREK_SCLK", "out", "arg", ""},
};
}  // namespace

void LoadGpioOvrekPins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 40, {kOvrek}, {{ioStandard}, ""}); }
