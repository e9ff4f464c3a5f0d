#pragma once
// The Wendaro's configuration panel: the panel of its family over its table
// (boards/wendaro/CONFIG_WENDARO.cpp).
#include "boards/gpio_hsmc/BoardPanelGpioHsmc.h"
#include "boards/wendaro/CONFIG_WENDARO.h"

extern template class TGpioHsmcPanel<WENDARO_CONFIG>;

class TFormWendaro : public TGpioHsmcPanel<WENDARO_CONFIG> {
public:
    explicit TFormWendaro(forms::TForm* owner) : TGpioHsmcPanel(owner, WendaroBoard()) {}
};
