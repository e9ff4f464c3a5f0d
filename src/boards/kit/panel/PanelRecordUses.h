#pragma once
// Controls beside the flag and slot rows that the frame's default roles run
// over a record, each named by its record fields' places: a combo whose
// entry a record byte keeps (the board type), the programmable PLL's three
// combos that follow its check box, and two 40-pin GPIO headers with their
// 80-pin pair.
#include <cstdint>
#include <string>
#include <vector>

#include "boards/kit/panel/PanelKit.h"
#include "boards/kit/panel/PanelSlotRows.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"
#include "model/MainBoard.h"

namespace panelkit {

// A combo over fixed entries whose entry one record field keeps; a number
// the combo lacks shows the first entry, and nothing selected is kept as 0.
// With `unlistedUnselected` such a number leaves the combo without an entry,
// which the field keeps as -1 (255 in a byte).
struct TChoiceUse {
    forms::TComboBox* combo = nullptr;
    TRecordField field;
    std::vector<const char*> entries;
    bool unlistedUnselected = false;

    void Fill() const;
    void FromRecord(const void* record) const;
    void ToRecord(void* record) const;
};

// The programmable PLL: three combos over the external-PLL frequencies that
// keep their entries in three record bytes and are in use while `box` is
// ticked (TPllCombos remembers the user's entries meanwhile).
struct TPllUse {
    TPllCombos* combos = nullptr;
    TRecordField entries;
    forms::TCheckBox* box = nullptr;
    uint8_t initial = 0;  // each combo's entry in the defaults

    void Defaults(void* record) const;
    void FromRecord(const void* record) const;
    void ToRecord(void* record) const;
    void Apply() const { combos->Apply(box->Checked()); }
};

// How the 80-pin rule runs after a record is shown (TGpioHeaders::PairShown
// and PairShownWhereHeld): GPIO-0 chooses, or the header holding an 80-pin
// card does.
enum class TGpioPairing : uint8_t { GpioZeroChooses, HolderChooses };

// Two 40-pin GPIO headers over the 2.5-V GPIO list with their 80-pin pair
// (or, on a board without the pair, over the 40-pin cards alone): the
// record's two card ids and two 128-byte prefixes, the outline of each
// header, the pairing after a record is shown.
struct TGpioPairUse {
    TGpioHeaders* headers = nullptr;
    TRecordField cards;
    TRecordField prefixes;
    forms::TShape* outlines[2] = {};
    TGpioPairing pairing = TGpioPairing::GpioZeroChooses;
    bool eightyPinPair = true;  // the list offers the 80-pin cards, one takes both headers
    std::vector<uint8_t> ids;

    TCardListArgs List() const;
    void Fill();
    void FromRecord(const void* record) const;
    void ToRecord(void* record) const;
    // "" when the record's cards fit the headers, else the message.
    std::string CardsError(const void* record) const;
    // The headers' prefix checks on the record's prefixes (those Generate
    // uses); false with `message`.
    bool CheckPrefixes(const void* record, std::string& message) const;
    // Attaches the record's cards; "" on success, else the message.
    std::string Attach(TMainBoard* board, const void* record) const;

private:
    // The record's two card ids and prefixes, the prefixes also as text.
    struct THeld {
        int8_t cardIds[2] = {};
        char texts[2][128] = {};
        std::string names[2];
    };
    THeld Read(const void* record) const;
};

}  // namespace panelkit
