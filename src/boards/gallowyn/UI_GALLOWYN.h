#pragma once
// The Gallowyn's configuration panel: on-board groups, the programmable PLL,
// six HSMC ports (HSMC-C also as two GPIO headers, set in the GPIO
// Expansion dialog), the IO-voltage hint and the reminders after Generate.
#include <memory>
#include <string>

#include "boards/gallowyn/CONFIG_GALLOWYN.h"
#include "boards/gallowyn/UnitGPIO.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Graphics.h"

class TFormGallowyn : public TBoardPanel<TConfigBase<GALLOWYN_CONFIG>> {
public:
    explicit TFormGallowyn(forms::TForm* owner);
    ~TFormGallowyn() override;

    static constexpr int kPorts = 6;

    // Logos and the board picture with its outline shapes.
    forms::TPanel* PanelBoard;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeSwitch, *ShapeButton, *ShapeSma, *ShapeDDR3, *ShapeTemp, *ShapeFan,
        *ShapeSSRAM, *ShapeFlash, *ShapePCIe_0, *ShapePCIe_1, *ShapeExtPll_0, *ShapeExtPll_1, *ShapeExtPll_2;
    forms::TShape* ShapeHSMC[kPorts];  // ShapeHSMC_A ... ShapeHSMC_F
    forms::TShape *ShapeGpio0, *ShapeGpio1;
    forms::TImage* ImageVol;
    forms::TPaintBox* PaintBoxHint;

    // System Configuration.
    forms::TComboBox* ComboBoxBoard;
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSma, *CheckBoxTemp,
        *CheckBoxDDR3, *CheckBoxPCIe0, *CheckBoxPCIe1, *CheckBoxFan, *CheckBoxSSRAM, *CheckBoxFlash, *CheckBoxExtPLL;

    // Programmable PLL.
    forms::TComboBox *ComboBoxPLL_HSMA, *ComboBoxPLL_HSME, *ComboBoxPLL_GXB;

    // HSMC Expansion, by port 0 = A ... 5 = F.
    forms::TComboBox* ComboBoxHSMC[kPorts];
    forms::TEdit* EditHSMC[kPorts];
    forms::TImage* ImageHSMC[kPorts];
    forms::TLabel* LabelHSMCPort[kPorts];
    forms::TLabel* LabelHSMCPrefix[kPorts];
    forms::TComboBox* ComboBoxHsmcGpio;
    forms::TButton* ButtonGpio;
    forms::TLabel* LabelGPIO;

    TFormGPIO* FormGPIO() const { return m_pFormGPIO.get(); }
    // The card lists: the transceiver ports' (A, E; the settings object's),
    // the other ports', the GPIO headers'.
    const TConfigBase<GALLOWYN_CONFIG>& CardList(int port) const;
    const TConfigBase<GALLOWYN_CONFIG>& GpioCardList() const { return *m_pGpioCards; }

    // Roles of the frame: its rows, with HSMC-C's GPIO mode and the GPIO
    // Expansion dialog's headers.
    bool ControlsToConfig(GALLOWYN_CONFIG& config) override;
    void ConfigToControls(const GALLOWYN_CONFIG& config) override;
    void FillComboBoxes() override;
    void UpdateShapes() override;

    bool IsHsmcGpioMode() const { return ComboBoxHsmcGpio->ItemIndex() == 1; }
    uint8_t PortCard(int port) const { return Slots()[port].Card(); }

    // HSMC-C's controls by its mode, with the GPIO headers' cards in GPIO mode.
    void ShowGpioSummary();
    // The IO-voltage hint: the paint box's lines lead from the board's
    // jumpers to the picture in which DrawVoltageHint shows each port's
    // jumper and LEDs.
    void PaintBoxHintPaint(forms::TControl* Sender);
    void DrawVoltageHint();

    // The handlers the controls' events run.
    void ComboBoxBoardChange(forms::TControl* Sender);
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);
    void ComboBoxHsmcGpioChange(forms::TControl* Sender);
    void ButtonGpioClick(forms::TControl* Sender);

    // The attach steps of one request on a model that BuildGallowynBoard
    // filled from `config`: "" on success, else what failed.
    static std::string AttachGallowynCards(TMainBoard* board, const GALLOWYN_CONFIG& config);
    // "" when every card of `config` in use fits its connector.
    static std::string GallowynCardsError(const GALLOWYN_CONFIG& config);

protected:
    // In GPIO mode the GPIO headers' checks come in among the ports'.
    bool PrefixChecks(std::string& message) override;
    std::string ReminderText() override;
    void CloseCleanUp() override { m_pFormGPIO.reset(); }
    // The only panel of this build: the host takes its caption.
    void BeforeFillComboBoxes() override {
        if (TPanelHost* host = Host()) host->SetHostCaption(Caption());
    }
    void BuildBoard(TMainBoard* board, const GALLOWYN_CONFIG& record) override { BuildGallowynBoard(board, &record); }
    std::string RecordCardsError(const GALLOWYN_CONFIG& record) override { return GallowynCardsError(record); }
    std::string AttachCards(TMainBoard* board, const GALLOWYN_CONFIG& record) override {
        return AttachGallowynCards(board, record);
    }
    bool GenerateFromConfigItself() const override { return true; }

private:
    void CreateControls();
    // A disabled PLL combo shows "Unchange" while the entry the user chose
    // waits for the box to be ticked again.
    panelkit::TPllCombos m_Pll;
    std::unique_ptr<TConfigBase<GALLOWYN_CONFIG>> m_pPlainCards;
    std::unique_ptr<TConfigBase<GALLOWYN_CONFIG>> m_pGpioCards;
    std::unique_ptr<TFormGPIO> m_pFormGPIO;
};
