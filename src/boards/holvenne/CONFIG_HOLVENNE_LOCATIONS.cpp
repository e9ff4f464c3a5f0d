// Holvenne FPGA locations of the GPIO header and the HSMC port (notation in
// boards/kit/DefinitionKit.h: "-" no FPGA pin at that position, "?" a location
// still to be taken from the board's documentation).
#include "boards/holvenne/CONFIG_HOLVENNE_LOCATIONS.h"

namespace holvenne {

// Positions 11, 12, 29 and 30 are supply pins. Positions 25 to 28 and 31 to
// 40 are wired to the seven-segment digits HEX2 and HEX3 as well.
const char* const kGpioLocations =
    "1:T21 D26 K25 E26 K26 M26 M21 P20 T22 T19 11:- - "
    "13:U19 U22 P8 R8 R9 R10 F26 Y9 G26 Y8 AA7 AA6 AD7 AD6 U20 V22 29:- - "
    "31:V20 W21 W20 Y24 Y23 AA23 AA22 AC24 AC23 AC22";

// Positions 17 to 32 are the transceiver lanes. The balls of positions 20
// and 27 are not known yet: the table we had repeated those of 18 and 25,
// which would put two pins on one ball, so they stay open until the board's
// documentation gives them.
const char* const kHsmcLocations =
    "1..16:- "
    "17:W4 V2 W3 ? AA4 Y2 AA3 Y1 AC4 AB2 ? AB1 AE4 AD2 AE1 AD1 "
    "33..38:- 39:A7 N9 "
    "41:D11 H14 D12 H13 - - E10 N12 E11 M12 "
    "51:- - C9 M11 B9 L11 - - D10 H18 "
    "61:C10 H17 - - A12 L12 B11 K11 - - "
    "71:B10 H15 A11 J16 - - C20 J12 B19 J11 "
    "81:- - B15 G16 C15 G17 - - B22 G12 "
    "91:A21 F12 - - A19 G15 A18 G14 - - "
    "101:C13 E18 C12 F18 - - A8 F16 A9 E15 "
    "111:- - B12 E13 A13 D13 - - C23 C14 "
    "121:C22 D15 - - A14 E16 B14 D16 - - "
    "131:A23 D18 A22 D17 - - C17 E20 B17 E19 "
    "141:- - C19 D21 C18 D20 - - B21 B24 "
    "151:B20 A24 - - A17 L8 A16 K9 - -";

}  // namespace holvenne
