#pragma once
// The Morvast's configuration panel: 25 on-board groups, the programmable
// PLL, two GPIO headers with their 80-pin pair, two HSMC ports, the HSMC-A
// transceiver warning and the reminders after Generate.
#include <memory>
#include <string>

#include "boards/BoardPanelFrame.h"
#include "boards/CONFIG_MORVAST.h"
#include "boards/PanelKit.h"
#include "forms/Graphics.h"

class TFormMorvast : public TBoardPanel<TConfigBase<MORVAST_CONFIG>> {
public:
    explicit TFormMorvast(forms::TForm* owner);
    ~TFormMorvast() override;

    static constexpr int kPorts = 2;

    // Logos and the board picture with its outline shapes.
    forms::TImage* ImageAltera;
    forms::TImage* ImageVelmora;
    forms::TPanel* PanelBoard;
    forms::TImage* ImageBoard;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeSeg7, *ShapeButton, *ShapeSwitch, *ShapeSlideSwitch, *ShapeSata_0,
        *ShapeSata_1, *ShapeSata_2, *ShapeSata_3, *ShapeEthernet, *ShapeSDCARD, *ShapeSma, *ShapeUsbOTG,
        *ShapeCurrent, *ShapeTemp, *ShapeDDR2_0, *ShapeDDR2_1, *ShapePCIe, *ShapeFan, *ShapeSSRAM, *ShapeFlash,
        *ShapeEEPROM, *ShapeExtPLL0, *ShapeExtPLL1, *ShapeExtPLL2, *ShapeRs232;
    forms::TShape* ShapeHSMC[kPorts];  // ShapeHSMC_A, ShapeHSMC_B
    forms::TShape* ShapeGpio[2];       // ShapeGpio0, ShapeGpio1

    // System Configuration.
    forms::TComboBox* ComboBoxBoard;
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch,
        *CheckBoxSlideSwitch, *CheckBoxSata_0, *CheckBoxSata_1, *CheckBoxSata_2, *CheckBoxSata_3, *CheckBoxEthernet,
        *CheckBoxSDCARD, *CheckBoxSma, *CheckBoxUsbOTG, *CheckBoxCurrent, *CheckBoxTemp, *CheckBoxDDR2_0,
        *CheckBoxDDR2_1, *CheckBoxPCIe, *CheckBoxFan, *CheckBoxSSRAM, *CheckBoxFlash, *CheckBoxEEPROM,
        *CheckBoxExtPLL, *CheckBoxRs232;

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
    uint8_t PortCard(int port) const;

    // Roles of the frame.
    void SetDefaults(MORVAST_CONFIG& config) override;
    bool ControlsToConfig(MORVAST_CONFIG& config) override;
    void ConfigToControls(const MORVAST_CONFIG& config) override;
    void FillComboBoxes() override;
    void ShowCardPictures() override;
    void UpdateShapes() override;
    void PairGpioHeaders(forms::TControl* Sender) override { Gpio.Pair(Gpio.HeaderOf(Sender)); }
    void EnablePllComboBoxes() { m_Pll.Apply(CheckBoxExtPLL->Checked()); }

    // Published handlers.
    void ComboBoxBoardChange(forms::TControl* Sender);
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);

    // The warning on HSMC-A's missing transceiver lanes for the cards on
    // the two ports ("" when there is none).
    static std::string TransceiverWarning(uint8_t cardA, uint8_t cardB);
    // "HSMA_" and "HSMB_" for the HSMC Default cards with an empty prefix.
    static void DefaultPrefixes(MORVAST_CONFIG& config);
    // "" when every card of `config` in use fits its connector.
    static std::string MorvastCardsError(const MORVAST_CONFIG& config);
    // The attach steps of one request on a model that BuildMorvastBoard
    // filled from `config`: "" on success, else what failed.
    static std::string AttachMorvastCards(TMainBoard* board, const MORVAST_CONFIG& config);
    // The reminders after a successful Generate of `config`.
    static std::string Reminders(const MORVAST_CONFIG& config);

protected:
    bool PrefixChecks(std::string& message) override;
    bool BeforeProjectDialog() override;
    std::string ReminderText() override { return Reminders(Config()); }
    void BuildBoard(TMainBoard* board, const MORVAST_CONFIG& record) override { BuildMorvastBoard(board, &record); }
    std::string RecordCardsError(const MORVAST_CONFIG& record) override { return MorvastCardsError(record); }
    std::string AttachCards(TMainBoard* board, const MORVAST_CONFIG& record) override {
        return AttachMorvastCards(board, record);
    }
    void ApplyDefaultPrefixes(MORVAST_CONFIG& record) override { DefaultPrefixes(record); }
    bool GenerateFromConfigItself() const override { return true; }

private:
    void CreateControls();
    std::unique_ptr<TConfigBase<MORVAST_CONFIG>> m_pGpioCards;
    // A disabled PLL combo shows "Unchange" while the entry the user chose
    // waits for the box to be ticked again.
    panelkit::TPllCombos m_Pll;
};
