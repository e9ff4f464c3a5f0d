#pragma once
// The Orvale's configuration panel: six on-board groups (one of them an
// outline only), the DDR2 socket and the two Tarvel connectors over one card
// list.
#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/orvale/CONFIG_ORVALE.h"
#include "forms/Graphics.h"

class TFormOrvale : public TBoardPanel<TConfigBase<ORVALE_CONFIG>> {
public:
    explicit TFormOrvale(forms::TForm* owner);
    ~TFormOrvale() override;

    forms::TPanel* Panel1;
    forms::TLabel* LabelTitle;
    forms::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapePio, *ShapeDDR2, *ShapeBridge, *ShapeTarvel1, *ShapeTarvel2,
        *ShapeTarvel3, *ShapeTarvel23;

    forms::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxGpio, *CheckBoxDDR2, *CheckBoxPciBus;
    forms::TComboBox *ComboBoxTarvel23, *ComboBoxTarvel1;
    forms::TEdit *EditPrefixTarvel23, *EditPrefixTarvel1;
    forms::TImage *ImageTarvel23, *ImageTarvel1;

    // The card list of both connectors.
    const TConfigBase<ORVALE_CONFIG>& CardList() const { return *m_pSetting; }

    void CheckBoxClick(forms::TControl* Sender);
    void ComboBoxTarvelChange(forms::TControl* Sender);

protected:
    // The rows' checks, then the same card on both connectors needs two prefixes.
    bool PrefixChecks(std::string& message) override;
    void BuildBoard(TMainBoard* board, const ORVALE_CONFIG& record) override { BuildOrvaleBoard(board, &record); }
    // The DDR2 socket's module before the connectors' cards.
    std::string AttachCards(TMainBoard* board, const ORVALE_CONFIG& record) override;

private:
    void CreateControls();
};
