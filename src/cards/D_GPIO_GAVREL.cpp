// Gavrel interactive sensor board on a 40-pin GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// The direction column decides, not the name: INT1_A_OUT is an input and SDA_A_OUT is
// bidirectional. Names follow the position order, which puts G_INT2 at 19 before G_INT1 at 20, so
// sorting the list would swap the two interrupts.
const pinmap::Row kGavrel[] = {
    {"6", "BEEP_OUT", "out", "3.3-V LVTTL", ""},
    {"15", "SCL_A_OUT", "out", "3.3-V LVTTL", ""},
    {"16", "SDA_A_OUT", "inout", "3.3-V LVTTL", ""},
    {"17-20", "INT1_A_OUT,INT2_A_OUT,G_INT2,G_INT1", "in", "3.3-V LVTTL", ""},
    {"21", "G_SDA_SDI_SDIO", "inout", "3.3-V LVTTL", ""},
    {"22-23", "G_SDO_ALT_ADDRESS,SCL_M_OUT", "out", "3.3-V LVTTL", ""},
    {"24", "SDA_M_OUT", "inout", "3.3-V LVTTL", ""},
    {"25-27", "DRDY_M_OUT,G_SCL_SCLK,G_CS_n", "out", "3.3-V LVTTL", ""},
    {"28", "L_INT", "in", "3.3-V LVTTL", ""},
    {"31", "L_SDA", "inout", "3.3-V LVTTL", ""},
    {"32", "L_SCL", "out", "3.3-V LVTTL", ""},
    {"34", "L_ADDR_SEL", "out", "3.3-V LVTTL", ""},
    {"35", "TEMP_OS", "in", "3.3-V LVTTL", ""},
    {"37", "TEMP_SCL", "out", "3.3-V LVTTL", ""},
    {"39", "TEMP_SDA", "inout", "3.3-V LVTTL", ""},
};
}  // namespace

// The rows carry their own I/O standard, so the walk gets no standard argument.
void LoadGpioGavrelPins(TConnector& c) { pinmap::Walk(c, 40, {kGavrel}); }
