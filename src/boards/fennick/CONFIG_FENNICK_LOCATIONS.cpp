// Fennick FPGA locations, one string per bus or connector (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet,
// "-" no FPGA pin at that position). Locations not yet known stay "?" until
// they are copied from the board's documentation; nothing here is guessed.
#include "boards/fennick/CONFIG_FENNICK_LOCATIONS.h"

namespace fennick {

const char* const kLedLocations = "?*8";
const char* const kSdramDataLocations = "?*16";
const char* const kSdramAddressLocations = "?*13";
// The 2x13 header's thirteen IO pins.
const char* const kHeaderLocations = "?*13";

// The two 40-pin headers: positions 1 and 3 are the input-only pins, 11, 12,
// 29 and 30 supply pins.
const char* const kGpioLocations[2] = {
    "1:A8 2:? 3:B8 4..10:? 11:- - 13..28:? 29:- - 31..40:?",
    "1:T9 2:? 3:R9 4..10:? 11:- - 13..28:? 29:- - 31..40:?",
};

}  // namespace fennick
