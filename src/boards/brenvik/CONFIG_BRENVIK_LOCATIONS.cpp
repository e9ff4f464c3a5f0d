// Brenvik FPGA locations, one string per connector, the same for both nodes
// (notation in boards/kit/DefinitionKit.h: "?" a pin whose location is not
// filled in yet, "-" no FPGA pin at that position). Locations not yet known
// stay "?" until they are copied from the board's documentation; nothing
// here is guessed.
#include "boards/brenvik/CONFIG_BRENVIK_LOCATIONS.h"

namespace brenvik {

// The oscillators by bank; banks 0 and 1 have none.
const char* const kOscLocations = "- - AC35 AW22 AW19 AC6 AB6 A19";

// From position 39 on, every port alike: signal pins in runs between the
// ground pairs 45/46 to 159/160.
#define HSMC_SIGNALS                                                                                            \
    "39..44:? 45:- - 47..50:? 51:- - 53..56:? 57:- - 59..62:? 63:- - 65..68:? 69:- - 71..74:? 75:- - 77..80:? " \
    "81:- - 83..86:? 87:- - 89..92:? 93:- - 95..98:? 99:- - 101..104:? 105:- - 107..110:? 111:- - "             \
    "113..116:? 117:- - 119..122:? 123:- - 125..128:? 129:- - 131..134:? 135:- - 137..140:? 141:- - "           \
    "143..146:? 147:- - 149..152:? 153:- - 155..158:? 159:- -"

const char* const kHsmcLocations[4] = {
    // HSMC-A and HSMC-B: positions 17 to 32 are routed
    "1..16:- 17..32:? 33..38:- " HSMC_SIGNALS,
    "1..16:- 17..32:? 33..38:- " HSMC_SIGNALS,
    // HSMC-C and HSMC-D
    "1..38:- " HSMC_SIGNALS,
    "1..38:- " HSMC_SIGNALS,
};

#undef HSMC_SIGNALS

// The DDR2 socket: a pin wherever the socket map names a signal.
const char* const kDdr2Locations = "=*200";

}  // namespace brenvik
