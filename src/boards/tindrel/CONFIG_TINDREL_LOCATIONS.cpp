// Tindrel FPGA locations, one string per bus or connector (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet,
// "-" no FPGA pin at that position). Locations not yet known stay "?" until
// they are copied from the board's documentation; nothing here is guessed.
#include "boards/tindrel/CONFIG_TINDREL_LOCATIONS.h"

namespace tindrel {

// LEDR[0..7], LEDG[0..7], LEDB[0..7] in that order.
const char* const kLedLocations = "?*24";
const char* const kButtonLocations = "?*4";
const char* const kSwitchLocations = "?*4";
const char* const kDipLocations = "?*8";
const char* const kHexLocations[2] = {"?*7", "?*7"};
const char* const kOtgDataLocations = "?*32";
// OTG_A[1..17]: the first entry is index 1.
const char* const kOtgAddressLocations = "?*17";

// The DDR2 SODIMM socket's 200 positions; the "-" positions are power,
// ground and unrouted pins (121 positions hold a pin).
const char* const kDdr2Locations =
    "1..3:- 4..7:? 8..9:- 10..11:? 12:- 13..14:? 15:- 16..17:? 18:- 19..20:? 21:- 22..23:? 24:- "
    "25..26:? 27..28:- 29:? 30:- 31..32:? 33..34:- 35..38:? 39..42:- 43..46:? 47..48:- 49:? 50:- "
    "51..52:? 53..54:- 55..58:? 59..60:- 61..64:? 65..66:- 67..68:? 69:- 70:? 71..72:- 73..76:? "
    "77..78:- 79..80:? 81..83:- 84..86:? 87..88:- 89..94:? 95..96:- 97..102:? 103..104:- 105..110:? "
    "111..112:- 113..116:? 117..118:- 119:? 120..122:- 123..126:? 127..128:- 129..131:? 132..133:- "
    "134..137:? 138..139:- 140..143:? 144..145:- 146..148:? 149..150:- 151..154:? 155..156:- "
    "157..160:? 161..163:- 164:? 165:- 166..167:? 168:- 169..170:? 171..172:- 173..176:? 177..178:- "
    "179..182:? 183..184:- 185..186:? 187:- 188..189:? 190:- 191..192:? 193:- 194:? 195..198:- "
    "199..200:?";

// The two 40-pin headers of GPIO mode: 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
};

// TARVEL-A to TARVEL-D, the positions holding pins only: 132 on each, 130
// on TARVEL-A (its 131 and 132 hold none).
const char* const kTarvelLocations[4] = {"?*130", "?*132", "?*132", "?*132"};

}  // namespace tindrel
