// Yselt-FMC: transceiver lanes to SMA, DisplayPort and HDMI side signals.
// Only the records the walk can load are listed: the card's other positions
// are marked not fitted (0x80) and never become pins, so their connector
// names are left out.
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

namespace {

const FmcRow kRows[] = {
    {"2-10/4", "XCVR_RX_p[1..3]", "in", "1.5-V PCML", 0x10},
    {"3-11/4", "XCVR_RX_n[1..3]", "in", "1.5-V PCML", 0x10},
    {"22-30/4", "XCVR_TX_p[1..3]", "out", "1.5-V PCML", 0x10},
    {"23-31/4", "XCVR_TX_n[1..3]", "out", "1.5-V PCML", 0x10},
    {"60-61", "XCVR_REFCLK1_p,XCVR_REFCLK1_n", "in", "LVDS", 0x20},
    {"82-83", "XCVR_TX_p[0],XCVR_TX_n[0]", "out", "1.5-V PCML", 0x10},
    {"86-87", "XCVR_RX_p[0],XCVR_RX_n[0]", "in", "LVDS", 0x10},
    {"94", "HDMI_SRC_CEC", "inout", "2.5 V", 0x01},
    {"95", "HDMI_SRC_SCL", "out", "2.5 V", 0x01},
    {"110-111", "SCL,SDA", "inout", "2.5 V", 0x01},
    {"114", "GA0", "inout", "2.5 V", 0x01},
    {"124-125", "XCVR_REFCLK0_p,XCVR_REFCLK0_n", "in", "LVDS", 0x20},
    {"131", "DP_SINK_N", "out", "2.5 V", 0x01},
    {"132", "DP_SINK_R", "in", "2.5 V", 0x01},
    {"134-135", "HDMI_SRC_SDA,HDMI_SRC_HPD", "inout", "2.5 V", 0x01},
    {"155", "GA1", "inout", "2.5 V", 0x01},
    {"249", "DP_SRC_RE_N", "out", "2.5 V", 0x01},
    {"250", "DP_SRC_R", "in", "2.5 V", 0x01},
    {"252-253", "DP_SINK_AUX_p,DP_SINK_AUX_n", "in", "LVDS", 0x02},
    {"255", "HDMI_SINK_CEC", "inout", "2.5 V", 0x01},
    {"256", "HDMI_SINK_SCL", "in", "2.5 V", 0x01},
    {"267-268", "DP_SINK_DE,DP_SINK_D", "out", "2.5 V", 0x01},
    {"287-288", "DP_SRC_DE,DP_SRC_D", "out", "2.5 V", 0x01},
    {"290-291", "DP_SRC_AUX_p,DP_SRC_AUX_n", "out", "LVDS", 0x02},
    {"293", "DP_SINK_HPD", "out", "2.5 V", 0x01},
    {"294", "DP_SRC_HPD", "in", "2.5 V", 0x01},
    {"296-297", "HDMI_SINK_SDA,HDMI_SINK_HPD", "inout", "2.5 V", 0x01},
};

}  // namespace

const FmcTable16& szFmcYselt() {
    static const FmcTable16 t = BuildFmcTable16(kRows);
    return t;
}

void LoadFmcYseltPins(TConnector& c) { WalkFmcCardTable(c, szFmcYselt(), FmcCardWalk::NotFitted); }
