/*
 * Decides whether the cards a record names can sit on a board's connectors, and attaches them.
 * Functions that return a string give a message for a misfit and an empty string for success. The
 * GPIO and HSMC attach functions find the master the board already added, note which of its pins
 * have a direction fixed by the board, attach the card, and then rename fixed pins that clash with
 * a card bus. The class functions at the end map cards that share pin names to one id for the
 * prefix checks.
 */
#include "boards/kit/CardRules.h"

#include "boards/kit/MasterIndexes.h"
#include "model/DaughterBoard.h"
#include "model/PinParsing.h"
#include "platform/Text.h"
#include "settings/ConfigBase.h"

using platform::Format;

bool CardFits(uint8_t cardId, std::initializer_list<uint8_t> connectorTypes) {
    // An id without a map is refused first, so the connector type is asked only for a card that
    // has one.
    if (!HasCardMap(cardId)) return false;
    for (uint8_t t : connectorTypes)
        if (DaughterConnectorType(cardId) == t) return true;
    return false;
}

std::string NoPinMapMessage(const std::string& connectorName, uint8_t cardId) {
    return Format("The daughter card %d has no pin map for %s; no project was generated.", cardId,
                  connectorName.c_str());
}

// Names are read live, so an earlier rename counts for later places. If D[0] is a fixed input and
// D[1] a fixed output with no other D pin, D[0] becomes D_IN[0]; D[1] then meets no other D and
// keeps its name.
void SplitFixedPinsFromCardBuses(TConnector* master, const std::vector<int>& fixedPlaces) {
    for (int place : fixedPlaces) {
        TPin* pin = master->GetPin(place);
        if (!pin || !IsUsedDirection(pin->GetDirection())) continue;
        std::string base;
        int index = -1;
        if (!TPinParsing::SplitBusName(pin->GetName(), base, index)) continue;
        bool clash = false;
        for (const TPin& other : master->UsedPins()) {
            if (&other == pin) continue;
            std::string otherBase;
            int otherIndex = -1;
            clash = TPinParsing::SplitBusName(other.GetName(), otherBase, otherIndex) &&
                    platform::SameText(otherBase, base) && other.GetDirection() != pin->GetDirection();
            if (clash) break;
        }
        if (!clash) continue;
        const char* suffix = pin->GetDirection() == DIRECTION_INPUT    ? "_IN"
                             : pin->GetDirection() == DIRECTION_OUTPUT ? "_OUT"
                                                                       : "_INOUT";
        pin->SetName(Format("%s%s[%d]", base.c_str(), suffix, index));
    }
}

std::string GpioHeaderCardsError(const int8_t cardIds[2], bool eightyPinPair) {
    for (int j = 0; j < 2; ++j) {
        // An id of 0 or below means no card on that header.
        if (cardIds[j] <= 0) continue;
        const uint8_t card = static_cast<uint8_t>(cardIds[j]);
        const bool fits =
            eightyPinPair ? CardFits(card, {CONNECTOR_GPIO40, CONNECTOR_GPIO80}) : CardFits(card, {CONNECTOR_GPIO40});
        if (!fits) return NoPinMapMessage(Format("GPIO_%d", j), card);
    }
    // An 80-pin card takes both headers; a panel never puts one on a header alone.
    for (int j = 0; j < 2; ++j)
        if (cardIds[j] > 0 && DaughterConnectorType(static_cast<uint8_t>(cardIds[j])) == CONNECTOR_GPIO80 &&
            cardIds[0] != cardIds[1])
            return Format("The 80-pin daughter card %d must take both GPIO headers; no project was generated.",
                          cardIds[j]);
    return {};
}

namespace {

// The places of a master's pins whose direction the board fixed.
std::vector<int> FixedPlaces(const TConnector* master) {
    // A null master gives an empty list, and positions without an FPGA pin hold null pins, so both
    // are tested.
    std::vector<int> fixed;
    for (int k = 0; master && k < master->PinCount(); ++k)
        if (master->GetPin(k) && master->GetPin(k)->GetDirection() != DIRECTION_BY_DAUGHTER) fixed.push_back(k);
    return fixed;
}

bool AttachGpioKeepingFixedPins(TMainBoard* board, uint8_t master, uint8_t cardId, const std::string& prefix,
                                const char* busName = nullptr) {
    TConnector* m = board->FindMasterConnector(master);
    // Taken before the attach: once a card has set directions of its own, those the board fixed
    // could no longer be told apart.
    const std::vector<int> fixed = FixedPlaces(m);
    if (!AttachGpio(board, master, cardId, prefix.c_str(), busName)) return false;
    SplitFixedPinsFromCardBuses(m, fixed);
    return true;
}

}  // namespace

bool IsDefaultGpioRecord(const int8_t cardIds[2], const std::string prefixes[2]) {
    return cardIds[GPIO_0] == DAUGHTER_GPIO_DEFAULT && cardIds[GPIO_1] == DAUGHTER_GPIO_DEFAULT &&
           prefixes[GPIO_0].empty() && prefixes[GPIO_1].empty();
}

std::string AttachGpioHeaderCards(TMainBoard* board, const int8_t cardIds[2], const std::string prefixes[2],
                                  bool defaultSettingNames) {
    const int8_t g0 = cardIds[GPIO_0], g1 = cardIds[GPIO_1];
    // Equal ids of an 80-pin card mean one card across both headers, so it is attached once and
    // the loop over single headers is not reached.
    if (g0 > 0 && g0 == g1 && DaughterConnectorType(static_cast<uint8_t>(g0)) == CONNECTOR_GPIO80) {
        if (!AttachGpioKeepingFixedPins(board, MASTER_GPIO_PAIR, static_cast<uint8_t>(g0), prefixes[GPIO_0]))
            return NoPinMapMessage("GPIO_0_1", static_cast<uint8_t>(g0));
        return {};
    }
    const bool busNames = defaultSettingNames && IsDefaultGpioRecord(cardIds, prefixes);
    const char* const buses[2] = {"GPIO_0", "GPIO_1"};
    // Relies on the master id of header 1 following that of header 0. When header 1 fails, header
    // 0 stays attached and the caller gets the message.
    for (int j = 0; j < 2; ++j)
        if (cardIds[j] > 0 &&
            !AttachGpioKeepingFixedPins(board, static_cast<uint8_t>(MASTER_GPIO_0 + j),
                                        static_cast<uint8_t>(cardIds[j]), prefixes[j], busNames ? buses[j] : nullptr))
            return NoPinMapMessage(Format("GPIO_%d", j), static_cast<uint8_t>(cardIds[j]));
    return {};
}

bool AttachHsmcKeepingFixedPins(TMainBoard* board, uint8_t master, uint8_t cardId, const std::string& prefix,
                                uint8_t ioStandard, int32_t port) {
    TConnector* m = board->FindMasterConnector(master);
    const std::vector<int> fixed = FixedPlaces(m);
    if (!AttachHsmc(board, master, cardId, prefix.c_str(), ioStandard, port)) return false;
    SplitFixedPinsFromCardBuses(m, fixed);
    return true;
}

std::string AttachTarvelCard(TMainBoard* board, uint8_t master, uint8_t cardId, const std::string& prefix,
                             const std::string& connectorName) {
    if (!TarvelCardFits(cardId) || !AttachHsmcOrTarvel(board, master, cardId, prefix.c_str()))
        return NoPinMapMessage(connectorName, cardId);
    return {};
}

// The range stops at 86 and 88 is named alone, so 87 keeps a prefix class of its own.
bool IsHsmcDefaultCard(uint8_t cardId) {
    return cardId == DAUGHTER_HSMC_DEFAULT || cardId == DAUGHTER_HSMC_DEFAULT_XCVR || (cardId >= 80 && cardId <= 86) ||
           cardId == 88;
}

uint8_t HsmcPrefixCheckClass(uint8_t cardId) {
    return IsHsmcDefaultCard(cardId) ? uint8_t{DAUGHTER_HSMC_DEFAULT} : cardId;
}

uint8_t FmcPrefixCheckClass(uint8_t cardId) {
    if (cardId == DAUGHTER_FMC_LPC_VITA) return DAUGHTER_FMC_HPC_VITA;
    // Takes in the ids between the two constants, so it depends on their numeric order; a card
    // outside both groups is its own class.
    if (cardId >= DAUGHTER_FMC_HPC_ALTERA && cardId <= DAUGHTER_FMC_LPC_ALTERA_XCVR) return DAUGHTER_FMC_HPC_ALTERA;
    return cardId;
}
