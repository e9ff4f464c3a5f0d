#pragma once
// A form: a top-level window, a modal dialog, or a panel shown inside
// another form (SetParent). Closing, modal results and posted messages
// behave as the panels and the host expect.
#include <cstdint>
#include <functional>

#include "forms/StdCtrls.h"

namespace forms {

enum class TBorderStyle { None, Dialog, Sizeable };
enum class TPosition { Designed, ScreenCenter, OwnerCenter };
enum class TCloseAction { None, Hide, Free };

constexpr unsigned WM_USER = 0x0400;

struct TMessage {
    unsigned Msg = 0;
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

class TForm : public TWinControl {
public:
    // The owner is the form that created this one (null for the main form);
    // it does not own the form in this model: whoever creates it does.
    explicit TForm(TForm* owner = nullptr);
    ~TForm() override;

    TForm* Owner() const { return owner_; }

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    // Window decoration lies outside: a form's Width and Height are its client size.
    void SetClientWidth(int w) { SetWidth(w); }
    void SetClientHeight(int h) { SetHeight(h); }

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);
    // False: no system menu and no close box.
    bool HasSystemMenu() const { return systemMenu_; }
    void SetSystemMenu(bool v);
    // Where a top-level form appears when shown: as designed, at the
    // screen's centre, or centred on its owner (at the screen's centre while
    // the owner is not shown or when that would leave the screen); a centred
    // form always lies inside the screen's work area as far as its size allows.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }

    // Shown inside another control; null makes the form top-level again.
    void SetParent(TWinControl* parent);

    // Showing a hidden form (Show, or Visible := true) fires OnShow.
    void SetVisible(bool v) override;
    // Shows the form modally and returns its modal result once the user or
    // a handler set one (mrCancel when the window is closed).
    int ShowModal();
    bool IsModal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r);

    // A modal form: sets mrCancel. Any other form: OnClose decides; Hide
    // hides it, and closing the application's main form ends the program.
    void Close();
    // The window's own close button, or the window manager's close: false
    // when the form does not take it.
    bool UserClose();

    // Queues a message; WndProc gets it after the current handler returns.
    void PostMessage(unsigned msg, uintptr_t wParam = 0, intptr_t lParam = 0);
    virtual void WndProc(TMessage& message);

    TNotifyEvent OnShow;
    std::function<void(TForm* Sender, TCloseAction& Action)> OnClose;

private:
    void Centre();
    TForm* owner_;
    TBorderStyle borderStyle_ = TBorderStyle::Sizeable;
    bool systemMenu_ = true;
    TPosition position_ = TPosition::Designed;
    bool modal_ = false;
    int modalResult_ = mrNone;
};

// The first button inside `container` (depth first) whose `flag` is set:
// FindButton(form, &TButton::Default) is the button Return presses.
TButton* FindButton(const TWinControl* container, bool (TButton::*flag)() const);

}  // namespace forms
