#pragma once
// The Brenvik's configuration panel: one of the board's two FPGA nodes at a
// time, its on-board groups, the DDR2 socket and four HSMC ports; the record
// keeps both nodes.
#include <string>

#include "boards/BoardPanelFrame.h"
#include "boards/CONFIG_BRENVIK.h"
#include "boards/PanelKit.h"
#include "forms/Graphics.h"

class TFormBrenvik : public TBoardPanel<TConfigBase<BRENVIK_CONFIG>> {
public:
    explicit TFormBrenvik(forms::TForm* owner);
    ~TFormBrenvik() override;

    static constexpr int kPorts = BRENVIK_HSMC_PORTS;

    // The board picture with its title and outline shapes.
    forms::TPanel* PanelBoard;
    forms::TLabel* LabelTitle;
    forms::TImage* ImageBoard;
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
    uint8_t PortCard(int port) const;
    // The node shown in the controls, 0 or 1.
    int CurrentNode() const { return m_nCurrentNode; }

    // Roles of the frame.
    void SetDefaults(BRENVIK_CONFIG& config) override;
    bool ControlsToConfig(BRENVIK_CONFIG& config) override;
    void ConfigToControls(const BRENVIK_CONFIG& config) override;
    void FillComboBoxes() override;
    void ShowCardPictures() override;
    void UpdateShapes() override;

    void ControlsToNodeConfig(BRENVIK_NODE_CONFIG& node);
    void NodeConfigToControls(const BRENVIK_NODE_CONFIG& node);

    // Published handlers.
    void ComboBoxFPGAChange(forms::TControl* Sender);
    void ComboBoxHSMCChange(forms::TControl* Sender);
    void CheckBoxClick(forms::TControl* Sender);

    // "" when every card of the node fits its port, else the message.
    static std::string BrenvikCardsError(const BRENVIK_NODE_CONFIG& node);
    // The attach steps of the node on a model BuildBrenvikBoard filled.
    static std::string AttachBrenvikCards(TMainBoard* board, const BRENVIK_NODE_CONFIG& node);

protected:
    bool PrefixChecks(std::string& message) override;
    void BuildBoard(TMainBoard* board, const BRENVIK_CONFIG& record) override {
        BuildBrenvikBoard(board, &record, m_nCurrentNode);
    }
    std::string RecordCardsError(const BRENVIK_CONFIG& record) override {
        return BrenvikCardsError(record.F[m_nCurrentNode]);
    }
    std::string AttachCards(TMainBoard* board, const BRENVIK_CONFIG& record) override {
        return AttachBrenvikCards(board, record.F[m_nCurrentNode]);
    }
    bool LoadRecordWithDialog() override;
    // Generate writes the shown node into the panel's own record.
    bool GenerateFromConfigItself() const override { return true; }

private:
    void CreateControls();
    int m_nCurrentNode = 0;
};
