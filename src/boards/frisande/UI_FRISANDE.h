#pragma once
// The Frisande's configuration panel: nine on-board groups and one 2x20
// GPIO header; with the left Control key held, Generate makes one project
// per card of the header's list.
#include <string>

#include "boards/frisande/CONFIG_FRISANDE.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Graphics.h"

class TFormFrisande : public TBoardPanel<TConfigFrisande> {
public:
    using BOARD_CONFIG = TConfigFrisande::BOARD_CONFIG;

    explicit TFormFrisande(forms::TForm* owner);

    forms::TPanel* Panel1;
    forms::TLabel* LabelBoardName;
    forms::TShape *ShapeOSC, *ShapeVGA, *ShapeLED, *ShapeSeg7, *ShapeButton, *ShapeSwitch, *ShapeSDRAM,
        *ShapeAccelerometer, *ShapeArduino_0, *ShapeArduino_1, *ShapeGpio;

    // System Configuration.
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxAccelerometer,
        *CheckBoxSDRAM, *CheckBoxVGA, *CheckBoxSeg7, *CheckBoxArduino;
    forms::TComboBox* ComboBoxGpio;
    forms::TEdit* EditPrefixGpio;
    forms::TImage* ImageGpio;

    const TConfigFrisande& CardList() const { return *m_pSetting; }
    uint8_t GpioCard() const { return Slots()[0].Card(); }

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);

protected:
    TBatchPlan BatchPlan() override;
    bool GenerateFromConfigItself() const override { return true; }
    void BuildBoard(TMainBoard* board, const BOARD_CONFIG&) override { BuildFrisandeBoard(board, m_pSetting.get()); }

private:
    void CreateControls();
};
