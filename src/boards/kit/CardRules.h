#pragma once
// The rules every board applies to the cards a record names before and while
// they are attached: whether a card fits its connector, the message of one
// that does not, the two GPIO headers with their 80-pin pair, and a master's
// fixed pins inside a card's bus.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/MainBoard.h"

// A record from a file can name any card id. A card fits a connector when
// it has a pin map and is of one of the connector's types; the message of
// one that does not is NoPinMapMessage, which ends the Generate request.
bool CardFits(uint8_t cardId, std::initializer_list<uint8_t> connectorTypes);
std::string NoPinMapMessage(const std::string& connectorName, uint8_t cardId);

// A Tarvel connector takes a Tarvel card or an HSMC card through the
// adaptor. The attach uses the card's own IO standards (3.3-V LVTTL where a
// card leaves it), port 0, no bus name; "" on success, else NoPinMapMessage
// for `connectorName`.
inline bool TarvelCardFits(uint8_t cardId) { return CardFits(cardId, {CONNECTOR_HSMC, CONNECTOR_TARVEL}); }
std::string AttachTarvelCard(TMainBoard* board, uint8_t master, uint8_t cardId, const std::string& prefix,
                             const std::string& connectorName);

// A master pin whose direction the board fixes can fall inside a bus of the
// card whose other members go the other way, which no Verilog port can hold.
// Such a pin leaves the card's bus for one of its own, named as the card
// maps name an input-only member of a bus (HSM_D_IN[37] beside HSM_D[36]):
// the base name followed by "_IN" or "_OUT". `fixedPlaces` are the 0-based
// positions whose direction the board fixed.
void SplitFixedPinsFromCardBuses(TConnector* master, const std::vector<int>& fixedPlaces);

// The two GPIO headers of a record: "" when each card fits a header and an
// 80-pin card takes both, else the message of the first that does not. On a
// board without the pair (`eightyPinPair` false) an 80-pin card fits neither.
std::string GpioHeaderCardsError(const int8_t cardIds[2], bool eightyPinPair = true);
// Attaches the headers' cards (the 80-pin pair once on the pair's master,
// with header 0's prefix); "" on success, else the message of the card that
// has no pin map. Master pins whose direction the board fixes leave a card
// bus that runs the other way (SplitFixedPinsFromCardBuses). With
// `defaultSettingNames` (the template panels), both headers on GPIO Default
// without prefixes are named by the buses GPIO_0 and GPIO_1.
std::string AttachGpioHeaderCards(TMainBoard* board, const int8_t cardIds[2], const std::string prefixes[2],
                                  bool defaultSettingNames = false);
// Both headers on GPIO Default with empty prefixes.
bool IsDefaultGpioRecord(const int8_t cardIds[2], const std::string prefixes[2]);
// Attaches an HSMC card on master `master` and then moves the master's pins
// whose direction the board fixes out of a card bus that runs the other way
// (SplitFixedPinsFromCardBuses); false when the card has no pin map. `port`
// is the port index the card's map is built for (0 on most boards).
bool AttachHsmcKeepingFixedPins(TMainBoard* board, uint8_t master, uint8_t cardId, const std::string& prefix,
                                uint8_t ioStandard, int32_t port = 0);

// The HSMC Default cards (2, 3 and the voltage variants 80 to 86 and 88)
// share their pin names, so two of them with the same prefix give the same
// ports whichever each is: the prefix checks count them as one card, the
// class HsmcPrefixCheckClass gives.
bool IsHsmcDefaultCard(uint8_t cardId);
uint8_t HsmcPrefixCheckClass(uint8_t cardId);
// The FMC maps that give some of the same pin names give the same ports
// under one prefix, so the prefix checks count them as one card: the two
// VITA maps, and the Altera maps in their HPC, LPC, transceiver and Velmora
// forms.
uint8_t FmcPrefixCheckClass(uint8_t cardId);
