/*
 * Keeps the state of the standard controls and decides when their events fire. Plain setters store
 * a value and call Changed() where it matters to the display; apart from the check box's, they
 * fire no event. The User... methods stand for real input: they return false if the control cannot
 * take it, otherwise they go through the same setters or Click() and then fire the handlers.
 */
#include "forms/StdCtrls.h"

#include "forms/Form.h"

namespace forms {

TLabel::TLabel() { SetBounds(0, 0, 60, 16); }

void TLabel::SetTransparent(bool v) {
    if (transparent_ == v) return;
    transparent_ = v;
    Changed();
}

TEdit::TEdit() {
    SetBounds(0, 0, 120, 21);
    SetColor(clWindow);
}

void TEdit::SetText(const std::string& t) {
    // The cut comes before the comparison: with a limit of 3 and "abc" stored, setting "abcd" is
    // no change at all.
    std::string v = maxLength_ > 0 && t.size() > size_t(maxLength_) ? t.substr(0, size_t(maxLength_)) : t;
    if (v == text_) return;
    text_ = std::move(v);
    Changed();
}

void TEdit::SetMaxLength(int n) {
    maxLength_ = n < 0 ? 0 : n;
    // Storing the text again applies the new limit to what is already there; OnChange does not
    // fire even if the text gets shorter.
    SetText(text_);
}

bool TEdit::UserSetText(const std::string& t) {
    if (!CanTakeInput()) return false;
    const std::string before = text_;
    SetText(t);
    // Compares what was stored, not what was typed, so input lost entirely to the limit fires
    // nothing yet still counts as accepted.
    if (text_ != before && OnChange) OnChange(this);
    return true;
}

TCheckBox::TCheckBox() { SetBounds(0, 0, 120, 17); }

void TCheckBox::SetChecked(bool v) {
    if (checked_ == v) return;
    // Stored before the event, so the handler reads the new state, and a handler that sets the
    // same value again stops at the check above.
    checked_ = v;
    Changed();
    FireClick();
}

bool TCheckBox::UserClick() {
    if (!CanTakeInput()) return false;
    // SetChecked() already fires OnClick; firing it here too would run the handler twice.
    SetChecked(!checked_);
    return true;
}

TComboBox::TComboBox() {
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
}

void TComboBox::ClearItems() {
    if (items_.empty() && itemIndex_ == -1) return;
    items_.clear();
    itemIndex_ = -1;
    Changed();
}

void TComboBox::AddItem(const std::string& s) {
    items_.push_back(s);
    Changed();
}

void TComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // An old index could point at a different entry or past the end of the new list, so the
    // selection is dropped.
    itemIndex_ = -1;
    Changed();
}

void TComboBox::SetItemIndex(int i) {
    if (i < 0 || i >= ItemCount()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    Changed();
}

// The index is safe to use here because it is either -1 or inside the list: SetItemIndex() checks
// it, and replacing or clearing the items resets it.
std::string TComboBox::Text() const { return itemIndex_ < 0 ? std::string() : items_[size_t(itemIndex_)]; }

void TComboBox::SetDropDownCount(int n) { dropDownCount_ = n; }

bool TComboBox::UserSelect(int index) {
    if (!CanTakeInput() || index < 0 || index >= ItemCount()) return false;
    // Choosing the entry that is already selected changes nothing here, but both events still
    // fire.
    SetItemIndex(index);
    FireClick();
    if (OnChange) OnChange(this);
    return true;
}

TButton::TButton() { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool v) {
    default_ = v;
    Changed();
}

void TButton::SetCancel(bool v) { cancel_ = v; }

void TButton::Click() {
    // The handler runs first, so a result set on the button overrides one the handler gave the
    // form. With mrNone the handler's own choice stands.
    FireClick();
    if (modalResult_ != mrNone)
        if (TForm* f = ParentForm()) f->SetModalResult(modalResult_);
}

bool TButton::UserClick() {
    if (!CanTakeInput()) return false;
    Click();
    return true;
}

TGroupBox::TGroupBox() { SetBounds(0, 0, 185, 105); }

TPanel::TPanel() { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TBevelKind k) {
    if (bevelOuter_ == k) return;
    bevelOuter_ = k;
    Changed();
}

TListBox::TListBox() {
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
}

void TListBox::ClearItems() {
    items_.clear();
    itemIndex_ = -1;
    Changed();
}

void TListBox::AddItem(const std::string& s) {
    items_.push_back(s);
    Changed();
}

void TListBox::SetItemIndex(int i) {
    if (i < 0 || i >= ItemCount()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    Changed();
}

void TListBox::SetItemHeight(int h) {
    itemHeight_ = h;
    Changed();
}

bool TListBox::UserClick(int index) {
    if (!CanTakeInput() || index < 0 || index >= ItemCount()) return false;
    SetItemIndex(index);
    // Fires even when the line was already selected.
    FireClick();
    return true;
}

bool TListBox::UserDblClick() {
    if (!CanTakeInput()) return false;
    // No line needs to be selected, so a handler can find ItemIndex() at -1.
    if (OnDblClick) OnDblClick(this);
    return true;
}

}  // namespace forms
