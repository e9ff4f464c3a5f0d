/*
 * Maps the 40 header positions to signals by handing one of four row tables to pinmap::Walk. Three
 * tables give "arg" as their I/O standard, so the caller's ioStandard must travel with the walk;
 * the bus table also needs the name that replaces %s. The Fennick table fixes its own standard and
 * takes neither.
 */
#include "cards/D_GPIO_DEFAULT.h"

#include "cards/PinMap.h"

// Positions 11, 12, 29 and 30 are the header's power and ground pins, so no
// row names them.
namespace {
using pinmap::Row;

// Bit numbers run on across the skipped positions: 10 is GPIO[9], 13 is GPIO[10] and 31 is
// GPIO[26].
const Row kNumbered[] = {
    {"1-10", "GPIO[0..9]", "inout", "arg", ""},
    {"13-28", "GPIO[10..25]", "inout", "arg", ""},
    {"31-40", "GPIO[26..35]", "inout", "arg", ""},
};

// Clock positions use up no GPIO_D number, so position 20 is GPIO_D[14] here but GPIO[17] in
// kNumbered.
const Row kLegacy[] = {
    {"1", "GPIO_CLKIN[0]", "in", "arg", ""},         {"2", "GPIO_D[0]", "inout", "arg", ""},
    {"3", "GPIO_CLKIN[1]", "in", "arg", ""},         {"4-10", "GPIO_D[1..7]", "inout", "arg", ""},
    {"13-18", "GPIO_D[8..13]", "inout", "arg", ""},  {"19", "GPIO_CLKOUT[0]", "out", "arg", ""},
    {"20", "GPIO_D[14]", "inout", "arg", ""},        {"21", "GPIO_CLKOUT[1]", "out", "arg", ""},
    {"22-28", "GPIO_D[15..21]", "inout", "arg", ""}, {"31-40", "GPIO_D[22..31]", "inout", "arg", ""},
};

const Row kBus[] = {
    {"1-10", "%s[0..9]", "inout", "arg", ""},
    {"13-28", "%s[10..25]", "inout", "arg", ""},
    {"31-40", "%s[26..35]", "inout", "arg", ""},
};

// Positions 19 and 21 are ordinary bidirectional lines here, so the suffixes reach [33] at
// position 40.
const Row kFennick[] = {
    {"1", "_IN[0]", "in", "3.3-V LVTTL", ""},         {"2", "[0]", "inout", "3.3-V LVTTL", ""},
    {"3", "_IN[1]", "in", "3.3-V LVTTL", ""},         {"4-10", "[1..7]", "inout", "3.3-V LVTTL", ""},
    {"13-28", "[8..23]", "inout", "3.3-V LVTTL", ""}, {"31-40", "[24..33]", "inout", "3.3-V LVTTL", ""},
};

constexpr int kPositions = 40;
}  // namespace

void LoadGpioDefaultPins(TConnector& c, uint8_t numberedNaming, uint8_t ioStandard) {
    if (numberedNaming)
        pinmap::Walk(c, kPositions, {kNumbered}, {{ioStandard}, {}});
    else
        pinmap::Walk(c, kPositions, {kLegacy}, {{ioStandard}, {}});
}

void LoadGpioDefaultBusPins(TConnector& c, const std::string& busName, uint8_t ioStandard) {
    pinmap::Walk(c, kPositions, {kBus}, {{ioStandard}, busName});
}

void LoadGpioDefaultFennickPins(TConnector& c) { pinmap::Walk(c, kPositions, {kFennick}); }
