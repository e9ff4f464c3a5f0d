// Dispatcher routes of this group of maps: card id -> map call.
//
// Card 5 ("Tarvel Default") has no route on purpose: no pin map exists for
// it, and the one map naming every Tarvel position (the Sevrin adaptor's)
// fixes 3.3-V LVTTL where card 5 is a 2.5 V card. Without a route the
// dispatcher refuses it instead of generating pins nobody defined.
#include "cards/FmcTarvelMaps.h"
#include "cards/PinMap.h"
#include "model/DaughterBoard.h"

namespace {

// The generic FMC maps ignore the dispatcher's IO standard: their pairs are
// always 2.5 V, and the row-K and enable flags never remove anything.
constexpr uint8_t kPairIOStd = 6;  // "2.5 V"

const CardRoute kRoutes[] = {
    {DAUGHTER_HDMI, [](TConnector& c, const CardArgs&) { LoadTarvelHdmiPins(c); }},
    {DAUGHTER_SEVRIN_TARVEL, [](TConnector& c, const CardArgs&) { LoadTarvelSevrinPins(c); }},
    {DAUGHTER_TARVEL_LOOPBACK, [](TConnector& c, const CardArgs&) { LoadTarvelLoopbackPins(c); }},
    {DAUGHTER_FMC_HPC_VITA, [](TConnector& c, const CardArgs&) { LoadFmcHpcVitaPins(c, 1, kPairIOStd, 0); }},
    {DAUGHTER_FMC_LPC_VITA, [](TConnector& c, const CardArgs&) { LoadFmcLpcVitaPins(c, 1, kPairIOStd); }},
    {DAUGHTER_FMC_HPC_ALTERA, [](TConnector& c, const CardArgs&) { LoadFmcHpcAlteraPins(c, 0, kPairIOStd, 1); }},
    {DAUGHTER_FMC_HPC_ALTERA_XCVR, [](TConnector& c, const CardArgs&) { LoadFmcHpcAlteraPins(c, 1, kPairIOStd, 1); }},
    {DAUGHTER_FMC_HPC_ALTERA_VELMORA,
     [](TConnector& c, const CardArgs&) { LoadFmcHpcAlteraVelmoraPins(c, 0, kPairIOStd, 1); }},
    {DAUGHTER_FMC_HPC_ALTERA_VELMORA_XCVR,
     [](TConnector& c, const CardArgs&) { LoadFmcHpcAlteraVelmoraPins(c, 1, kPairIOStd, 1); }},
    {DAUGHTER_FMC_LPC_ALTERA, [](TConnector& c, const CardArgs&) { LoadFmcLpcAlteraPins(c, 0, kPairIOStd, 1); }},
    {DAUGHTER_FMC_LPC_ALTERA_XCVR, [](TConnector& c, const CardArgs&) { LoadFmcLpcAlteraPins(c, 1, kPairIOStd, 1); }},
    {DAUGHTER_YSELT_FMC, [](TConnector& c, const CardArgs&) { LoadFmcYseltPins(c); }},
    {DAUGHTER_SDI_FMC, [](TConnector& c, const CardArgs&) { LoadFmcSdiPins(c); }},
    {DAUGHTER_HDMI_FMC, [](TConnector& c, const CardArgs&) { LoadFmcHdmiPins(c); }},
    {DAUGHTER_JESD_FMC_TI, [](TConnector& c, const CardArgs&) { LoadFmcJesdForTiPins(c); }},
    {DAUGHTER_JESD_FMC_ADC34J45, [](TConnector& c, const CardArgs&) { LoadFmcTiAdc34j45Pins(c, 1); }},
    {DAUGHTER_NET_FMC, [](TConnector& c, const CardArgs&) { LoadFmcNetPins(c); }},
    {DAUGHTER_USBC_FMC, [](TConnector& c, const CardArgs&) { LoadFmcUsbcPins(c); }},
    {DAUGHTER_HARREL_FMC, [](TConnector& c, const CardArgs&) { LoadFmcHarrelPins(c); }},
};

}  // namespace

std::span<const CardRoute> FmcTarvelCardRoutes() { return kRoutes; }
