#pragma once
// The Vornel's configuration panel: the panel of its family over its table
// (boards/CONFIG_VORNEL.cpp).
#include "boards/BoardPanelGpioPair.h"
#include "boards/CONFIG_VORNEL.h"

extern template class TGpioPairPanel<VORNEL_CONFIG>;

class TFormVornel : public TGpioPairPanel<VORNEL_CONFIG> {
public:
    explicit TFormVornel(forms::TForm* owner) : TGpioPairPanel(owner, VornelBoard()) {}
};
