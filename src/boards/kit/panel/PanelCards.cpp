/*
 * Turns a connector's card list, a byte array of ids, into a combo and back. The combo holds only
 * names: an entry's index is its index in the array, so filling, reading and selecting must all be
 * given the same `ids` and `count`. The rest checks the prefix that goes with the card and passes
 * a picture request to the panel's host.
 */
#include "boards/kit/panel/PanelCards.h"

#include "boards/kit/panel/PanelHost.h"
#include "generate/ProjectName.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"

using platform::Format;

void FillCardCombo(forms::TComboBox* combo, const uint8_t* ids, int count) {
    combo->ClearItems();
    for (int i = 0; i < count; ++i) combo->AddItem(BoardName(ids[i]));
    combo->SetItemIndex(0);
    combo->SetDropDownCount(count);
}

uint8_t CardAtEntry(const forms::TComboBox* combo, const uint8_t* ids, int count) {
    const int i = combo->ItemIndex();
    return i >= 0 && i < count ? ids[i] : uint8_t{DAUGHTER_NONE};
}

int FindCardEntry(const uint8_t* ids, int count, int8_t cardId) {
    // The list's byte is made signed because `cardId` is: a byte of 255 becomes -1 and matches a
    // `cardId` of -1, where comparing it unconverted would set 255 against -1.
    for (int i = 0; i < count; ++i)
        if (static_cast<int8_t>(ids[i]) == cardId) return i;
    return -1;
}

void ShowRecordCard(forms::TComboBox* combo, forms::TEdit* edit, const uint8_t* ids, int count, int8_t cardId,
                    const std::string& prefix) {
    const int entry = FindCardEntry(ids, count, cardId);
    if (entry >= 0) combo->SetItemIndex(entry);
    edit->SetText(combo->ItemIndex() > 0 ? prefix : std::string());
}

void SelectEntryOrFirst(forms::TComboBox* combo, int index) {
    combo->SetItemIndex(index >= 0 && index < combo->ItemCount() ? index : 0);
}

std::string PrefixNameError(const std::string& connectorName, const std::string& prefix) {
    // A card may take the prefix alone as a port's name (the GPIO Default card's bus).
    if (IsReservedWord(prefix))
        return Format(
            "Prefix Name \"%s\" of %s cannot be used: it can become a port name, so it cannot be a "
            "reserved word of Verilog or SystemVerilog.",
            prefix.c_str(), connectorName.c_str());
    // Reserved words are refused before this, since one such as "wire" is also a plain identifier
    // and would pass here.
    if (prefix.empty() || platform::IsPlainIdentifier(prefix)) return {};
    return Format(
        "Prefix Name \"%s\" of %s cannot be used: it starts port names, so it may hold only letters, "
        "digits and \"_\", and cannot start with a digit.",
        prefix.c_str(), connectorName.c_str());
}

void ShowCardPicture(forms::TForm* form, forms::TImage* image, uint8_t cardId) {
    if (TPanelHost* host = FindPanelHost(form)) host->ShowDaughterImage(image, cardId);
}
