// Spindra FPGA locations of the two GPIO headers, one string per header
// (notation in boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/spindra/CONFIG_SPINDRA_LOCATIONS.h"

namespace spindra {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "V12 AF7 W12 AF8 Y8 AB4 W8 Y4 Y5 U11 11:- - T8 T12 AH5 AH6 AH4 AG5 AH3 AH2 "
    "AF4 AG6 AF5 AE4 T13 T11 AE7 AF6 29:- - AF9 AE8 AD10 AE9 AD11 AF10 AD12 AE11 AF11 AE12",
    "Y15 AG28 AA15 AH27 AG26 AH24 AF23 AE22 AF21 AG20 11:- - AG19 AF20 AC23 AG18 AH26 AA19 AG24 AF25 "
    "AH23 AG23 AE19 AF18 AD19 AE20 AE24 AD20 29:- - AF22 AH22 AH19 AH21 AG21 AH18 AD23 AE23 AA18 AC22",
};

}  // namespace spindra
