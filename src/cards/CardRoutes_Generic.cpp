// Dispatcher routes of this group of maps: card id -> map call.
#include "cards/D_GPIO_DEFAULT.h"
#include "cards/D_HSMC_DEFAULT.h"
#include "cards/PinMap.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"

namespace {

void GpioDefault(TConnector& c, const CardArgs& a) {
    if (!a.busName.empty())
        LoadGpioDefaultBusPins(c, a.busName, a.S);
    else if (a.B == MAINBOARD_FENNICK)
        LoadGpioDefaultFennickPins(c);
    else
        LoadGpioDefaultPins(c, a.N, a.S);
}

// The voltage variants fix their own IO standard; only the plain card takes S.
template <uint8_t IOStd>
void GpioDefaultAt(TConnector& c, const CardArgs& a) {
    LoadGpioDefaultPins(c, a.N, IOStd);
}

// Cards without transceivers pass the board's upper-case flag, the others 0.
template <bool Transceivers, uint8_t IOStd>
void HsmcDefault(TConnector& c, const CardArgs& a) {
    LoadHsmcDefaultPins(c, a.B, a.P, Transceivers ? 0 : a.U, Transceivers ? 1 : 0, IOStd, a.X);
}

void HsmcLvdsDefault(TConnector& c, const CardArgs& a) { LoadHsmcLvdsDefaultPins(c, a.L, a.X, 6, 21); }

const CardRoute kRoutes[] = {
    {DAUGHTER_GPIO_DEFAULT, GpioDefault},
    {DAUGHTER_HSMC_DEFAULT, HsmcDefault<false, 6>},
    {DAUGHTER_HSMC_DEFAULT_XCVR, HsmcDefault<true, 6>},
    {DAUGHTER_HSMC_LVDS_DEFAULT, HsmcLvdsDefault},
    {DAUGHTER_GPIO_DEFAULT_2V5, GpioDefaultAt<6>},
    {DAUGHTER_GPIO_DEFAULT_1V8, GpioDefaultAt<3>},
    {DAUGHTER_GPIO_DEFAULT_1V5, GpioDefaultAt<0>},
    {DAUGHTER_HSMC_DEFAULT_3V3, HsmcDefault<false, 8>},
    {DAUGHTER_HSMC_DEFAULT_1V8, HsmcDefault<false, 3>},
    {DAUGHTER_HSMC_DEFAULT_1V5, HsmcDefault<false, 0>},
    {DAUGHTER_HSMC_DEFAULT_3V3_XCVR, HsmcDefault<true, 8>},
    {DAUGHTER_HSMC_DEFAULT_3V0_XCVR, HsmcDefault<true, 39>},
    {DAUGHTER_HSMC_DEFAULT_1V8_XCVR, HsmcDefault<true, 3>},
    {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, HsmcDefault<true, 0>},
    {DAUGHTER_HSMC_DEFAULT_3V0, HsmcDefault<false, 39>},
};

}  // namespace

std::span<const CardRoute> GenericCardRoutes() { return kRoutes; }
