#pragma once
// The Brenvik's configuration panel: one of the board's two FPGA nodes at a
// time, its on-board groups, the DDR2 socket and four HSMC ports; the record
// keeps both nodes, and the rows are the shown node's.
#include <cstddef>
#include <string>

#include "boards/brenvik/CONFIG_BRENVIK.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Graphics.h"

class TFormBrenvik : public TBoardPanel<TConfigBase<BRENVIK_CONFIG>> {
public:
    explicit TFormBrenvik(forms::TForm* owner);
    ~TFormBrenvik() override;

    static constexpr int kPorts = BRENVIK_HSMC_PORTS;

    // The board picture with its title and outline shapes.
    forms::TPanel* PanelBoard;
    forms::TLabel* LabelTitle;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapeSDCARD, *ShapeSma, *ShapeUSB, *ShapeTemp,
        *ShapeDDR2, *ShapeDDR3, *ShapePCIe, *ShapeFPGABridge, *ShapeFan, *ShapeSSRAM, *ShapeFlash, *ShapeLCD,
        *ShapeEthernet, *ShapeEEPROM;
    forms::TShape* ShapeHSMC[kPorts];  // ShapeHSMC_A ... ShapeHSMC_D

    // System Configuration.
    forms::TComboBox* ComboBoxBoard;
    forms::TComboBox* ComboBoxFPGA;
    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSDCARD, *CheckBoxSma,
        *CheckBoxUSB, *CheckBoxTemp, *CheckBoxDDR2, *CheckBoxDDR3, *CheckBoxPCIe, *CheckBoxFPGABridge, *CheckBoxFan,
        *CheckBoxSSRAM, *CheckBoxFlash, *CheckBoxLCD, *CheckBoxEthernet, *CheckBoxEEPROM;
    // HSMC-A to HSMC-D.
    forms::TComboBox* ComboBoxHSMC[kPorts];
    forms::TEdit* EditHSMC[kPorts];
    forms::TImage* ImageHSMC[kPorts];

    const TConfigBase<BRENVIK_CONFIG>& CardList() const { return *m_pSetting; }
    // The node shown in the controls, 0 or 1.
    int CurrentNode() const { return m_nCurrentNode; }

    // Roles of the frame: its rows on the node shown, both nodes in the
    // defaults.
    void SetDefaults(BRENVIK_CONFIG& config) override;

    // The handlers the controls' events run.
    void ComboBoxFPGAChange(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);
    void CheckBoxClick(forms::TControl* Sender);

protected:
    void BuildBoard(TMainBoard* board, const BRENVIK_CONFIG& record) override {
        BuildBrenvikBoard(board, &record, m_nCurrentNode);
    }
    // The DDR2 socket's module after the ports' cards.
    std::string AttachCards(TMainBoard* board, const BRENVIK_CONFIG& record) override;
    // The flag with no control must be 0; a file may hold anything there.
    void RecordLoaded(BRENVIK_CONFIG& record) override;
    // The rows are the node's fields.
    std::size_t RowsOffset() const override;
    // Generate writes the shown node into the panel's own record.
    bool GenerateFromConfigItself() const override { return true; }

private:
    void CreateControls();
    int m_nCurrentNode = 0;
};
