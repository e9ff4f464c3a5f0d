#pragma once
// The Ketterin's configuration panel: the panel of the two-header family over
// its table (boards/ketterin/CONFIG_KETTERIN.cpp).
#include "boards/ketterin/CONFIG_KETTERIN.h"
#include "boards/two_header/BoardPanelGpioPair.h"

extern template class TGpioPairPanel<KETTERIN_CONFIG>;

class TFormKetterin : public TGpioPairPanel<KETTERIN_CONFIG> {
public:
    explicit TFormKetterin(forms::TForm* owner) : TGpioPairPanel(owner, KetterinBoard()) {}
};
