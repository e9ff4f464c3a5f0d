/*
 * Turns a board's location strings and flags into pin groups with fixed names and directions.
 * Functions that take the board build a whole group and add it, while those that take a
 * kit::TGroup append to a group the caller has open and must add itself. Where one string serves
 * several signals, it is expanded to a known count and read by position, so its order is part of
 * the contract with the board tables.
 */
#include "boards/stratix_v/StratixVGroups.h"

#include "platform/Text.h"

namespace s5 {

// Three outcomes: no group, all eight rows, or the first row alone. The table's order therefore
// matters, since whichever oscillator stands first is the one left to clock a controller.
void AddClockGroup(TMainBoard* board, const TOscillator (&oscillators)[8], bool ticked, bool controllersRun) {
    if (!ticked && !controllersRun) return;
    kit::TGroup g("CLOCK");
    for (const TOscillator& o : oscillators) {
        // Unticked, the row's own standard gives way to V2_5, whatever the table holds.
        g.Row({o.name, o.location, IN, ticked ? o.ioStandard : V2_5, 0, 20});
        if (!ticked) break;
    }
    g.Add(board);
}

// The flags and resetGroup decide where the reset goes, and it appears at most once. With the
// table of FourButtonsAndReset, ticked gives one group ending in CPU_RESET_n.
void AddButtonsAndReset(TMainBoard* board, const TButtonsAndReset& table, bool ticked, bool controllersRun) {
    const kit::TPinRow reset{"CPU_RESET_n", table.resetLocation, IN, table.ioStandard};
    if (!ticked) {
        if (controllersRun) kit::AddGroup(board, table.aloneGroup, {reset});
        return;
    }
    kit::TGroup g(table.buttonsGroup);
    g.Row(table.buttons);
    if (!table.resetGroup) g.Row(reset);
    g.Add(board);
    if (table.resetGroup) kit::AddGroup(board, table.resetGroup, {reset});
}

TButtonsAndReset FourButtonsAndReset(const char* resetLocation) {
    return {
        "BUTTON x 4 and CPU_RESET_n", {"BUTTON[0..3]", "?*4", IN, V2_5}, nullptr, resetLocation, V2_5, "CPU_RESET_n"};
}

bool AnyFlag(const uint8_t* flags, int n) {
    for (int k = 0; k < n; ++k)
        if (flags[k]) return true;
    return false;
}

TPin* AddReferenceClock(kit::TGroup& group, const char* name, const char* location, double freqMHz,
                        const char* format) {
    TPin* pin = group.Pin(name, kit::PinLocation(location), IN, HCSL);
    // Zero means there is no frequency to state. At 156.25 with "%.2f MHz" the text is "156.25
    // MHz"; the format must take exactly one double.
    if (freqMHz > 0) {
        pin->SetClock(1);
        pin->SetFrequency(platform::Format(format, freqMHz));
    }
    return pin;
}

// Entries 0 and 1 are the transceiver pins and 2 to 9 the side signals, in row order. The letter
// fills %c, so 'A' puts SFPA_LOS at entry 4.
void AddSfpPins(kit::TGroup& group, char letter, const char* locations) {
    const kit::TLocations l = kit::ExpandLocations(locations, 10);
    group.Rows({{"SFP%c_TX_p", l[0].c_str(), OUT, PCML1_5},
                {"SFP%c_RX_p", l[1].c_str(), IN, PCML1_5},
                {"SFP%c_RATESEL[0]", l[2].c_str(), OUT, V2_5},
                {"SFP%c_RATESEL[1]", l[3].c_str(), OUT, V2_5},
                {"SFP%c_LOS", l[4].c_str(), IN, V2_5},
                {"SFP%c_MOD0_PRSNT_n", l[5].c_str(), IN, V2_5},
                {"SFP%c_MOD1_SCL", l[6].c_str(), OUT, V2_5},
                {"SFP%c_MOD2_SDA", l[7].c_str(), IO, V2_5},
                {"SFP%c_TXDISABLE", l[8].c_str(), OUT, V2_5},
                {"SFP%c_TXFAULT", l[9].c_str(), IN, V2_5}},
               letter);
}

namespace {

// The QDRII+ pins in their order: name, count, direction, IO standard.
struct TQdrRow {
    const char* name;
    // 0 marks a single pin named without an index, which still takes one location.
    int count;
    uint8_t direction;
    uint8_t ioStandard;
};
// The counts must add up to the 68 locations AddQdrPins expands: 21 + 18 + 18 + 2 bus pins and
// nine single ones.
const TQdrRow kQdrRows[] = {
    {"QDRII%c_A", 21, OUT, HSTL18},    {"QDRII%c_D", 18, OUT, HSTL18},       {"QDRII%c_Q", 18, IN, HSTL18},
    {"QDRII%c_BWS_n", 2, OUT, HSTL18}, {"QDRII%c_K_p", 0, OUT, DIFF_HSTL18}, {"QDRII%c_K_n", 0, OUT, DIFF_HSTL18},
    {"QDRII%c_CQ_p", 0, IN, HSTL18},   {"QDRII%c_CQ_n", 0, IN, HSTL18},      {"QDRII%c_DOFF_n", 0, OUT, HSTL18},
    {"QDRII%c_ODT", 0, OUT, HSTL18},   {"QDRII%c_QVLD", 0, IN, HSTL18},      {"QDRII%c_RPS_n", 0, OUT, HSTL18},
    {"QDRII%c_WPS_n", 0, OUT, HSTL18},
};

}  // namespace

void AddQdrPins(kit::TGroup& group, char letter, const char* locations) {
    const kit::TLocations l = kit::ExpandLocations(locations, 68);
    // Runs on across the rows: A takes entries 0 to 20, D 21 to 38, Q 39 to 56, BWS_n 57 and 58,
    // and the single pins 59 to 67.
    size_t at = 0;
    for (const TQdrRow& r : kQdrRows) {
        const int n = r.count > 0 ? r.count : 1;
        for (int k = 0; k < n; ++k, ++at) {
            // Only the index is formatted here; %s copies the name with its %c intact, so the
            // letter can still go in when the row is added, as for QDRII%c_A[3].
            const std::string name = r.count > 0 ? platform::Format("%s[%d]", r.name, k) : std::string(r.name);
            group.Row({name.c_str(), l[at].c_str(), r.direction, r.ioStandard}, letter);
        }
    }
}

void AddPcieGroup(TMainBoard* board, const char* rx, const char* tx, const char* refclk, const char* sideband) {
    const kit::TLocations r = kit::ExpandLocations(rx, 8), t = kit::ExpandLocations(tx, 8);
    const kit::TLocations s = kit::ExpandLocations(sideband, 4);
    kit::TGroup g("PCIe x 8");
    // Lanes alternate, RX 0, TX 0, RX 1 and so on, though each direction has its own string.
    for (int k = 0; k < 8; ++k) {
        g.Row({platform::Format("PCIE_RX_p[%d]", k).c_str(), r[k].c_str(), IN, PCML1_5});
        g.Row({platform::Format("PCIE_TX_p[%d]", k).c_str(), t[k].c_str(), OUT, PCML1_5});
    }
    g.Rows({{"PCIE_REFCLK_p", refclk, IN, HCSL},
            {"PCIE_PERST_n", s[0].c_str(), IN, V2_5},
            {"PCIE_WAKE_n", s[1].c_str(), OUT, V2_5},
            {"PCIE_SMBCLK", s[2].c_str(), IO, V2_5},
            {"PCIE_SMBDAT", s[3].c_str(), IO, V2_5}});
    g.Add(board);
}

void AddFlashBus(TMainBoard* board, const char* name, const char* data, const char* address) {
    kit::AddGroup(board, name, {{"FSM_D[0..31]", data, IO, V2_5}, {"FSM_A[0..26]", address, OUT, V2_5}});
}

void AddFlashControl(TMainBoard* board, const char* locations) {
    // Both arrays take neighbouring entries: 1 and 2 are the chip enables, 5 and 6 the ready
    // lines.
    const kit::TLocations l = kit::ExpandLocations(locations, 9);
    kit::AddGroup(board, "Flash Control",
                  {{"FLASH_ADV_n", l[0].c_str(), OUT, V2_5},
                   {"FLASH_CE_n[0]", l[1].c_str(), OUT, V2_5},
                   {"FLASH_CE_n[1]", l[2].c_str(), OUT, V2_5},
                   {"FLASH_CLK", l[3].c_str(), OUT, V2_5},
                   {"FLASH_OE_n", l[4].c_str(), OUT, V2_5},
                   {"FLASH_RDY_BSY_n[0]", l[5].c_str(), IN, V2_5},
                   {"FLASH_RDY_BSY_n[1]", l[6].c_str(), IN, V2_5},
                   {"FLASH_RESET_n", l[7].c_str(), OUT, V2_5},
                   {"FLASH_WE_n", l[8].c_str(), OUT, V2_5}});
}

void AddTemperature(TMainBoard* board, const char* locations) {
    const kit::TLocations l = kit::ExpandLocations(locations, 4);
    kit::AddGroup(board, "Temperature",
                  {{"TEMP_CLK", l[0].c_str(), OUT, V2_5},
                   {"TEMP_DATA", l[1].c_str(), IO, V2_5},
                   {"TEMP_INT_n", l[2].c_str(), IN, V2_5},
                   {"TEMP_OVERT_n", l[3].c_str(), IN, V2_5}});
}

void AddFan(TMainBoard* board, const char* location) {
    kit::AddGroup(board, "Fan", {{"FAN_CTRL", location, IO, V2_5}});
}

void AddSma(TMainBoard* board, const char* clockIn) {
    kit::AddGroup(board, "SMA", {{"SMA_CLKIN", clockIn, IN, V2_5}, {"SMA_CLKOUT", "?", OUT, V2_5}});
}

void AddTenLeds(TMainBoard* board) {
    kit::AddGroup(board, "LED x 10",
                  {{"LED[0..3]", "?*4", OUT, V2_5},
                   {"LED_BRACKET[0..3]", "?*4", OUT, V2_5},
                   {"LED_RJ45_L", "?", OUT, V2_5},
                   {"LED_RJ45_R", "?", OUT, V2_5}});
}

void AddRs422(TMainBoard* board, const char* locations) {
    // Entry 1 is the only input; the other four are outputs.
    const kit::TLocations l = kit::ExpandLocations(locations, 5);
    kit::AddGroup(board, "RS232",
                  {{"RS422_DE", l[0].c_str(), OUT, V2_5},
                   {"RS422_DIN", l[1].c_str(), IN, V2_5},
                   {"RS422_DOUT", l[2].c_str(), OUT, V2_5},
                   {"RS422_RE_n", l[3].c_str(), OUT, V2_5},
                   {"RS422_TE", l[4].c_str(), OUT, V2_5}});
}

}  // namespace s5
