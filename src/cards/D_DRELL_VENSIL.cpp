// Vensil Bluetooth SPP card on the 2x6 Drell header. The UART lines carry
// the card's names, so the card's RX is driven by the FPGA and its TX read.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
const pinmap::Row kVensil[] = {
    {"1", "VENSIL_UART_RX", "out", "3.3-V LVTTL", ""},
    {"2", "VENSIL_UART_TX", "in", "3.3-V LVTTL", ""},
    {"3", "VENSIL_UART_RTS", "in", "3.3-V LVTTL", ""},
    {"4", "VENSIL_UART_CTS", "out", "3.3-V LVTTL", ""},
    {"5", "VENSIL_PIO2_STATUS", "in", "3.3-V LVTTL", ""},
    {"6", "VENSIL_RESET_N", "out", "3.3-V LVTTL", ""},
    {"7-8", "VENSIL_GPIO9,VENSIL_GPIO10", "inout", "3.3-V LVTTL", ""},
};
}  // namespace

void LoadDrellVensilPins(TConnector& c) { pinmap::Walk(c, 8, {kVensil}); }
