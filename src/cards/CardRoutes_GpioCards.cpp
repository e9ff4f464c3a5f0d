// Dispatcher routes of the GPIO and Drell header cards: card id -> map call
// with the values the dispatcher derived for the main board.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"
#include "model/DaughterBoard.h"

namespace {

// Cards whose pins follow the board's header IO standard take S; the others
// fix their own, whatever board carries them.
const CardRoute kGpioCardRoutes[] = {
    {DAUGHTER_POMRET_GPIO, [](TConnector& c, const CardArgs& a) { LoadGpio80PomretPins(c, a.S); }},
    {DAUGHTER_OVREK, [](TConnector& c, const CardArgs& a) { LoadGpioOvrekPins(c, a.S); }},
    {DAUGHTER_PAVLET, [](TConnector& c, const CardArgs& a) { LoadGpioPavletPins(c, a.S); }},
    {DAUGHTER_DOVRIK, [](TConnector& c, const CardArgs&) { LoadGpioDovrikFifoPins(c, 8); }},
    {DAUGHTER_DOVRIK_NATIVE, [](TConnector& c, const CardArgs&) { LoadGpioDovrikNativePins(c, 8); }},
    {DAUGHTER_QENBY, [](TConnector& c, const CardArgs&) { LoadGpioQenbyPins(c, 8); }},
    {DAUGHTER_GAVREL, [](TConnector& c, const CardArgs&) { LoadGpioGavrelPins(c); }},
    {DAUGHTER_ORRICK, [](TConnector& c, const CardArgs& a) { LoadGpioOrrickPins(c, a.S); }},
    {DAUGHTER_ZANDREL, [](TConnector& c, const CardArgs&) { LoadGpioZandrelPins(c); }},
    {DAUGHTER_ORRICK2, [](TConnector& c, const CardArgs& a) { LoadGpioOrrick2Pins(c, a.S); }},
    {DAUGHTER_ROVANNA, [](TConnector& c, const CardArgs&) { LoadGpioRovannaPins(c); }},
    {DAUGHTER_POISEL, [](TConnector& c, const CardArgs&) { LoadGpioPoiselPins(c); }},
    {DAUGHTER_GRISK, [](TConnector& c, const CardArgs&) { LoadGpioGriskPins(c); }},
    {DAUGHTER_TOLVANE, [](TConnector& c, const CardArgs&) { LoadGpioTolvanePins(c); }},
    {DAUGHTER_ARDUINO_DIGITAL, [](TConnector& c, const CardArgs&) { LoadGpioArduinoPins(c); }},
    {DAUGHTER_DRELL_DEFAULT, [](TConnector& c, const CardArgs&) { LoadDrellDefaultPins(c); }},
    {DAUGHTER_VENSIL_DRELL, [](TConnector& c, const CardArgs&) { LoadDrellVensilPins(c); }},
    {DAUGHTER_HARREL_GPIO, [](TConnector& c, const CardArgs& a) { LoadGpioHarrelPins(c, a.S); }},
};

}  // namespace

std::span<const CardRoute> GpioCardRoutes() { return kGpioCardRoutes; }
