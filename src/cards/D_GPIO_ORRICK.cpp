// Orrick multi-touch LCD panel on a 40-pin GPIO header. The Orrick2 panel is
// wired the same way and keeps the ORRICK_ names.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
const pinmap::Row kOrrick[] = {
    {"2", "ORRICK_DCLK", "out", "arg", ""},
    {"4-10", "ORRICK_R[0..6]", "out", "arg", ""},
    {"13", "ORRICK_R[7]", "out", "arg", ""},
    {"14-18", "ORRICK_G[0..4]", "out", "arg", ""},
    {"21-24", "ORRICK_G[5],ORRICK_G[6],ORRICK_B[0],ORRICK_G[7]", "out", "arg", ""},
    {"25-28", "ORRICK_B[1..4]", "out", "arg", ""},
    {"31-33", "ORRICK_B[5..7]", "out", "arg", ""},
    {"35-37", "ORRICK_HSD,ORRICK_VSD,ORRICK_TOUCH_I2C_SCL", "out", "arg", ""},
    {"38", "ORRICK_TOUCH_I2C_SDA", "inout", "arg", ""},
    {"39", "ORRICK_TOUCH_INT_n", "in", "arg", ""},
};
}  // namespace

void LoadGpioOrrickPins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 40, {kOrrick}, {{ioStandard}, ""}); }
void LoadGpioOrrick2Pins(TConnector& c, uint8_t ioStandard) { LoadGpioOrrickPins(c, ioStandard); }
