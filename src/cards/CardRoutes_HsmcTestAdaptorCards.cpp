// Dispatcher routes of the HSMC test, interface, adaptor, display, HDMI and
// Camera Link cards: card id -> map call with the board-derived values.
#include "cards/HsmcCardRoutes.h"
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "model/DaughterBoard.h"

namespace {

constexpr uint8_t kIOStd2V5 = 6;  // "2.5 V": the Plenn's I2C pair on every board

// Each lambda hands its map just the values that map takes, so a card whose CardArgs parameter is
// unnamed gets the same call on every board. Two maps serve several ids through fixed flags:
// LoadHsmcLoopbackPins gets 0 for the plain id and 1 for the XCVR id, and LoadHsmcSevrinOvrekPins
// gets 1, 0 for J2, 0, 1 for J3 and 1, 1 for both. Keep each flag pair matched to its id when
// adding a route.
const CardRoute kRoutes[] = {
    {DAUGHTER_SEVRIN_HSMC, [](TConnector& c, const CardArgs& a) { LoadHsmcSevrinPins(c, a.S, a.B); }},
    {DAUGHTER_HSMC_DEBUG, [](TConnector& c, const CardArgs& a) { LoadHsmcDebugPins(c, a.B); }},
    {DAUGHTER_HSMC_LOOPBACK, [](TConnector& c, const CardArgs& a) { LoadHsmcLoopbackPins(c, 0, a.X); }},
    {DAUGHTER_HSMC_LOOPBACK_XCVR, [](TConnector& c, const CardArgs& a) { LoadHsmcLoopbackPins(c, 1, a.X); }},
    {DAUGHTER_LURROW, [](TConnector& c, const CardArgs& a) { LoadHsmcLurrowPins(c, a.C); }},
    {DAUGHTER_PLENN, [](TConnector& c, const CardArgs&) { LoadHsmcPlennPins(c, kIOStd2V5); }},
    {DAUGHTER_STRELL, [](TConnector& c, const CardArgs&) { LoadHsmcStrellPins(c); }},
    {DAUGHTER_STRELL2, [](TConnector& c, const CardArgs&) { LoadHsmcStrell2Pins(c); }},
    {DAUGHTER_WENDLE, [](TConnector& c, const CardArgs&) { LoadHsmcWendlePins(c); }},
    {DAUGHTER_WENDLE2, [](TConnector& c, const CardArgs&) { LoadHsmcWendle2Pins(c); }},
    {DAUGHTER_HDMI_TX, [](TConnector& c, const CardArgs& a) { LoadHsmcHdmiTxPins(c, a.C); }},
    {DAUGHTER_HDMI_RX, [](TConnector& c, const CardArgs& a) { LoadHsmcHdmiRxPins(c, a.C); }},
    {DAUGHTER_CAMERA_LINK, [](TConnector& c, const CardArgs&) { LoadHsmcCameraLinkPins(c); }},
    {DAUGHTER_TAMSEL, [](TConnector& c, const CardArgs&) { LoadHsmcTamselPins(c); }},
    {DAUGHTER_HSMC_LVDS_CROSSOVER, [](TConnector& c, const CardArgs& a) { LoadHsmcLvdsCrossoverPins(c, a.C); }},
    {DAUGHTER_SEVRIN_OVREK_J2, [](TConnector& c, const CardArgs& a) { LoadHsmcSevrinOvrekPins(c, 1, 0, a.S, a.B); }},
    {DAUGHTER_SEVRIN_OVREK_J3, [](TConnector& c, const CardArgs& a) { LoadHsmcSevrinOvrekPins(c, 0, 1, a.S, a.B); }},
    {DAUGHTER_SEVRIN_OVREK_BOTH, [](TConnector& c, const CardArgs& a) { LoadHsmcSevrinOvrekPins(c, 1, 1, a.S, a.B); }},
};

}  // namespace

// The span refers to the static array and takes its length from it. HsmcCardRoutes() copies these
// entries behind those of HsmcCardRoutes1(), so a route added above joins the combined list
// without another edit.
std::span<const CardRoute> HsmcCardRoutes2() { return kRoutes; }
