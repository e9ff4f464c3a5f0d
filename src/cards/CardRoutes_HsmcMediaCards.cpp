// Dispatcher routes of the HSMC video, converter, network, transceiver and
// storage cards: card id -> map call with the board-derived standards.
#include "cards/HsmcCardRoutes.h"
#include "cards/HsmcMediaCardMaps.h"
#include "model/DaughterBoard.h"

namespace {

constexpr uint8_t kIOStd1V4Pcml = 35;  // "1.4-V PCML"

const CardRoute kRoutes[] = {
    {DAUGHTER_DVI, [](TConnector& c, const CardArgs& a) { LoadHsmcDviPins(c, a.C); }},
    {DAUGHTER_NET, [](TConnector& c, const CardArgs& a) { LoadHsmcNetPins(c, a.C); }},
    {DAUGHTER_VASKIN, [](TConnector& c, const CardArgs& a) { LoadHsmcVaskinPins(c, a.C); }},
    {DAUGHTER_POMRET_HSMC, [](TConnector& c, const CardArgs& a) { LoadHsmcPomretPins(c, a.C); }},
    {DAUGHTER_BRANNIC, [](TConnector& c, const CardArgs& a) { LoadHsmcBrannicPins(c, a.C); }},
    {DAUGHTER_SFP, [](TConnector& c, const CardArgs& a) { LoadHsmcSfpPins(c, a.X); }},
    // The SDI card's lanes are "1.4-V PCML" on every board, not X.
    {DAUGHTER_SDI, [](TConnector& c, const CardArgs&) { LoadHsmcSdiPins(c, kIOStd1V4Pcml); }},
    {DAUGHTER_SATA, [](TConnector& c, const CardArgs& a) { LoadHsmcSataPins(c, a.X, a.C); }},
    {DAUGHTER_YSELT, [](TConnector& c, const CardArgs& a) { LoadHsmcYseltPins(c, a.X); }},
};

}  // namespace

std::span<const CardRoute> HsmcCardRoutes1() { return kRoutes; }
