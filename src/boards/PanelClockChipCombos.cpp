/*
 * Keeps the user's choice for each frequency combo apart from what the combo shows, so that
 * disabling one does not lose it. Lists must be filled before Remember or Show, which check an
 * entry against the combo's current count.
 */
#include "boards/PanelClockChipCombos.h"

#include <utility>

#include "platform/Text.h"

namespace panelkit {

void TClockChipCombos::Add(forms::TComboBox* combo, int chip) { Add(combo, chip, 0, nullptr); }

void TClockChipCombos::Add(forms::TComboBox* combo, int chip, int offEntry, std::function<void()> changed) {
    m_Combos.push_back({TRememberedCombo(combo, offEntry), chip});
    // The handler holds `this`, so the object must outlive its use by the combo.
    combo->OnChange = [this, chip, changed = std::move(changed)](forms::TControl*) {
        // Remembered first, so `changed` already sees the new entry.
        ChipChanged(chip);
        if (changed) changed();
    };
}

void TClockChipCombos::Fill(forms::TComboBox* combo, const std::vector<double>& frequenciesMHz) {
    combo->ClearItems();
    combo->AddItem("Not Use");
    for (double f : frequenciesMHz) combo->AddItem(platform::Format("%.5f", f));
    combo->SetItemIndex(0);
    combo->SetDropDownCount(combo->ItemCount());
}

void TClockChipCombos::Fill(forms::TComboBox* combo, const std::vector<std::string>& entries, int dropDownCount) {
    combo->SetItems(entries);
    combo->SetDropDownCount(dropDownCount);
    combo->SetItemIndex(0);
}

void TClockChipCombos::Show(int i, int32_t entry) {
    Remember(i, entry);
    Combo(i)->SetItemIndex(Remembered(i));
}

void TClockChipCombos::Enable(const std::vector<bool>& inUse) {
    // A list shorter than the combos leaves the rest off.
    for (size_t i = 0; i < m_Combos.size(); ++i) m_Combos[i].combo.Apply(i < inUse.size() && inUse[i]);
}

int TClockChipCombos::Shown(int i) const {
    // With nothing selected the index is -1, returned as 0.
    const int entry = Combo(i)->ItemIndex();
    return entry > 0 ? entry : 0;
}

void TClockChipCombos::ChipChanged(int chip) {
    for (Entry& e : m_Combos)
        if (e.chip == chip) e.combo.RememberShown();
}

}  // namespace panelkit
