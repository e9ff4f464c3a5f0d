// Quasset FPGA locations of the two GPIO headers, one string per header
// (notation in boards/kit/DefinitionKit.h: "?" a pin whose location is not filled
// in yet, "-" no FPGA pin at that position). They stay "?" until copied from
// the board's documentation; nothing here is guessed.
// Strings that read as the Vornel's do so only while they are "?": they stay
// this board's own.
#include "boards/quasset/CONFIG_QUASSET_LOCATIONS.h"

namespace quasset {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
};

}  // namespace quasset
