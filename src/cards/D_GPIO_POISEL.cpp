// Poisel self-balancing car card on a 40-pin GPIO header; its 2x6 header is
// the bus DRELL, bits 0-3 on odd and 4-7 on even positions.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
const pinmap::Row kPoisel[] = {
    {"1-2", "MPU_INT,CMP_DRDY", "in", "3.3-V LVTTL", ""},
    {"5-8", "MTRR_N,MTRR_P,MTRL_P,MTRL_N", "out", "3.3-V LVTTL", ""},
    {"9", "MTR_Sleep_n", "out", "3.3-V LVTTL", ""},
    {"10", "MTR_Fault_n", "in", "3.3-V LVTTL", ""},
    {"13-16", "MTRR_A,MTRR_B,MTRL_A,MTRL_B", "in", "3.3-V LVTTL", ""},
    {"17-18", "MPU_CS_n,CMP_CS_n", "out", "3.3-V LVTTL", ""},
    {"19-20", "MPU_SCL_SCLK,MPU_SDA_SDI", "inout", "3.3-V LVTTL", ""},
    {"21-22", "MPU_AD0_SDO,MPU_FSYNC", "out", "3.3-V LVTTL", ""},
    {"23", "IR_RXD", "in", "3.3-V LVTTL", ""},
    {"33-39/2", "DRELL[0..3]", "inout", "3.3-V LVTTL", ""},
    {"34-40/2", "DRELL[4..7]", "inout", "3.3-V LVTTL", ""},
};
}  // namespace

void LoadGpioPoiselPins(TConnector& c) { pinmap::Walk(c, 40, {kPoisel}); }
