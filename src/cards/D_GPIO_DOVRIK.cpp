// Dovrik high-speed USB card on a 40-pin GPIO header, in its synchronous-FIFO
// mode and in its native mode (both channel buses of the USB chip exposed).
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
const pinmap::Row kFifo[] = {
    {"1-9/2", "USB_FIFO_D[0..4]", "inout", "arg", ""},
    {"13-17/2", "USB_FIFO_D[5..7]", "inout", "arg", ""},
    {"19", "USB_FIFO_RXF_n", "in", "arg", ""},
    {"21", "USB_FIFO_TXE_n", "in", "arg", ""},
    {"23", "USB_FIFO_RD_n", "out", "arg", ""},
    {"25", "USB_FIFO_WR_n", "out", "arg", ""},
    {"27", "USB_FIFO_SIWU_n", "out", "arg", ""},
    {"31", "USB_FIFO_CLKOUT", "in", "arg", ""},
    {"32-33", "USB_FIFO_PWRSAV_n,USB_FIFO_OE_n", "out", "arg", ""},
    {"34", "USB_FIFO_PWREN_n", "in", "arg", ""},
    {"36", "USB_FIFO_SUSPEND_n", "in", "arg", ""},
    {"38", "USB_FIFO_RESET_n", "out", "arg", ""},
};

// Unlike the other 40-pin cards, this one uses positions 11 and 12 and
// leaves 13 and 14 free.
const pinmap::Row kNative[] = {
    {"1-11/2", "ADBUS[0..5]", "inout", "arg", ""},
    {"2-12/2", "BDBUS[2..7]", "inout", "arg", ""},
    {"15-17/2", "ADBUS[6..7]", "inout", "arg", ""},
    {"16-28/2", "BCBUS[0..6]", "inout", "arg", ""},
    {"19-27/2", "ACBUS[0..4]", "inout", "arg", ""},
    {"31-35/2", "ACBUS[5..7]", "inout", "arg", ""},
    {"32", "BCBUS[7]", "inout", "arg", ""},
    {"34", "PWREN_n", "in", "arg", ""},
    {"36", "SUSPEND_n", "in", "arg", ""},
    {"37", "BDBUS[0]", "inout", "arg", ""},
    {"38", "RESET_n", "out", "arg", ""},
    {"39", "BDBUS[1]", "inout", "arg", ""},
};
}  // namespace

void LoadGpioDovrikFifoPins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 40, {kFifo}, {{ioStandard}, ""}); }
void LoadGpioDovrikNativePins(TConnector& c, uint8_t ioStandard) { pinmap::Walk(c, 40, {kNative}, {{ioStandard}, ""}); }
