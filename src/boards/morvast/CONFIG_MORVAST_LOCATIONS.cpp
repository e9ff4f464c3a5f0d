// Morvast FPGA locations, one string per connector (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet,
// "-" no FPGA pin at that position). Locations not yet known stay "?" until
// they are copied from the board's documentation; nothing here is guessed.
#include "boards/morvast/CONFIG_MORVAST_LOCATIONS.h"

namespace morvast {

// Every sixth pair from 45/46 is a ground pair; 40, 96 and 98 are the clock inputs.
const char* const kHsmcLocations[2] = {
    // HSMC-A: only four transceiver lanes are wired, so 1 to 16 have no pin.
    "1..16:- 17..32:? 33..37:- 38..39:? 40:AC34 41..44:? 45..46:- 47..50:? 51..52:- 53..56:? 57..58:- 59..62:? "
    "63..64:- 65..68:? 69..70:- 71..74:? 75..76:- 77..80:? 81..82:- 83..86:? 87..88:- 89..92:? "
    "93..94:- ? 96:AB34 ? 98:AA35 99..100:- 101..104:? 105..106:- 107..110:? 111..112:- 113..116:? 117..118:- "
    "119..122:? 123..124:- "
    "125..128:? 129..130:- 131..134:? 135..136:- 137..140:? 141..142:- 143..146:? 147..148:- 149..152:? 153..154:- "
    "155..158:? 159..160:-",
    // HSMC-B
    "1..32:? 33..38:- ? 40:AA5 41..44:? 45..46:- 47..50:? 51..52:- 53..56:? 57..58:- 59..62:? 63..64:- 65..68:? "
    "69..70:- 71..74:? 75..76:- 77..80:? 81..82:- 83..86:? 87..88:- 89..92:? "
    "93..94:- ? 96:W34 ? 98:W35 99..100:- 101..104:? 105..106:- 107..110:? 111..112:- 113..116:? 117..118:- 119..122:? "
    "123..124:- "
    "125..128:? 129..130:- 131..134:? 135..136:- 137..140:? 141..142:- 143..146:? 147..148:- 149..152:? 153..154:- "
    "155..158:? 159..160:-",
};

// 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
};

// The DDR2 sockets: "=" positions carry a pin wherever the socket map names a
// signal ("?" until filled in).
const char* const kDdr2Locations[2] = {"1..200:=", "1..200:="};

}  // namespace morvast
