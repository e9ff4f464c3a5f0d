// Marrick FPGA locations of the two GPIO headers, one string per header
// (notation in boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/marrick/CONFIG_MARRICK_LOCATIONS.h"

namespace marrick {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "AC18 Y17 AD17 Y18 AK16 AK18 AK19 AJ19 AJ17 AJ16 11:- - AH18 AH17 AG16 AE16 AF16 AG17 AA18 AA19 "
    "AE17 AC20 AH19 AJ20 AH20 AK21 AD19 AD20 29:- - AE18 AE19 AF20 AF21 AF19 AG21 AF18 AG20 AG18 AJ21",
    "AB17 AA21 AB21 AC23 AD24 AE23 AE24 AF25 AF26 AG25 11:- - AG26 AH24 AH27 AJ27 AK29 AK28 AK27 AJ26 "
    "AK26 AH25 AJ25 AJ24 AK24 AG23 AK23 AH23 29:- - AK22 AJ22 AH22 AG22 AF24 AF23 AE22 AD21 AA20 AC22",
};

}  // namespace marrick
