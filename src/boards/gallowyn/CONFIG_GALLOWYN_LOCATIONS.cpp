// Gallowyn FPGA locations, one string per connector (notation in
// boards/kit/DefinitionKit.h: "?" a pin whose location is not filled in yet,
// "-" no FPGA pin at that position). Locations not yet known stay "?" until
// they are copied from the board's documentation; nothing here is guessed.
#include "boards/gallowyn/CONFIG_GALLOWYN_LOCATIONS.h"

namespace gallowyn {

// The rows of an HSMC port from position 41 to 152 that every port shares:
// signal pairs in fours between ground pairs, the clock pins at 95 and 97
// being each port's own.
#define HSMC_BANK1                                                                                \
    "41..44:? - - 47..50:? - - 53..56:? - - 59..62:? - - 65..68:? - - 71..74:? - - 77..80:? - - " \
    "83..86:? - - 89..92:? - - "
#define HSMC_BANK2                                                                       \
    " ? - - 101..104:? - - 107..110:? - - 113..116:? - - 119..122:? - - 125..128:? - - " \
    "131..134:? - - 137..140:? - - 143..146:? - - 149..152:? - - "

const char* const kHsmcLocations[6] = {
    // HSMC-A (transceiver lanes at 1 to 32)
    "1..32:? 33..38:- 39:D10 40:? " HSMC_BANK1 "95:R12 ? R11" HSMC_BANK2 "155:H10 AC6 G10 AC5 - -",
    // HSMC-B
    "1..38:- 39:AN15 40:? " HSMC_BANK1 "95:AN10 ? AP10" HSMC_BANK2 "155:AH10 ? AJ10 ? - -",
    // HSMC-C
    "1..38:- 39:AT27 40:? " HSMC_BANK1 "95:AG34 ? AG35" HSMC_BANK2 "155:AE25 AC34 AD25 AC35 - -",
    // HSMC-D
    "1..38:- 39:P19 40:AA35 " HSMC_BANK1 "95:W32 ? W33" HSMC_BANK2 "155:M32 ? L32 ? - -",
    // HSMC-E (transceiver lanes at 1 to 32)
    "1..32:? 33..38:- 39:C12 40:? " HSMC_BANK1 "95:W12 ? W11" HSMC_BANK2 "155:R14 AB6 N15 ? - -",
    // HSMC-F
    "1..38:- 39:AP20 40:? " HSMC_BANK1 "95:AN21 ? AP21" HSMC_BANK2 "155:AH20 ? AJ20 ? - -",
};

#undef HSMC_BANK1
#undef HSMC_BANK2

// The two 40-pin headers on HSMC-C in GPIO mode; 11, 12, 29 and 30 are supply pins.
const char* const kGpioLocations[2] = {
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
    "1..10:? 11:- - 13..28:? 29:- - 31..40:?",
};

// The DDR3 socket: "=" positions carry a pin wherever the socket map names a
// signal ("?" until filled in); the four given are the fixed-bank pins.
const char* const kDdr3Locations = "1..29:= 30:J18 31..197:= 198:R18 199:= 200:P18 201:= 202:H19 203..204:=";

}  // namespace gallowyn
