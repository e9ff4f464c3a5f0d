// Frisande FPGA locations of the 2x20 GPIO header (notation in
// boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/frisande/CONFIG_FRISANDE_LOCATIONS.h"

namespace frisande {

// Positions 11 and 12, 29 and 30 are supply pins.
const char* const kGpioLocations =
    "1:V10 W10 V9 W9 V8 W8 V7 W7 W6 V5 11:- - "
    "13:W5 AA15 AA14 W13 W12 AB13 AB12 Y11 AB11 W11 AB10 AA10 AA9 Y8 AA8 Y7 29:- - "
    "31:AA7 Y6 AA6 Y5 AA5 Y4 AB3 Y3 AB2 AA2";

}  // namespace frisande
