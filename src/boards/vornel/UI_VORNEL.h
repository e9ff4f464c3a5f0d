#pragma once
// The Vornel's configuration panel: the panel of its family over its table
// (boards/vornel/CONFIG_VORNEL.cpp).
#include "boards/two_header/BoardPanelGpioPair.h"
#include "boards/vornel/CONFIG_VORNEL.h"

extern template class TGpioPairPanel<VORNEL_CONFIG>;

class TFormVornel : public TGpioPairPanel<VORNEL_CONFIG> {
public:
    explicit TFormVornel(forms::TForm* owner) : TGpioPairPanel(owner, VornelBoard()) {}
};
