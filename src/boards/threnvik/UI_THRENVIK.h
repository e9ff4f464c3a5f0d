#pragma once
// The Threnvik's configuration panel: twenty on-board groups and the Drell
// 2x6 header with its card and prefix; Default Setting restores the
// board's defaults.
#include "boards/max10/BoardPanelMax10.h"
#include "boards/threnvik/CONFIG_THRENVIK.h"

class TFormThrenvik : public TBoardPanelMax10<THRENVIK_CONFIG> {
public:
    explicit TFormThrenvik(forms::TForm* owner);

    forms::TComboBox* ComboBoxDrell;
    forms::TEdit* EditPrefixDrell;
    forms::TImage* ImageGpio0;

    // The defaults' reserved byte after the rows' defaults.
    void SetDefaults(THRENVIK_CONFIG& config) override;

protected:
    void BuildBoard(TMainBoard* board, const THRENVIK_CONFIG& record) override { BuildThrenvikBoard(board, &record); }
};
