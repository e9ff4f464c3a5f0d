#pragma once
// The Ressik's configuration panel: the panel of its family over its table
// (boards/ressik/CONFIG_RESSIK.cpp).
#include "boards/gpio_hsmc/BoardPanelGpioHsmc.h"
#include "boards/ressik/CONFIG_RESSIK.h"

extern template class TGpioHsmcPanel<RESSIK_CONFIG>;

class TFormRessik : public TGpioHsmcPanel<RESSIK_CONFIG> {
public:
    explicit TFormRessik(forms::TForm* owner) : TGpioHsmcPanel(owner, RessikBoard()) {}
};
