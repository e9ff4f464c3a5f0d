/*
 * Tracks two entries for each combo: the one shown and the one remembered. Reading a record or
 * choosing an entry sets the remembered one, and the two enabling methods apply it according to
 * whether the interface or chip is in use. Writing a record takes the shown entry, not the
 * remembered one.
 */
#include "boards/kit/panel/PanelClockChipCombos.h"

#include <utility>

#include "platform/Text.h"

namespace panelkit {

void TClockChipCombos::Add(forms::TComboBox* combo, int chip, TRecordField field) {
    Add(combo, chip, field, 0, nullptr);
}

void TClockChipCombos::Add(forms::TComboBox* combo, int chip, TRecordField field, int offEntry,
                           std::function<void()> changed) {
    m_Combos.push_back({TRememberedCombo(combo, offEntry), chip, field});
    // The handler holds `this`, so this object must outlive any change the combo can still report.
    // ChipChanged runs first, so `changed` finds the new choice already remembered.
    combo->OnChange = [this, chip, changed = std::move(changed)](forms::TControl*) {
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

void TClockChipCombos::FromRecord(const void* record) {
    for (Entry& e : m_Combos) e.combo.Remember(ReadNumberField(record, e.field));
}

void TClockChipCombos::ShowRecord(const void* record) {
    FromRecord(record);
    for (const Entry& e : m_Combos) e.combo.Combo()->SetItemIndex(e.combo.Remembered());
}

void TClockChipCombos::ToRecord(void* record) const {
    for (int i = 0; i < Count(); ++i) WriteNumberField(record, m_Combos[i].field, Shown(i));
}

void TClockChipCombos::Enable(const std::vector<bool>& inUse) {
    // The flag list may be shorter than the combos: with three combos and two flags, the third
    // counts as not in use.
    for (size_t i = 0; i < m_Combos.size(); ++i) m_Combos[i].combo.Apply(i < inUse.size() && inUse[i]);
}

void TClockChipCombos::EnableChips(const std::vector<bool>& chipInUse) {
    for (Entry& e : m_Combos) e.combo.Apply(e.chip < static_cast<int>(chipInUse.size()) && chipInUse[e.chip]);
}

int TClockChipCombos::Shown(int i) const {
    const int entry = Combo(i)->ItemIndex();
    // With nothing selected the index is negative; it becomes 0 here, so ToRecord never writes a
    // negative entry.
    return entry > 0 ? entry : 0;
}

void TClockChipCombos::ChipChanged(int chip) {
    for (Entry& e : m_Combos)
        if (e.chip == chip) e.combo.RememberShown();
}

}  // namespace panelkit
