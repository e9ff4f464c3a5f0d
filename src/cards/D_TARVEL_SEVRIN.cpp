// Sevrin adaptor: every signal position of the Tarvel connector brought out
// to PIO headers, each half of a pair a pin of its own.
#include "cards/FmcTarvelMaps.h"
#include "cards/PinMap.h"

namespace {

// A step after the slash spaces the positions, and their number must match the names: "9-57/6"
// gives 9, 15, ... 57, nine positions for indexes 0 to 8. Lanes 0 to 17 repeat every six positions
// with two left unused, such as 13 and 14; lanes 18 to 29 repeat every four with no gap, so lane
// 18 takes 133 to 136 and lane 19 starts at 137.
const pinmap::Row kRows[] = {
    {"3-6", "TARVEL_CLKOUT_n[0],TARVEL_CLKIN_n[0],TARVEL_CLKOUT_p[0],TARVEL_CLKIN_p[0]", "inout", "3.3-V LVTTL", ""},
    {"9-57/6", "TARVEL_TX_n[0..8]", "inout", "3.3-V LVTTL", ""},
    {"10-58/6", "TARVEL_RX_n[0..8]", "inout", "3.3-V LVTTL", ""},
    {"11-59/6", "TARVEL_TX_p[0..8]", "inout", "3.3-V LVTTL", ""},
    {"12-60/6", "TARVEL_RX_p[0..8]", "inout", "3.3-V LVTTL", ""},
    {"63-66", "TARVEL_CLKOUT_n[1],TARVEL_CLKIN_n[1],TARVEL_CLKOUT_p[1],TARVEL_CLKIN_p[1]", "inout", "3.3-V LVTTL", ""},
    {"69-117/6", "TARVEL_TX_n[9..17]", "inout", "3.3-V LVTTL", ""},
    {"70-118/6", "TARVEL_RX_n[9..17]", "inout", "3.3-V LVTTL", ""},
    {"71-119/6", "TARVEL_TX_p[9..17]", "inout", "3.3-V LVTTL", ""},
    {"72-120/6", "TARVEL_RX_p[9..17]", "inout", "3.3-V LVTTL", ""},
    {"121", "TARVEL_POWER_ON", "inout", "3.3-V LVTTL", ""},
    {"123-126", "TARVEL_CLKOUT_2,TARVEL_CLKIN_2,TARVEL_TDO,TARVEL_TDI", "inout", "3.3-V LVTTL", ""},
    {"129-132", "TARVEL_TCK,TARVEL_TMS,TARVEL_SDA,TARVEL_SCL", "inout", "3.3-V LVTTL", ""},
    {"133-177/4", "TARVEL_TX_n[18..29]", "inout", "3.3-V LVTTL", ""},
    {"134-178/4", "TARVEL_RX_n[18..29]", "inout", "3.3-V LVTTL", ""},
    {"135-179/4", "TARVEL_TX_p[18..29]", "inout", "3.3-V LVTTL", ""},
    {"136-180/4", "TARVEL_RX_p[18..29]", "inout", "3.3-V LVTTL", ""},
};

}  // namespace

// The rows fix every direction and IO standard themselves, so one layer is enough and the map
// needs no argument from the board.
void LoadTarvelSevrinPins(TConnector& c) { pinmap::Walk(c, 180, {kRows}); }
