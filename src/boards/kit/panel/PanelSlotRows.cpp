/*
 * Describes a connector slot as data (where the record keeps its card, prefix and voltage, which
 * cards it lists, how they attach) and applies that data to the controls and to the record. Fill
 * builds the ids list that matches the combo's entries, so it has to run before FromRecord or Card
 * can translate between ids and entries. The error and attach functions work from the record, so
 * ToRecord must come before them for a user's change to count. The prefix checks at the end read
 * the controls instead.
 */
#include "boards/kit/panel/PanelSlotRows.h"

#include <cstring>

#include "boards/kit/CardRules.h"
#include "boards/kit/HsmcVoltage.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/PanelCards.h"
#include "boards/kit/panel/PanelRecordUses.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "settings/ConfigBase.h"

namespace panelkit {

// Both names are plain "GPIO" and the master is GPIO-0; the facts come back by value, so a caller
// can adjust a member afterwards, as VoltagePortSlot does with its voltage.
TSlotFacts GpioHeaderSlot(TRecordField card, TRecordField prefix, TAttachRule attach, uint8_t ioStandard,
                          TPrefixRule rule) {
    return {.card = card,
            .prefix = prefix,
            .list = {CONNECTOR_GPIO40, false, VOLTAGE_2V5},
            .checkName = "GPIO",
            .modelName = "GPIO",
            .attach = attach,
            .master = MASTER_GPIO_0,
            .ioStandard = ioStandard,
            .prefixRule = rule};
}

namespace {

// A connector named `name` in every message, over a 2.5-V card list.
TSlotFacts NamedSlot(TRecordField card, TRecordField prefix, const char* name, uint8_t connectorType, bool transceivers,
                     TAttachRule attach, uint8_t master, uint8_t ioStandard, TPrefixRule rule) {
    return {.card = card,
            .prefix = prefix,
            .list = {connectorType, transceivers, VOLTAGE_2V5},
            .checkName = name,
            .modelName = name,
            .attach = attach,
            .master = master,
            .ioStandard = ioStandard,
            .prefixRule = rule};
}

}  // namespace

// The two names serve different messages: checkName goes into the prefix name check, modelName
// into the message for a card that cannot be attached. No I/O standard is set, as the Tarvel
// attach call takes none.
TSlotFacts TarvelSlot(TRecordField card, TRecordField prefix, const char* checkName, const char* modelName,
                      uint8_t master, TPrefixRule rule) {
    return {.card = card,
            .prefix = prefix,
            .list = {CONNECTOR_TARVEL, false, VOLTAGE_2V5},
            .checkName = checkName,
            .modelName = modelName,
            .attach = TAttachRule::Tarvel,
            .master = master,
            .prefixRule = rule};
}

TSlotFacts HsmcSlot(TRecordField card, TRecordField prefix, const char* name, TAttachRule attach, uint8_t master,
                    uint8_t ioStandard, bool transceivers, TPrefixRule rule) {
    return NamedSlot(card, prefix, name, CONNECTOR_HSMC, transceivers, attach, master, ioStandard, rule);
}

TSlotFacts FmcSlot(TRecordField card, TRecordField prefix, const char* name, uint8_t connectorType, bool transceivers,
                   TAttachRule attach, uint8_t master) {
    // The I/O standard is passed as 0 because neither FMC attach rule hands one on.
    return NamedSlot(card, prefix, name, connectorType, transceivers, attach, master, 0, TPrefixRule::FmcClass);
}

TSlotFacts VoltagePortSlot(TRecordField card, TRecordField prefix, TRecordField voltage, TAttachRule attach,
                           bool transceivers) {
    // The 0 for the I/O standard is not what gets attached: once the voltage field has a width,
    // AttachSlotCard derives the standard from the voltage in the record.
    TSlotFacts f = HsmcSlot(card, prefix, "HSMC", attach, MASTER_HSMC_A, 0, transceivers);
    f.voltage = voltage;
    return f;
}

namespace {

// A slot whose combo names its entries, as the combo over fixed entries
// that it is.
TChoiceUse EntryChoice(const TSlotUse& slot) {
    std::vector<const char*> captions;
    for (const TSlotEntry& e : slot.facts.entries) captions.push_back(e.caption);
    // The choice is a temporary that borrows the slot's combo and caption pointers, so it must not
    // outlive the slot. The card field here holds an entry number, not a card id.
    return {slot.combo, slot.facts.card, std::move(captions), slot.facts.unlistedCard == TUnlistedCard::NoEntry};
}

// The card a record's field gives the slot: the id it keeps, or the card
// of the entry it keeps (none for an entry the combo lacks).
int32_t FieldCard(const void* record, const TSlotFacts& slot) {
    if (slot.entries.empty()) return ReadCardField(record, slot.card);
    const int32_t entry = ReadNumberField(record, slot.card);
    // The range test runs before the index is used: with three entries, 0 to 2 give a card, while
    // 3, or the 255 that a byte keeps for no selection, gives 0.
    return entry >= 0 && static_cast<std::size_t>(entry) < slot.entries.size() ? slot.entries[entry].card : 0;
}

}  // namespace

uint8_t TSlotUse::Card() const {
    if (Cleared()) return DAUGHTER_NONE;
    // The combo position is looked up in ids, so the two must have been filled together.
    return voltagePort ? voltagePort->Card() : CardAtEntry(combo, ids.data(), static_cast<int>(ids.size()));
}

// A taken socket is pictured with the memory module, although the slot itself offers no card then.
uint8_t TSlotUse::PictureCard() const { return facts.socket && Taken() ? uint8_t{DAUGHTER_DDR2_SODIMM} : Card(); }

void TSlotUse::Fill() {
    // The port fills its own controls, so ids is left untouched for such a slot.
    if (voltagePort) return voltagePort->Fill(facts.list.transceivers);
    if (!facts.entries.empty()) {
        ids.clear();
        // One id is added per entry in the same order as the captions, so that combo position n
        // stands for ids[n]. Reordering one without the other would select wrong cards.
        for (const TSlotEntry& e : facts.entries) ids.push_back(e.card);
        EntryChoice(*this).Fill();
        combo->SetDropDownCount(static_cast<int>(ids.size()));
        return;
    }
    ids = SlotCardList(facts.list);
    FillCardCombo(combo, ids.data(), static_cast<int>(ids.size()));
}

void TSlotUse::FromRecord(const void* record) const {
    // A wide field may hold a number outside the signed byte range; CardByte turns it into -1
    // before the search, so it is not cut down to the id of some other card.
    const int8_t card = CardByte(ReadCardField(record, facts.card));
    const std::string text = ReadTextField(record, facts.prefix);
    const int count = static_cast<int>(ids.size());
    // The order of the cases matters. A slot taken in the record and marked Cleared skips loading
    // altogether, then a voltage port goes before named entries, and these before card lists. An
    // unlisted card under a rule other than KeepEntry and ShowNone leaves the combo and prefix as
    // they were.
    if (facts.whileTaken == TSlotWhileTaken::Cleared && SlotTakenIn(record, facts)) {
    } else if (voltagePort) {
        voltagePort->FromRecord(ReadCardField(record, facts.voltage), card, text);
    } else if (!facts.entries.empty()) {
        EntryChoice(*this).FromRecord(record);
        // The prefix is dropped just for entry 0; a combo left without an entry (-1) still shows
        // the record's text.
        prefix->SetText(combo->ItemIndex() != 0 ? text : std::string());
    } else if (facts.unlistedCard == TUnlistedCard::KeepEntry || FindCardEntry(ids.data(), count, card) >= 0) {
        ShowRecordCard(combo, prefix, ids.data(), count, card, text);
    } else if (facts.unlistedCard == TUnlistedCard::ShowNone) {
        combo->SetItemIndex(0);
        prefix->SetText({});
    }
    // Runs last, so that a taken socket slot ends up empty and disabled whatever was loaded above.
    ShowTaken();
}

void TSlotUse::ToRecord(void* record) const {
    if (voltagePort) WriteNumberField(record, facts.voltage, voltagePort->Voltage());
    if (facts.entries.empty())
        WriteCardField(record, facts.card, Card());
    else
        EntryChoice(*this).ToRecord(record);
    // A cleared slot stores an empty prefix, so text still standing in the edit does not reach the
    // record.
    WriteTextField(record, facts.prefix, Cleared() ? std::string() : prefix->Text());
}

void TSlotUse::ShowOutlines() const {
    // An entry slot without an entry (NoEntry) shows its outlines too.
    const bool chosen = facts.entries.empty() ? combo->ItemIndex() > 0 : combo->ItemIndex() != 0;
    // Being taken overrides the choice: the outlines stay hidden even if the combo holds a card.
    for (forms::TShape* shape : outlines) shape->SetVisible(!Taken() && chosen);
    if (voltagePort) voltagePort->ShowMarks();
}

void TSlotUse::ShowTaken() const {
    if (!facts.socket) return;
    if (Taken()) {
        // Resets the controls themselves, so the earlier card and prefix do not come back when the
        // slot is free again; just the combo is enabled.
        combo->SetItemIndex(0);
        prefix->SetText("");
    }
    combo->SetEnabled(!Taken());
}

void RequireTakenControls(const TSlotUse& slot) { BOARD_ASSERT("PanelSlotRows", slot.taken != nullptr); }

std::vector<uint8_t> SlotCardList(const TCardListArgs& list) {
    // The buffer has room for 256 ids, one for each value a byte can take.
    uint8_t ids[256]{};
    const int32_t count = BuildCardIdList(list.connectorType, list.transceivers, list.voltageClass, ids);
    std::vector<uint8_t> cards(ids, ids + count);
    // The extra cards go behind the built list, which leaves the positions of the built ones
    // unchanged.
    cards.insert(cards.end(), list.extra.begin(), list.extra.end());
    return cards;
}

int32_t ReadCardField(const void* record, TRecordField field) {
    const auto* at = static_cast<const unsigned char*>(record) + field.offset;
    // The copy avoids an unaligned read, as the offset need not be a multiple of four. Any other
    // width is read as one signed byte, so 0xFF gives -1 here but 255 in ReadNumberField.
    if (field.width == sizeof(int32_t)) {
        int32_t id = 0;
        std::memcpy(&id, at, sizeof id);
        return id;
    }
    return static_cast<int8_t>(*at);
}

int32_t ReadNumberField(const void* record, TRecordField field) {
    const auto* at = static_cast<const unsigned char*>(record) + field.offset;
    if (field.width != sizeof(int32_t)) return *at;
    int32_t n = 0;
    std::memcpy(&n, at, sizeof n);
    return n;
}

void WriteNumberField(void* record, TRecordField field, int32_t value) {
    auto* at = static_cast<unsigned char*>(record) + field.offset;
    // Only a four-byte field keeps the full number; otherwise the low byte is stored, so -1
    // becomes 255.
    if (field.width == sizeof(int32_t))
        std::memcpy(at, &value, sizeof value);
    else
        *at = static_cast<unsigned char>(value);
}

// Stored as the signed byte the combos' lists hold, widened where the field is wider.
void WriteCardField(void* record, TRecordField field, uint8_t cardId) {
    // The cast sets the sign in wide fields: id 200 is stored as -56 in four bytes, and as the
    // byte 200 in a narrow field.
    WriteNumberField(record, field, static_cast<int8_t>(cardId));
}

std::string ReadTextField(const void* record, TRecordField field) {
    const auto* at = static_cast<const char*>(record) + field.offset;
    // The length is bounded by the field, so a text that fills it without a terminator is still
    // read correctly.
    return std::string(at, strnlen(at, field.width));
}

void WriteTextField(void* record, TRecordField field, const std::string& text) {
    auto* at = static_cast<char*>(record) + field.offset;
    // Zeroing first removes the tail of a longer earlier text and supplies the terminator.
    std::memset(at, 0, field.width);
    // At most width - 1 characters are kept: a 128-byte field takes 127 of a 130-character text,
    // and also of one with exactly 128. The width must be at least 1.
    std::memcpy(at, text.data(), text.size() < field.width ? text.size() : field.width - 1);
}

int8_t CardByte(int32_t id) { return id >= -128 && id <= 127 ? static_cast<int8_t>(id) : int8_t{-1}; }

namespace {

bool Fits(const TSlotFacts& slot, uint8_t card) {
    switch (slot.attach) {
        case TAttachRule::Hsmc:
        case TAttachRule::HsmcKeepingFixedPins:
        case TAttachRule::HsmcCardMaps: return CardFits(card, {CONNECTOR_HSMC});
        case TAttachRule::Tarvel: return TarvelCardFits(card);
        case TAttachRule::Gpio40:
        case TAttachRule::Gpio40CardStandards: return CardFits(card, {CONNECTOR_GPIO40});
        case TAttachRule::FmcHpc: return CardFits(card, {CONNECTOR_FMC_HPC, CONNECTOR_FMC_LPC});
        case TAttachRule::FmcCardMaps:
            // An HPC connector also takes LPC cards, but an LPC connector takes just its own kind,
            // so the slot's listed type decides here.
            return slot.list.connectorType == CONNECTOR_FMC_HPC ? CardFits(card, {CONNECTOR_FMC_HPC, CONNECTOR_FMC_LPC})
                                                                : CardFits(card, {slot.list.connectorType});
        case TAttachRule::Drell2x6: return CardFits(card, {CONNECTOR_DRELL_2x6});
        // These rules have no connector test in this function, so any card passes.
        case TAttachRule::Own:
        case TAttachRule::None: break;
    }
    return true;
}

}  // namespace

std::string SlotCardError(const TSlotFacts& slot, int32_t id) {
    if (id <= 0) return {};
    const auto card = static_cast<uint8_t>(id);
    // The range is tested before Fits sees the narrowed id: 257 would become 1 and could pass as
    // card 1.
    if (id > 255 || !Fits(slot, card)) return NoPinMapMessage(slot.modelName, card);
    return {};
}

bool SlotTakenIn(const void* record, const TSlotFacts& slot) {
    // A width of 0 means the slot has no such field; without this test the byte at its offset
    // would be read as a flag.
    return slot.takenBy.width && ReadNumberField(record, slot.takenBy) != 0;
}

int32_t SlotRecordCard(const void* record, const TSlotFacts& slot) {
    // Giving 0 for a taken slot makes both SlotRecordError and AttachSlotCard treat it as empty,
    // without tests of their own.
    return SlotTakenIn(record, slot) ? 0 : FieldCard(record, slot);
}

void AttachSlotSocket(TMainBoard* board, const TSlotFacts& slot, const void* record) {
    const TDdr2Socket* s = slot.socket;
    // The counterpart of AttachSlotCard: for one record, a slot attaches either its socket's
    // memory module or its card, not both.
    if (s && SlotTakenIn(record, slot))
        AttachDdr2Sodimm(board, s->master, s->prefix, s->diffStrobe, s->serialIoStandard, s->saIoStandard);
}

std::string SlotRecordError(const void* record, const TSlotFacts& slot) {
    return SlotCardError(slot, SlotRecordCard(record, slot));
}

std::string AttachSlotCard(TMainBoard* board, const TSlotFacts& slot, const void* record) {
    const int32_t id = SlotRecordCard(record, slot);
    if (id <= 0) return {};
    // Needs an id that fits a byte, which SlotRecordError checks; the cast keeps just the low
    // eight bits.
    const auto card = static_cast<uint8_t>(id);
    const std::string prefix = ReadTextField(record, slot.prefix);
    // A voltage port's cards take its voltage's standard.
    const uint8_t ioStandard =
        slot.voltage.width ? HsmcVoltageIoStandard(ReadCardField(record, slot.voltage)) : slot.ioStandard;
    bool attached = true;
    switch (slot.attach) {
        case TAttachRule::Hsmc:
            attached = AttachHsmc(board, slot.master, card, prefix.c_str(), ioStandard, slot.port);
            break;
        case TAttachRule::HsmcKeepingFixedPins:
            attached = AttachHsmcKeepingFixedPins(board, slot.master, card, prefix, ioStandard, slot.port);
            break;
        case TAttachRule::HsmcCardMaps: attached = board->AttachHsmcCard(slot.master, card, prefix.c_str()); break;
        // Returns directly because this call yields the message itself, while the others report a
        // bool that is turned into text at the end.
        case TAttachRule::Tarvel: return AttachTarvelCard(board, slot.master, card, prefix, slot.modelName);
        case TAttachRule::Gpio40:
            attached = board->AttachGpioCard(slot.master, card, prefix.c_str(), "", ioStandard);
            break;
        case TAttachRule::Gpio40CardStandards:
            attached = AttachGpio(board, slot.master, card, prefix.c_str(), nullptr);
            break;
        case TAttachRule::FmcHpc: attached = AttachFmcHpc(board, slot.master, card, prefix.c_str()); break;
        case TAttachRule::FmcCardMaps: attached = board->AttachFmcCard(slot.master, card, prefix.c_str()); break;
        case TAttachRule::Drell2x6: attached = AttachDrell2x6(board, slot.master, card, prefix.c_str()); break;
        // Nothing is attached for these rules and the result still counts as success; a slot with
        // its own rule has to be attached by its panel.
        case TAttachRule::Own:
        case TAttachRule::None: break;
    }
    return attached ? std::string() : NoPinMapMessage(slot.modelName, card);
}

void ApplySlotDefaultPrefix(void* record, const TSlotUse& slot) {
    const TSlotFacts& f = slot.facts;
    if (slot.voltagePort) {
        const int32_t id = ReadCardField(record, f.card);
        // The port's rule computes the prefix from the card and the current text, and the result
        // is written back even if it is the same.
        WriteTextField(record, f.prefix, HsmcGeneratePrefix(static_cast<uint8_t>(id), ReadTextField(record, f.prefix)));
        return;
    }
    ApplyDefaultPrefix(record, f);
}

std::string PrefixWithDefault(const TSlotFacts& f, int32_t card, std::string prefix) {
    // The default stands in just for an empty prefix on a slot that has a default and a card
    // accepted by IsHsmcDefaultCard. A prefix typed by the user is kept.
    if (prefix.empty() && f.defaultPrefix && card > 0 && IsHsmcDefaultCard(static_cast<uint8_t>(card)))
        return f.defaultPrefix;
    return prefix;
}

void ApplyDefaultPrefix(void* record, const TSlotFacts& f) {
    const std::string prefix = ReadTextField(record, f.prefix);
    // Takes the card through FieldCard, so an entry number is translated to its card first; the
    // flag that marks the slot as taken plays no part.
    const std::string used = PrefixWithDefault(f, FieldCard(record, f), prefix);
    if (used != prefix) WriteTextField(record, f.prefix, used);
}

namespace {

// The card the controls give the slot.
uint8_t CardInUse(const TSlotUse& s) { return s.Taken() ? 0 : s.Card(); }

// The prefix Generate will use for the slot's card.
std::string PrefixInUse(const TSlotUse& s) {
    // Applies the default as ApplyDefaultPrefix later does to the record, so the checks judge the
    // name that will be used and not an empty edit.
    return s.Taken() ? std::string() : PrefixWithDefault(s.facts, s.Card(), s.prefix->Text());
}

// Failures as the checks' rule keeps them: with `allRun` the last, else the first.
class TFailures {
public:
    TFailures(bool allRun, std::string& message) : m_bAllRun(allRun), m_Message(message) {}
    void Fail(const std::string& text) {
        // With failures "A" and then "B", this line keeps "A" unless allRun is set, in which case
        // "B" overwrites it. Without a failure the caller's message stays untouched.
        if (!m_bOk && !m_bAllRun) return;
        m_Message = text;
        m_bOk = false;
    }
    bool Ok() const { return m_bOk; }

private:
    bool m_bAllRun;
    std::string& m_Message;
    bool m_bOk = true;
};

}  // namespace

bool SlotNameChecks(const std::vector<TSlotUse>& cardSlots, bool allRun, std::string& message) {
    TFailures failures(allRun, message);
    for (const TSlotUse& s : cardSlots) {
        const TPrefixRule rule = s.facts.prefixRule;
        // A slot without a card needs no valid name unless its rule asks for one; taken slots are
        // skipped under any rule.
        if (rule == TPrefixRule::None || s.Taken() || (s.Card() == 0 && rule != TPrefixRule::NameEvenWithoutCard))
            continue;
        const std::string e =
            s.voltagePort ? s.voltagePort->PrefixError() : PrefixNameError(s.facts.checkName, PrefixInUse(s));
        if (!e.empty()) failures.Fail(e);
    }
    return failures.Ok();
}

bool SlotComparisonChecks(const std::vector<TSlotUse>& cardSlots, bool allRun, std::string& message) {
    TFailures failures(allRun, message);
    using TCheck = bool (*)(int, const uint8_t*, const std::string*, std::string&);
    // Each row pairs a prefix rule with the function that sorts a card into a class and the check
    // that compares the names. Tarvel cards are compared by their own id, hence the lambda that
    // returns its argument.
    const struct {
        TPrefixRule rule;
        uint8_t (*cardClass)(uint8_t);
        TCheck check;
    } compared[] = {
        {TPrefixRule::HsmcClass, HsmcPrefixCheckClass, CheckHsmcPrefixNames},
        {TPrefixRule::FmcClass, FmcPrefixCheckClass, CheckFmcPrefixNames},
        {TPrefixRule::TarvelClass, [](uint8_t card) { return card; }, CheckTarvelPrefixNames},
    };
    for (const auto& c : compared) {
        std::vector<uint8_t> classes;
        std::vector<std::string> prefixes;
        for (const TSlotUse& s : cardSlots)
            if (s.facts.prefixRule == c.rule) {
                // Slots without a usable card are added too, a taken one as card 0 with an empty
                // prefix, so that positions in both arrays follow the order of the slots with this
                // rule.
                classes.push_back(c.cardClass(CardInUse(s)));
                prefixes.push_back(PrefixInUse(s));
            }
        std::string same;
        if (!classes.empty() && !c.check(static_cast<int>(classes.size()), classes.data(), prefixes.data(), same))
            failures.Fail(same);
    }
    return failures.Ok();
}

bool SlotPrefixChecks(const std::vector<TSlotUse>& cardSlots, bool allRun, std::string& message) {
    const bool named = SlotNameChecks(cardSlots, allRun, message);
    // Each check function counts its failures separately, so without this return a comparison
    // failure would overwrite the name message that should be kept as the first.
    if (!named && !allRun) return false;
    // The comparison stands before named so that it runs even after a name failure when allRun is
    // set; its message then replaces the earlier one, and the result stays false.
    return SlotComparisonChecks(cardSlots, allRun, message) && named;
}

}  // namespace panelkit
