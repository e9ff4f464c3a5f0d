#pragma once
// The Pellavo's configuration panel: the panel of its family over its table
// (boards/pellavo/CONFIG_PELLAVO.cpp).
#include "boards/pellavo/CONFIG_PELLAVO.h"
#include "boards/two_header/BoardPanelGpioPair.h"

extern template class TGpioPairPanel<PELLAVO_CONFIG>;

class TFormPellavo : public TGpioPairPanel<PELLAVO_CONFIG> {
public:
    explicit TFormPellavo(forms::TForm* owner) : TGpioPairPanel(owner, PellavoBoard()) {}
};
