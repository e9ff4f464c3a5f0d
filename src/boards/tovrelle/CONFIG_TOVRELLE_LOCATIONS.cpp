// Tovrelle FPGA locations of the GPIO header (notation in
// boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/tovrelle/CONFIG_TOVRELLE_LOCATIONS.h"

namespace tovrelle {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations =
    "1:AA26 V23 AB27 W24 V25 W25 Y21 Y23 Y27 Y24 11:- - "
    "13:AA24 AA28 AB22 AB23 AA25 AB26 AB28 AB25 AC27 AC28 AC29 AC30 AC25 AD26 AD27 AD29 29:- - "
    "31:AD30 AD25 AE26 AE27 AE29 AE28 AF29 AF30 AG27 AF28";

}  // namespace tovrelle
