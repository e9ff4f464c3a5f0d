// The three generic FMC tables: VITA signal names, and the bus-style names
// of the two Altera layouts.
#include "cards/FmcPinTables.h"

namespace {

// Braces place the running number inside the name, and a range may count down: "44-56/4" with
// DP{9..6}_M2C_P puts DP9 at 44, DP8 at 48, DP7 at 52 and DP6 at 56. The flag byte combines the
// FMC_FLAG bits, so 0x86 is a clock-capable user pair's negative half (0x02, 0x04 and 0x80). For
// records with a user-IO or clock bit, the "LVDS" written here is a placeholder that
// WalkFmcGenericTable replaces with the caller's pair standard; transceiver, reference-clock and
// single-ended records keep the standard in their row.
const FmcRow kHpcVita[] = {
    {"2-18/4", "DP{1..5}_M2C_P", "in", "1.5-V PCML", 0x10},
    {"3-19/4", "DP{1..5}_M2C_N", "in", "1.5-V PCML", 0x90},
    {"22-38/4", "DP{1..5}_C2M_P", "out", "1.5-V PCML", 0x10},
    {"23-39/4", "DP{1..5}_C2M_N", "out", "1.5-V PCML", 0x90},
    {"41", "CLK_DIR", "inout", "2.5 V", 0x01},
    {"44-56/4", "DP{9..6}_M2C_P", "in", "1.5-V PCML", 0x10},
    {"45-57/4", "DP{9..6}_M2C_N", "in", "1.5-V PCML", 0x90},
    {"60", "GBTCLK1_M2C_P", "in", "LVDS", 0x20},
    {"61", "GBTCLK1_M2C_N", "in", "LVDS", 0xA0},
    {"64-76/4", "DP{9..6}_C2M_P", "out", "1.5-V PCML", 0x10},
    {"65-77/4", "DP{9..6}_C2M_N", "out", "1.5-V PCML", 0x90},
    {"82", "DP0_C2M_P", "out", "1.5-V PCML", 0x10},
    {"83", "DP0_C2M_N", "out", "1.5-V PCML", 0x90},
    {"86", "DP0_M2C_P", "in", "LVDS", 0x10},
    {"87", "DP0_M2C_N", "in", "LVDS", 0x90},
    {"90-106/4", "LA06_P,LA10_P,LA14_P,LA18_P_CC,LA27_P", "inout", "LVDS", 0x02},
    {"91-107/4", "LA06_N,LA10_N,LA14_N,LA18_N_CC,LA27_N", "inout", "LVDS", 0x82},
    {"110-111", "SCL,SDA", "inout", "2.5 V", 0x01},
    {"114", "GA0", "inout", "2.5 V", 0x01},
    {"124", "GBTCLK_M2C_P", "in", "LVDS", 0x20},
    {"125", "GBTCLK_M2C_N", "in", "LVDS", 0xA0},
    {"128-140/12", "LA01_P_CC,LA17_P_CC", "inout", "LVDS", 0x06},
    {"129-141/12", "LA01_N_CC,LA17_N_CC", "inout", "LVDS", 0x86},
    {"131-137/3", "LA05_P,LA09_P,LA13_P", "inout", "LVDS", 0x02},
    {"132-138/3", "LA05_N,LA09_N,LA13_N", "inout", "LVDS", 0x82},
    {"143-146/3", "LA23_P,LA26_P", "inout", "LVDS", 0x02},
    {"144-147/3", "LA23_N,LA26_N", "inout", "LVDS", 0x82},
    {"155", "GA1", "inout", "2.5 V", 0x01},
    {"162", "HA01_P_CC", "inout", "LVDS", 0x06},
    {"163", "HA01_N_CC", "inout", "LVDS", 0x86},
    {"166-196/3", "HA05_P,HA09_P,HA13_P,HA16_P,HA20_P,HB03_P,HB05_P,HB09_P,HB13_P,HB19_P,HB21_P", "inout", "LVDS",
     0x02},
    {"167-197/3", "HA05_N,HA09_N,HA13_N,HA16_N,HA20_N,HB03_N,HB05_N,HB09_N,HB13_N,HB19_N,HB21_N", "inout", "LVDS",
     0x82},
    {"204", "HA00_P_CC", "inout", "LVDS", 0x06},
    {"205", "HA00_N_CC", "inout", "LVDS", 0x86},
    {"207-237/3", "HA04_P,HA08_P,HA12_P,HA15_P,HA19_P,HB02_P,HB04_P,HB08_P,HB12_P,HB16_P,HB20_P", "inout", "LVDS",
     0x02},
    {"208-238/3", "HA04_N,HA08_N,HA12_N,HA15_N,HA19_N,HB02_N,HB04_N,HB08_N,HB12_N,HB16_N,HB20_N", "inout", "LVDS",
     0x82},
    {"242", "CLK1_M2C_P", "in", "LVDS", 0x04},
    {"243", "CLK1_M2C_N", "in", "LVDS", 0x84},
    {"246", "LA00_P_CC", "inout", "LVDS", 0x06},
    {"247", "LA00_N_CC", "inout", "LVDS", 0x86},
    {"249-276/3", "LA03_P,LA08_P,LA12_P,LA16_P,LA20_P,LA22_P,LA25_P,LA29_P,LA31_P,LA33_P", "inout", "LVDS", 0x02},
    {"250-277/3", "LA03_N,LA08_N,LA12_N,LA16_N,LA20_N,LA22_N,LA25_N,LA29_N,LA31_N,LA33_N", "inout", "LVDS", 0x82},
    {"284", "CLK0_M2C_P", "in", "LVDS", 0x04},
    {"285", "CLK0_M2C_N", "in", "LVDS", 0x84},
    {"287-317/3", "LA02_P,LA04_P,LA07_P,LA11_P,LA15_P,LA19_P,LA21_P,LA24_P,LA28_P,LA30_P,LA32_P", "inout", "LVDS",
     0x02},
    {"288-318/3", "LA02_N,LA04_N,LA07_N,LA11_N,LA15_N,LA19_N,LA21_N,LA24_N,LA28_N,LA30_N,LA32_N", "inout", "LVDS",
     0x82},
    {"322-323", "CLK3_BIDIR_P,CLK3_BIDIR_N", "inout", "LVDS", 0x08},
    {"326-356/3", "HA03_P,HA07_P,HA11_P,HA14_P,HA18_P,HA22_P,HB01_P,HB07_P,HB11_P,HB15_P,HB18_P", "inout", "LVDS",
     0x02},
    {"327-357/3", "HA03_N,HA07_N,HA11_N,HA14_N,HA18_N,HA22_N,HB01_N,HB07_N,HB11_N,HB15_N,HB18_N", "inout", "LVDS",
     0x82},
    {"364-365", "CLK2_BIDIR_P,CLK2_BIDIR_N", "inout", "LVDS", 0x08},
    {"367-373/3", "HA02_P,HA06_P,HA10_P", "inout", "LVDS", 0x02},
    {"368-374/3", "HA02_N,HA06_N,HA10_N", "inout", "LVDS", 0x82},
    {"376-385/9", "HA17_P_CC,HB00_P_CC", "inout", "LVDS", 0x06},
    {"377-386/9", "HA17_N_CC,HB00_N_CC", "inout", "LVDS", 0x86},
    {"379-382/3", "HA21_P,HA23_P", "inout", "LVDS", 0x02},
    {"380-383/3", "HA21_N,HA23_N", "inout", "LVDS", 0x82},
    {"388-397/9", "HB06_P_CC,HB17_P_CC", "inout", "LVDS", 0x06},
    {"389-398/9", "HB06_N_CC,HB17_N_CC", "inout", "LVDS", 0x86},
    {"391-394/3", "HB10_P,HB14_P", "inout", "LVDS", 0x02},
    {"392-395/3", "HB10_N,HB14_N", "inout", "LVDS", 0x82},
};

// Lanes DP 10 to 15 in row K, user pairs as receive and transmit buses,
// single-ended pins in row J.
const FmcRow kHpcAltera[] = {
    {"2-18/4", "DP_M2C_p[1..5]", "in", "1.4-V PCML", 0x10},
    {"3-19/4", "DP_M2C_n[1..5]", "in", "1.4-V PCML", 0x90},
    {"22-38/4", "DP_C2M_p[1..5]", "out", "1.4-V PCML", 0x10},
    {"23-39/4", "DP_C2M_n[1..5]", "out", "1.4-V PCML", 0x90},
    {"41", "CLK_DIR", "inout", "2.5 V", 0x01},
    {"44-56/4", "DP_M2C_p[9..6]", "in", "1.4-V PCML", 0x10},
    {"45-57/4", "DP_M2C_n[9..6]", "in", "1.4-V PCML", 0x90},
    {"60", "GBTCLK_M2C_p[1]", "in", "LVDS", 0x20},
    {"61", "GBTCLK_M2C_n[1]", "in", "LVDS", 0xA0},
    {"64-76/4", "DP_C2M_p[9..6]", "out", "1.4-V PCML", 0x10},
    {"65-77/4", "DP_C2M_n[9..6]", "out", "1.4-V PCML", 0x90},
    {"82", "DP_C2M_p[0]", "out", "1.4-V PCML", 0x10},
    {"83", "DP_C2M_n[0]", "out", "1.4-V PCML", 0x90},
    {"86", "DP_M2C_p[0]", "in", "1.4-V PCML", 0x10},
    {"87", "DP_M2C_n[0]", "in", "1.4-V PCML", 0x90},
    {"90-106/4", "LA_RX_p[1],LA_RX_p[3],LA_RX_p[5],LA_RX_p[7],LA_RX_p[11]", "in", "LVDS", 0x02},
    {"91-107/4", "LA_RX_n[1],LA_RX_n[3],LA_RX_n[5],LA_RX_n[7],LA_RX_n[11]", "in", "LVDS", 0x82},
    {"110-111", "SCL,SDA", "inout", "2.5 V", 0x01},
    {"114", "GA[0]", "inout", "2.5 V", 0x01},
    {"124", "GBTCLK_M2C_p[0]", "in", "LVDS", 0x20},
    {"125", "GBTCLK_M2C_n[0]", "in", "LVDS", 0xA0},
    {"128-140/12", "LA_TX_CLK_p,LA_TX_p[8]", "out", "LVDS", 0x06},
    {"129-141/12", "LA_TX_CLK_n,LA_TX_n[8]", "out", "LVDS", 0x86},
    {"131-137/3", "LA_TX_p[2],LA_TX_p[4],LA_TX_p[6]", "out", "LVDS", 0x02},
    {"132-138/3", "LA_TX_n[2],LA_TX_n[4],LA_TX_n[6]", "out", "LVDS", 0x82},
    {"143-146/3", "LA_TX_p[11],LA_TX_p[13]", "out", "LVDS", 0x02},
    {"144-147/3", "LA_TX_n[11],LA_TX_n[13]", "out", "LVDS", 0x82},
    {"155", "GA[1]", "inout", "2.5 V", 0x01},
    {"162", "HA_RX_CLK_p", "in", "LVDS", 0x06},
    {"163", "HA_RX_CLK_n", "in", "LVDS", 0x86},
    {"166-196/3",
     "HA_RX_p[0],HA_RX_p[1],HA_RX_p[2],HA_RX_p[3],HA_RX_p[4],HB_RX_p[0],HB_RX_p[1],HB_RX_p[2],HB_RX_p[3],HB_RX_p[4],HB_"
     "RX_CLK_p",
     "in", "LVDS", 0x02},
    {"167-197/3",
     "HA_RX_n[0],HA_RX_n[1],HA_RX_n[2],HA_RX_n[3],HA_RX_n[4],HB_RX_n[0],HB_RX_n[1],HB_RX_n[2],HB_RX_n[3],HB_RX_n[4],HB_"
     "RX_CLK_n",
     "in", "LVDS", 0x82},
    {"204", "HA_TX_CLK_p", "out", "LVDS", 0x06},
    {"205", "HA_TX_CLK_n", "out", "LVDS", 0x86},
    {"207-237/3",
     "HA_TX_p[0],HA_TX_p[1],HA_TX_p[2],HA_TX_p[3],HA_TX_p[4],HB_TX_p[0],HB_TX_p[1],HB_TX_p[2],HB_TX_p[3],HB_TX_p[4],HB_"
     "TX_CLK_p",
     "out", "LVDS", 0x02},
    {"208-238/3",
     "HA_TX_n[0],HA_TX_n[1],HA_TX_n[2],HA_TX_n[3],HA_TX_n[4],HB_TX_n[0],HB_TX_n[1],HB_TX_n[2],HB_TX_n[3],HB_TX_n[4],HB_"
     "TX_CLK_n",
     "out", "LVDS", 0x82},
    {"242", "CLK_M2C_p[1]", "in", "LVDS", 0x04},
    {"243", "CLK_M2C_n[1]", "in", "LVDS", 0x84},
    {"246", "LA_RX_CLK_p", "in", "LVDS", 0x06},
    {"247", "LA_RX_CLK_n", "in", "LVDS", 0x86},
    {"249-276/3",
     "LA_RX_p[0],LA_RX_p[2],LA_RX_p[4],LA_RX_p[6],LA_RX_p[8],LA_RX_p[9],LA_RX_p[10],LA_RX_p[12],LA_RX_p[13],LA_RX_p["
     "14]",
     "in", "LVDS", 0x02},
    {"250-277/3",
     "LA_RX_n[0],LA_RX_n[2],LA_RX_n[4],LA_RX_n[6],LA_RX_n[8],LA_RX_n[9],LA_RX_n[10],LA_RX_n[12],LA_RX_n[13],LA_RX_n["
     "14]",
     "in", "LVDS", 0x82},
    {"284", "CLK_M2C_p[0]", "in", "LVDS", 0x04},
    {"285", "CLK_M2C_n[0]", "in", "LVDS", 0x84},
    {"287-317/3",
     "LA_TX_p[0],LA_TX_p[1],LA_TX_p[3],LA_TX_p[5],LA_TX_p[7],LA_TX_p[9],LA_TX_p[10],LA_TX_p[12],LA_TX_p[14],LA_TX_p[15]"
     ",LA_TX_p[16]",
     "out", "LVDS", 0x02},
    {"288-318/3",
     "LA_TX_n[0],LA_TX_n[1],LA_TX_n[3],LA_TX_n[5],LA_TX_n[7],LA_TX_n[9],LA_TX_n[10],LA_TX_n[12],LA_TX_n[14],LA_TX_n[15]"
     ",LA_TX_n[16]",
     "out", "LVDS", 0x82},
    {"322", "HA_TX_p[5]", "out", "LVDS", 0x08},
    {"323", "HA_TX_n[5]", "out", "LVDS", 0x88},
    {"326-338/6", "HA_RX_p[5..7]", "in", "2.5 V", 0x01},
    {"329-335/6", "HA_TX_p[6..7]", "out", "2.5 V", 0x01},
    {"341-353/6", "HB_RX_p[5..7]", "in", "2.5 V", 0x01},
    {"344-356/6", "HB_TX_p[5..7]", "out", "2.5 V", 0x01},
    {"364-379/3", "DP_M2C_p[10..15]", "in", "1.4-V PCML", 0x10},
    {"365-380/3", "DP_M2C_n[10..15]", "in", "1.4-V PCML", 0x90},
    {"382-397/3", "DP_C2M_p[10..15]", "out", "1.4-V PCML", 0x10},
    {"383-398/3", "DP_C2M_n[10..15]", "out", "1.4-V PCML", 0x90},
};

// Over kHpcAltera: row K holds single-ended pins instead of lanes 10 to 15,
// and row J gains the negative halves of its single-ended pins.
const FmcRow kHpcAlteraVelmoraChanges[] = {
    {"364-398", "empty", "", "", 0},
    {"327-339/6", "HA_RX_n[5..7]", "in", "2.5 V", 0x01},
    {"330-336/6", "HA_TX_n[6..7]", "out", "2.5 V", 0x01},
    {"342-354/6", "HB_RX_n[5..7]", "in", "2.5 V", 0x01},
    {"345-357/6", "HB_TX_n[5..7]", "out", "2.5 V", 0x01},
    {"364-376/6", "HA_TX_p[8..10]", "out", "2.5 V", 0x01},
    {"365-377/6", "HA_TX_n[8..10]", "out", "2.5 V", 0x01},
    {"367-379/6", "HA_RX_p[8..10]", "in", "2.5 V", 0x01},
    {"368-380/6", "HA_RX_n[8..10]", "in", "2.5 V", 0x01},
    {"382-394/6", "HB_RX_p[8..10]", "in", "2.5 V", 0x01},
    {"383-395/6", "HB_RX_n[8..10]", "in", "2.5 V", 0x01},
    {"385-397/6", "HB_TX_p[8..10]", "out", "2.5 V", 0x01},
    {"386-398/6", "HB_TX_n[8..10]", "out", "2.5 V", 0x01},
};

}  // namespace

// Expands the rows on the first call and returns the same table on later ones. Initialization of a
// function-local static is thread-safe in C++, so two first callers cannot both build it. The
// result is const because several walkers share it; board-dependent choices such as the pair
// standard or leaving out transceivers are applied during the walk, not stored in the table.
const FmcTable16& szFmcHpcVita() {
    // Without a base the build starts from zeroed records, so a position no row mentions keeps an
    // empty name and the walkers turn it into an empty slot. Position 1 is such a case: the first
    // row starts at 2.
    static const FmcTable16 t = BuildFmcTable16(kHpcVita);
    return t;
}
// Same connector and record layout as the VITA table, but with bus-style names and fixed
// directions for the user pairs: position 90 is LA06_P, inout, there and LA_RX_p[1], in, here.
// Names must stay within 15 characters to leave room for the closing zero in szName;
// "GBTCLK_M2C_p[1]" uses exactly 15. The row-J pins from 326 to 356 carry flag 0x01, so they keep
// 2.5 V whatever pair standard the caller picks.
const FmcTable16& szFmcHpcAltera() {
    // Also serves as the base of the Velmora table below, so an edit to kHpcAltera changes that
    // table too wherever kHpcAlteraVelmoraChanges does not restate the position.
    static const FmcTable16 t = BuildFmcTable16(kHpcAltera);
    return t;
}
// Differs from its base in what a walk without transceivers loads from row K. Position 364 is
// DP_M2C_p[10] with the lane flag 0x10 in the base and is skipped by such a walk; here it is
// HA_TX_p[8] with flag 0x01, which loads at 2.5 V. Excluding row K empties these positions in both
// tables.
const FmcTable16& szFmcHpcAlteraVelmora() {
    // Calling szFmcHpcAltera() inside the initializer builds the base first if needed, so callers
    // need not ask for the tables in a set order. The base's own initializer must not call back
    // into this function, since re-entering a static's initialization is undefined. The base is
    // copied, so the shared table stays unchanged. Row order in the change list matters as well:
    // "364-398" with "empty" clears the ten-gigabit-style lane records of row K before the later
    // rows fill it, and placed last it would wipe those new pins.
    static const FmcTable16 t = BuildFmcTable16(kHpcAlteraVelmoraChanges, &szFmcHpcAltera());
    // A reference avoids copying 400 records of 19 bytes, 7600 bytes in total, for each walk; it
    // stays valid until static objects are destroyed at program exit.
    return t;
}
