#pragma once
// The Ambrevel's panel: its layout only. The board has no settings record
// and no board definition, so no control is bound to anything: the buttons
// do nothing, the check boxes change only their own state, the combos stay
// empty and no file is read or written.
#include <memory>

#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"

class TFormAmbrevel : public forms::TForm {
public:
    explicit TFormAmbrevel(forms::TForm* owner);
    ~TFormAmbrevel() override;

    forms::TImage *ImageAltera, *ImageVelmora;
    forms::TPanel* Panel1;
    forms::TImage* ImageBoard;
    forms::TComboBox* ComboBoxBoard;
    forms::TEdit* EditProjectName;
    forms::TButton *ButtonSave, *ButtonLoad, *ButtonGen, *ButtonExit, *ButtonDefaultSetting, *ButtonMainBoardSelect;
    std::unique_ptr<forms::TOpenDialog> OpenDialog;
    std::unique_ptr<forms::TSaveDialog> SaveDialog;

private:
    // The system group; returns its bottom, where the right column goes on.
    int CreateSystemGroup();
    void CreateCardGroups(int right);
};
