#pragma once
// The Drevalt's configuration panel: ten on-board groups and one HSMC port
// whose IO voltage the user picks.
#include <string>

#include "boards/drevalt/CONFIG_DREVALT.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelHsmcVoltage.h"
#include "forms/Graphics.h"
#include "settings/ConfigBase.h"

class TFormDrevalt : public TBoardPanel<TConfigBase<DREVALT_CONFIG>> {
public:
    explicit TFormDrevalt(forms::TForm* owner);

    forms::TPanel* PanelBoard;
    forms::TLabel* LabelBoardName;
    forms::TImage* ImageJumper;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapeVGA, *ShapeDDR3, *ShapeAudio, *ShapeIR,
        *ShapeTemperature, *ShapeSi5338, *ShapeHSMC, *ShapeEPCQ, *ShapeEEPROM;
    forms::TShape *ShapeHsmc3V3, *ShapeHsmc2V5, *ShapeHsmc1V8, *ShapeHsmc1V5;

    // System Configuration.
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxVGA, *CheckBoxDDR3,
        *CheckBoxAudio, *CheckBoxIR, *CheckBoxSi5338, *CheckBoxTemperature;
    forms::TComboBox* ComboBoxHsmcVol;
    forms::TComboBox* ComboBoxHSMC;
    forms::TEdit* EditPrefixHSMC;
    forms::TImage* ImageHSMC;

    // The HSMC port with its card list per voltage.
    const THsmcVoltagePort& Hsmc() const { return m_Hsmc; }

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);
    void ComboBoxHsmcVolChange(forms::TControl* Sender);

protected:
    // The jumper warning after the success box while the voltage is not the default.
    void AfterSuccessBox() override;
    void BuildBoard(TMainBoard* board, const DREVALT_CONFIG& record) override { BuildDrevaltBoard(board, &record); }

private:
    void CreateControls();
    THsmcVoltagePort m_Hsmc;
};
