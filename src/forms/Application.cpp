/*
 * Routes what the forms need from outside to one replaceable front end and holds the messages
 * posted to forms. PostMessage only queues and notifies; the handlers run later, in posting order,
 * when ProcessMessages is called. FormDestroyed must run before a form's memory goes, because the
 * queue holds plain pointers.
 */
#include "forms/Application.h"

#include <algorithm>

#include "forms/Dialogs.h"

namespace forms {
namespace {

// Without a front end nobody answers: dialogs and modal forms are cancelled.
class SilentFrontEnd : public IFormsFrontEnd {
public:
    bool ExecuteFileDialog(TFileDialog&) override { return false; }
    void RunModal(TForm& form) override { form.SetModalResult(mrCancel); }
};

}  // namespace

IFormsFrontEnd* TApplication::SetFrontEnd(IFormsFrontEnd* frontEnd) {
    IFormsFrontEnd* old = frontEnd_;
    frontEnd_ = frontEnd;
    return old;
}

IFormsFrontEnd& TApplication::FrontEnd() {
    static SilentFrontEnd silent;
    return frontEnd_ ? *frontEnd_ : silent;
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    FrontEnd().Terminated();
}

void TApplication::PostMessage(TForm* target, unsigned msg, uintptr_t wParam, intptr_t lParam) {
    TMessage m;
    m.Msg = msg;
    m.WParam = wParam;
    m.LParam = lParam;
    queue_.push_back({target, m});
    FrontEnd().MessagePosted();
}

int TApplication::ProcessMessages() {
    int n = 0;
    while (!queue_.empty()) {
        // Copied and popped before delivery, since the handler may post more or destroy a form,
        // and either can change the queue.
        Posted p = queue_.front();
        queue_.pop_front();
        p.target->WndProc(p.message);
        ++n;
    }
    return n;
}

void TApplication::FormDestroyed(TForm* form) {
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [form](const Posted& p) { return p.target == form; }),
                 queue_.end());
}

TApplication& Application() {
    static TApplication app;
    return app;
}

}  // namespace forms
