#pragma once
// The Skellan's configuration panel: the panel of its family over its table
// (boards/CONFIG_SKELLAN.cpp).
#include "boards/BoardPanelGpioHsmc.h"
#include "boards/CONFIG_SKELLAN.h"

extern template class TGpioHsmcPanel<SKELLAN_CONFIG>;

class TFormSkellan : public TGpioHsmcPanel<SKELLAN_CONFIG> {
public:
    explicit TFormSkellan(forms::TForm* owner) : TGpioHsmcPanel(owner, SkellanBoard()) {}
};
