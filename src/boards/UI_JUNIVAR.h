#pragma once
// The Junivar's configuration panel: the two-header panel as a template
// panel over its table (boards/CONFIG_JUNIVAR.cpp).
#include "boards/BoardPanelGpioPair.h"
#include "boards/CONFIG_JUNIVAR.h"

extern template class TGpioPairPanel<JUNIVAR_CONFIG>;

class TFormJunivar : public TGpioPairPanel<JUNIVAR_CONFIG> {
public:
    explicit TFormJunivar(forms::TForm* owner) : TGpioPairPanel(owner, JunivarBoard()) {}
};
