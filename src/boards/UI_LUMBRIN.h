#pragma once
// The Lumbrin's configuration panel: the panel of its family over its table
// (boards/CONFIG_LUMBRIN.cpp).
#include "boards/BoardPanelGpioPair.h"
#include "boards/CONFIG_LUMBRIN.h"

extern template class TGpioPairPanel<LUMBRIN_CONFIG>;

class TFormLumbrin : public TGpioPairPanel<LUMBRIN_CONFIG> {
public:
    explicit TFormLumbrin(forms::TForm* owner) : TGpioPairPanel(owner, LumbrinBoard()) {}
};
