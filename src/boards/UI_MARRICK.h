#pragma once
// The Marrick's configuration panel: the panel of the two-header family over
// its table (boards/CONFIG_MARRICK.cpp).
#include "boards/BoardPanelGpioPair.h"
#include "boards/CONFIG_MARRICK.h"

extern template class TGpioPairPanel<MARRICK_CONFIG>;

class TFormMarrick : public TGpioPairPanel<MARRICK_CONFIG> {
public:
    explicit TFormMarrick(forms::TForm* owner) : TGpioPairPanel(owner, MarrickBoard()) {}
};
