/*
 * Handles a panel's card slots from descriptions instead of code per board: TSlotFacts says where
 * a record keeps the card and prefix, by offset and width, and which attach and prefix rules hold.
 * The record side reads and writes those fields; SlotCardError then tests an id and AttachSlotCard
 * puts the card on the board. SlotPrefixChecks works on the controls instead, through TSlotUse.
 */
#include "boards/PanelSlotRows.h"

#include <cstring>

#include "boards/BoardPanelFrame.h"
#include "boards/CardRules.h"
#include "model/DaughterBoard.h"
#include "settings/ConfigBase.h"

namespace panelkit {

uint8_t TSlotUse::Card() const { return CardAtEntry(combo, ids.data(), static_cast<int>(ids.size())); }

std::vector<uint8_t> SlotCardList(const TCardListArgs& list) {
    uint8_t ids[256]{};
    // The builder is not told the buffer's size, so 256 must cover the longest list it can write.
    const int32_t count = BuildCardIdList(list.connectorType, list.transceivers, list.voltageClass, ids);
    return std::vector<uint8_t>(ids, ids + count);
}

int32_t ReadCardField(const void* record, TRecordField field) {
    const auto* at = static_cast<const unsigned char*>(record) + field.offset;
    if (field.width == sizeof(int32_t)) {
        int32_t id = 0;
        // Copied, not cast, because an offset need not be aligned for an int32_t.
        std::memcpy(&id, at, sizeof id);
        return id;
    }
    // A one-byte field is signed: 0xC8 reads as -56, the same value WriteCardField widens into a
    // four-byte field for card 200.
    return static_cast<int8_t>(*at);
}

void WriteCardField(void* record, TRecordField field, uint8_t cardId) {
    // Stored as the signed byte the combos' lists hold, widened where the field is wider.
    const int32_t id = static_cast<int8_t>(cardId);
    auto* at = static_cast<unsigned char*>(record) + field.offset;
    if (field.width == sizeof(int32_t))
        std::memcpy(at, &id, sizeof id);
    else
        *at = static_cast<unsigned char>(id);
}

std::string ReadTextField(const void* record, TRecordField field) {
    const auto* at = static_cast<const char*>(record) + field.offset;
    // The width bounds the search, so a field filled to its end without a zero is not read past.
    return std::string(at, strnlen(at, field.width));
}

void WriteTextField(void* record, TRecordField field, const std::string& text) {
    auto* at = static_cast<char*>(record) + field.offset;
    // Clearing first removes the tail of a longer old text. At most width - 1 bytes are copied, so
    // a zero ends the field: 8 characters in a width of 8 keep 7. The width must be at least 1.
    std::memset(at, 0, field.width);
    std::memcpy(at, text.data(), text.size() < field.width ? text.size() : field.width - 1);
}

// Out of range gives -1 rather than a wrapped id: 300 would otherwise become 44.
int8_t CardByte(int32_t id) { return id >= -128 && id <= 127 ? static_cast<int8_t>(id) : int8_t{-1}; }

namespace {

bool Fits(TAttachRule rule, uint8_t card) {
    switch (rule) {
        case TAttachRule::Hsmc:
        case TAttachRule::HsmcKeepingFixedPins:
            return CardFits(card, {CONNECTOR_HSMC});
        case TAttachRule::Tarvel:
            return TarvelCardFits(card);
        case TAttachRule::Gpio40:
            return CardFits(card, {CONNECTOR_GPIO40});
        case TAttachRule::FmcHpc:
            return CardFits(card, {CONNECTOR_FMC_HPC, CONNECTOR_FMC_LPC});
        case TAttachRule::Own:
            break;
    }
    // Own has no test here, so any card passes.
    return true;
}

}  // namespace

std::string SlotCardError(const TSlotFacts& slot, int32_t id) {
    if (id <= 0) return {};
    const auto card = static_cast<uint8_t>(id);
    // The whole id is tested first, since 300 cut to a byte is 44, which might fit.
    if (id > 255 || !Fits(slot.attach, card)) return NoPinMapMessage(slot.modelName, card);
    return {};
}

std::string AttachSlotCard(TMainBoard* board, const TSlotFacts& slot, int32_t id, const std::string& prefix) {
    if (id <= 0) return {};
    // No range test here: an id above 255 loses its high bits, so SlotCardError has to pass first.
    const auto card = static_cast<uint8_t>(id);
    bool attached = true;
    switch (slot.attach) {
        case TAttachRule::Hsmc:
            attached = AttachHsmc(board, slot.master, card, prefix.c_str(), slot.ioStandard, slot.port);
            break;
        case TAttachRule::HsmcKeepingFixedPins:
            attached = AttachHsmcKeepingFixedPins(board, slot.master, card, prefix, slot.ioStandard, slot.port);
            break;
        case TAttachRule::Tarvel:
            return AttachTarvelCard(board, slot.master, card, prefix, slot.modelName);
        case TAttachRule::Gpio40:
            attached = board->AttachGpioCard(slot.master, card, prefix.c_str(), "", slot.ioStandard);
            break;
        case TAttachRule::FmcHpc:
            attached = AttachFmcHpc(board, slot.master, card, prefix.c_str());
            break;
        case TAttachRule::Own:
            break;
    }
    return attached ? std::string() : NoPinMapMessage(slot.modelName, card);
}

void ApplySlotDefaultPrefix(void* record, const TSlotFacts& slot) {
    if (!slot.defaultPrefix || !ReadTextField(record, slot.prefix).empty()) return;
    const int32_t id = ReadCardField(record, slot.card);
    if (id > 0 && IsHsmcDefaultCard(static_cast<uint8_t>(id))) WriteTextField(record, slot.prefix, slot.defaultPrefix);
}

namespace {

// The prefix Generate will use for the slot's card.
std::string PrefixInUse(const TSlotUse& s) {
    std::string prefix = s.prefix->Text();
    // The same conditions as ApplySlotDefaultPrefix; change both together, or the checks would
    // judge a prefix other than the one the record gets.
    if (prefix.empty() && s.facts.defaultPrefix && IsHsmcDefaultCard(s.Card())) prefix = s.facts.defaultPrefix;
    return prefix;
}

}  // namespace

bool SlotPrefixChecks(const std::vector<TSlotUse>& cardSlots, bool allRun, std::string& message) {
    bool ok = true;
    auto fail = [&](const std::string& text) {
        // Later failures are dropped unless `allRun` is set, when each overwrites the one before,
        // so the message is the first or the last one found.
        if (!ok && !allRun) return;
        message = text;
        ok = false;
    };
    for (const TSlotUse& s : cardSlots) {
        if (s.facts.prefixRule == TPrefixRule::None || s.Card() == 0) continue;
        const std::string e = PrefixNameError(s.facts.checkName, PrefixInUse(s));
        if (!e.empty()) fail(e);
    }
    using TCheck = bool (*)(int, const uint8_t*, const std::string*, std::string&);
    const struct {
        TPrefixRule rule;
        uint8_t (*cardClass)(uint8_t);
        TCheck check;
    } compared[] = {
        {TPrefixRule::HsmcClass, HsmcPrefixCheckClass, CheckHsmcPrefixNames},
        {TPrefixRule::FmcClass, FmcPrefixCheckClass, CheckFmcPrefixNames},
    };
    for (const auto& c : compared) {
        std::vector<uint8_t> classes;
        std::vector<std::string> prefixes;
        for (const TSlotUse& s : cardSlots)
            if (s.facts.prefixRule == c.rule) {
                // Empty slots stay in this comparison, with the class of card 0, unlike in the
                // loop above.
                classes.push_back(c.cardClass(s.Card()));
                prefixes.push_back(PrefixInUse(s));
            }
        std::string same;
        if (!classes.empty() && !c.check(static_cast<int>(classes.size()), classes.data(), prefixes.data(), same))
            fail(same);
    }
    return ok;
}

}  // namespace panelkit
