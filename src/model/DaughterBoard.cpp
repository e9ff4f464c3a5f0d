/*
 * Builds the pin list of a daughter card and lays it over a master connector of the main board. A
 * build call comes first: it clears the old pins, lets a card or socket map fill the list, and
 * takes name, description and type from the card catalogue. UpdateMasterConnector then uses that
 * type to choose how positions correspond and copies each card pin into the master's pin. The
 * master keeps its own pin objects and locations, so the card can be rebuilt afterwards.
 */
#include "model/DaughterBoard.h"

#include <algorithm>

#include "cards/PinMap.h"
#include "cards/SocketMaps.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"

namespace {

// The route of a card id in the four route tables, or null.
CardMapFn FindRoute(uint8_t id) {
    // The first match wins, so an id present in two tables takes its route from the earlier one.
    for (auto table : {GenericCardRoutes(), GpioCardRoutes(), HsmcCardRoutes(), FmcTarvelCardRoutes()})
        for (const CardRoute& r : table)
            if (r.id == id) return r.fn;
    return nullptr;
}

}  // namespace

// Turns the main board id into the values a card map works with. MAINBOARD_MORVAST, for example,
// gets S 39, C 3, X 35, U 0, N 1 and L 1, whatever ioStandard was passed.
CardArgs DeriveCardArgs(uint8_t B, int32_t port, uint8_t ioStandard, const char* busName) {
    CardArgs a;
    a.B = B;
    a.P = port;
    a.S = ioStandard;
    // The caller's ioStandard survives only for boards in neither branch.
    if (B == MAINBOARD_BRENVIK || B == MAINBOARD_MORVAST || B == MAINBOARD_CALVENNA || B == MAINBOARD_GALLOWYN)
        a.S = 39;  // "3.0-V PCI-X": these boards' headers run at 3.0 V
    else if (B == MAINBOARD_MALVORO)
        a.S = 6;
    a.C = B == MAINBOARD_MORVAST ? 3 : 6;
    a.X = (B == MAINBOARD_BRENVIK || B == MAINBOARD_MORVAST || B == MAINBOARD_GALLOWYN) ? 35 : 36;
    a.U = (B == MAINBOARD_SKELLAN || B == MAINBOARD_RESSIK || B == MAINBOARD_WENDARO || B == MAINBOARD_DREVALT ||
           B == MAINBOARD_HOLVENNE || B == MAINBOARD_LAVENROD)
              ? 1
              : 0;
    a.N = (B == MAINBOARD_VORNEL || B == MAINBOARD_QUASSET || B == MAINBOARD_PELLAVO || B == MAINBOARD_TINDREL) ? 0 : 1;
    a.L = (B == MAINBOARD_MORVAST || B == MAINBOARD_GALLOWYN) ? 1 : 0;
    a.busName = busName ? busName : "";
    return a;
}

namespace {

// Card pin d laid over master pin m: the card's data, the master's location,
// and the master's direction and standard where the board fixed them.
void MergePin(const TPin& d, TPin& m, const char* pPrefixName) {
    // Both values must be read before the assignment below overwrites m. A master value other than
    // the BY_DAUGHTER marker wins over the card's.
    const uint8_t direction = m.GetDirection() != DIRECTION_BY_DAUGHTER ? m.GetDirection() : d.GetDirection();
    const uint8_t ioStandard = m.GetIOStandard() != IOSTD_BY_DAUGHTER ? m.GetIOStandard() : d.GetIOStandard();
    std::string location = std::move(m.szLocation);
    const bool placedElsewhere = m.bPlacedElsewhere;
    m = d;
    m.szLocation = std::move(location);
    m.bPlacedElsewhere = placedElsewhere;
    // Goes in after the copy, which replaces the name: prefix "A_" and card pin "D0" give "A_D0".
    if (pPrefixName && *pPrefixName) m.szName.insert(0, pPrefixName);
    m.SetDirection(direction);
    m.SetIOStandard(ioStandard);
}

}  // namespace

// Tells beforehand whether BuildCard will find a map. The SODIMM builders do not use these routes.
bool HasCardMap(uint8_t id) { return FindRoute(id) != nullptr; }

TDaughterBoard::TDaughterBoard() : TConnector("", "", CONNECTOR_NONE, -1) {}

TDaughterBoard::~TDaughterBoard() { ClearPins(); }

bool TDaughterBoard::BuildCard(uint8_t cardId, uint8_t mainBoardId, int32_t port, uint8_t ioStandard,
                               const char* busName) {
    const CardArgs args = DeriveCardArgs(mainBoardId, port, ioStandard, busName);
    // Done before the route is known, so a failed build leaves no pins behind either.
    ClearPins();
    CardMapFn map = FindRoute(cardId);
    if (!map) {
        // Nothing of an earlier card may survive into the caller's report.
        SetName("");
        SetDescription("");
        SetType(CONNECTOR_NONE);
        return false;
    }
    map(*this, args);
    // Counts entries that hold a pin whose direction is not DIRECTION_NONE.
    if (cardId == DAUGHTER_DVI && ActivePinCount() != 77)
        platform::AssertFailed("ActivePinCount == 77", __FILE__, __LINE__);
    // Set after the map has run, so the catalogue's texts and type replace any the map set. A
    // routed id therefore needs a name in the catalogue.
    SetName(BoardName(cardId));
    SetDescription(DaughterDescription(cardId));
    SetType(DaughterConnectorType(cardId));
    return true;
}

namespace {
using SocketMap = void (*)(TConnector&, uint8_t, uint8_t, uint8_t);

void BuildSocket(TDaughterBoard& d, uint8_t cardId, SocketMap map, uint8_t diffStrobe, uint8_t serialIOStd,
                 uint8_t saIOStd) {
    d.ClearPins();
    d.SetName(BoardName(cardId));
    d.SetDescription(DaughterDescription(cardId));
    map(d, diffStrobe, serialIOStd, saIOStd);
    d.SetType(DaughterConnectorType(cardId));
}
}  // namespace

void TDaughterBoard::BuildDdr2Sodimm(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    BuildSocket(*this, DAUGHTER_DDR2_SODIMM, LoadSodimmDdr2Pins, diffStrobe, serialIOStd, saIOStd);
}

// The three DDR3 builders share one card id, hence name, description and type; only the pin map
// differs.
void TDaughterBoard::BuildDdr3SodimmGallowyn(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    BuildSocket(*this, DAUGHTER_DDR3_SODIMM, LoadSodimmDdr3LowerCasePins, diffStrobe, serialIOStd, saIOStd);
}

void TDaughterBoard::BuildDdr3SodimmSorrevan(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    BuildSocket(*this, DAUGHTER_DDR3_SODIMM, LoadSodimmDdr3Sstl15Pins, diffStrobe, serialIOStd, saIOStd);
}

void TDaughterBoard::BuildDdr3SodimmKelmarin(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd) {
    BuildSocket(*this, DAUGHTER_DDR3_SODIMM, LoadSodimmDdr3Pins, diffStrobe, serialIOStd, saIOStd);
}

// Needs a non-null master. False means the connector types do not fit and no pin was touched.
bool TDaughterBoard::UpdateMasterConnector(TConnector* master, const char* pPrefixName) {
    TConnector& M = *master;
    // Recorded before the types are compared, so it changes even when the result is false.
    M.SetDaughterType(GetType());

    const bool sameType = GetType() == M.GetType();
    // An LPC card uses the HPC positions of the same numbers.
    const bool lpcOnHpc = GetType() == CONNECTOR_FMC_LPC && M.GetType() == CONNECTOR_FMC_HPC;
    if (sameType || lpcOnHpc) {
        // Only the positions both have: a card list longer than the master's
        // must not reach past the master's last position.
        const int count = std::min(PinCount(), M.PinCount());
        // Master positions past the card's list stay as they are, whereas an empty card position
        // within it turns the master's pin off.
        for (int k = 0; k < count; ++k) {
            const TPin* d = GetPin(k);
            TPin* m = M.GetPin(k);
            if (!m) continue;
            if (d)
                MergePin(*d, *m, pPrefixName);
            else
                m->SetDirection(DIRECTION_NONE);
        }
        return true;
    }

    // An HSMC card through an adaptor on a Tarvel connector.
    if (GetType() == CONNECTOR_HSMC && M.GetType() == CONNECTOR_TARVEL) {
        // Positions count from 1 and list places from 0: Tarvel position 3 maps to HSMC position
        // 157, which is GetPin(156).
        for (int t = 1; t <= M.PinCount(); ++t) {
            TPin* m = M.GetPin(t - 1);
            if (!m) continue;
            const int h = TarvelToHsmcPin(t);
            if (h == -1) {
                m->SetDirection(DIRECTION_NONE);
                continue;
            }
            // GetPin would throw for such a place; the master's pin is left unchanged.
            if (h > PinCount()) continue;  // a position the card does not have
            const TPin* d = GetPin(h - 1);
            if (d)
                MergePin(*d, *m, pPrefixName);
            else
                m->SetDirection(DIRECTION_NONE);
        }
        return true;
    }
    return false;
}
