#pragma once
// The Tovrelle's configuration panel: fourteen on-board groups, the HPS
// among them, and one 40-pin GPIO header; batch generation over its cards.
#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/tovrelle/CONFIG_TOVRELLE.h"
#include "forms/Graphics.h"

class TFormTovrelle : public TBoardPanel<TConfigBase<TOVRELLE_CONFIG>> {
public:
    explicit TFormTovrelle(forms::TForm* owner);

    forms::TPanel* PanelBoard;
    forms::TLabel* LabelBoardName;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeVGA, *ShapeHdmi, *ShapeAudio, *ShapeDDR3, *ShapeSeg7,
        *ShapeSwitch, *ShapeIR, *ShapeVideoIn, *ShapeADC, *ShapePS2, *ShapeGpio;
    // The HPS's parts, outlined in aqua while "HPS" is ticked.
    forms::TShape* ShapeHps[9];

    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxVGA, *CheckBoxHDMI, *CheckBoxAudio,
        *CheckBoxDDR3, *CheckBoxSeg7, *CheckBoxSwitch, *CheckBoxIR, *CheckBoxVideoIn, *CheckBoxADC, *CheckBoxPS2,
        *CheckBoxHPS;
    forms::TComboBox* ComboBoxGpio;
    forms::TEdit* EditPrefixGpio;
    forms::TImage* ImageGpio0;
    // The control arrays of the GPIO panels, here of one header.
    forms::TComboBox* m_pComboGpio[1];
    forms::TEdit* m_pEditGpioPrefix[1];

    uint8_t GpioCard() const { return Slots()[0].Card(); }

    // Roles of the frame: its rows, and the HPS's outlines.
    void UpdateShapes() override;

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);

protected:
    void BuildBoard(TMainBoard* board, const TOVRELLE_CONFIG& record) override { BuildTovrelleBoard(board, &record); }
    std::string ReminderText() override;
    TBatchPlan BatchPlan() override;

private:
    void CreateControls();
};
