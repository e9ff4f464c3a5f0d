#pragma once
// The application object of the forms layer: the main form, the queue of
// posted messages, the screen, and the front end that shows everything.
#include <cstdint>
#include <deque>

#include "forms/Form.h"

namespace forms {

class TFileDialog;

// A rectangle of the screen in screen pixels.
struct TScreenArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Holds(int left, int top, int width, int height) const {
        return left >= Left && top >= Top && left + width <= Left + Width && top + height <= Top + Height;
    }
};

// What a front end does for the forms: the Qt view shows real windows, a
// scripted user answers from a script, the default front end answers
// nothing (file dialogs and modal forms are cancelled).
class IFormsFrontEnd {
public:
    virtual ~IFormsFrontEnd() = default;
    // Runs the dialog; true with the dialog's FileName set to the choice.
    virtual bool ExecuteFileDialog(TFileDialog& dialog) = 0;
    // Returns once the form's ModalResult is set (the front end sets mrCancel
    // when the user closes the window or when nobody answers).
    virtual void RunModal(TForm& form) = 0;
    // A message was posted; the front end delivers it from its loop through
    // TApplication::ProcessMessages.
    virtual void MessagePosted() {}
    // Something visible changed; a view refreshes.
    virtual void Invalidate() {}
    virtual void ControlDestroyed(TControl* control) { (void)control; }
    virtual void Terminated() {}
    virtual int ScreenWidth() { return 1024; }
    virtual int ScreenHeight() { return 768; }
    // The part of the screen windows may take (the screen less its panels).
    virtual TScreenArea WorkArea() { return {0, 0, ScreenWidth(), ScreenHeight()}; }
};

class TApplication {
public:
    // Null restores the default front end. Returns the previous one.
    IFormsFrontEnd* SetFrontEnd(IFormsFrontEnd* frontEnd);
    IFormsFrontEnd& FrontEnd();

    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ResetTerminated() { terminated_ = false; }

    int ScreenWidth() { return FrontEnd().ScreenWidth(); }
    int ScreenHeight() { return FrontEnd().ScreenHeight(); }
    TScreenArea WorkArea() { return FrontEnd().WorkArea(); }

    void PostMessage(TForm* target, unsigned msg, uintptr_t wParam, intptr_t lParam);
    // Delivers queued messages, those posted meanwhile included; returns how many.
    int ProcessMessages();
    bool HasPendingMessages() const { return !queue_.empty(); }
    // A form that dies takes its undelivered messages with it.
    void FormDestroyed(TForm* form);

private:
    struct Posted {
        TForm* target;
        TMessage message;
    };
    IFormsFrontEnd* frontEnd_ = nullptr;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    std::deque<Posted> queue_;
};

TApplication& Application();

}  // namespace forms
