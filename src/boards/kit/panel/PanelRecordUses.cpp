/*
 * Moves values between a settings record and groups of panel controls, finding each value by the
 * byte offset in its TRecordField. FromRecord shows the record and ToRecord stores the controls,
 * in both cases through a small local copy for the PLL and GPIO groups. The GPIO card check,
 * prefix check and attaching read the record, not the controls, so ToRecord has to run first for a
 * user's latest change to count.
 */
#include "boards/kit/panel/PanelRecordUses.h"

#include <cstring>

#include "boards/kit/CardRules.h"
#include "boards/kit/panel/PanelCards.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

namespace panelkit {

void TChoiceUse::Fill() const {
    combo->ClearItems();
    for (const char* e : entries) combo->AddItem(e);
    // Entry 0 is selected so that a panel not yet given a record has a valid choice.
    combo->SetItemIndex(0);
}

void TChoiceUse::FromRecord(const void* record) const {
    const int32_t entry = ReadNumberField(record, field);
    if (unlistedUnselected)
        combo->SetItemIndex(entry);
    else
        SelectEntryOrFirst(combo, entry);
}

void TChoiceUse::ToRecord(void* record) const {
    const int entry = combo->ItemIndex();
    // No selection is -1: it becomes 0 by default, but is kept as it is with unlistedUnselected.
    WriteNumberField(record, field, entry > 0 || unlistedUnselected ? entry : 0);
}

void TPllUse::Defaults(void* record) const {
    // Fills the field's whole width with the one start value, whereas the two methods below move
    // exactly three bytes; the field therefore has to span three.
    std::memset(static_cast<uint8_t*>(record) + entries.offset, initial, entries.width);
}

void TPllUse::FromRecord(const void* record) const {
    uint8_t shown[3];
    std::memcpy(shown, static_cast<const uint8_t*>(record) + entries.offset, sizeof shown);
    combos->FromRecord(shown);
}

void TPllUse::ToRecord(void* record) const {
    uint8_t kept[3];
    combos->ToRecord(kept);
    std::memcpy(static_cast<uint8_t*>(record) + entries.offset, kept, sizeof kept);
}

TCardListArgs TGpioPairUse::List() const {
    return {eightyPinPair ? CONNECTOR_GPIO80 : CONNECTOR_GPIO40, false, VOLTAGE_2V5};
}

void TGpioPairUse::Fill() {
    // The list is kept in the member, so the pointer passed on next stays valid until the next
    // Fill.
    ids = SlotCardList(List());
    headers->Fill(ids.data(), static_cast<int>(ids.size()));
}

// The frame names the fields by members of these types (UseGpioPair).
TGpioPairUse::THeld TGpioPairUse::Read(const void* record) const {
    THeld held;
    const auto* bytes = static_cast<const uint8_t*>(record);
    std::memcpy(held.cardIds, bytes + cards.offset, sizeof held.cardIds);
    // Copies both prefixes as one block of 256 bytes, so they must lie next to each other in the
    // record.
    std::memcpy(held.texts, bytes + prefixes.offset, sizeof held.texts);
    for (int n = 0; n < 2; ++n) held.names[n] = FieldText(held.texts[n]);
    return held;
}

void TGpioPairUse::FromRecord(const void* record) const {
    const THeld held = Read(record);
    // The record is shown before the pairing runs, because the pairing works on what the headers
    // show.
    headers->FromRecord(held.cardIds, held.texts);
    if (pairing == TGpioPairing::HolderChooses)
        headers->PairShownWhereHeld();
    else
        headers->PairShown();
}

void TGpioPairUse::ToRecord(void* record) const {
    THeld held;
    headers->ToRecord(held.cardIds, held.texts);
    auto* bytes = static_cast<uint8_t*>(record);
    std::memcpy(bytes + cards.offset, held.cardIds, sizeof held.cardIds);
    std::memcpy(bytes + prefixes.offset, held.texts, sizeof held.texts);
}

std::string TGpioPairUse::CardsError(const void* record) const {
    return GpioHeaderCardsError(Read(record).cardIds, eightyPinPair);
}

bool TGpioPairUse::CheckPrefixes(const void* record, std::string& message) const {
    return headers->CheckPrefixes(Read(record).names, message);
}

std::string TGpioPairUse::Attach(TMainBoard* board, const void* record) const {
    const THeld held = Read(record);
    return AttachGpioHeaderCards(board, held.cardIds, held.names);
}

}  // namespace panelkit
