#pragma once
// A panel's card slots as rows: each row names the controls of one
// expansion connector (card combo, prefix edit, picture, the outlines that
// show while a card is chosen) and what the slot stands for (the record's
// card-id and prefix fields, the card list its combo offers, the attach rule
// with its master, IO standard and port, the prefix rule). The frame
// (BoardPanelFrame.h) runs the default roles over these rows; the functions
// here are the parts of those roles that do not need the record's type.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boards/kit/IoStandards.h"
#include "boards/kit/RecordField.h"
#include "boards/kit/panel/PanelHsmcVoltage.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"
#include "model/MainBoard.h"

namespace panelkit {

// Where a slot's card goes on the model.
enum class TAttachRule : uint8_t {
    Hsmc,                  // AttachHsmc with the row's IO standard and port
    HsmcKeepingFixedPins,  // the same, then the board's fixed pins leave the card's buses
    HsmcCardMaps,          // the card's own maps and IO standards (TMainBoard::AttachHsmcCard)
    Tarvel,                // a Tarvel card, or an HSMC card through the adaptor
    Gpio40,                // one 40-pin GPIO header, the row's IO standard
    Gpio40CardStandards,   // one 40-pin GPIO header, the card's own IO standards
    FmcHpc,                // an FMC HPC port (an LPC card fits it too)
    FmcCardMaps,           // an FMC port of the list's type by the card's own maps (TMainBoard::AttachFmcCard)
    Drell2x6,              // a Drell 2x6 header
    Own,                   // the panel's AttachCards attaches it
    None,                  // nothing goes on the model (the board's definition reads the slot's field)
};

// How a slot's prefix is checked: not at all; as the start of port names;
// or also against the prefixes of the other slots of the same rule, their
// cards compared through a class (the HSMC Default cards count as one card,
// the FMC maps that share names likewise).
// A prefix a batch puts before every card's pins is checked whenever it is
// there, with a card chosen or not (NameEvenWithoutCard). Tarvel cards are
// compared as they are (TarvelClass).
enum class TPrefixRule : uint8_t { None, Name, NameEvenWithoutCard, HsmcClass, FmcClass, TarvelClass };

// What a slot shows for a record's card that its list lacks: the entry it
// had, with the record's prefix while that entry is not "None"; the entry
// and the prefix it had; or "None" with no prefix. A slot whose combo names
// its entries shows the first entry for a number it lacks, or with
// NoEntry no entry at all beside the record's prefix, with its outlines and
// without a picture; the record then keeps -1 (255 in a byte).
enum class TUnlistedCard : uint8_t { KeepEntry, KeepEntryAndPrefix, ShowNone, NoEntry };

// How a slot stands while another use has its connector: Cleared, the
// record keeps card 0 and an empty prefix for it, a record's card and prefix
// are not shown in it and its picture is the empty slot's (or the socket's
// module); Kept, the controls and the record keep its card and prefix and
// its picture is left as it was (the panel shows the other use).
enum class TSlotWhileTaken : uint8_t { Cleared, Kept };

// The project name's field and its text in the defaults; whether the
// defaults carry the record's head (board id and size) or leave it 0 until
// the controls are read.
struct TProjectRow {
    TRecordField field;
    const char* initial = "";
    bool headInDefaults = true;
};

// The cards a slot's combo offers (BuildCardIdList's arguments), and the
// cards the board offers after them (HSMC Default cards of other voltages).
struct TCardListArgs {
    uint8_t connectorType = 0;
    bool transceivers = false;
    uint8_t voltageClass = 0;
    std::vector<uint8_t> extra = {};
};

// A DDR2 SODIMM socket: its module is attached on `master` with the prefix,
// the differential-strobe choice and the IO standards of its serial and SA
// pins.
struct TDdr2Socket {
    uint8_t master = 0;
    const char* prefix = "";
    uint8_t diffStrobe = 0;
    uint8_t serialIoStandard = 0;
    uint8_t saIoStandard = 0;
};

// An entry of a slot whose combo names its entries itself: the entry's
// text and the card whose picture it shows.
struct TSlotEntry {
    const char* caption;
    uint8_t card;
};

// What a slot stands for, apart from its controls.
struct TSlotFacts {
    TRecordField card = {};
    TRecordField prefix = {};
    TCardListArgs list = {};
    const char* checkName = "";  // the connector in the prefix messages ("HSMC-A", "TARVEL 2/3")
    const char* modelName = "";  // the connector in the no-pin-map message ("TARVEL_23")
    TAttachRule attach = TAttachRule::Own;
    uint8_t master = 0;
    uint8_t ioStandard = 0;
    int32_t port = 0;
    TPrefixRule prefixRule = TPrefixRule::Name;
    // The prefix an HSMC Default card takes while the edit is empty, as
    // Generate and the prefix checks use it; none when null.
    const char* defaultPrefix = nullptr;
    // An HSMC port whose IO voltage the user picks: the record's 32-bit
    // voltage entry, which also gives the attach its IO standard.
    TRecordField voltage = {};
    // What the slot shows for a record's card its list lacks.
    TUnlistedCard unlistedCard = TUnlistedCard::KeepEntry;
    // The record's flag that gives the connector to another use (a socket
    // that takes its pins, headers in its place): while it is set the slot
    // carries no card (nothing is checked or attached, its outlines stay
    // hidden) and stands as `whileTaken` says.
    TRecordField takenBy = {};
    TSlotWhileTaken whileTaken = TSlotWhileTaken::Cleared;
    // The socket that flag adds: while it is set the slot shows the
    // module's picture and its combo stays on "None", disabled, with an
    // empty prefix; the module is attached after the slots' cards.
    const TDdr2Socket* socket = nullptr;
    // Entries the combo shows in place of the card list (a header whose
    // entries name ways to use its pins): the record's card field then
    // keeps the entry's number, a number the combo lacks shows as
    // `unlistedCard` says, and the slot carries the card of its entry.
    std::vector<TSlotEntry> entries = {};
};

// The facts of the usual slots over the 2.5-V card lists: one 40-pin GPIO
// header on GPIO_0, named "GPIO" in the messages; an HSMC port named `name`
// in them. A row sets what else its slot does (port, default prefix, voltage).
TSlotFacts GpioHeaderSlot(TRecordField card, TRecordField prefix, TAttachRule attach, uint8_t ioStandard,
                          TPrefixRule rule = TPrefixRule::Name);
TSlotFacts HsmcSlot(TRecordField card, TRecordField prefix, const char* name, TAttachRule attach, uint8_t master,
                    uint8_t ioStandard, bool transceivers, TPrefixRule rule = TPrefixRule::Name);
// A Tarvel connector over the 2.5-V Tarvel list, `checkName` in the prefix
// messages and `modelName` in the no-pin-map message.
TSlotFacts TarvelSlot(TRecordField card, TRecordField prefix, const char* checkName, const char* modelName,
                      uint8_t master, TPrefixRule rule = TPrefixRule::Name);
// An FMC port named `name` in the messages over the cards of its connector
// type (an HPC port's list holds the LPC cards too), its prefix compared
// with the other FMC ports' by card class.
TSlotFacts FmcSlot(TRecordField card, TRecordField prefix, const char* name, uint8_t connectorType, bool transceivers,
                   TAttachRule attach, uint8_t master);
// The HSMC port on HSMC-A whose IO voltage the user picks, "HSMC" in the
// messages; `voltage` is the record's 32-bit voltage entry.
TSlotFacts VoltagePortSlot(TRecordField card, TRecordField prefix, TRecordField voltage, TAttachRule attach,
                           bool transceivers);

template <class Panel>
struct TSlotRow {
    forms::TComboBox* Panel::*combo;
    forms::TEdit* Panel::*prefix;
    forms::TImage* Panel::*picture;  // null: the slot shows no picture
    TSlotFacts facts;
    forms::TShape* Panel::*outlines[4] = {};
};

// The row of a panel's one 40-pin GPIO header under the usual names: the
// panel's ComboBoxGpio and EditPrefixGpio, the record's nGpioDaughterId and
// szGpioPrefixName.
template <class Panel, class R>
TSlotRow<Panel> GpioHeaderRow(forms::TImage* Panel::*picture, forms::TShape* Panel::*outline, TAttachRule attach,
                              uint8_t ioStandard, TPrefixRule rule = TPrefixRule::Name) {
    return {&Panel::ComboBoxGpio,
            &Panel::EditPrefixGpio,
            picture,
            GpioHeaderSlot(FieldOf(&R::nGpioDaughterId), FieldOf(&R::szGpioPrefixName), attach, ioStandard, rule),
            {outline}};
}

// A slot as the frame runs it: the controls found, the combo's card list.
struct TSlotUse {
    forms::TComboBox* combo = nullptr;
    forms::TEdit* prefix = nullptr;
    forms::TImage* picture = nullptr;
    std::vector<forms::TShape*> outlines;
    TSlotFacts facts;
    std::vector<uint8_t> ids;
    // The port whose voltage chooses the card list, when the slot is one.
    THsmcVoltagePort* voltagePort = nullptr;
    // Whether the controls give the connector to its other use now (none:
    // a slot no other use takes).
    std::function<bool()> taken = {};

    bool Taken() const { return taken && taken(); }
    // The card the slot carries: the combo's entry's, none while taken and cleared.
    uint8_t Card() const;
    // The card whose picture the slot shows: a socket's module while taken by it.
    uint8_t PictureCard() const;
    // The combo's lists and entry from a record (once the flags are shown),
    // the picture, the outlines (and a voltage port's marks), the record
    // from the controls.
    void Fill();
    void FromRecord(const void* record) const;
    void ToRecord(void* record) const;
    // A taken slot shows no outline.
    void ShowOutlines() const;
    // A socket's hold on the controls as its flag stands (its box was clicked).
    void ShowTaken() const;
    // Whether the slot's picture follows its card: not while it is taken and kept.
    bool ShowsPicture() const { return !Taken() || facts.whileTaken == TSlotWhileTaken::Cleared; }

private:
    bool Cleared() const { return Taken() && facts.whileTaken == TSlotWhileTaken::Cleared; }
};
// Stops the program when nothing tells whether the controls give a slot
// that another use can take to that use (its flag has no box among the
// panel's flag rows).
void RequireTakenControls(const TSlotUse& slot);

// The cards of a list, entry 0 "None".
std::vector<uint8_t> SlotCardList(const TCardListArgs& list);

// The card id a record keeps in `field`, as a signed number.
int32_t ReadCardField(const void* record, TRecordField field);
// A number a record keeps in `field`: an unsigned byte, or a 32-bit number.
int32_t ReadNumberField(const void* record, TRecordField field);
void WriteCardField(void* record, TRecordField field, uint8_t cardId);
void WriteNumberField(void* record, TRecordField field, int32_t value);
std::string ReadTextField(const void* record, TRecordField field);
// At most width - 1 characters, the rest of the field zero.
void WriteTextField(void* record, TRecordField field, const std::string& text);

// A card id a record holds, as the combos look it up: one a byte cannot
// hold finds no entry.
int8_t CardByte(int32_t id);
// "" when the card a record puts on the slot fits it, else the message.
std::string SlotCardError(const TSlotFacts& slot, int32_t id);
// Whether the record gives the slot's connector to its other use.
bool SlotTakenIn(const void* record, const TSlotFacts& slot);
// The card the record puts on the slot: its field's, 0 while taken.
int32_t SlotRecordCard(const void* record, const TSlotFacts& slot);
// SlotCardError of the card the record puts on the slot.
std::string SlotRecordError(const void* record, const TSlotFacts& slot);
// Attaches the card the record puts on the slot by the slot's rule; "" on
// success (nothing to attach included), else the message.
std::string AttachSlotCard(TMainBoard* board, const TSlotFacts& slot, const void* record);
// Attaches the module of the slot's socket while the record ticks it.
void AttachSlotSocket(TMainBoard* board, const TSlotFacts& slot, const void* record);
// The slot's default prefix into the record while its field is empty and
// its card is an HSMC Default card (a voltage port: "HSMC_" for cards 2 and 3).
void ApplySlotDefaultPrefix(void* record, const TSlotUse& slot);
// The same for a slot that is no voltage port, from its facts alone.
void ApplyDefaultPrefix(void* record, const TSlotFacts& slot);
// The prefix Generate uses on the slot for `card`: the slot's default prefix
// for an HSMC Default card while `prefix` is empty, else `prefix`.
std::string PrefixWithDefault(const TSlotFacts& slot, int32_t card, std::string prefix);
// The prefix checks of the slots, with the prefixes as Generate will use
// them: each prefix in use must be able to start port names, and the slots
// of a comparing rule may not repeat a card class with the same prefix.
// With `allRun` every check runs and the last failing one's message is
// kept, else the first failure ends them. False with `message`. A taken
// slot counts as one without a card or prefix.
bool SlotPrefixChecks(const std::vector<TSlotUse>& cardSlots, bool allRun, std::string& message);
// Its two halves, for a board whose own checks fall between them: each
// prefix in use can start port names; no comparing rule repeats a card
// class with the same prefix.
bool SlotNameChecks(const std::vector<TSlotUse>& cardSlots, bool allRun, std::string& message);
bool SlotComparisonChecks(const std::vector<TSlotUse>& cardSlots, bool allRun, std::string& message);

}  // namespace panelkit
