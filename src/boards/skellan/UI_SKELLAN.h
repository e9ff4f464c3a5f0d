#pragma once
// The Skellan's configuration panel: the panel of its family over its table
// (boards/skellan/CONFIG_SKELLAN.cpp).
#include "boards/gpio_hsmc/BoardPanelGpioHsmc.h"
#include "boards/skellan/CONFIG_SKELLAN.h"

extern template class TGpioHsmcPanel<SKELLAN_CONFIG>;

class TFormSkellan : public TGpioHsmcPanel<SKELLAN_CONFIG> {
public:
    explicit TFormSkellan(forms::TForm* owner) : TGpioHsmcPanel(owner, SkellanBoard()) {}
};
