#pragma once
// The Cendrow's configuration panel: on-board groups, the DDR2 socket and the
// two HSMC ports over one card list. It always starts from the defaults and
// never writes default.cfg; no outline follows its controls.
#include <string>

#include "boards/cendrow/CONFIG_CENDROW.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Graphics.h"

class TFormCendrow : public TBoardPanel<TConfigBase<CENDROW_CONFIG>> {
public:
    explicit TFormCendrow(forms::TForm* owner);

    forms::TPanel* Panel1;
    forms::TLabel* LabelTitle;
    forms::TButton* Button1;  // "Change Main Board"

    forms::TCheckBox *CheckBoxLCD, *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxDIP, *CheckBoxDDR2,
        *CheckBoxDDR3, *CheckBoxEthernet, *CheckBoxPciBus;
    // Shown and never read.
    forms::TCheckBox *CheckBox2, *CheckBoxProgSoc, *CheckBox6;
    forms::TComboBox *ComboBoxPortA, *ComboBoxPortB;
    forms::TEdit *EditPrefixPortA, *EditPrefixPortB;
    forms::TImage *ImagePortA, *ImagePortB;
    forms::TComboBox* ComboBoxPort[2];
    forms::TEdit* EditPrefixPort[2];

    const TConfigBase<CENDROW_CONFIG>& CardList() const { return *m_pSetting; }

    void ComboBoxPortChange(forms::TControl* Sender);

protected:
    void BuildBoard(TMainBoard* board, const CENDROW_CONFIG& record) override { BuildCendrowBoard(board, &record); }
    // The DDR2 socket's module before the ports' cards.
    std::string AttachCards(TMainBoard* board, const CENDROW_CONFIG& record) override;

private:
    void CreateControls();
};
