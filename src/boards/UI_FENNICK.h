#pragma once
// The Fennick's configuration panel: ten on-board groups and two 40-pin GPIO
// headers, each with a 40-pin card of its own.
#include <string>

#include "boards/BoardPanelFrame.h"
#include "boards/CONFIG_FENNICK.h"
#include "forms/Graphics.h"

class TFormFennick : public TBoardPanel<TConfigBase<FENNICK_CONFIG>> {
public:
    explicit TFormFennick(forms::TForm* owner);
    ~TFormFennick() override;

    // Logos, the title and the board picture with its outline shapes.
    forms::TImage* ImageAltera;
    forms::TImage* ImageVelmora;
    forms::TPanel* Panel1;
    forms::TLabel* LabelTitle;
    forms::TImage* ImageBoard;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapeSDRAM, *ShapeADC, *ShapeAccelerometer,
        *ShapeEEPROM, *ShapeEPCS, *ShapeHeader, *ShapeGpio0, *ShapeGpio1;

    // System Configuration.
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSDRAM, *CheckBoxADC,
        *CheckBoxAccelerometer, *CheckBoxEEPROM, *CheckBoxEPCS, *CheckBoxHeader;
    forms::TComboBox *ComboBoxGpio0, *ComboBoxGpio1;
    forms::TEdit *EditPrefixGpio0, *EditPrefixGpio1;
    forms::TImage *ImageGpio0, *ImageGpio1;
    // The control arrays, by header.
    forms::TComboBox* ComboBoxGpio[2];
    forms::TEdit* EditPrefixGpio[2];

    // The card list of both headers.
    const TConfigBase<FENNICK_CONFIG>& CardList() const { return *m_pSetting; }
    uint8_t HeaderCard(int header) const;

    // Roles of the frame.
    void SetDefaults(FENNICK_CONFIG& config) override;
    bool ControlsToConfig(FENNICK_CONFIG& config) override;
    void ConfigToControls(const FENNICK_CONFIG& config) override;
    void FillComboBoxes() override;
    void ShowCardPictures() override;
    void UpdateShapes() override;
    void PairGpioHeaders(forms::TControl* Sender) override;

    // Published handlers.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);

    // The prefix Generate uses for a header's card: the GPIO Default map of
    // this board names its pins by suffix only, so it takes "GPIO" when empty.
    static std::string GeneratePrefix(uint8_t cardId, const std::string& prefix);

protected:
    bool PrefixChecks(std::string& message) override;
    void BuildBoard(TMainBoard* board, const FENNICK_CONFIG& record) override { BuildFennickBoard(board, &record); }
    std::string RecordCardsError(const FENNICK_CONFIG& record) override;
    std::string AttachCards(TMainBoard* board, const FENNICK_CONFIG& record) override;
    void ApplyDefaultPrefixes(FENNICK_CONFIG& record) override;

private:
    void CreateControls();
};
