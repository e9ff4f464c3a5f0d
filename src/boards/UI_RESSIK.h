#pragma once
// The Ressik's configuration panel: the panel of its family over its table
// (boards/CONFIG_RESSIK.cpp).
#include "boards/BoardPanelGpioHsmc.h"
#include "boards/CONFIG_RESSIK.h"

extern template class TGpioHsmcPanel<RESSIK_CONFIG>;

class TFormRessik : public TGpioHsmcPanel<RESSIK_CONFIG> {
public:
    explicit TFormRessik(forms::TForm* owner) : TGpioHsmcPanel(owner, RessikBoard()) {}
};
