#include "forms/Form.h"

#include <algorithm>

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

namespace {

// Where `form` lies on the screen: a hosted form's Left and Top count from
// the form that shows it.
void ScreenPosition(const TControl& form, int& left, int& top) {
    left = top = 0;
    for (const TControl* c = &form; c; c = c->Parent()) {
        left += c->Left();
        top += c->Top();
    }
}

int ClampTo(int v, int low, int length, int size) {
    // A window larger than the area keeps its top left corner (and title bar) inside.
    return std::max(low, std::min(v, low + length - size));
}

}  // namespace

void TForm::Centre() {
    if (position_ == TPosition::Designed) return;
    int left = (Application().ScreenWidth() - Width()) / 2;
    int top = (Application().ScreenHeight() - Height()) / 2;
    const TScreenArea area = Application().WorkArea();
    if (position_ == TPosition::OwnerCenter) {
        const TForm* o = owner_ ? owner_ : Application().MainForm();
        if (!o || o == this) return;
        // An owner that is not on the screen, or one that would push part of
        // this window off it, leaves the window at the screen's centre.
        int ownerLeft, ownerTop;
        ScreenPosition(*o, ownerLeft, ownerTop);
        const int l = ownerLeft + (o->Width() - Width()) / 2;
        const int t = ownerTop + (o->Height() - Height()) / 2;
        if (o->IsShowing() && area.Holds(l, t, Width(), Height())) {
            left = l;
            top = t;
        }
    }
    SetBounds(ClampTo(left, area.Left, area.Width, Width()), ClampTo(top, area.Top, area.Height, Height()), Width(),
              Height());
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
    if (!Visible()) return false;
    if (!systemMenu_) {
        // A dialog without a close box still hears the window manager's
        // close (Alt+F4, its menu): it answers as its Cancel button would,
        // and not at all while that button is disabled.
        TButton* cancel = modal_ ? FindButton(this, &TButton::Cancel) : nullptr;
        return cancel && cancel->UserClick();
    }
    Close();
    return true;
}

TButton* FindButton(const TWinControl* container, bool (TButton::*flag)() const) {
    for (TControl* c : container->Children()) {
        if (auto* b = dynamic_cast<TButton*>(c); b && (b->*flag)()) return b;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* b = FindButton(w, flag)) return b;
    }
    return nullptr;
}

void TForm::PostMessage(unsigned msg, uintptr_t wParam, intptr_t lParam) {
    Application().PostMessage(this, msg, wParam, lParam);
}

void TForm::WndProc(TMessage&) {}

}  // namespace forms
