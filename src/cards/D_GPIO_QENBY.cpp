// Qenby 8" LCD with touch controller and acceleration sensor on a 40-pin
// GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// Names in a row pair with positions in order, so "17-20" puts LCD_R[2] on 17 and LCD_R[1] on 18.
// The colour bits are swapped in places, so a bit number can't be worked out from its position.
const pinmap::Row kQenby[] = {
    {"1", "G_SENSOR_INT1", "in", "arg", ""},
    {"2", "G_SCL_SCLK", "out", "arg", ""},
    {"3", "G_SENSOR_INT2", "in", "arg", ""},
    {"4", "G_SDA_SDI_SDIO", "inout", "arg", ""},
    {"5", "TOUCH_DCLK", "out", "arg", ""},
    {"6-8", "TOUCH_PENIRQ_n,TOUCH_DOUT,TOUCH_BUSY", "in", "arg", ""},
    {"9-10", "TOUCH_DIN,TOUCH_CS_n", "out", "arg", ""},
    {"15", "LCD_R[0]", "out", "arg", ""},
    {"17-20", "LCD_R[2],LCD_R[1],LCD_R[4],LCD_R[3]", "out", "arg", ""},
    {"21-24", "DIM,LCD_R[5],LCD_NCLK,G_ALT_ADDR", "out", "arg", ""},
    {"25-28", "LCD_G[0],G_CS_n,LCD_G[2],LCD_G[1]", "out", "arg", ""},
    {"31-34", "LCD_G[4],LCD_G[3],LCD_B[0],LCD_G[5]", "out", "arg", ""},
    {"35-38", "LCD_B[2],LCD_B[1],LCD_B[4],LCD_B[3]", "out", "arg", ""},
    {"39-40", "LCD_DEN,LCD_B[5]", "out", "arg", ""},
};
}  // namespace

// Each row says "arg", so the caller's ioStandard sets the IO standard of the whole card.
void LoadGpioQenbyPins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 40, {kQenby}, {{ioStandard}, ""}); }
