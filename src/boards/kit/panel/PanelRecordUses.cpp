#include "boards/kit/panel/PanelRecordUses.h"

#include <cstring>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/CardRules.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

namespace panelkit {

void TChoiceUse::Fill() const {
    combo->ClearItems();
    for (const char* e : entries) combo->AddItem(e);
    combo->SetItemIndex(0);
}

void TChoiceUse::FromRecord(const void* record) const {
    SelectEntryOrFirst(combo, ReadNumberField(record, field));
}

void TChoiceUse::ToRecord(void* record) const {
    WriteNumberField(record, field, combo->ItemIndex() > 0 ? combo->ItemIndex() : 0);
}

void TPllUse::Defaults(void* record) const {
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
    ids = SlotCardList(List());
    headers->Fill(ids.data(), static_cast<int>(ids.size()));
}

// The frame names the fields by members of these types (UseGpioPair).
void TGpioPairUse::Read(const void* record, int8_t (&cardIds)[2], char (&texts)[2][128]) const {
    const auto* bytes = static_cast<const uint8_t*>(record);
    std::memcpy(cardIds, bytes + cards.offset, sizeof cardIds);
    std::memcpy(texts, bytes + prefixes.offset, sizeof texts);
}

void TGpioPairUse::FromRecord(const void* record) const {
    int8_t cardIds[2];
    char texts[2][128];
    Read(record, cardIds, texts);
    headers->FromRecord(cardIds, texts);
    if (pairing == TGpioPairing::HolderChooses)
        headers->PairShownWhereHeld();
    else
        headers->PairShown();
}

void TGpioPairUse::ToRecord(void* record) const {
    int8_t cardIds[2];
    char texts[2][128];
    headers->ToRecord(cardIds, texts);
    auto* bytes = static_cast<uint8_t*>(record);
    std::memcpy(bytes + cards.offset, cardIds, sizeof cardIds);
    std::memcpy(bytes + prefixes.offset, texts, sizeof texts);
}

std::string TGpioPairUse::CardsError(const void* record) const {
    int8_t cardIds[2];
    char texts[2][128];
    Read(record, cardIds, texts);
    return GpioHeaderCardsError(cardIds, eightyPinPair);
}

bool TGpioPairUse::CheckPrefixes(const void* record, std::string& message) const {
    int8_t cardIds[2];
    char texts[2][128];
    Read(record, cardIds, texts);
    const std::string names[2] = {FieldText(texts[0]), FieldText(texts[1])};
    return headers->CheckPrefixes(names, message);
}

std::string TGpioPairUse::Attach(TMainBoard* board, const void* record) const {
    int8_t cardIds[2];
    char texts[2][128];
    Read(record, cardIds, texts);
    const std::string names[2] = {FieldText(texts[0]), FieldText(texts[1])};
    return AttachGpioHeaderCards(board, cardIds, names);
}

}  // namespace panelkit
