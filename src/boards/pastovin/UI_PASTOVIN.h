#pragma once
// The Pastovin's configuration panel: the Stratix V clock-chip panel over
// its table (boards/pastovin/CONFIG_PASTOVIN.cpp).
#include "boards/pastovin/CONFIG_PASTOVIN.h"
#include "boards/stratix_v/BoardPanelStratixV.h"

extern template class TStratixVPanel<PASTOVIN_CONFIG>;

class TFormPastovin : public TStratixVPanel<PASTOVIN_CONFIG> {
public:
    explicit TFormPastovin(forms::TForm* owner) : TStratixVPanel(owner, PastovinBoard()) {}
};
