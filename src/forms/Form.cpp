#include "forms/Form.h"

#include "forms/Application.h"

namespace forms {

TForm::TForm(TForm* owner) : owner_(owner) {
    TControl::SetVisible(false);
    SetBounds(0, 0, 433, 210);
}

TForm::~TForm() {
    Application().FormDestroyed(this);
    if (Application().MainForm() == this) Application().SetMainForm(nullptr);
}

void TForm::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    Changed();
}

void TForm::SetSystemMenu(bool v) {
    systemMenu_ = v;
    Changed();
}

void TForm::SetParent(TWinControl* parent) {
    if (parent == Parent()) return;
    if (Parent()) Parent()->RemoveChild(this);
    if (parent) parent->InsertChild(this);
    Changed();
}

void TForm::SetVisible(bool v) {
    const bool showing = v && !Visible();
    if (showing && !Parent()) Centre();
    TControl::SetVisible(v);
    if (showing && OnShow) OnShow(this);
}

void TForm::Centre() {
    if (position_ == TPosition::ScreenCenter) {
        SetBounds((Application().ScreenWidth() - Width()) / 2, (Application().ScreenHeight() - Height()) / 2,
                  Width(), Height());
    } else if (position_ == TPosition::OwnerCenter) {
        const TForm* o = owner_ ? owner_ : Application().MainForm();
        if (o && o != this)
            SetBounds(o->Left() + (o->Width() - Width()) / 2, o->Top() + (o->Height() - Height()) / 2, Width(),
                      Height());
    }
}

int TForm::ShowModal() {
    modal_ = true;
    modalResult_ = mrNone;
    SetVisible(true);
    Application().FrontEnd().RunModal(*this);
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    TCloseAction action = TCloseAction::Hide;
    if (OnClose) OnClose(this, action);
    modal_ = false;
    SetVisible(false);
    return modalResult_;
}

void TForm::SetModalResult(int r) { modalResult_ = r; }

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    TCloseAction action = TCloseAction::Hide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::None) return;
    if (Application().MainForm() == this) {
        Application().Terminate();
        return;
    }
    SetVisible(false);
}

bool TForm::UserClose() {
    if (!systemMenu_ || !Visible()) return false;
    Close();
    return true;
}

void TForm::PostMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) {
    Application().PostMessage(this, msg, wParam, lParam);
}

void TForm::WndProc(TMessage&) {}

}  // namespace forms
