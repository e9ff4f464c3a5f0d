// Ketterin FPGA locations of the two GPIO headers, one string per header
// (notation in boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/ketterin/CONFIG_KETTERIN_LOCATIONS.h"

namespace ketterin {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "V12 E8 W12 D11 D8 AH13 AF7 AH14 AF4 AH3 11:- - AD5 AG14 AE23 AE6 AD23 AE24 D12 AD20 "
    "C12 AD17 AC23 AC22 Y19 AB23 AA19 W11 29:- - AA18 W14 Y18 Y17 AB25 AB26 Y11 AA26 AA13 AA11",
    "Y15 AC24 AA15 AD26 AG28 AF28 AE25 AF27 AG26 AH27 11:- - AG25 AH26 AH24 AF25 AG23 AF23 AG24 AH22 "
    "AH21 AG21 AH23 AA20 AF22 AE22 AG20 AF21 29:- - AG19 AH19 AG18 AH18 AF18 AF20 AG15 AE20 AE19 AE17",
};

}  // namespace ketterin
