#pragma once
// The Gallowyn's configuration panel: on-board groups, the programmable PLL,
// six HSMC ports (HSMC-C also as two GPIO headers, set in the GPIO
// Expansion dialog), the IO-voltage hint and the reminders after Generate.
#include <memory>
#include <string>

#include "boards/BoardPanelFrame.h"
#include "boards/PanelKit.h"
#include "boards/CONFIG_GALLOWYN.h"
#include "boards/UnitGPIO.h"
#include "forms/Graphics.h"

class TFormGallowyn : public TBoardPanel<TConfigBase<GALLOWYN_CONFIG>> {
public:
    explicit TFormGallowyn(forms::TForm* owner);
    ~TFormGallowyn() override;

    static constexpr int kPorts = 6;

    // Logos and the board picture with its outline shapes.
    forms::TImage* ImageAltera;
    forms::TImage* ImageVelmora;
    forms::TPanel* PanelBoard;
    forms::TImage* ImageBoard;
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
    // The three settings objects' card lists: ports B, C, D, F; ports A, E;
    // the GPIO headers.
    const TConfigBase<GALLOWYN_CONFIG>& CardList(int port) const;
    const TConfigBase<GALLOWYN_CONFIG>& GpioCardList() const { return *m_pGpioCards; }

    // Roles of the frame.
    void SetDefaults(GALLOWYN_CONFIG& config) override;
    bool ControlsToConfig(GALLOWYN_CONFIG& config) override;
    void ConfigToControls(const GALLOWYN_CONFIG& config) override;
    void FillComboBoxes() override;
    void ShowCardPictures() override;
    void UpdateShapes() override;
    void PairGpioHeaders(forms::TControl* Sender) override { (void)Sender; }

    static bool IsTransceiverPort(int port) { return port == 0 || port == 4; }
    static bool IsHsmcDefaultCard(uint8_t cardId);
    bool IsHsmcGpioMode() const { return ComboBoxHsmcGpio->ItemIndex() == 1; }
    uint8_t PortCard(int port) const;

    void EnablePllComboBoxes();
    void ShowGpioSummary();
    void DrawVoltageHint();
    static void SetHsmcOutPinName(TMainBoard* board, int n, uint8_t direction, const char* pinName,
                                  const std::string& prefix, int position);

    // Published handlers.
    void ComboBoxBoardChange(forms::TControl* Sender);
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);
    void ComboBoxHsmcGpioChange(forms::TControl* Sender);
    void ButtonGpioClick(forms::TControl* Sender);
    void PaintBoxHintPaint(forms::TControl* Sender);

    // The attach steps of one request on a model that BuildGallowynBoard
    // filled from `config`: "" on success, else what failed.
    static std::string AttachGallowynCards(TMainBoard* board, const GALLOWYN_CONFIG& config);
    // "" when every card of `config` in use fits its connector.
    static std::string GallowynCardsError(const GALLOWYN_CONFIG& config);
    // Gives the HSMC Default cards with an empty prefix the prefix "HSM_".
    static void DefaultPrefixes(GALLOWYN_CONFIG& config);
    // The reminders after a successful Generate of `config`.
    static std::string Reminders(const GALLOWYN_CONFIG& config);

protected:
    bool PrefixChecks(std::string& message) override;
    std::string ReminderText() override { return Reminders(Config()); }
    void CloseCleanUp() override;
    void BeforeFillComboBoxes() override;
    void AfterConfigToControls() override { ShowGpioSummary(); }
    void BuildBoard(TMainBoard* board, const GALLOWYN_CONFIG& record) override { BuildGallowynBoard(board, &record); }
    std::string RecordCardsError(const GALLOWYN_CONFIG& record) override { return GallowynCardsError(record); }
    std::string AttachCards(TMainBoard* board, const GALLOWYN_CONFIG& record) override {
        return AttachGallowynCards(board, record);
    }
    void ApplyDefaultPrefixes(GALLOWYN_CONFIG& record) override { DefaultPrefixes(record); }
    bool GenerateFromConfigItself() const override { return true; }

private:
    void CreateControls();
    std::unique_ptr<TConfigBase<GALLOWYN_CONFIG>> m_pXcvrCards;
    std::unique_ptr<TConfigBase<GALLOWYN_CONFIG>> m_pGpioCards;
    std::unique_ptr<TFormGPIO> m_pFormGPIO;
    // The PLL combos: a disabled combo shows "Unchange" while the entry the
    // user chose waits for the box to be ticked again.
    panelkit::TPllCombos m_Pll;
};
