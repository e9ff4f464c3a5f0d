// Lavenrod FPGA locations of the GPIO header and the HSMC connector
// (notation in boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/lavenrod/CONFIG_LAVENROD_LOCATIONS.h"

namespace lavenrod {

// Positions 11 and 12, 29 and 30 are supply pins.
const char* const kGpioLocations =
    "1:W15 AK2 Y16 AK3 AJ1 AJ2 AH2 AH3 AH4 AH5 11:- - "
    "13:AG1 AG2 AG3 AG5 AG6 AG7 AG8 AF4 AF5 AF6 AF8 AF9 AF10 AE7 AE9 AE11 29:- - "
    "31:AE12 AD7 AD9 AD10 AD11 AD12 AC9 AC12 AB12 AA12";

// Positions 1 to 32 are the transceiver positions, which the board does not
// bring to the FPGA's IO; every position not listed carries no pin.
const char* const kHsmcLocations =
    "1..32:- 33:AE29 AA28 35..38:- 39:AD29 J14 C10 H13 C9 H12 45:- - 47:A9 G12 A8 G11 51:- - "
    "53:E8 K12 D7 J12 57:- - 59:G7 G10 F6 F10 63:- - 65:D6 J10 C5 J9 69:- - 71:D5 K7 C4 K8 75:- - "
    "77:E3 J7 E2 H7 81:- - 83:E4 H8 D4 G8 87:- - 89:C3 F9 B3 F8 93:- - 95:E7 AA26 E6 AB27 99:- - "
    "101:E1 F11 D1 E11 105:- - 107:D2 B6 C2 B5 111:- - 113:B2 E9 B1 D9 117:- - 119:A4 E12 A3 D12 123:- - "
    "125:A6 D11 A5 D10 129:- - 131:C7 C13 B7 B12 135:- - 137:C8 F13 B8 E13 141:- - "
    "143:C12 H14 B11 G13 147:- - 149:B13 F15 A13 F14 153:- - 155:A11 H15 A10 G15 159:- -";

}  // namespace lavenrod
