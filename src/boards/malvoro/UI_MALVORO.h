#pragma once
// The Malvoro's configuration panel: two device variants, 18 on-board groups
// (the DDR3 socket and the two clock chips among them), the 2x20 GPIO
// header, four FMC ports (A and D high pin count, B and C low pin count) and
// the output combos of the CDCM6208 and LMK04906 clock chips.
#include <cstdint>
#include <memory>
#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelClockChipCombos.h"
#include "boards/malvoro/CONFIG_MALVORO.h"
#include "boards/malvoro/ConfigMalvoro.h"
#include "forms/Graphics.h"

class TFormMalvoro : public TBoardPanel<TConfigMalvoro> {
public:
    using MALVORO_CONFIG = TConfigMalvoro::MALVORO_CONFIG;
    static constexpr int kFmcPorts = 4;
    static constexpr int kCdcmOutputs = 6;
    static constexpr int kLmkOutputs = 4;

    explicit TFormMalvoro(forms::TForm* owner);
    ~TFormMalvoro() override;

    forms::TPanel* PanelBoard;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapePower, *ShapeTemp, *ShapeSSRAM, *ShapeFan,
        *ShapeFlash, *ShapeUart2Usb, *ShapeSdcard, *ShapeSma, *ShapeDDR3, *ShapeSataHost, *ShapePCIe, *ShapeSataDevice,
        *ShapeCDCM6208, *ShapeLMK04906, *ShapeGpio;
    forms::TShape* ShapeFmc[kFmcPorts];  // ShapeFmc_A ... ShapeFmc_D

    // System Configuration.
    forms::TComboBox* ComboBoxBoard;
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxPower, *CheckBoxTemp,
        *CheckBoxSSRAM, *CheckBoxFan, *CheckBoxFlash, *CheckBoxUart2Usb, *CheckBoxSdcard, *CheckBoxSma, *CheckBoxDDR3,
        *CheckBoxSataHost, *CheckBoxPCIe, *CheckBoxSataDevice, *CheckBoxExtCdcmPLL, *CheckBoxExtLmkPLL;
    // The clock chips' output combos in their record order: CDCM6208 FMCA,
    // FMCD, SATA_HOST, SATA_DEVICE, PCIE, DDR3; LMK04906 FMCA to FMCD.
    forms::TComboBox* ComboBoxPLL_Cdcm[kCdcmOutputs];
    forms::TComboBox* ComboBoxPLL_Lmk[kLmkOutputs];
    forms::TComboBox* ComboBoxPLL_FMCA;  // = ComboBoxPLL_Cdcm[0]
    forms::TComboBox* ComboBoxPLL_FMCD;  // = ComboBoxPLL_Cdcm[1]
    forms::TComboBox* ComboBoxPLL_DDR3;  // = ComboBoxPLL_Cdcm[5]

    // The GPIO header and the FMC ports, by port (0 = A ... 3 = D).
    forms::TComboBox* ComboBoxGpio;
    forms::TEdit* EditGpio;
    forms::TImage* ImageGpio;
    forms::TComboBox* m_pComboFmc[kFmcPorts];
    forms::TEdit* m_pEditFmcPrefix[kFmcPorts];
    forms::TImage* ImageFmc[kFmcPorts];

    static bool IsHpcPort(int port) { return port == 0 || port == 3; }
    // The card lists: GPIO (the settings object's), FMC HPC and FMC LPC.
    const TConfigMalvoro& GpioCardList() const { return *m_pSetting; }
    const TConfigMalvoro& FmcCardList(int port) const { return IsHpcPort(port) ? *m_pFmcHpcList : *m_pFmcLpcList; }
    uint8_t GpioCard() const { return Slots()[0].Card(); }
    uint8_t FmcCard(int port) const { return Slots()[1 + port].Card(); }

    // The rows' roles, and the clock chips' combos on top of them.
    void SetDefaults(MALVORO_CONFIG& config) override;
    bool ControlsToConfig(MALVORO_CONFIG& config) override;
    void ConfigToControls(const MALVORO_CONFIG& config) override;
    void FillComboBoxes() override;
    // The project name and the prefixes, then what the clock chips need:
    // DDR3's reference clock, and one frequency on the CDCM6208's FMC outputs.
    bool CheckSetting() override;
    void EnablePllComboBoxes();

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxFmcChange(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);

    // The default FMC prefix of the ports' HSMC Default cards, as Generate
    // fills it into a record.
    static void DefaultPrefixes(MALVORO_CONFIG& config);

protected:
    std::string ReminderText() override;
    // The definition reads the settings object's own record.
    bool GenerateFromConfigItself() const override { return true; }
    void BuildBoard(TMainBoard* board, const MALVORO_CONFIG&) override { BuildMalvoroBoard(board, m_pSetting.get()); }
    // The ports' cards, then the DDR3 socket's module.
    std::string AttachCards(TMainBoard* board, const MALVORO_CONFIG& record) override;

private:
    void CreateControls();
    void CreateClockChipGroups(int x, int y, int width);
    void CreateFmcGroup(int y, int width);
    std::unique_ptr<TConfigMalvoro> m_pFmcHpcList;
    std::unique_ptr<TConfigMalvoro> m_pFmcLpcList;
    panelkit::TClockChipCombos m_Pll;
};
