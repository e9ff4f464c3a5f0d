#pragma once
// The Lavenrod's configuration panel: thirteen on-board groups, one 2x20
// GPIO header and one HSMC connector whose IO voltage the user picks.
#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelHsmcVoltage.h"
#include "boards/lavenrod/CONFIG_LAVENROD.h"
#include "forms/Graphics.h"

class TFormLavenrod : public TBoardPanel<TConfigLavenrod> {
public:
    using LAVENROD_CONFIG = TConfigLavenrod::LAVENROD_CONFIG;

    explicit TFormLavenrod(forms::TForm* owner);

    forms::TPanel* Panel1;
    forms::TLabel* LabelBoardName;
    forms::TImage* ImageVol;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapeSeg7, *ShapeVGA, *ShapeAudio, *ShapeSDRAM,
        *ShapeHPS, *ShapeIR, *ShapeVideoIn, *ShapeADC, *ShapePS2, *ShapeGpio, *ShapeHSMC;
    forms::TShape *ShapeHsmc3V3, *ShapeHsmc2V5, *ShapeHsmc1V8, *ShapeHsmc1V5;

    // System Configuration.
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSeg7, *CheckBoxVGA,
        *CheckBoxAudio, *CheckBoxSDRAM, *CheckBoxHPS, *CheckBoxIR, *CheckBoxVideoIn, *CheckBoxADC, *CheckBoxPS2;
    forms::TComboBox* ComboBoxGpio;
    forms::TEdit* EditPrefixGpio;
    forms::TImage* ImageGpio;
    forms::TComboBox* ComboBoxHsmcVol;
    forms::TComboBox* ComboBoxHsmc;
    forms::TEdit* EditPrefixHsmc;
    forms::TImage* ImageHSMC;
    forms::TComboBox* m_pComboGpio[1];
    forms::TEdit* m_pEditGpioPrefix[1];

    // The GPIO card list (the settings object's) and the HSMC port with its
    // card list per voltage.
    const TConfigLavenrod& GpioCardList() const { return *m_pSetting; }
    const THsmcVoltagePort& Hsmc() const { return m_Hsmc; }
    uint8_t GpioCard() const { return Slots()[0].Card(); }

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);
    void ComboBoxHsmcChange(forms::TControl* Sender);
    void ComboBoxHsmcVolChange(forms::TControl* Sender);

protected:
    std::string ReminderText() override;
    // The jumper warning after the success box while the voltage is not the default.
    void AfterSuccessBox() override;
    bool GenerateFromConfigItself() const override { return true; }
    void BuildBoard(TMainBoard* board, const LAVENROD_CONFIG&) override { BuildLavenrodBoard(board, m_pSetting.get()); }

private:
    void CreateControls();
    THsmcVoltagePort m_Hsmc;
};
