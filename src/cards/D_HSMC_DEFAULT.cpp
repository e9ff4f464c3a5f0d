/*
 * Builds the pin list of an HSMC connector that has no specific card map, by stacking small
 * override tables on one of a few full layouts. The main board picks the stack, and a later table
 * restates just the positions whose names differ from the table before it. The board-driven loader
 * expands the stack into entries first, so that names can be changed before they are appended to
 * the connector. The LVDS loader needs no such step and walks its tables straight into the
 * connector. IO standards stay symbolic in the tables and are filled in from the arguments of each
 * call.
 */
#include "cards/D_HSMC_DEFAULT.h"

#include "cards/PinMap.h"
#include "model/MainBoard.h"
#include "platform/Text.h"

// arg is the IO standard, argB the transceiver IO standard, argC (LVDS map
// only) the LVDS IO standard.
namespace {
using pinmap::Row;

// Boards 12 and 18; the base of the board-8 and board-19/20 layouts.
const Row kBase[] = {
    {"1-29/4", "GXB_TX_p[7..0]", "out", "argB", ""},
    {"2-30/4", "GXB_RX_p[7..0]", "in", "argB", ""},
    {"33", "SDA", "inout", "arg", ""},
    {"34", "SCL", "out", "arg", ""},
    {"39", "CLKOUT0", "out", "arg", ""},
    {"40", "CLKIN0", "in", "arg", ""},
    {"41-44", "D[0..3]", "inout", "arg", ""},
    {"47-89/6", "TX_p[0..7]", "inout", "arg", ""},
    {"48-90/6", "RX_p[0..7]", "inout", "arg", ""},
    {"49-91/6", "TX_n[0..7]", "inout", "arg", ""},
    {"50-92/6", "RX_n[0..7]", "inout", "arg", ""},
    {"95", "CLKOUT_p1", "out", "arg", ""},
    {"96", "CLKIN_p1", "in", "arg", ""},
    {"97", "CLKOUT_n1", "out", "arg", ""},
    {"98", "CLKIN_n1", "in", "arg", ""},
    {"101-149/6", "TX_p[8..16]", "inout", "arg", ""},
    {"102-150/6", "RX_p[8..16]", "inout", "arg", ""},
    {"103-151/6", "TX_n[8..16]", "inout", "arg", ""},
    {"104-152/6", "RX_n[8..16]", "inout", "arg", ""},
    {"155", "CLKOUT_p2", "out", "arg", ""},
    {"156", "CLKIN_p2", "in", "arg", ""},
    {"157", "CLKOUT_n2", "out", "arg", ""},
    {"158", "CLKIN_n2", "in", "arg", ""},
    {"160", "PRSNT_n", "in", "arg", ""},
};

// Laid over kBase: the clock outputs at 39, 95 and 97 get OUT names, and 160 is marked empty in
// place of PRSNT_n. The clock inputs at 40, 96 and 98 keep their base names. The lane-naming
// branch of LoadHsmcLvdsDefaultPins uses this table too, so a change here reaches both loaders.
const Row kBoard8[] = {
    {"39", "OUT0", "out", "arg", ""},
    {"95", "OUT_p1", "out", "arg", ""},
    {"97", "OUT_n1", "out", "arg", ""},
    {"160", "empty", "", "", ""},
};

// Marks the whole block 1-32 empty, which covers the GXB_TX_p and GXB_RX_p lanes that kBase places
// on 1-30.
const Row kBoard8NoTransceivers[] = {
    {"1-32", "empty", "", "", ""},
};

// Turns the numbered clock names into bus members, for example CLKOUT_p1 at 95 into CLKOUT_p[1].
// Positions and directions stay as in kBase.
const Row kBoard19And20[] = {
    {"95", "CLKOUT_p[1]", "out", "arg", ""},  {"96", "CLKIN_p[1]", "in", "arg", ""},
    {"97", "CLKOUT_n[1]", "out", "arg", ""},  {"98", "CLKIN_n[1]", "in", "arg", ""},
    {"155", "CLKOUT_p[2]", "out", "arg", ""}, {"156", "CLKIN_p[2]", "in", "arg", ""},
    {"157", "CLKOUT_n[2]", "out", "arg", ""}, {"158", "CLKIN_n[2]", "in", "arg", ""},
};

// Applied to the Drevalt alone; the Holvenne shares the table above but keeps CLKOUT0 and CLKIN0
// from kBase.
const Row kBoard19[] = {
    {"39", "CLK_OUT0", "out", "arg", ""},
    {"40", "CLK_IN0", "in", "arg", ""},
};

// Every board not named above.
const Row kSingleEnded[] = {
    {"1-29/4", "TX_p[7..0]", "out", "argB", ""},
    {"2-30/4", "RX_p[7..0]", "in", "argB", ""},
    {"3-31/4", "TX_n[7..0]", "out", "argB", ""},
    {"4-32/4", "RX_n[7..0]", "in", "argB", ""},
    {"33", "SDA", "inout", "arg", ""},
    {"34", "SCL", "out", "arg", ""},
    {"39", "CLKOUT0", "out", "arg", ""},
    {"40", "CLKIN0", "in", "arg", ""},
    {"41-44", "D[0..3]", "inout", "arg", ""},
    {"47-89/6", "TX_D_p[0..7]", "inout", "arg", ""},
    {"48-90/6", "RX_D_p[0..7]", "inout", "arg", ""},
    {"49-91/6", "TX_D_n[0..7]", "inout", "arg", ""},
    {"50-92/6", "RX_D_n[0..7]", "inout", "arg", ""},
    {"95", "CLKOUT_p1", "out", "arg", ""},
    {"96", "CLKIN_p1", "in", "arg", ""},
    {"97", "CLKOUT_n1", "out", "arg", ""},
    {"98", "CLKIN_n1", "in", "arg", ""},
    {"101-149/6", "TX_D_p[8..16]", "inout", "arg", ""},
    {"102-150/6", "RX_D_p[8..16]", "inout", "arg", ""},
    {"103-151/6", "TX_D_n[8..16]", "inout", "arg", ""},
    {"104-152/6", "RX_D_n[8..16]", "inout", "arg", ""},
    {"155", "CLKOUT_p2", "out", "arg", ""},
    {"156", "CLKIN_p2", "in", "arg", ""},
    {"157", "CLKOUT_n2", "out", "arg", ""},
    {"158", "CLKIN_n2", "in", "arg", ""},
    {"160", "PRSNT_n", "in", "arg", ""},
};

// Renames the I2C pair only; the rest comes from kSingleEnded.
const Row kWendaro[] = {
    {"33", "I2C_SDAT", "inout", "arg", ""},
    {"34", "I2C_SCLK", "out", "arg", ""},
};

// Same OUT names as kBoard8, but a table of its own because 160 keeps PRSNT_n here.
const Row kCalvenna[] = {
    {"39", "OUT0", "out", "arg", ""},
    {"95", "OUT_p1", "out", "arg", ""},
    {"97", "OUT_n1", "out", "arg", ""},
};

// Used for port 1, the second connector as ports count from 0. On other ports 155 and 157 remain
// CLKOUT_p2 and CLKOUT_n2.
const Row kCalvennaPort1[] = {
    {"155", "OUT_p2", "out", "arg", ""},
    {"157", "OUT_n2", "out", "arg", ""},
};

// Negative halves such as 49 and 51's neighbours in the n lanes have no row. The data lanes split
// in two runs with a step of 6: 47-89 gives 8 positions for bits 0-7 and 101-149 gives 9 for bits
// 8-16, so 53 is TX_D_p[1].
const Row kLvds[] = {
    {"1-29/4", "TX_p[7..0]", "out", "argB", ""},
    {"2-30/4", "RX_p[7..0]", "in", "argB", ""},
    {"33", "SDA", "inout", "arg", ""},
    {"34", "SCL", "out", "arg", ""},
    {"39", "CLKOUT0", "out", "arg", ""},
    {"40", "CLKIN0", "in", "arg", ""},
    {"41-44", "D[0..3]", "inout", "arg", ""},
    {"47-89/6", "TX_D_p[0..7]", "out", "argC", ""},
    {"48-90/6", "RX_D_p[0..7]", "in", "argC", ""},
    {"95", "CLKOUT_p1", "out", "argC", ""},
    {"96", "CLKIN_p1", "in", "argC", ""},
    {"101-149/6", "TX_D_p[8..16]", "out", "argC", ""},
    {"102-150/6", "RX_D_p[8..16]", "in", "argC", ""},
    {"155", "CLKOUT_p2", "out", "argC", ""},
    {"156", "CLKIN_p2", "in", "argC", ""},
};

constexpr int kPositions = 160;
// An empty layer for the conditional stacks below. It lets a choice between "extra table" and
// "nothing" be one expression; the explicit Layer(...) on the other arm gives both arms the same
// type.
const pinmap::Layer kNone{};

// Returns the entries instead of appending them, so the caller can still change the names. A board
// without a case of its own gets plain kSingleEnded.
std::vector<pinmap::Entry> ExpandDefault(uint8_t B, int32_t port, uint8_t transceivers, const pinmap::Args& args) {
    switch (B) {
        case MAINBOARD_MORVAST:
            return pinmap::Expand(kPositions,
                                  {kBase, kBoard8, transceivers ? kNone : pinmap::Layer(kBoard8NoTransceivers)}, args);
        case MAINBOARD_GALLOWYN:
        case MAINBOARD_PASTOVIN: return pinmap::Expand(kPositions, {kBase}, args);
        case MAINBOARD_DREVALT: return pinmap::Expand(kPositions, {kBase, kBoard19And20, kBoard19}, args);
        case MAINBOARD_HOLVENNE: return pinmap::Expand(kPositions, {kBase, kBoard19And20}, args);
        case MAINBOARD_WENDARO: return pinmap::Expand(kPositions, {kSingleEnded, kWendaro}, args);
        case MAINBOARD_CALVENNA:
            // The port table comes last because it refines the Calvenna layout, which itself
            // refines kSingleEnded.
            return pinmap::Expand(kPositions,
                                  {kSingleEnded, kCalvenna, port == 1 ? pinmap::Layer(kCalvennaPort1) : kNone}, args);
    }
    return pinmap::Expand(kPositions, {kSingleEnded}, args);
}

}  // namespace

void LoadHsmcDefaultPins(TConnector& c, uint8_t mainBoardId, int32_t port, uint8_t upperCase, uint8_t transceivers,
                         uint8_t ioStandard, uint8_t xcvrIOStandard) {
    // The order inside the braces matters: the first value fills "arg" and the second "argB". No
    // table reached from ExpandDefault uses "argC", so two values are enough.
    std::vector<pinmap::Entry> entries =
        ExpandDefault(mainBoardId, port, transceivers, {{ioStandard, xcvrIOStandard}, {}});
    // Runs after all layers are merged, so names from override tables are converted as well, for
    // example TX_p[7] to TX_P[7].
    if (upperCase)
        for (pinmap::Entry& e : entries) e.name = platform::UpperCase(e.name);
    pinmap::Append(c, entries);
}

// Takes the transceiver standard before the IO standard, the reverse of LoadHsmcDefaultPins. Both
// are uint8_t, so the compiler won't catch swapped arguments.
void LoadHsmcLvdsDefaultPins(TConnector& c, uint8_t laneNaming, uint8_t xcvrIOStandard, uint8_t ioStandard,
                             uint8_t lvdsIOStandard) {
    // Puts the values back into the order the rows expect: arg, argB, argC.
    const pinmap::Args args{{ioStandard, xcvrIOStandard, lvdsIOStandard}, {}};
    // The lane-naming stack has no "argC" rows, so lvdsIOStandard has no effect on this branch.
    if (laneNaming)
        pinmap::Walk(c, kPositions, {kBase, kBoard8}, args);
    else
        pinmap::Walk(c, kPositions, {kLvds}, args);
}
