#pragma once
// The Quasset's configuration panel: the panel of its family over its table
// (boards/quasset/CONFIG_QUASSET.cpp).
#include "boards/quasset/CONFIG_QUASSET.h"
#include "boards/two_header/BoardPanelGpioPair.h"

extern template class TGpioPairPanel<QUASSET_CONFIG>;

class TFormQuasset : public TGpioPairPanel<QUASSET_CONFIG> {
public:
    explicit TFormQuasset(forms::TForm* owner) : TGpioPairPanel(owner, QuassetBoard()) {}
};
