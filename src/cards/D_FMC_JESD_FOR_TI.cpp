// JESD-FMC adapter for TI converter modules. Many adapter positions that
// carry no named signal are named after their own connector position (C19,
// D1, G27 ...), and F7/F8 after the module positions K20/K23 routed there.
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

namespace {

const FmcRow kRows[] = {
    {"2-18/4", "DP{1..5}_M2C_P", "in", "1.5-V PCML", 0x10},
    {"3-19/4", "DP{1..5}_M2C_N", "in", "1.5-V PCML", 0x90},
    {"22-38/4", "DP{1..5}_C2M_P", "out", "1.5-V PCML", 0x10},
    {"23-39/4", "DP{1..5}_C2M_N", "out", "1.5-V PCML", 0x90},
    {"44-56/4", "DP{9..6}_M2C_P", "in", "1.5-V PCML", 0x10},
    {"45-57/4", "DP{9..6}_M2C_N", "in", "1.5-V PCML", 0x90},
    {"64-76/4", "DP{9..6}_C2M_P", "out", "1.5-V PCML", 0x10},
    {"65-77/4", "DP{9..6}_C2M_N", "out", "1.5-V PCML", 0x90},
    {"82", "DP0_C2M_P", "out", "1.5-V PCML", 0x10},
    {"83", "DP0_C2M_N", "out", "1.5-V PCML", 0x90},
    {"86", "DP0_M2C_P", "in", "1.5-V PCML", 0x10},
    {"87", "DP0_M2C_N", "in", "1.5-V PCML", 0x90},
    {"90-94/4", "ADBUS4,ADBUS0", "in", "2.5 V", 0x01},
    {"95", "ADBUS1", "in", "2.5 V", 0x01},
    {"98", "LED_SYNC1", "out", "2.5 V", 0x01},
    {"99", "C19", "inout", "2.5 V", 0x01},
    {"106-107", "C{26..27}", "inout", "2.5 V", 0x01},
    {"121", "D1", "in", "2.5 V", 0x01},
    {"124", "GTX_CLKP", "in", "LVDS", 0x02},
    {"125", "GTX_CLKM", "in", "LVDS", 0x82},
    {"128-129", "D{8..9}", "out", "2.5 V", 0x01},
    {"131-132", "D{11..12}", "out", "2.5 V", 0x01},
    {"134-135", "ADBUS3,BDBUS0", "in", "2.5 V", 0x01},
    {"137-138", "SPLED{0..1}", "out", "2.5 V", 0x01},
    {"146", "D26", "inout", "2.5 V", 0x01},
    {"178", "OVRB", "in", "2.5 V", 0x01},
    {"179", "E19", "inout", "2.5 V", 0x01},
    {"207-208", "K20,K23", "inout", "2.5 V", 0x01},
    {"246-247", "CLK_LA0_0P,CLK_LA0_0M", "in", "2.5 V", 0x01},
    {"249", "CAR_SYSREFP", "in", "LVDS", 0x02},
    {"250", "CAR_SYSREFM", "in", "LVDS", 0x82},
    {"252", "ALT_DAC_SYNCP", "out", "LVDS", 0x02},
    {"253", "ALT_DAC_SYNCM", "out", "LVDS", 0x82},
    {"255-256", "BDBUS1,BDBUS3", "in", "2.5 V", 0x01},
    {"267", "G27", "inout", "2.5 V", 0x01},
    {"270", "DAC_SYNC_P", "out", "LVDS", 0x02},
    {"271", "DAC_SYNC_M", "out", "LVDS", 0x82},
    {"273-274", "OVRA,OVRC", "in", "2.5 V", 0x01},
    {"276-277", "G{36..37}", "inout", "2.5 V", 0x01},
    {"282", "PRESENT", "in", "2.5 V", 0x01},
    {"287", "CDBUS3", "in", "2.5 V", 0x01},
    {"288-290/2", "ADBUS2,BDBUS2", "out", "2.5 V", 0x01},
    {"291", "CDBUS2", "out", "2.5 V", 0x01},
    {"296-297", "CDBUS{0..1}", "in", "2.5 V", 0x01},
    {"299-300", "P,M", "inout", "2.5 V", 0x01},
    {"302-305/3", "FPGA_CLK1P,SYNCP", "out", "LVDS", 0x02},
    {"303-306/3", "FPGA_CLK1N,SYNCM", "out", "LVDS", 0x82},
    {"311", "ALT_SYNCP", "out", "LVDS", 0x02},
    {"312", "ALT_SYNCM", "out", "LVDS", 0x82},
    {"314", "SYNC", "in", "2.5 V", 0x01},
    {"317-318", "H{37..38}", "inout", "2.5 V", 0x01},
    {"322", "FPGA_CLK2P", "out", "LVDS", 0x02},
    {"323", "FPGA_CLK2N", "out", "LVDS", 0x82},
    {"341", "OVRD", "in", "2.5 V", 0x01},
    // 201 is F1 itself; 315 is where the module's F1 is routed (F1 -> H35)
    // and carries an output. A name can carry one direction only, so 315 is
    // named after its own position, like the table's other spare positions.
    {"201", "F1", "in", "2.5 V", 0x01},
    {"315", "H35", "out", "2.5 V", 0x01},
};

}  // namespace

const FmcTable32& szFmcJesdForTi() {
    static const FmcTable32 t = BuildFmcTable32(kRows);
    return t;
}

void LoadFmcJesdForTiPins(TConnector& c) { WalkFmcCardTable(c, szFmcJesdForTi(), FmcCardWalk::SkipMark); }
