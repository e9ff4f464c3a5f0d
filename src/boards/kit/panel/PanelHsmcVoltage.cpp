/*
 * Runs the controls of an HSMC port whose card list depends on the chosen IO voltage. Create comes
 * first, then Fill, which builds the lists that the later card lookups read; FromRecord and
 * ToRecord then move the choice between the controls and a settings record. A card is known here
 * only by its position in the selected voltage's list, so a new voltage has to be followed by a
 * refill of the card combo.
 */
#include "boards/kit/panel/PanelHsmcVoltage.h"

#include "boards/kit/panel/PanelCards.h"
#include "forms/Dialogs.h"
#include "forms/Layout.h"
#include "settings/RecordText.h"

void THsmcVoltagePort::Create(forms::TWinControl* parent, int top, const char* header, const std::string& suffix,
                              int width, forms::TShape* const (&jumperMarks)[HSMC_VOLTAGE_COUNT]) {
    auto* title = parent->Create<forms::TLabel>();
    title->SetCaption(header);
    title->SetFont({"", 0, true, forms::clBlack});
    title->SetBounds(12, top, 250, 20);
    auto* label = parent->Create<forms::TLabel>();
    label->SetCaption("IO Voltage:");
    voltage = parent->Create<forms::TComboBox>();
    voltage->SetName("ComboBoxHsmcVol");
    voltage->SetCursor(forms::TCursor::HandPoint);
    forms::TLayout row(parent, 12, top + 24);
    row.Columns({88, 160}).RowHeight(24);
    row.Row({label, voltage});
    // The slot's header is hidden below but still takes its space: the voltage row ends at top +
    // 48, and the picture and combo start at top + 30 + 24 = top + 54, 6 pixels lower.
    slot = panelkit::CreateCardSlot(parent, 12, top + 30, "", suffix);
    slot.header->SetVisible(false);
    slot.prefix->SetName("EditPrefix" + suffix);
    slot.picture->SetName("ImageHSMC");
    slot.combo->SetWidth(width);
    slot.prefix->SetWidth(width);
    // A null mark is accepted; ShowMarks skips it.
    for (int entry = 0; entry < HSMC_VOLTAGE_COUNT; ++entry) marks[entry] = jumperMarks[entry];
}

void THsmcVoltagePort::Fill(bool bAllowXcvr) {
    voltage->ClearItems();
    for (const char* name : kHsmcVoltageNames) voltage->AddItem(name);
    voltage->SetItemIndex(HSMC_VOLTAGE_DEFAULT);
    // The lists must be built before FillCards reads one of them.
    lists.Build(bAllowXcvr);
    FillCards(HSMC_VOLTAGE_DEFAULT);
}

void THsmcVoltagePort::FillCards(int entry) { FillCardCombo(slot.combo, lists.Ids(entry), lists.Count(entry)); }

int THsmcVoltagePort::Voltage() const {
    const int entry = voltage->ItemIndex();
    return entry >= 0 && entry < HSMC_VOLTAGE_COUNT ? entry : HSMC_VOLTAGE_DEFAULT;
}

uint8_t THsmcVoltagePort::Card() const { return lists.CardAt(Voltage(), slot.combo->ItemIndex()); }

// The voltage is settled first because it decides which list the card id is looked up in.
void THsmcVoltagePort::FromRecord(int32_t voltageEntry, int8_t cardId, const std::string& prefix) {
    const int entry = HsmcVoltageEntry(voltageEntry);
    voltage->SetItemIndex(entry);
    FillCards(entry);
    ShowRecordCard(slot.combo, slot.prefix, lists.Ids(entry), lists.Count(entry), cardId, prefix);
}

void THsmcVoltagePort::ToRecord(int32_t& voltageEntry, int8_t& cardId, char (&prefix)[128]) const {
    voltageEntry = Voltage();
    cardId = static_cast<int8_t>(Card());
    SetFieldText(prefix, slot.prefix->Text());
}

void THsmcVoltagePort::ShowMarks() const {
    for (int entry = 0; entry < HSMC_VOLTAGE_COUNT; ++entry)
        if (marks[entry]) marks[entry]->SetVisible(entry == Voltage());
}

std::string THsmcVoltagePort::PrefixError() const {
    // Id 0 is "None", whose prefix is not checked.
    const uint8_t card = Card();
    return card > 0 ? PrefixNameError("HSMC", HsmcGeneratePrefix(card, slot.prefix->Text())) : std::string();
}

void THsmcVoltagePort::ApplyDefaultPrefix(int8_t cardId, char (&prefix)[128]) {
    SetFieldText(prefix, HsmcGeneratePrefix(static_cast<uint8_t>(cardId), FieldText(prefix)));
}

void THsmcVoltagePort::WarnIfNotDefault(const std::string& jumperLine) const {
    if (Voltage() != HSMC_VOLTAGE_DEFAULT) forms::WarningBox(HsmcVoltageWarning(jumperLine));
}
