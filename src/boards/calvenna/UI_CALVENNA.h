#pragma once
// The Calvenna's configuration panel: eleven on-board groups, the DDR3
// socket, two HSMC ports and four FMC ports, and the DDR3 reminder after
// Generate.
#include <memory>
#include <string>

#include "boards/calvenna/CONFIG_CALVENNA.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Graphics.h"

class TFormCalvenna : public TBoardPanel<TConfigBase<CALVENNA_CONFIG>> {
public:
    static constexpr int kHsmcPorts = 2;
    static constexpr int kFmcPorts = 4;

    explicit TFormCalvenna(forms::TForm* owner);
    ~TFormCalvenna() override;

    // The board's panel and its outlines: the ports' by port, then the
    // on-board groups'.
    forms::TPanel* PanelBoard;
    forms::TShape* ShapeHSMC[kHsmcPorts];  // ShapeHSMC_A, ShapeHSMC_B
    forms::TShape* ShapeFMC[kFmcPorts];    // ShapeFMC_A ... ShapeFMC_D
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeSeg7, *ShapeButton, *ShapeSwitch, *ShapeSma, *ShapeTemp, *ShapeFan,
        *ShapeSSRAM, *ShapeFlash, *ShapeDDR3;

    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSma,
        *CheckBoxTemp, *CheckBoxDDR3, *CheckBoxFan, *CheckBoxSSRAM, *CheckBoxFlash;

    // The control arrays, by port.
    forms::TComboBox* ComboBoxHSMC[kHsmcPorts];
    forms::TEdit* EditHSMC[kHsmcPorts];
    forms::TImage* ImageHSMC[kHsmcPorts];
    forms::TComboBox* ComboBoxFMC[kFmcPorts];
    forms::TEdit* EditFMC[kFmcPorts];
    forms::TImage* ImageFMC[kFmcPorts];

    // The two card lists: the first settings object's (HSMC), the second's (FMC).
    const TConfigBase<CALVENNA_CONFIG>& HsmcCardList() const { return *m_pSetting; }
    const TConfigBase<CALVENNA_CONFIG>& FmcCardList() const { return *m_pFmcCards; }
    uint8_t HsmcCard(int port) const { return Slots()[port].Card(); }
    uint8_t FmcCard(int port) const { return Slots()[kHsmcPorts + port].Card(); }

    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);
    void ComboBoxFMCChange(forms::TControl* Sender);

protected:
    // The rows' lists, and the FMC list in the second settings object.
    void FillComboBoxes() override;
    std::string ReminderText() override;
    void BuildBoard(TMainBoard* board, const CALVENNA_CONFIG& record) override { BuildCalvennaBoard(board, &record); }
    // The ports' cards, then the DDR3 socket's module.
    std::string AttachCards(TMainBoard* board, const CALVENNA_CONFIG& record) override;

private:
    void CreateControls();
    std::unique_ptr<TConfigBase<CALVENNA_CONFIG>> m_pFmcCards;
};
