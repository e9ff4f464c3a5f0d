#pragma once
// The Ostrivo's configuration panel: the Stratix V clock-chip panel over
// its table (boards/ostrivo/CONFIG_OSTRIVO.cpp).
#include "boards/ostrivo/CONFIG_OSTRIVO.h"
#include "boards/stratix_v/BoardPanelStratixV.h"

extern template class TStratixVPanel<OSTRIVO_CONFIG>;

class TFormOstrivo : public TStratixVPanel<OSTRIVO_CONFIG> {
public:
    explicit TFormOstrivo(forms::TForm* owner) : TStratixVPanel(owner, OstrivoBoard()) {}
};
