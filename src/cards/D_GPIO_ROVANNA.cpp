// Rovanna car-kit card on a 40-pin GPIO header. Its two 2x6 headers appear as
// the buses DRELL0 and DRELL1, bits 0-3 on odd and 4-7 on even positions.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
const pinmap::Row kRovanna[] = {
    {"5-8", "MTRR_N,MTRR_P,MTRL_P,MTRL_N", "out", "3.3-V LVTTL", ""},
    {"9", "MTR_Sleep_n", "out", "3.3-V LVTTL", ""},
    {"10", "MTR_Fault_n", "in", "3.3-V LVTTL", ""},
    {"13-14", "LTC_ADC_CONVST,LTC_ADC_SCK", "out", "3.3-V LVTTL", ""},
    {"15", "LTC_ADC_SDO", "in", "3.3-V LVTTL", ""},
    {"16", "LTC_ADC_SDI", "out", "3.3-V LVTTL", ""},
    {"17", "IR_RXD", "in", "3.3-V LVTTL", ""},
    {"18-20", "BUZZER_OUT,LED_LEFT,LED_RIGHT", "out", "3.3-V LVTTL", ""},
    {"21-27/2", "DRELL0[0..3]", "inout", "3.3-V LVTTL", ""},
    {"22-28/2", "DRELL0[4..7]", "inout", "3.3-V LVTTL", ""},
    {"31-37/2", "DRELL1[0..3]", "inout", "3.3-V LVTTL", ""},
    {"32-38/2", "DRELL1[4..7]", "inout", "3.3-V LVTTL", ""},
    {"39-40", "IR_LED_ON,VCC3P3_PWRON_n", "out", "3.3-V LVTTL", ""},
};
}  // namespace

void LoadGpioRovannaPins(TConnector& c) { pinmap::Walk(c, 40, {kRovanna}); }
