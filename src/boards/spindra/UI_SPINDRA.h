#pragma once
// The Spindra's configuration panel: the panel of the two-header family over
// its table (boards/spindra/CONFIG_SPINDRA.cpp).
#include "boards/spindra/CONFIG_SPINDRA.h"
#include "boards/two_header/BoardPanelGpioPair.h"

extern template class TGpioPairPanel<SPINDRA_CONFIG>;

class TFormSpindra : public TGpioPairPanel<SPINDRA_CONFIG> {
public:
    explicit TFormSpindra(forms::TForm* owner) : TGpioPairPanel(owner, SpindraBoard()) {}
};
