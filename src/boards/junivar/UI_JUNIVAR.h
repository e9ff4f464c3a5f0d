#pragma once
// The Junivar's configuration panel: the two-header panel as a template
// panel over its table (boards/junivar/CONFIG_JUNIVAR.cpp).
#include "boards/junivar/CONFIG_JUNIVAR.h"
#include "boards/two_header/BoardPanelGpioPair.h"

extern template class TGpioPairPanel<JUNIVAR_CONFIG>;

class TFormJunivar : public TGpioPairPanel<JUNIVAR_CONFIG> {
public:
    explicit TFormJunivar(forms::TForm* owner) : TGpioPairPanel(owner, JunivarBoard()) {}
};
