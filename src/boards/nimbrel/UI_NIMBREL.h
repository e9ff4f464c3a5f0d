#pragma once
// The Nimbrel's panel: an empty form. The board has no settings and no
// board definition, so the panel holds nothing and does nothing.
#include "forms/Form.h"

class TFormNimbrel : public forms::TForm {
public:
    explicit TFormNimbrel(forms::TForm* owner);
};
