// Harrel MIPI camera, GPIO version, on a 40-pin GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// The pixel bus crosses the power pins at 11 and 12: MIPI_PIXEL_D[6] is at 10 and MIPI_PIXEL_D[7]
// at 13. The two I2C buses are separate, on 31-32 and 35-36.
const pinmap::Row kHarrel[] = {
    {"1", "MIPI_PIXEL_CLK", "in", "arg", ""},
    {"4-10", "MIPI_PIXEL_D[0..6]", "in", "arg", ""},
    {"13-15", "MIPI_PIXEL_D[7..9]", "in", "arg", ""},
    {"21", "MIPI_REFCLK", "out", "arg", ""},
    {"23", "MIPI_PIXEL_VS", "in", "arg", ""},
    {"25", "MIPI_PIXEL_HS", "in", "arg", ""},
    {"26-28", "MIPI_CS_n,MIPI_RESET_n,CAMERA_PWDN_n", "out", "arg", ""},
    {"31-32", "CAMERA_I2C_SCL,CAMERA_I2C_SDA", "inout", "arg", ""},
    {"33", "MIPI_MCLK", "out", "arg", ""},
    {"35-36", "MIPI_I2C_SCL,MIPI_I2C_SDA", "inout", "arg", ""},
};
}  // namespace

// Each row says "arg", so ioStandard sets the whole card.
void LoadGpioHarrelPins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 40, {kHarrel}, {{ioStandard}, ""}); }
