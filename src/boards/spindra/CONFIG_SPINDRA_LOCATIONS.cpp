// FPGA locations of the two GPIO headers of the Spindra and of the Ketterin,
// one string per header (notation in boards/kit/DefinitionKit.h: "-" no FPGA pin
// at that position).
#include "boards/spindra/CONFIG_SPINDRA_LOCATIONS.h"

namespace spindra {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kSpindraGpioLocations[2] = {
    "V12 AF7 W12 AF8 Y8 AB4 W8 Y4 Y5 U11 11:- - T8 T12 AH5 AH6 AH4 AG5 AH3 AH2 "
    "AF4 AG6 AF5 AE4 T13 T11 AE7 AF6 29:- - AF9 AE8 AD10 AE9 AD11 AF10 AD12 AE11 AF11 AE12",
    "Y15 AG28 AA15 AH27 AG26 AH24 AF23 AE22 AF21 AG20 11:- - AG19 AF20 AC23 AG18 AH26 AA19 AG24 AF25 "
    "AH23 AG23 AE19 AF18 AD19 AE20 AE24 AD20 29:- - AF22 AH22 AH19 AH21 AG21 AH18 AD23 AE23 AA18 AC22",
};

const char* const kKetterinGpioLocations[2] = {
    "V12 E8 W12 D11 D8 AH13 AF7 AH14 AF4 AH3 11:- - AD5 AG14 AE23 AE6 AD23 AE24 D12 AD20 "
    "C12 AD17 AC23 AC22 Y19 AB23 AA19 W11 29:- - AA18 W14 Y18 Y17 AB25 AB26 Y11 AA26 AA13 AA11",
    "Y15 AC24 AA15 AD26 AG28 AF28 AE25 AF27 AG26 AH27 11:- - AG25 AH26 AH24 AF25 AG23 AF23 AG24 AH22 "
    "AH21 AG21 AH23 AA20 AF22 AE22 AG20 AF21 29:- - AG19 AH19 AG18 AH18 AF18 AF20 AG15 AE20 AE19 AE17",
};

}  // namespace spindra
