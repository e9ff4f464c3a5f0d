/*
 * Drives one combo per clock chip and asks the oscillator questions. m_nEntry holds the user's
 * entry while the combo shows its off entry.
 */
#include "boards/PanelClockChips.h"

#include "forms/Dialogs.h"

namespace panelkit {

void TClockChipCombo::Fill(const std::vector<std::string>& entries, int dropDownCount) {
    m_pCombo->SetItems(entries);
    m_pCombo->SetDropDownCount(dropDownCount);
    m_pCombo->SetItemIndex(0);
}

void TClockChipCombo::FromRecord(int32_t value) {
    // The list must be filled first: with 11 entries 10 is kept, while 11 and -1 become 0.
    m_nEntry = value >= 0 && value < m_pCombo->ItemCount() ? value : 0;
    m_pCombo->SetItemIndex(m_nEntry);
}

void TClockChipCombo::Apply(bool needed) {
    if (needed) {
        m_pCombo->SetEnabled(true);
        m_pCombo->SetItemIndex(m_nEntry);
    } else {
        m_pCombo->SetItemIndex(m_nOff);
        m_pCombo->SetEnabled(false);
    }
}

bool CheckOscillators(const TOscillatorCheck& c) {
    // The two chips are read only when an SFP+ box is ticked, and the question comes only when
    // both are off.
    if (c.anySfp && c.si570->AtOff() && c.sfpCdcm->AtOff() && !forms::WarningYesNoBox(c.sfpWarning)) return false;
    if (c.sataChip && c.anySata && c.sataChip->AtOff() &&
        !forms::WarningYesNoBox("SATA interface is enabled, but the associated programmable oscillator CDCM61004 is "
                                "not enabled.\r\nDo you want to continued?"))
        return false;
    return true;
}

}  // namespace panelkit
