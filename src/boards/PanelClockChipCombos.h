#pragma once
// The frequency combos of a board's programmable clock chips: entry 0 "Not
// Use" (or the list's own off entry), then one frequency per entry. Each
// combo serves one interface of one chip; while the interface is off it
// shows its off entry and is disabled, and the entry the user chose comes
// back when the interface is on again.
#include <cstdint>
#include <functional>
#include <string>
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
    // The same with the list's off entry at `offEntry`; `changed` runs after
    // a choice is remembered.
    void Add(forms::TComboBox* combo, int chip, int offEntry, std::function<void()> changed);
    int Count() const { return static_cast<int>(m_Combos.size()); }
    forms::TComboBox* Combo(int i) const { return m_Combos[i].combo.Combo(); }
    int Remembered(int i) const { return m_Combos[i].combo.Remembered(); }
    // "Not Use" and each frequency in MHz as "%.5f"; all entries drop down.
    static void Fill(forms::TComboBox* combo, const std::vector<double>& frequenciesMHz);
    // A list given whole, entry 0 shown; `dropDownCount` drop down at once.
    static void Fill(forms::TComboBox* combo, const std::vector<std::string>& entries, int dropDownCount);
    // A selection read from a record; one the combo lacks counts as "Not Use".
    void Remember(int i, int32_t entry) { m_Combos[i].combo.Remember(entry); }
    // Remembered and shown at once, for a panel that draws from the shown
    // entries before it enables the combos.
    void Show(int i, int32_t entry);
    // Each combo by whether its interface is in use (one flag per combo).
    void Enable(const std::vector<bool>& inUse);
    void Enable(int i, bool inUse) { m_Combos[i].combo.Apply(inUse); }
    // The entry the combo shows: what Generate and the record take.
    int Shown(int i) const;
    bool AtOff(int i) const { return m_Combos[i].combo.AtOff(); }

private:
    void ChipChanged(int chip);
    struct Entry {
        TRememberedCombo combo;
        int chip;
    };
    std::vector<Entry> m_Combos;
};

}  // namespace panelkit
