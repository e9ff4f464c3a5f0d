#pragma once
// The Lumbrin's configuration panel: the panel of its family over its table
// (boards/lumbrin/CONFIG_LUMBRIN.cpp).
#include "boards/lumbrin/CONFIG_LUMBRIN.h"
#include "boards/two_header/BoardPanelGpioPair.h"

extern template class TGpioPairPanel<LUMBRIN_CONFIG>;

class TFormLumbrin : public TGpioPairPanel<LUMBRIN_CONFIG> {
public:
    explicit TFormLumbrin(forms::TForm* owner) : TGpioPairPanel(owner, LumbrinBoard()) {}
};
