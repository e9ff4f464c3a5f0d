#pragma once
// The Holvenne's configuration panel: fourteen on-board groups, a 40-pin
// GPIO header and an HSMC port, each with its own card list; the GPIO header
// shares two of the four digits. Batch generation over both connectors.
#include <string>

#include "boards/holvenne/CONFIG_HOLVENNE.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Graphics.h"

class TFormHolvenne : public TBoardPanel<TConfigBase<HOLVENNE_CONFIG>> {
public:
    explicit TFormHolvenne(forms::TForm* owner);

    forms::TPanel* PanelBoard;
    forms::TLabel* LabelBoardName;
    forms::TImage* ImageHex;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapeSeg7, *ShapeSeg7_x2, *ShapeHDMI_TX,
        *ShapeLPDDR2, *ShapeSRAM, *ShapeAudio, *ShapeUart2USB, *ShapeSDCARD, *ShapeXcvrSma, *ShapeXcvrSma2,
        *ShapeSi5338_I2C, *ShapeADC, *ShapeGpio, *ShapeHSMC, *ShapeArduino_0, *ShapeArduino_1;

    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSeg7, *CheckBoxHDMI_TX,
        *CheckBoxLPDDR2, *CheckBoxSRAM, *CheckBoxAudio, *CheckBoxUart2USB, *CheckBoxSDCARD, *CheckBoxXcvrSma,
        *CheckBoxSi5338_I2C, *CheckBoxADC;
    forms::TComboBox *ComboBoxGpio, *ComboBoxHSMC;
    forms::TEdit *EditPrefixGpio, *EditPrefixHSMC;
    forms::TImage *ImageGpio, *ImageHSMC;

    // All four digits are free exactly while the GPIO header has no card.
    bool IsSeg7x4Available() const { return ComboBoxGpio->ItemIndex() == 0; }
    void UpdateSeg7Caption();

    // Roles of the frame: its rows, with the digits the GPIO header leaves.
    void ConfigToControls(const HOLVENNE_CONFIG& config) override;
    void ShowCardPictures() override;
    void UpdateShapes() override;

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);

protected:
    void BuildBoard(TMainBoard* board, const HOLVENNE_CONFIG& record) override { BuildHolvenneBoard(board, &record); }
    // The HSMC Default cards (2, 3) take "HSMC_" while the prefix is empty.
    void ApplyDefaultPrefixes(HOLVENNE_CONFIG& record) override;
    // The GPIO sharing note after the success box of a single Generate.
    std::string ReminderText() override;
    TBatchPlan BatchPlan() override;

private:
    void CreateControls();
};
