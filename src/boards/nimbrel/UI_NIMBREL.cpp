/*
 * The constructor sets the form's size, caption, sizeable border and font, then its background
 * colour; it creates no controls, so there is nothing to handle afterwards.
 */
#include "boards/nimbrel/UI_NIMBREL.h"

#include "boards/kit/panel/PanelKit.h"

TFormNimbrel::TFormNimbrel(forms::TForm* owner) : TForm(owner) {
    panelkit::SetUpForm(this, {.name = "FormNimbrel",
                               .caption = "FormNimbrel",
                               .clientWidth = 870,
                               .clientHeight = 640,
                               .border = forms::TBorderStyle::Sizeable,
                               .fontSize = 11});
    SetColor(forms::clBtnFace);
}
