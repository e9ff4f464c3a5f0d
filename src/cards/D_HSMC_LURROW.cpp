// Lurrow card: GPIO and parallel IO, RS-232, four RS-485 and two CAN ports,
// and the connector's JTAG positions.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// GPIO_DATA is laid out in groups of eight, the lower four bits on even positions and the upper
// four on odd ones: in 47-56, position 48 is bit 0 and 47 is bit 4. Bits 32-35 stand apart at
// 41-44. Directions have to be read per port, not from the suffix: RS232_RTS is "in" while the
// RS485 RTS lines are "out", and RS232_CTS, RS232_DSR, RS232_DCD and RS232_RI are driven out.
// RS-485 ports 2 and 0 share one run of positions, 125-132, and ports 3 and 1 the next, 133-140.
const pinmap::Row kLurrow[] = {
    {"33", "LURROW_SDA", "inout", "arg", ""},
    {"34", "LURROW_SCL", "out", "arg", ""},
    {"35", "HSMC_TCK", "inout", "2.5 V", ""},
    {"36", "HSMC_TMS", "out", "2.5 V", ""},
    {"37", "HSMC_TDO", "inout", "2.5 V", ""},
    {"38", "HSMC_TDI", "out", "2.5 V", ""},
    {"41-44", "GPIO_DATA[34],GPIO_DATA[33],GPIO_DATA[35],GPIO_DATA[32]", "inout", "2.5 V", ""},
    {"47-50", "GPIO_DATA[4],GPIO_DATA[0],GPIO_DATA[5],GPIO_DATA[1]", "inout", "2.5 V", ""},
    {"53-56", "GPIO_DATA[6],GPIO_DATA[2],GPIO_DATA[7],GPIO_DATA[3]", "inout", "2.5 V", ""},
    {"59-62", "GPIO_DATA[12],GPIO_DATA[8],GPIO_DATA[13],GPIO_DATA[9]", "inout", "2.5 V", ""},
    {"65-68", "GPIO_DATA[14],GPIO_DATA[10],GPIO_DATA[15],GPIO_DATA[11]", "inout", "2.5 V", ""},
    {"71-74", "GPIO_DATA[20],GPIO_DATA[16],GPIO_DATA[21],GPIO_DATA[17]", "inout", "2.5 V", ""},
    {"77-80", "GPIO_DATA[22],GPIO_DATA[18],GPIO_DATA[23],GPIO_DATA[19]", "inout", "2.5 V", ""},
    {"83-86", "GPIO_DATA[28],GPIO_DATA[24],GPIO_DATA[29],GPIO_DATA[25]", "inout", "2.5 V", ""},
    {"89-92", "GPIO_DATA[30],GPIO_DATA[26],GPIO_DATA[31],GPIO_DATA[27]", "inout", "2.5 V", ""},
    {"95", "RS232_RI", "out", "2.5 V", ""},
    {"96", "RS232_RTS", "in", "2.5 V", ""},
    {"97", "RS232_CTS", "out", "2.5 V", ""},
    {"98", "RS232_DTR", "in", "2.5 V", ""},
    {"101-104", "PIO1_DATA[0],PIO0_DATA[0],PIO1_DATA[1],PIO0_DATA[1]", "inout", "2.5 V", ""},
    {"107-110", "PIO1_DATA[2],PIO0_DATA[2],PIO1_DATA[3],PIO0_DATA[3]", "inout", "2.5 V", ""},
    {"113-116", "PIO3_DATA[0],PIO2_DATA[0],PIO3_DATA[1],PIO2_DATA[1]", "inout", "2.5 V", ""},
    {"119-122", "PIO3_DATA[2],PIO2_DATA[2],PIO3_DATA[3],PIO2_DATA[3]", "inout", "2.5 V", ""},
    {"125-126", "RS485_2_RXD,RS485_0_RXD", "in", "2.5 V", ""},
    {"127-128", "RS485_2_TXD,RS485_0_TXD", "out", "2.5 V", ""},
    {"131-132", "RS485_2_RTS,RS485_0_RTS", "out", "2.5 V", ""},
    {"133-134", "RS485_3_RXD,RS485_1_RXD", "in", "2.5 V", ""},
    {"137-140", "RS485_3_TXD,RS485_1_TXD,RS485_3_RTS,RS485_1_RTS", "out", "2.5 V", ""},
    {"143-146", "RS232_DSR,POWER_VALID,RS232_TXD,RS232_DCD", "out", "2.5 V", ""},
    {"149-150", "CAN1_T,CAN0_T", "out", "2.5 V", ""},
    {"151-152", "CAN1_R,CAN0_R", "in", "2.5 V", ""},
    {"156", "RS232_RXD", "in", "2.5 V", ""},
};

}  // namespace

// The caller's standard applies to LURROW_SDA and LURROW_SCL; the JTAG, GPIO and port rows stay at
// 2.5 V.
void LoadHsmcLurrowPins(TConnector& c, uint8_t ioStd) { pinmap::Walk(c, 160, {kLurrow}, {{ioStd}, ""}); }
