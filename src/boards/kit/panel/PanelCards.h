#pragma once
// A connector's card on a panel: the card combo over a card list, the
// prefix edit beside it, the check of a prefix as a start of port names,
// and the card's picture through the host. The frame, its slot rows and the
// HSMC voltage port all stand on these.
#include <cstdint>
#include <string>

#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"

// A card combo shows one card list: entry i is BoardName(ids[i]).
void FillCardCombo(forms::TComboBox* combo, const uint8_t* ids, int count);
// The card at the combo's entry (0, "None", when nothing is selected).
uint8_t CardAtEntry(const forms::TComboBox* combo, const uint8_t* ids, int count);
// The first entry of the list holding `cardId`, or -1.
int FindCardEntry(const uint8_t* ids, int count, int8_t cardId);
// A connector read from a record: the combo selects the first entry of the
// list holding `cardId` and keeps its entry when none does; the prefix edit
// then shows `prefix` while the combo is not at entry 0, else nothing.
void ShowRecordCard(forms::TComboBox* combo, forms::TEdit* edit, const uint8_t* ids, int count, int8_t cardId,
                    const std::string& prefix);
// Selects `index` when the combo has it, else entry 0: a record from a file
// can hold any byte.
void SelectEntryOrFirst(forms::TComboBox* combo, int index);

// Prefixes start port names, and a card may take one alone as a port name:
// "" when `prefix` may be used, else the message.
std::string PrefixNameError(const std::string& connectorName, const std::string& prefix);

// The host's ShowDaughterImage for `form` (a panel or one of its dialogs),
// when a host is there to look the card up.
void ShowCardPicture(forms::TForm* form, forms::TImage* image, uint8_t cardId);
