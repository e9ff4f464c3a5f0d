// Grisk servo motor kit card on a 40-pin GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// The 24 servo channels are named PMW, not PWM, on the card.
const pinmap::Row kGrisk[] = {
    {"1-10", "PMW[0..9]", "inout", "3.3-V LVTTL", ""},
    {"13-26", "PMW[10..23]", "inout", "3.3-V LVTTL", ""},
    {"31-32", "SOC_PM_I2C_SDA,SOC_PM_I2C_SCL", "inout", "3.3-V LVTTL", ""},
    {"33", "SYS_PM_ALERT", "in", "3.3-V LVTTL", ""},
    {"35", "MR_PM_ALERT", "in", "3.3-V LVTTL", ""},
    {"37-38", "SOC_SYS_PDN_n,SOC_WARN_LED", "out", "3.3-V LVTTL", ""},
};
}  // namespace

void LoadGpioGriskPins(TConnector& c) { pinmap::Walk(c, 40, {kGrisk}); }
