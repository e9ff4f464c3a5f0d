/*
 * Holds a packed settings record and a form that edits it. The constructor makes the controls,
 * fills the card combo from the card list in m_Setting and then sets picture and outline to match;
 * later the click and change handlers do that. Edits stay in the controls until the panel closes,
 * when they are copied into the record and saved as default.cfg. The host is reached through
 * FormMain, which has to be set before a panel is made, and the log is shared by all panels.
 */
#pragma once
// A small board panel built the way the board panels are, for the host
// tests and the front-end test: a check box with its outline shape, a card
// combo with its picture, Exit, Change Main Board, and a close handler that
// stores default.cfg.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/ConfigBase.h"
#include "shell/UnitMain.h"

#pragma pack(push, 1)
// The id at offset 0 and Size at 4 match the head TConfigBase uses when given no other. The packed
// record is 140 bytes long.
struct TEST_PANEL_CONFIG {
    uint8_t BoardId;
    uint8_t reserved[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bLed;
    int8_t nCardId;
    uint8_t reserved2[2];
};
#pragma pack(pop)

class TFormTestPanel : public forms::TForm {
public:
    // Every panel made or closed, for the tests to read.
    static inline std::vector<std::string> log;

    TFormTestPanel(forms::TForm* owner, uint8_t boardId, int width = 640, int height = 400)
        : TForm(owner), m_Setting(boardId) {
        using namespace forms;
        log.push_back("created " + std::to_string(boardId));
        SetBorderStyle(TBorderStyle::None);
        SetColor(0xEDE9EB);
        SetBounds(0, 0, width, height);
        OnClose = [this](TForm*, TCloseAction&) { FormClose(); };

        ImageBoard = Create<TImage>();
        ImageBoard->SetBounds(10, 10, 300, 164);
        ImageBoard->SetStretch(true);
        ImageBoard->LoadPicture("BRENVIK_400_BITMAP");
        ShapeLed = Create<TShape>();
        ShapeLed->SetBounds(40, 40, 60, 30);
        ShapeLed->SetPen({clYellow, 3, TPenStyle::Solid});

        auto* group = Create<TGroupBox>();
        group->SetCaption("System Configuration");
        group->SetBounds(330, 10, 290, 200);
        auto* label = group->Create<TLabel>();
        label->SetCaption("Project Name:");
        EditProjectName = group->Create<TEdit>();
        // One less than the 128 bytes of szProjectName, which leaves room for the closing zero.
        EditProjectName->SetMaxLength(127);
        CheckBoxLed = group->Create<TCheckBox>();
        CheckBoxLed->SetCaption("LED x 10");
        CheckBoxLed->SetCursor(TCursor::HandPoint);
        CheckBoxLed->OnClick = [this](TControl*) { UpdateShapes(); };
        ComboBoxCard = group->Create<TComboBox>();
        ComboBoxCard->OnChange = [this](TControl*) {
            FormMain->ShowDaughterImage(ImageCard, CardId());
            UpdateShapes();
        };
        ImageCard = group->Create<TImage>();
        ImageCard->SetStretch(true);
        TLayout lay(group, 12, 22);
        lay.Columns({100, 160}).RowHeight(22);
        lay.Row({label, EditProjectName}).Row({{CheckBoxLed, 0, 2}}).Row({ComboBoxCard}).Row({{ImageCard, 80}});
        ImageCard->SetHeight(80);

        ButtonMainBoardSelect = Create<TButton>();
        ButtonMainBoardSelect->SetCaption("Change Main Board");
        ButtonMainBoardSelect->OnClick = [this](TControl*) { PostToHost(); };
        ButtonExit = Create<TButton>();
        ButtonExit->SetCaption("Exit");
        ButtonExit->OnClick = [this](TControl*) {
            // The panel closes first, so its settings are stored before the host starts to shut
            // down.
            Close();
            FormMain->Close();
        };
        TLayout buttons(this, 10, 300);
        buttons.Row({{ButtonMainBoardSelect, 140}, {ButtonExit, 100}});

        // Has to come before the combo is filled: item i stands for m_CardIds[i], and CardId
        // relies on the two running in step.
        m_Setting.BuildCardList(CONNECTOR_HSMC, false, VOLTAGE_2V5);
        for (int i = 0; i < m_Setting.m_nCardNum; ++i) ComboBoxCard->AddItem(BoardName(m_Setting.m_CardIds[i]));
        ComboBoxCard->SetItemIndex(0);
        ComboBoxCard->SetDropDownCount(m_Setting.m_nCardNum);
        EditProjectName->SetText("test_project");
        FormMain->ShowDaughterImage(ImageCard, CardId());
        UpdateShapes();
    }
    ~TFormTestPanel() override { log.push_back("destroyed"); }

    uint8_t CardId() const {
        // A negative index means nothing is selected; the first card of the list is then used, so
        // the array is not read before its start.
        return m_Setting.m_CardIds[ComboBoxCard->ItemIndex() < 0 ? 0 : ComboBoxCard->ItemIndex()];
    }
    void UpdateShapes() { ShapeLed->SetVisible(CheckBoxLed->Checked()); }
    // Posted, not called, so the button's click handler can return before the host acts on the
    // request to change boards.
    void PostToHost() { FormMain->PostMessage(WM_SELECT_MAIN_BOARD); }
    void FormClose() {
        log.push_back("closed");
        // The controls have to be copied before the save, which writes only what is in m_Config.
        SetFieldText(m_Setting.m_Config.szProjectName, EditProjectName->Text());
        m_Setting.m_Config.bLed = CheckBoxLed->Checked();
        m_Setting.m_Config.nCardId = static_cast<int8_t>(CardId());
        m_Setting.SaveDefault();
    }

    TConfigBase<TEST_PANEL_CONFIG> m_Setting;
    forms::TImage* ImageBoard;
    forms::TShape* ShapeLed;
    forms::TEdit* EditProjectName;
    forms::TCheckBox* CheckBoxLed;
    forms::TComboBox* ComboBoxCard;
    forms::TImage* ImageCard;
    forms::TButton* ButtonMainBoardSelect;
    forms::TButton* ButtonExit;
};
