#pragma once
// The Rusketh's configuration panel: five on-board groups and one HSMC
// connector, whose card it attaches with steps of its own; the rest is
// its rows on the frame.
#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/rusketh/CONFIG_RUSKETH.h"
#include "forms/Graphics.h"

class TFormRusketh : public TBoardPanel<TConfigBase<RUSKETH_CONFIG>> {
public:
    explicit TFormRusketh(forms::TForm* owner);
    ~TFormRusketh() override;

    forms::TPanel* PanelBoard;
    forms::TLabel* LabelBoardName;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeDDR, *ShapeFlash, *ShapeSSRAM, *ShapeHSMC;

    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSDRAM, *CheckBoxFlashSSRAM;
    forms::TComboBox* ComboBoxHSMC;
    forms::TEdit* EditPrefixHSMC;
    forms::TImage* ImageHSMC;

    const TConfigBase<RUSKETH_CONFIG>& CardList() const { return *m_pSetting; }
    uint8_t HsmcCard() const { return Slots()[0].Card(); }

    // The handlers the controls' events run.
    void CheckBoxOSCClick(forms::TControl* Sender);
    void CheckBoxLEDClick(forms::TControl* Sender);
    void CheckBoxButtonClick(forms::TControl* Sender);
    void CheckBoxFlashSSRAMClick(forms::TControl* Sender);
    void CheckBoxSDRAMClick(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);

    // The steps of one request on a record: whether its card fits the
    // connector (the slot row's rule), and the attach step on a model
    // BuildRuskethBoard filled; "" on success, else the message.
    static std::string RuskethCardError(const RUSKETH_CONFIG& config);
    static std::string AttachRuskethCard(TMainBoard* board, const RUSKETH_CONFIG& config);

protected:
    void BuildBoard(TMainBoard* board, const RUSKETH_CONFIG& record) override { BuildRuskethBoard(board, &record); }
    // The card goes on with steps of the board's own (AttachRuskethCard).
    std::string AttachCards(TMainBoard* board, const RUSKETH_CONFIG& record) override {
        return AttachRuskethCard(board, record);
    }

private:
    void CreateControls();
};
