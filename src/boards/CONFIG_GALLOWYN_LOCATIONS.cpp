// Gallowyn FPGA locations, one table per group or connector.
//
// Each entry is one pin or one connector position (position p at index p - 1):
//   ""    no FPGA pin at this position (power, ground or not routed);
//   "?"   an FPGA pin whose location is not filled in yet: the pin is
//         generated with its IO standard and no location assignment;
//   "AB34" the FPGA location.
// Locations not yet known stay "?" until they are copied from the board's
// documentation; nothing here is guessed.
#include "boards/CONFIG_GALLOWYN_LOCATIONS.h"

namespace gallowyn {

// The first index is the port, 0 for HSMC-A to 5 for HSMC-F, and each row holds ten positions, so
// the fifth entry of the tenth row is position 95. Change entries in place: one added or dropped
// shifts every later position of that port, and a missing comma joins two strings into one.
// Filling in a "?" only adds a location, while turning "" into text creates a new pin. Only HSMC-A
// and HSMC-E have pins at positions 1 to 32. Positions 39, 40, 156 and 158 matter beyond their
// location, as BuildGallowynBoard overrides some of them by number.
const char* const kHsmcLocations[6][160] = {
    {   // HSMC-A
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "", "", "", "", "", "", "D10", "?",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "R12", "?", "R11", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "H10", "AC6", "G10", "AC5", "", "",
    },
    {   // HSMC-B
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "AN15", "?",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "AN10", "?", "AP10", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "AH10", "?", "AJ10", "?", "", "",
    },
    {   // HSMC-C
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "AT27", "?",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "AG34", "?", "AG35", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "AE25", "AC34", "AD25", "AC35", "", "",
    },
    {   // HSMC-D
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "P19", "AA35",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "W32", "?", "W33", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "M32", "?", "L32", "?", "", "",
    },
    {   // HSMC-E
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "", "", "", "", "", "", "C12", "?",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "W12", "?", "W11", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "R14", "AB6", "N15", "?", "", "",
    },
    {   // HSMC-F
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "AP20", "?",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "AN21", "?", "AP21", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "", "", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "", "", "?", "?",
        "?", "?", "", "", "AH20", "?", "AJ20", "?", "", "",
    },
};

// Used only while HSMC-C serves as GPIO. Positions 11, 12, 29 and 30 have no FPGA pin on either
// header, which leaves 36 pins of 40, all generated without a location as long as they read "?".
// The empty entries must stay, since they hold the later positions in place. When one card spans
// both headers the two rows are laid end to end, so with 40 positions a header the gaps of GPIO_1
// come out at 51, 52, 69 and 70.
const char* const kGpioLocations[2][40] = {
    {   // GPIO_0
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "?", "?", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
    },
    {   // GPIO_1
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
        "", "", "?", "?", "?", "?", "?", "?", "?", "?",
        "?", "?", "?", "?", "?", "?", "?", "?", "", "",
        "?", "?", "?", "?", "?", "?", "?", "?", "?", "?",
    },
};

// Slot 0 PERST_n, 1 REFCLK_p, 2 not used, 3 WAKE_n, 4 + 2k TX_p[k], 5 + 2k RX_p[k].
const char* const kPcieLocations[2][12] = {
    {"?", "AN38", "", "?", "?", "?", "?", "?", "?", "?", "?", "?"},
    {"?", "AN2", "", "?", "?", "?", "?", "?", "?", "?", "?", "?"},
};

// FSM_D[k] at slot k.
const char* const kFsmDLocations[32] = {
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
};

// FSM_A[k + 1] at slot k.
const char* const kFsmALocations[25] = {
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?",
};

// DDR3 SODIMM socket, position p at index p - 1. An entry that is null
// follows the socket map: a position the map names gets a pin ("?").
const char* const kDdr3Locations[204] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "J18",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "R18", nullptr, "P18",
    nullptr, "H19", nullptr, nullptr,
};

}  // namespace gallowyn
