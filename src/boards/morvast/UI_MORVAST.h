#pragma once
// The Morvast's configuration panel: 25 on-board groups, the programmable
// PLL, two GPIO headers with their 80-pin pair, two HSMC ports, the HSMC-A
// transceiver warning and the reminders after Generate.
#include <memory>
#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/morvast/CONFIG_MORVAST.h"
#include "forms/Graphics.h"

class TFormMorvast : public TBoardPanel<TConfigBase<MORVAST_CONFIG>> {
public:
    static constexpr int kPorts = 2;

    explicit TFormMorvast(forms::TForm* owner);
    ~TFormMorvast() override;

    // The board picture (the frame holds the logos and the image) with its
    // outline shapes.
    forms::TPanel* PanelBoard;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeSeg7, *ShapeButton, *ShapeSwitch, *ShapeSlideSwitch, *ShapeSata_0,
        *ShapeSata_1, *ShapeSata_2, *ShapeSata_3, *ShapeEthernet, *ShapeSDCARD, *ShapeSma, *ShapeUsbOTG, *ShapeCurrent,
        *ShapeTemp, *ShapeDDR2_0, *ShapeDDR2_1, *ShapePCIe, *ShapeFan, *ShapeSSRAM, *ShapeFlash, *ShapeEEPROM,
        *ShapeExtPLL0, *ShapeExtPLL1, *ShapeExtPLL2, *ShapeRs232;
    forms::TShape* ShapeHSMC[kPorts];  // ShapeHSMC_A, ShapeHSMC_B
    forms::TShape* ShapeGpio[2];       // ShapeGpio0, ShapeGpio1

    // System Configuration.
    forms::TComboBox* ComboBoxBoard;
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSlideSwitch,
        *CheckBoxSata_0, *CheckBoxSata_1, *CheckBoxSata_2, *CheckBoxSata_3, *CheckBoxEthernet, *CheckBoxSDCARD,
        *CheckBoxSma, *CheckBoxUsbOTG, *CheckBoxCurrent, *CheckBoxTemp, *CheckBoxDDR2_0, *CheckBoxDDR2_1, *CheckBoxPCIe,
        *CheckBoxFan, *CheckBoxSSRAM, *CheckBoxFlash, *CheckBoxEEPROM, *CheckBoxExtPLL, *CheckBoxRs232;

    // GPIO Expansion: ComboBoxGpio0/1, EditPrefixGpio0/1, ImageGpio0/1.
    panelkit::TGpioHeaders Gpio;
    // HSMC Expansion, by port 0 = A, 1 = B.
    forms::TComboBox* ComboBoxHSMC[kPorts];
    forms::TEdit* EditHSMC[kPorts];
    forms::TImage* ImageHSMC[kPorts];
    // Programmable PLL: HSMA_REFCLK, HSMB_REFCLK, PLL_CLKIN/SATA_REFCLK.
    forms::TComboBox *ComboBoxPLL_HSMA, *ComboBoxPLL_HSMB, *ComboBoxPLL_SATA;

    const TConfigBase<MORVAST_CONFIG>& HsmcCardList() const { return *m_pSetting; }
    const TConfigBase<MORVAST_CONFIG>& GpioCardList() const { return *m_pGpioCards; }

    // The handlers the controls' events run.
    void ComboBoxBoardChange(forms::TControl* Sender);
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);

    // The warning on HSMC-A's missing transceiver lanes for the cards on
    // the two ports ("" when there is none).
    static std::string TransceiverWarning(uint8_t cardA, uint8_t cardB);

protected:
    // The rows', then bMax2, which no control sets and the definition needs 0.
    bool ControlsToConfig(MORVAST_CONFIG& config) override;
    // The rows' lists, and the GPIO list in the second settings object.
    void FillComboBoxes() override;
    bool BeforeProjectDialog() override;
    std::string ReminderText() override;
    void BuildBoard(TMainBoard* board, const MORVAST_CONFIG& record) override { BuildMorvastBoard(board, &record); }
    // The connectors' cards, then the DDR2 sockets' modules.
    std::string AttachCards(TMainBoard* board, const MORVAST_CONFIG& record) override;
    bool GenerateFromConfigItself() const override { return true; }

private:
    void CreateControls();
    std::unique_ptr<TConfigBase<MORVAST_CONFIG>> m_pGpioCards;
    // A disabled PLL combo shows "Unchange" while the entry the user chose
    // waits for the box to be ticked again.
    panelkit::TPllCombos m_Pll;
};
