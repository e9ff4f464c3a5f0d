// Ressik FPGA locations of the GPIO header and the HSMC port (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet, "-"
// no FPGA pin at that position). They stay "?" until copied from the board's
// documentation; nothing here is guessed.
// Strings that read as the Skellan's do so only while they are "?": they stay
// this board's own.
#include "boards/ressik/CONFIG_RESSIK_LOCATIONS.h"

namespace ressik {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations = "1..10:? 11:- - 13..28:? 29:- - 31..40:?";

// Positions 1 to 32 and 35 to 38 and the supply pairs every six positions
// from 45 and 46 on carry no FPGA pin; 40, 96 and 98 are the clock inputs.
const char* const kHsmcLocations =
    "1..32:- 33:? ? 35:- - - - 39:? 40:AH15 41..44:? "
    "45:- - ?*4 51:- - ?*4 57:- - ?*4 63:- - ?*4 69:- - ?*4 75:- - ?*4 81:- - ?*4 87:- - ?*4 "
    "93:- - ? 96:J27 ? 98:J28 99:- - ?*4 105:- - ?*4 111:- - ?*4 117:- - ?*4 123:- - ?*4 129:- - ?*4 "
    "135:- - ?*4 141:- - ?*4 147:- - ?*4 153:- - ?*4 159:- -";

}  // namespace ressik
