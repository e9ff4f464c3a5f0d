#pragma once
// The frequency combos of a board's programmable clock chips on the
// settings-class panels: entry 0 "Not Use", then one frequency per entry.
// Each combo serves one interface of one chip; while the interface is off it
// shows "Not Use" and is disabled, and the entry the user chose comes back
// when the interface is on again.
#include <cstdint>
#include <vector>

#include "boards/PanelKit.h"
#include "forms/StdCtrls.h"

namespace panelkit {

class TClockChipCombos {
public:
    TClockChipCombos() = default;
    // The combos' handlers point here.
    TClockChipCombos(const TClockChipCombos&) = delete;
    TClockChipCombos& operator=(const TClockChipCombos&) = delete;

    // Appends `combo` as the next one, serving `chip`; choosing an entry in
    // it remembers the shown entry of every combo of that chip.
    void Add(forms::TComboBox* combo, int chip);
    int Count() const { return static_cast<int>(m_Combos.size()); }
    forms::TComboBox* Combo(int i) const { return m_Combos[i].combo.Combo(); }
    int Remembered(int i) const { return m_Combos[i].combo.Remembered(); }
    // "Not Use" and each frequency in MHz as "%.5f"; all entries drop down.
    static void Fill(forms::TComboBox* combo, const std::vector<double>& frequenciesMHz);
    // A selection read from a record; one the combo lacks counts as "Not Use".
    void Remember(int i, int32_t entry) { m_Combos[i].combo.Remember(entry); }
    // Each combo by whether its interface is in use (one flag per combo).
    void Enable(const std::vector<bool>& inUse);
    // The entry the combo shows: what Generate and the record take.
    int Shown(int i) const;

private:
    void ChipChanged(int chip);
    struct Entry {
        TRememberedCombo combo;
        int chip;
    };
    std::vector<Entry> m_Combos;
};

}  // namespace panelkit
