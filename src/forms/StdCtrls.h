#pragma once
// Standard controls: label, edit, check box, combo box, button, group box,
// panel, list box. Event rules: see Control.h.
#include <string>
#include <vector>

#include "forms/Control.h"

namespace forms {

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TLabel : public TControl {
public:
    TLabel();
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

private:
    bool transparent_ = true;
};

class TEdit : public TControl {
public:
    TEdit();
    const std::string& Text() const { return text_; }
    // Fires nothing. Cut to MaxLength when one is set.
    void SetText(const std::string& t);
    int MaxLength() const { return maxLength_; }
    // 0 means no limit; a longer text is cut.
    void SetMaxLength(int n);
    bool UserSetText(const std::string& t);
    TNotifyEvent OnChange;

private:
    std::string text_;
    int maxLength_ = 0;
};

class TCheckBox : public TControl {
public:
    TCheckBox();
    bool Checked() const { return checked_; }
    // Fires OnClick when the value changes.
    void SetChecked(bool v);
    // Toggles and fires OnClick.
    bool UserClick();

private:
    bool checked_ = false;
};

// A drop-down list: the user picks one of Items.
class TComboBox : public TControl {
public:
    TComboBox();
    const std::vector<std::string>& Items() const { return items_; }
    void ClearItems();
    void AddItem(const std::string& s);
    void SetItems(std::vector<std::string> items);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    int ItemIndex() const { return itemIndex_; }
    // Fires nothing; -1 or an index outside the list selects nothing.
    void SetItemIndex(int i);
    // The selected item's text, empty when nothing is selected.
    std::string Text() const;
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n);
    // Selects, then fires OnClick and OnChange.
    bool UserSelect(int index);
    TNotifyEvent OnChange;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
};

class TButton : public TControl {
public:
    TButton();
    // Return key presses it.
    bool Default() const { return default_; }
    void SetDefault(bool v);
    // Escape presses it.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }
    // Fires OnClick; then, when ModalResult is set, sets it on the form.
    bool UserClick();
    // What a user's click does, without the input check: the click a panel
    // makes in code.
    void Click();

private:
    bool default_ = false, cancel_ = false;
    int modalResult_ = mrNone;
};

class TGroupBox : public TWinControl {
public:
    TGroupBox();
};

enum class TBevelKind { Lowered, Raised, None };

class TPanel : public TWinControl {
public:
    TPanel();
    TBevelKind BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelKind k);

private:
    TBevelKind bevelOuter_ = TBevelKind::Raised;
};

class TListBox : public TControl {
public:
    TListBox();
    const std::vector<std::string>& Items() const { return items_; }
    void ClearItems();
    void AddItem(const std::string& s);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    int ItemIndex() const { return itemIndex_; }
    // Fires nothing.
    void SetItemIndex(int i);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int h);
    // Selects the line, then fires OnClick.
    bool UserClick(int index);
    // Fires OnDblClick (the selection stays as it is).
    bool UserDblClick();
    TNotifyEvent OnDblClick;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_ = 16;
};

}  // namespace forms
