#include "boards/pravelle/CONFIG_PRAVELLE_LOCATIONS.h"

namespace pravelle {

// P8: positions 1 and 2 carry no signal.
const char* const kBbbP8Locations =
    "1..2:- "
    "3:W18 Y18 Y19 AA17 AA20 AA19 AB21 AB20 AB19 Y16 V16 AB18 V15 W17 AB17 AA16 AB16 W16 AB15 W15 Y14 AA15 "
    "AB14 AA14 AB13 AA13 AB12 AA12 AB11 AA11 AB10 Y13 Y11 W13 W12 W11 V12 V11 V13 V14 Y17 W14 U15 R13";

// P9: positions 11 to 31, 41 and 42.
const char* const kBbbP9Locations =
    "1..10:- "
    "11:Y5 Y6 W6 W7 W8 V8 AB8 V7 R11 AB7 AB6 AA7 AA6 Y7 V10 U7 W9 W5 R9 W4 P9 "
    "32..40:- "
    "41:V17 W3 "
    "43..46:-";

}  // namespace pravelle
