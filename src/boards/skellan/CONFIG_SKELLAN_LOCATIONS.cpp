// Skellan FPGA locations of the GPIO header and the HSMC port (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet, "-"
// no FPGA pin at that position). They stay "?" until copied from the board's
// documentation; nothing here is guessed.
// Strings that read as the Ressik's do so only while they are "?": they stay
// this board's own.
#include "boards/skellan/CONFIG_SKELLAN_LOCATIONS.h"

namespace skellan {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations = "1..10:? 11:- - 13..28:? 29:- - 31..40:?";

// Positions 1 to 38 (transceivers and JTAG) and the supply pairs every six
// positions from 45 and 46 on carry no FPGA pin; position 40 is the clock
// input at AH15.
const char* const kHsmcLocations =
    "1..38:- 39:? 40:AH15 41..44:? "
    "45:- - ?*4 51:- - ?*4 57:- - ?*4 63:- - ?*4 69:- - ?*4 75:- - ?*4 81:- - ?*4 87:- - ?*4 "
    "93:- - ?*4 99:- - ?*4 105:- - ?*4 111:- - ?*4 117:- - ?*4 123:- - ?*4 129:- - ?*4 135:- - ?*4 "
    "141:- - ?*4 147:- - ?*4 153:- - ?*4 159:- -";

}  // namespace skellan
