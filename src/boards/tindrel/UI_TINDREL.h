#pragma once
// The Tindrel's configuration panel: the board type, ten on-board groups,
// four Tarvel connectors, and the two modes that give connectors up: GPIO
// mode puts two 40-pin headers in TARVEL-A's place (GPIO-1's controls in
// TARVEL-A's slot), the DDR2 SODIMM socket takes TARVEL-B's.
#include <memory>
#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/tindrel/CONFIG_TINDREL.h"
#include "forms/Graphics.h"

class TFormTindrel : public TBoardPanel<TConfigBase<TINDREL_CONFIG>> {
public:
    explicit TFormTindrel(forms::TForm* owner);
    ~TFormTindrel() override;

    // Left: logos, title, the board picture with its outline shapes.
    forms::TPanel* Panel1;
    forms::TLabel* LabelTitle;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeSeg7, *ShapeButton, *ShapeSwitch, *ShapeDIP, *ShapeTemp, *ShapeSma,
        *ShapeUSB, *ShapeSDCARD, *ShapeDDR2, *ShapeGPIO_0, *ShapeGPIO_1, *ShapeTarvel23;
    forms::TShape* ShapeTarvel[4];

    // System Configuration.
    forms::TComboBox* ComboBoxBoard;
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxDIP,
        *CheckBoxSDCARD, *CheckBoxSma, *CheckBoxUSB, *CheckBoxTemp, *CheckBoxGPIO, *CheckBoxDDR2;
    forms::TLabel *LabelGPIO, *LabelPreGPIO_0;
    forms::TComboBox *ComboBoxGPIO_0, *ComboBoxGPIO_1;
    forms::TEdit *EditGPIO_0, *EditGPIO_1;
    forms::TImage* ImageGPIO;
    // TARVEL-A to TARVEL-D; LabelTarvel[0] reads "GPIO-1" in GPIO mode.
    forms::TLabel* LabelTarvel[4];
    forms::TComboBox* ComboBoxTarvel[4];
    forms::TEdit* EditTarvel[4];
    forms::TImage* ImageTarvel[4];

    // The card lists: the Tarvel combos' (the first settings object) and
    // the GPIO combos' (the second).
    const TConfigBase<TINDREL_CONFIG>& TarvelList() const { return *m_pSetting; }
    const TConfigBase<TINDREL_CONFIG>& GpioList() const { return *m_pGpioSetting; }
    bool GpioMode() const { return CheckBoxGPIO->Checked(); }

    // Roles of the frame: its rows, and GPIO mode's headers in TARVEL-A's
    // place (the DDR2 socket's hold on TARVEL-B is its slot row's).
    bool ControlsToConfig(TINDREL_CONFIG& config) override;
    void ConfigToControls(const TINDREL_CONFIG& config) override;
    void FillComboBoxes() override;
    void ShowCardPictures() override;
    void UpdateShapes() override;
    void PairGpioHeaders(forms::TControl* Sender) override;

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxChange(forms::TControl* Sender);

protected:
    void BuildBoard(TMainBoard* board, const TINDREL_CONFIG& record) override { BuildTindrelBoard(board, &record); }
    // GPIO mode's check runs after an empty project name too, the Tarvel
    // checks only while nothing has failed.
    bool PrefixChecks(std::string& message) override;
    // GPIO mode's cards come before the Tarvel cards.
    std::string RecordCardsError(const TINDREL_CONFIG& record) override;
    std::string AttachCards(TMainBoard* board, const TINDREL_CONFIG& record) override;

private:
    void CreateControls();
    // Shows GPIO mode's controls or TARVEL-A's, the slot's label reading `label`.
    void ShowGpioMode(bool on, const char* label);
    std::unique_ptr<TConfigBase<TINDREL_CONFIG>> m_pGpioSetting;
    panelkit::TGpioHeaders m_Gpio;
};
