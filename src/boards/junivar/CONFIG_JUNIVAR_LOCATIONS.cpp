// Junivar FPGA locations of the two GPIO headers, one string per header
// (notation in boards/kit/DefinitionKit.h: "-" no FPGA pin at that position).
#include "boards/junivar/CONFIG_JUNIVAR_LOCATIONS.h"

namespace junivar {

// Positions 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "1:N16 B16 M16 C16 D17 K20 K21 K22 M20 M21 11:- - "
    "13:N21 R22 R21 T22 N20 N19 M22 P19 L22 P17 P16 M18 L18 L17 L19 K17 29:- - "
    "31:K19 P18 R15 R17 R16 T20 T19 T18 T17 T15",
    "1:H16 A12 H15 B12 A13 B13 C13 D13 G18 G17 11:- - "
    "13:H18 J18 J19 G11 H10 J11 H14 A15 J13 L8 A14 B15 C15 E14 E15 E16 29:- - "
    "31:F14 F15 F13 F12 G16 G15 G13 G12 J17 K16",
};

}  // namespace junivar
