#pragma once
// The Fennick's configuration panel: ten on-board groups and two 40-pin GPIO
// headers, each with a 40-pin card of its own.
#include "boards/fennick/CONFIG_FENNICK.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Graphics.h"

class TFormFennick : public TBoardPanel<TConfigBase<FENNICK_CONFIG>> {
public:
    explicit TFormFennick(forms::TForm* owner);
    ~TFormFennick() override;

    // Logos, the title and the board picture with its outline shapes.
    forms::TPanel* Panel1;
    forms::TLabel* LabelTitle;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapeSDRAM, *ShapeADC, *ShapeAccelerometer,
        *ShapeEEPROM, *ShapeEPCS, *ShapeHeader, *ShapeGpio0, *ShapeGpio1;

    // System Configuration.
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSDRAM, *CheckBoxADC,
        *CheckBoxAccelerometer, *CheckBoxEEPROM, *CheckBoxEPCS, *CheckBoxHeader;
    // The two GPIO headers, and their controls by name and by header.
    panelkit::TGpioHeaders Gpio;
    forms::TComboBox *ComboBoxGpio0, *ComboBoxGpio1;
    forms::TEdit *EditPrefixGpio0, *EditPrefixGpio1;
    forms::TComboBox* ComboBoxGpio[2];
    forms::TEdit* EditPrefixGpio[2];

    // The card list of both headers.
    const TConfigBase<FENNICK_CONFIG>& CardList() const { return *m_pSetting; }

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);

protected:
    void BuildBoard(TMainBoard* board, const FENNICK_CONFIG& record) override { BuildFennickBoard(board, &record); }
    // The rows', then "GPIO" for a GPIO Default card without a prefix: the
    // GPIO Default map of this board names its pins by suffix only.
    void ApplyDefaultPrefixes(FENNICK_CONFIG& record) override;

private:
    void CreateControls();
};
