#pragma once
// The frequency combos of a board's programmable clock chips: entry 0 "Not
// Use" (or the list's own off entry), then one frequency per entry. Each
// combo serves one interface of one chip and keeps its entry in a field of
// the board's record; while the interface is off it shows its off entry and
// is disabled, and the entry the user chose comes back when the interface is
// on again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boards/kit/panel/PanelKit.h"
#include "boards/kit/panel/PanelSlotRows.h"
#include "forms/StdCtrls.h"

namespace panelkit {

class TClockChipCombos {
public:
    TClockChipCombos() = default;
    // The combos' handlers point here.
    TClockChipCombos(const TClockChipCombos&) = delete;
    TClockChipCombos& operator=(const TClockChipCombos&) = delete;

    // Appends `combo` as the next one, serving `chip`, its entry in the
    // record's `field` (a byte or a 32-bit number); choosing an entry in it
    // remembers the shown entry of every combo of that chip.
    void Add(forms::TComboBox* combo, int chip, TRecordField field);
    // The same with the list's off entry at `offEntry`; `changed` runs after
    // a choice is remembered.
    void Add(forms::TComboBox* combo, int chip, TRecordField field, int offEntry, std::function<void()> changed);
    int Count() const { return static_cast<int>(m_Combos.size()); }
    forms::TComboBox* Combo(int i) const { return m_Combos[i].combo.Combo(); }
    // "Not Use" and each frequency in MHz as "%.5f"; all entries drop down.
    static void Fill(forms::TComboBox* combo, const std::vector<double>& frequenciesMHz);
    // A list given whole, entry 0 shown; `dropDownCount` drop down at once.
    static void Fill(forms::TComboBox* combo, const std::vector<std::string>& entries, int dropDownCount);
    // The record's entries remembered; one a combo lacks counts as its first.
    void FromRecord(const void* record);
    // Remembered and shown at once, for a panel that draws from the shown
    // entries before it enables the combos.
    void ShowRecord(const void* record);
    // The entries the combos show into the record.
    void ToRecord(void* record) const;
    // Each combo by whether its interface is in use (one flag per combo).
    void Enable(const std::vector<bool>& inUse);
    // Each combo by whether its chip is in use (one flag per chip).
    void EnableChips(const std::vector<bool>& chipInUse);
    // The entry the combo shows: what Generate and the record take.
    int Shown(int i) const;
    bool AtOff(int i) const { return m_Combos[i].combo.AtOff(); }

private:
    void ChipChanged(int chip);
    struct Entry {
        TRememberedCombo combo;
        int chip;
        TRecordField field;
    };
    std::vector<Entry> m_Combos;
};

}  // namespace panelkit
