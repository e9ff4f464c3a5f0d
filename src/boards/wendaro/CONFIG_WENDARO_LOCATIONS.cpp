// Wendaro FPGA locations of the GPIO header and the HSMC port (notation in
// boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/wendaro/CONFIG_WENDARO_LOCATIONS.h"

namespace wendaro {

const char* const kGpioLocations =
    "G16 F17 D18 F18 D19 K21 F19 K22 B21 C21 - - D22 D21 D23 D24 B28 C25 C26 D28 "
    "D25 F20 E21 F23 G20 F22 G22 G24 - - G23 A25 A26 A19 A28 A27 B30 AG28 AG26 Y21";

const char* const kHsmcLocations =
    "1..30:- "
    "31:- - AD25 AD26 - - - - G6 K15 "
    "41:AC25 E27 AB26 E28 - - J28 G26 H28 G27 "
    "51:- - F28 G28 F29 G29 - - D29 J27 "
    "61:D30 H27 - - F30 K28 E30 K29 - - "
    "71:H30 L27 G30 L28 - - J29 M27 J30 M28 "
    "81:- - K26 N29 K27 N30 - - L30 P27 "
    "91:K30 P28 - - AB27 V29 AB28 V30 - - "
    "101:U25 R27 T25 R28 - - N27 U27 N28 U28 "
    "111:- - V25 W27 V26 W28 - - AA30 W29 "
    "121:Y30 W30 - - AC27 M29 AC28 M30 - - "
    "131:AD29 AA27 AD30 Y27 - - AE29 AB29 AE30 AA29 "
    "141:- - AJ30 AD27 AH30 AD28 - - AH29 AE27 "
    "151:AG29 AE28 - - AA28 T29 Y28 T30 - -";

}  // namespace wendaro
