#pragma once
// The programmable clock chips of the Stratix V panels (Kelmarin, Pastovin,
// Ostrivo): a combo per chip over its frequency list, remembering the
// user's entry while no interface that needs the chip is ticked, and the
// oscillator warnings before Generate.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/StdCtrls.h"

namespace panelkit {

class TClockChipCombo {
public:
    TClockChipCombo() = default;
    TClockChipCombo(forms::TComboBox* combo, int offEntry) : m_pCombo(combo), m_nOff(offEntry) {}
    forms::TComboBox* Combo() const { return m_pCombo; }
    int OffEntry() const { return m_nOff; }
    int Remembered() const { return m_nEntry; }

    // The list's entries, entry 0 shown; `dropDownCount` shown at once.
    void Fill(const std::vector<std::string>& entries, int dropDownCount);
    // A record's field: remembered and shown. A value outside the list (a
    // file written elsewhere) counts as entry 0, so that no later step reads
    // past the list or writes a controller without a frequency.
    void FromRecord(int32_t value);
    int32_t ToRecord() const { return m_pCombo->ItemIndex(); }
    // The user's choice (the combo's change handler).
    void RememberShown() { m_nEntry = m_pCombo->ItemIndex(); }
    // Enabled on the remembered entry while `needed`, else on its off entry and disabled.
    void Apply(bool needed);
    bool AtOff() const { return m_pCombo->ItemIndex() == m_nOff; }

private:
    forms::TComboBox* m_pCombo = nullptr;
    int m_nOff = 0;
    int m_nEntry = 0;
};

// The warnings before the project dialog, each a Yes/No question: an SFP+
// box ticked with both chips that can feed the cages off, then a SATA box
// ticked with its chip off (`sataChip` null on a board without the
// warning). False, with nothing more shown, when an answer is not Yes.
struct TOscillatorCheck {
    bool anySfp;
    const TClockChipCombo* si570;
    const TClockChipCombo* sfpCdcm;
    const char* sfpWarning;
    bool anySata;
    const TClockChipCombo* sataChip;
};
bool CheckOscillators(const TOscillatorCheck& check);

}  // namespace panelkit
