#pragma once
// The Marrick's configuration panel: the panel of the two-header family over
// its table (boards/marrick/CONFIG_MARRICK.cpp).
#include "boards/marrick/CONFIG_MARRICK.h"
#include "boards/two_header/BoardPanelGpioPair.h"

extern template class TGpioPairPanel<MARRICK_CONFIG>;

class TFormMarrick : public TGpioPairPanel<MARRICK_CONFIG> {
public:
    explicit TFormMarrick(forms::TForm* owner) : TGpioPairPanel(owner, MarrickBoard()) {}
};
