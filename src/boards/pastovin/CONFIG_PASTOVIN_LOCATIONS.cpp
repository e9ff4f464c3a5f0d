// Pastovin FPGA locations of the cages and the HSMC port, one string per
// part (notation in boards/kit/DefinitionKit.h: "?" a pin whose location is not
// filled in yet, "-" no FPGA pin at that position). Locations not yet known
// stay "?" until they are copied from the board's documentation.
// Strings that read as the Kelmarin's do so only while they are "?": they stay
// this board's own.
#include "boards/pastovin/CONFIG_PASTOVIN_LOCATIONS.h"

namespace pastovin {

// TX_p, RX_p, RATESEL[0..1], LOS, MOD0_PRSNT_n, MOD1_SCL, MOD2_SDA, TXDISABLE, TXFAULT.
const char* const kSfpLocations[4] = {"?*10", "?*10", "?*10", "?*10"};

// HSMC-A, positions 1 to 160: the eight transceiver lanes at 1 to 32;
// no pin at 35 to 38 and at each ground pair from 45/46 on.
const char* const kHsmcLocations =
    "1..34:? 35..38:- 39..44:? 45..46:- 47..50:? 51..52:- 53..56:? 57..58:- 59..62:? 63..64:- 65..68:? 69..70:- "
    "71..74:? 75..76:- 77..80:? 81..82:- 83..86:? 87..88:- 89..92:? 93..94:- 95..98:? 99..100:- 101..104:? "
    "105..106:- 107..110:? 111..112:- 113..116:? 117..118:- 119..122:? 123..124:- 125..128:? 129..130:- "
    "131..134:? 135..136:- 137..140:? 141..142:- 143..146:? 147..148:- 149..152:? 153..154:- 155..158:? 159..160:-";

}  // namespace pastovin
