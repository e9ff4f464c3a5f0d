#pragma once
// The panel of the two MAX 10 boards on the template pattern, the Pravelle
// and the Threnvik: the board with one outline per check box, the boxes in
// two columns, and one header block (a bold label, a combo, a prefix edit
// and the picture of the combo's entry) whose outlines show while the combo
// is off its first entry. A board adds what its header's entries mean; the
// left Control key at Generate beeps and asks for the project file only
// (the frame's batch with no stage).
#include <cstdint>
#include <string>
#include <vector>

#include "boards/BoardPanelFrame.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"

enum class TOutlinePen { Solid, Dotted, ThinDotted };

// One check box: its control's name (CheckBox<control>), caption and
// outline (Shape<shape>, at part <shape> of the board picture).
struct TMax10Box {
    const char* control;
    const char* caption;
    const char* shape;
    TOutlinePen pen = TOutlinePen::Solid;
    bool visible = true;
};

struct TMax10Layout {
    const char* formName;
    const char* formCaption;
    const char* title;    // over the board picture
    const char* picture;  // its outline table places the shapes
    const char* headerLabel;
    const char* headerSuffix;  // ComboBox<suffix>, EditPrefix<suffix>
    const char* headerImage;   // the entry's picture
    std::vector<const char*> headerShapes;
    int belowBoard = 0;  // room kept between the board and the buttons
};

// The controls the layout makes.
struct TMax10Controls {
    forms::TImage *ImageAltera = nullptr, *ImageVelmora = nullptr;
    forms::TPanel* PanelBoard = nullptr;
    forms::TLabel* LabelBoardName = nullptr;
    forms::TImage* ImageBoard = nullptr;
    forms::TGroupBox* GroupBox1 = nullptr;
    std::vector<forms::TCheckBox*> boxes;  // in the layout's order
    std::vector<forms::TShape*> shapes;    // each box's outline
    forms::TComboBox* headerCombo = nullptr;
    forms::TEdit* headerPrefix = nullptr;
    forms::TImage* headerImage = nullptr;
    std::vector<forms::TShape*> headerShapes;
};

// Makes the layout's controls on `form`, whose frame buttons exist; each
// box runs `onBox`, the header combo `onCombo` on its change.
TMax10Controls CreateMax10Controls(TBoardPanelBase& form, const TMax10Layout& layout,
                                   const std::vector<TMax10Box>& boxes, const forms::TNotifyEvent& onBox,
                                   const forms::TNotifyEvent& onCombo);

// One check box with its record flag and whether the board's defaults tick it.
template <class R>
struct TMax10Flag {
    uint8_t R::*flag;
    TMax10Box box;
    bool ticked = true;
};

template <class R>
class TBoardPanelMax10 : public TBoardPanel<TConfigBase<R>> {
public:
    using TBase = TBoardPanel<TConfigBase<R>>;
    TMax10Controls m_Controls;

    // Published handlers.
    void CheckBoxClick(forms::TControl*) { UpdateShapes(); }
    void ComboBoxGpioChange(forms::TControl*) {
        ShowCardPictures();
        UpdateShapes();
    }

    // The card id standing for the header's entry (0 without one).
    uint8_t HeaderCard() const {
        return CardAtEntry(m_Controls.headerCombo, this->m_pSetting->m_CardIds, this->m_pSetting->m_nCardNum);
    }
    void ShowCardPictures() override { this->ShowCard(m_Controls.headerImage, HeaderCard()); }
    void UpdateShapes() override {
        for (size_t k = 0; k < m_Controls.boxes.size(); ++k)
            m_Controls.shapes[k]->SetVisible(m_Controls.boxes[k]->Checked());
        for (forms::TShape* s : m_Controls.headerShapes) s->SetVisible(m_Controls.headerCombo->ItemIndex() != 0);
    }

protected:
    TBoardPanelMax10(forms::TForm* owner, const TPanelVariants& variants, uint8_t boardId, const TMax10Layout& layout,
                     std::vector<TMax10Flag<R>> flags)
        : TBase(owner, variants, boardId), m_Flags(std::move(flags)) {
        this->CreateFrameControls();
        std::vector<TMax10Box> boxes;
        for (const TMax10Flag<R>& f : m_Flags) boxes.push_back(f.box);
        m_Controls = CreateMax10Controls(
            *this, layout, boxes, [this](forms::TControl* s) { CheckBoxClick(s); },
            [this](forms::TControl* s) { ComboBoxGpioChange(s); });
    }

    // The record's flags to and from the boxes, and the defaults' flags.
    void FlagsToRecord(R& record) const {
        for (size_t k = 0; k < m_Flags.size(); ++k) record.*m_Flags[k].flag = m_Controls.boxes[k]->Checked() ? 1 : 0;
    }
    void RecordToFlags(const R& record) {
        for (size_t k = 0; k < m_Flags.size(); ++k) m_Controls.boxes[k]->SetChecked(record.*m_Flags[k].flag != 0);
    }
    void DefaultFlags(R& record) const {
        for (const TMax10Flag<R>& f : m_Flags) record.*f.flag = f.ticked ? 1 : 0;
    }

private:
    std::vector<TMax10Flag<R>> m_Flags;  // one per box of the layout
};
