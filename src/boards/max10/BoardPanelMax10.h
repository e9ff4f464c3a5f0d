#pragma once
// The panel of the two MAX 10 boards on the template pattern, the Pravelle
// and the Threnvik: the board with one outline per check box, the boxes in
// two columns, and one header block (a bold label, a combo, a prefix edit
// and the picture of the combo's entry) whose outlines show while the combo
// is off its first entry. A board gives its table, its project row and what
// its header's entries mean as rows, which the frame's default roles run;
// the left Control key at Generate beeps and asks for the project file only
// (the frame's batch with no stage).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"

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
    const char* boardPanelName = "PanelBoard";
};

// The panels' width, and their logos and board picture on the left.
constexpr int kMax10ClientWidth = 794;
panelkit::TBoardSide Max10BoardSide(const TMax10Layout& layout);

// The controls the layout makes.
struct TMax10Controls {
    forms::TPanel* PanelBoard = nullptr;
    forms::TLabel* LabelBoardName = nullptr;
    forms::TImage* ImageBoard = nullptr;
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TComboBox* headerCombo = nullptr;
    forms::TEdit* headerPrefix = nullptr;
    forms::TImage* headerImage = nullptr;
    std::vector<forms::TShape*> headerShapes;
};

// Makes the layout's controls on `form`, whose frame buttons, logos and
// board picture (`board`) exist: the boxes' outlines through `outlines` (given the outline maker of the board
// picture), the boxes through `boxes` (given their group) into `flags`; the
// header combo runs `onCombo` on its change.
using TOutlineMaker = std::function<forms::TShape*(const std::string&)>;
TMax10Controls CreateMax10Controls(TBoardPanelBase& form, const TMax10Layout& layout,
                                   const panelkit::TBoardPicture& board, const panelkit::TFlagTable& flags,
                                   const std::function<void(const TOutlineMaker&)>& outlines,
                                   const std::function<void(forms::TWinControl*)>& boxes,
                                   const forms::TNotifyEvent& onCombo);

template <class R>
class TBoardPanelMax10 : public TBoardPanel<TConfigBase<R>> {
public:
    using TBase = TBoardPanel<TConfigBase<R>>;
    using TFlag = panelkit::TTableFlag<R>;
    TMax10Controls m_Controls;
    panelkit::TFlagTable m_Flags;  // one box and outline per row, in row order

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl* Sender) { this->FlagClicked(Sender); }
    void ComboBoxGpioChange(forms::TControl*) { this->SlotChosen(); }

protected:
    // The frame's default roles run the board's table, its project row and
    // its header as one slot.
    TBoardPanelMax10(forms::TForm* owner, const TPanelVariants& variants, uint8_t boardId, const TMax10Layout& layout,
                     const std::vector<TFlag>& flags, const panelkit::TProjectRow& project,
                     const panelkit::TSlotFacts& header)
        : TBase(owner, variants, boardId) {
        this->CreatePanelForm(layout.formName, layout.formCaption, kMax10ClientWidth, 0);
        this->CaptionButtonsWithoutDots();
        const panelkit::TBoardPicture board = this->CreateBoardSide(Max10BoardSide(layout));
        m_Controls = CreateMax10Controls(
            *this, layout, board, m_Flags,
            [&](const TOutlineMaker& outline) { panelkit::CreateFlagOutlines(m_Flags, flags, outline); },
            [&](forms::TWinControl* group) {
                panelkit::CreateFlagBoxes(group, m_Flags, flags, [this](forms::TControl* s) { CheckBoxClick(s); });
            },
            [this](forms::TControl* s) { ComboBoxGpioChange(s); });
        this->UseRows(project, m_Flags, flags);
        this->UseSlot(m_Controls.headerCombo, m_Controls.headerPrefix, m_Controls.headerImage, m_Controls.headerShapes,
                      header);
    }
};
