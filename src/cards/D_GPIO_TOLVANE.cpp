// Tolvane RF and sensor card on a 40-pin GPIO header.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
// Rows are split by direction as well as by position: 8-10 share a row because all three are
// inout, though BT_KEY sits between the two LSENSOR lines. UART names are seen from the main
// board, so RX and CTS are "in" and TX and RTS are "out". DRELL_D has no single order: 33-36 carry
// bits 2, 3, 1, 0, while 37-40 run down from 7 to 4.
const pinmap::Row kTolvane[] = {
    {"1", "LSENSOR_INT", "in", "3.3-V LVTTL", ""},
    {"2", "WIFI_RST_n", "out", "3.3-V LVTTL", ""},
    {"3", "MPU_INT", "in", "3.3-V LVTTL", ""},
    {"4", "RH_TEMP_I2C_SCL", "inout", "3.3-V LVTTL", ""},
    {"5", "RH_TEMP_DRDY_n", "in", "3.3-V LVTTL", ""},
    {"6", "RH_TEMP_I2C_SDA", "inout", "3.3-V LVTTL", ""},
    {"7", "MPU_FSYNC", "out", "3.3-V LVTTL", ""},
    {"8-10", "LSENSOR_SCL,BT_KEY,LSENSOR_SDA", "inout", "3.3-V LVTTL", ""},
    {"13", "WIFI_EN", "out", "3.3-V LVTTL", ""},
    {"14", "MPU_SCL_SCLK", "inout", "3.3-V LVTTL", ""},
    {"15", "WIFI_UART1_RX", "in", "3.3-V LVTTL", ""},
    {"16", "MPU_SDA_SDI", "inout", "3.3-V LVTTL", ""},
    {"17", "WIFI_UART0_RX", "in", "3.3-V LVTTL", ""},
    {"18-19", "WIFI_UART0_TX,UART2USB_TX", "out", "3.3-V LVTTL", ""},
    {"20-21", "UART2USB_RX,BT_UART_RX", "in", "3.3-V LVTTL", ""},
    {"22", "BT_UART_TX", "out", "3.3-V LVTTL", ""},
    {"23", "WIFI_UART0_CTS", "in", "3.3-V LVTTL", ""},
    {"24-25", "WIFI_UART0_RTS,UART2USB_RTS", "out", "3.3-V LVTTL", ""},
    {"26", "UART2USB_CTS", "in", "3.3-V LVTTL", ""},
    {"31-32", "MPU_CS_n,MPU_AD0_SDO", "out", "3.3-V LVTTL", ""},
    {"33-36", "DRELL_D[2],DRELL_D[3],DRELL_D[1],DRELL_D[0]", "inout", "3.3-V LVTTL", ""},
    {"37-40", "DRELL_D[7..4]", "inout", "3.3-V LVTTL", ""},
};
}  // namespace

// No arguments are passed because the rows spell out "3.3-V LVTTL" themselves.
void LoadGpioTolvanePins(TConnector& c) { pinmap::Walk(c, 40, {kTolvane}); }
