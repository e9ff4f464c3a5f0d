#pragma once
// The Pravelle's configuration panel: eighteen on-board groups (a hidden
// nineteenth, the SMA ADC), the naming mode of the BBB header with its
// prefix, and the board revision, kept at C and hidden. The header is no
// card connector: its card ids only choose the picture.
#include "boards/kit/panel/PanelRecordUses.h"
#include "boards/max10/BoardPanelMax10.h"
#include "boards/pravelle/CONFIG_PRAVELLE.h"

class TFormPravelle : public TBoardPanelMax10<PRAVELLE_CONFIG> {
public:
    explicit TFormPravelle(forms::TForm* owner);

    forms::TComboBox* ComboBoxBBB;
    forms::TEdit* EditPrefixBBB;
    forms::TImage* ImageBBB;
    forms::TCheckBox* CheckBoxSmaADC;
    forms::TLabel* LabelRevision;
    forms::TComboBox* ComboBoxBoardRev;

    // The rows' roles, then the revision: C in the defaults, else its combo.
    void SetDefaults(PRAVELLE_CONFIG& config) override;
    bool ControlsToConfig(PRAVELLE_CONFIG& config) override;
    void ConfigToControls(const PRAVELLE_CONFIG& config) override;
    void FillComboBoxes() override;

    // The handlers the controls' events run.
    void ComboBoxBBBChange(forms::TControl* Sender) { ComboBoxGpioChange(Sender); }

protected:
    void BuildBoard(TMainBoard* board, const PRAVELLE_CONFIG& record) override { BuildPravelleBoard(board, &record); }

private:
    panelkit::TChoiceUse m_Revision;  // the revision combo over the record's revision
};
