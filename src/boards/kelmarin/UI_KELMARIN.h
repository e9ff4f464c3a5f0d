#pragma once
// The Kelmarin's configuration panel: the Stratix V clock-chip panel over
// its table (boards/kelmarin/CONFIG_KELMARIN.cpp).
#include "boards/kelmarin/CONFIG_KELMARIN.h"
#include "boards/stratix_v/BoardPanelStratixV.h"

extern template class TStratixVPanel<KELMARIN_CONFIG>;

class TFormKelmarin : public TStratixVPanel<KELMARIN_CONFIG> {
public:
    explicit TFormKelmarin(forms::TForm* owner) : TStratixVPanel(owner, KelmarinBoard()) {}
};
