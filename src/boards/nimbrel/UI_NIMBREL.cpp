#include "boards/nimbrel/UI_NIMBREL.h"

TFormNimbrel::TFormNimbrel(forms::TForm* owner) : TForm(owner) {
    SetName("FormNimbrel");
    SetCaption("FormNimbrel");
    SetColor(forms::clBtnFace);
    SetFont({"MS Sans Serif", 11, false, forms::clBlack});
    SetBounds(0, 0, 870, 640);
}
