// TI ADC34J45 evaluation module on the JESD-FMC adapter. The table holds the
// module's signals at the positions of the module's own connector; the
// adapter routes some of them elsewhere, which the swapped table follows.
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

#include <utility>

namespace {

const FmcRow kRows[] = {
    {"2-10/4", "DB0P,DC0P,DD0P", "in", "1.5-V PCML", 0x10},
    {"3-11/4", "DB0M,DC0M,DD0M", "in", "1.5-V PCML", 0x90},
    {"86", "DA0P", "in", "1.5-V PCML", 0x10},
    {"87", "DA0M", "in", "1.5-V PCML", 0x90},
    {"94-95", "FMC_SCLK,FMC_SDIO", "inout", "2.5 V", 0x01},
    {"124", "GTX_CLKP", "in", "LVDS", 0x02},
    {"125", "GTX_CLKM", "in", "LVDS", 0x82},
    {"134-135", "FMC_SDO,FMC_SEN_ADC", "inout", "2.5 V", 0x01},
    {"137-138", "SPLED{0..1}", "out", "2.5 V", 0x01},
    {"178", "OVRB", "in", "2.5 V", 0x01},
    {"246-249/3", "CLK_LA0_0P,CAR_SYSREFP", "in", "LVDS", 0x02},
    {"247-250/3", "CLK_LA0_0M,CAR_SYSREFM", "in", "LVDS", 0x82},
    {"252", "SYNCP", "out", "LVDS", 0x02},
    {"253", "SYNCM", "out", "LVDS", 0x82},
    {"255-256", "FMC_SEN_LMK,FMC_B5", "inout", "2.5 V", 0x01},
    {"296-297", "FMC_B6,FMC_DIR_CONTROL", "inout", "2.5 V", 0x01},
    {"341-342", "OVRD,OVRC", "in", "2.5 V", 0x01},
    {"379", "OVRA", "in", "2.5 V", 0x01},
    {"382", "SYNC", "inout", "2.5 V", 0x01},
};

// Module position -> board position, in the order the swap meets them
// (record indexes from 399 down). G12 and G13 are both keys and partners:
// they are exchanged with H25/H26 first and with F19/F20 later, so the
// records starting at F19, G12, H25 end at G12, H25, F19.
struct SwapPair {
    int position;
    int partner;
};
constexpr SwapPair kSwaps[] = {
    {383, 208},  // K23 -> F8
    {382, 314},  // K22 -> H34
    {380, 207},  // K20 -> F7
    {379, 273},  // K19 -> G33
    {365, 303},  // K5 -> H23
    {364, 302},  // K4 -> H22
    {342, 274},  // J22 -> G34
    {253, 306},  // G13 -> H26
    {252, 305},  // G12 -> H25
    {220, 253},  // F20 -> G13
    {219, 252},  // F19 -> G12
    {211, 271},  // F11 -> G31
    {210, 270},  // F10 -> G30
    {201, 315},  // F1 -> H35
};

}  // namespace

const FmcTable32& szFmcTiAdc34j45() {
    static const FmcTable32 t = BuildFmcTable32(kRows);
    return t;
}
FmcTable32 szFmcTiAdc34j45Swapped{};

int GetFmcTiAdc34j45SwapIndex(int index) {
    for (const SwapPair& s : kSwaps)
        if (s.position == index + 1) return s.partner - 1;
    return index;
}

void BuildFmcTiAdc34j45Table() {
    szFmcTiAdc34j45Swapped = szFmcTiAdc34j45();
    for (int i = FMC_HPC_PIN_NUM - 1; i >= 0; --i) {
        const int t = GetFmcTiAdc34j45SwapIndex(i);
        if (t != i)
            std::swap(szFmcTiAdc34j45Swapped[static_cast<size_t>(i)], szFmcTiAdc34j45Swapped[static_cast<size_t>(t)]);
    }
}

void LoadFmcTiAdc34j45Pins(TConnector& c, uint8_t swap) {
    if (swap) BuildFmcTiAdc34j45Table();
    WalkFmcCardTable(c, swap ? szFmcTiAdc34j45Swapped : szFmcTiAdc34j45(), FmcCardWalk::SkipMark);
}
