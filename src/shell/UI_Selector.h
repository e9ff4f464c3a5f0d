#pragma once
// The modal board selector: every enabled board with its picture; gives the
// host the id of the chosen board.
#include <cstdint>

#include "forms/Form.h"
#include "forms/Graphics.h"

class TFormBoardSelector : public forms::TForm {
public:
    explicit TFormBoardSelector(forms::TForm* owner);
    ~TFormBoardSelector() override;

    void FillBoardList();
    void ShowBoardPicture();
    void SelectBoardId(uint8_t id);
    uint8_t GetSelectedBoardId() const;

    void ListBoxMainBoardClick(forms::TControl* Sender);
    void ListBoxMainBoardDblClick(forms::TControl* Sender);
    void ButtonOKClick(forms::TControl* Sender);
    void ButtonCancelClick(forms::TControl* Sender);

    forms::TListBox* ListBoxMainBoard;
    forms::TButton* ButtonOK;
    forms::TButton* ButtonCancel;
    forms::TPanel* PanelImage;
    forms::TImage* ImageBoard;

    char m_szBitmapList[32][64]{};
    uint8_t m_BoardIdList[32]{};
    int32_t m_nBoardNum = 0;
};

// The selector's caption and picture of a board; false for an id without one.
bool SelectorEntry(uint8_t boardId, const char*& caption, const char*& picture);
