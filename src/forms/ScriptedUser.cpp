/*
 * Plays the person at the screen from queues filled in advance. Actions on controls go through
 * their User... methods, which refuse what a person could not do, and then deliver posted
 * messages. Dialogs, modal forms and boxes come the other way, as callbacks from the forms code;
 * each is recorded and takes the next entry of its own queue, or a default when that queue is
 * empty.
 */
#include "forms/ScriptedUser.h"

#include <stdexcept>

namespace forms {

ScriptedUser::ScriptedUser() {
    previousFrontEnd_ = Application().SetFrontEnd(this);
    previousSink_ = platform::SetMessageSink(this);
}

// Puts back whatever was installed before, so users can be nested, provided the inner one is
// destroyed first.
ScriptedUser::~ScriptedUser() {
    Application().SetFrontEnd(previousFrontEnd_);
    platform::SetMessageSink(previousSink_);
}

// Path and cancel share one queue, with an empty optional meaning Cancel, so they are used in the
// order they were scripted.
void ScriptedUser::AnswerFileDialog(const std::string& path) { fileAnswers_.emplace_back(path); }
void ScriptedUser::CancelFileDialog() { fileAnswers_.emplace_back(std::nullopt); }
void ScriptedUser::AnswerBox(platform::MsgResult answer) { boxAnswers_.push_back(answer); }
void ScriptedUser::OnModal(std::function<void(TForm&)> action) { modalActions_.push_back(std::move(action)); }

// Clears only what was recorded; answers still queued and the key and screen settings stay.
void ScriptedUser::ClearRecord() {
    boxes.clear();
    fileDialogs.clear();
    exceptions.clear();
    beeps = 0;
    modalForms = 0;
}

// The action has already run when this is called, as its result is the argument. A refusal throws
// before any message is delivered.
void ScriptedUser::Done(bool ok, const char* what) {
    if (!ok) throw std::logic_error(std::string("the user cannot ") + what);
    // Within a modal form the modal loop delivers them, after the script.
    Application().ProcessMessages();
}

void ScriptedUser::Click(TButton* button) { Done(button->UserClick(), "click this button"); }
void ScriptedUser::Click(TCheckBox* box) { Done(box->UserClick(), "click this check box"); }
void ScriptedUser::Choose(TComboBox* combo, int index) { Done(combo->UserSelect(index), "choose this entry"); }

// Takes the first entry that matches exactly, case included, and selects it by index, so a combo
// box that cannot take input still throws.
void ScriptedUser::Choose(TComboBox* combo, const std::string& item) {
    const auto& items = combo->Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return Choose(combo, static_cast<int>(i));
    throw std::logic_error("no entry \"" + item + "\" in the combo box");
}

void ScriptedUser::Type(TEdit* edit, const std::string& text) { Done(edit->UserSetText(text), "type into this edit"); }
void ScriptedUser::ClickItem(TListBox* list, int index) { Done(list->UserClick(index), "click this line"); }
void ScriptedUser::DoubleClick(TListBox* list) { Done(list->UserDblClick(), "double-click this list"); }
void ScriptedUser::CloseWindow(TForm* form) { Done(form->UserClose(), "close this window"); }

bool ScriptedUser::ExecuteFileDialog(TFileDialog& dialog) {
    // Taken before FileName is overwritten, so every record shows the dialog as it was opened,
    // even after a declined replacement.
    const FileDialogSeen seen{dialog.DialogKind(), dialog.InitialDir,  dialog.Filter, dialog.DefaultExt,
                              dialog.FileName,     dialog.FilterIndex, false,         dialog.OverwritePrompt};
    // Declining to replace a file leaves the dialog open for the next answer.
    for (;;) {
        std::optional<std::string> answer;
        // Each round uses up one answer and an empty queue counts as Cancel, so repeated refusals
        // cannot loop forever.
        if (!fileAnswers_.empty()) {
            answer = fileAnswers_.front();
            fileAnswers_.pop_front();
        }
        fileDialogs.push_back(seen);
        fileDialogs.back().answered = answer.has_value();
        if (!answer) return false;
        const std::string file = WithDefaultExt(*answer, dialog.DefaultExt);
        if (!ConfirmChoice(dialog, file)) continue;
        // Written only once the choice is accepted; a cancelled dialog keeps the name it had.
        dialog.FileName = file;
        return true;
    }
}

void ScriptedUser::RunModal(TForm& form) {
    ++modalForms;
    if (!modalActions_.empty()) {
        // The action leaves the queue before it runs, so a second modal form opened from inside it
        // gets the next action rather than this one again.
        auto action = std::move(modalActions_.front());
        modalActions_.pop_front();
        action(form);
    }
    Application().ProcessMessages();
    // Posted messages are delivered first because a handler may still set the result. Cancelling
    // comes last, so the form never ends with mrNone.
    if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
}

platform::MsgResult ScriptedUser::ShowMessage(platform::MsgType type, const std::string& text,
                                              platform::MsgButtons buttons, const std::string& detail,
                                              platform::MsgDefault defaultButton) {
    // Recorded before the answer is chosen, so scripted and default answers leave the same trace.
    boxes.push_back({type, text, buttons, detail, defaultButton});
    if (!boxAnswers_.empty()) {
        auto a = boxAnswers_.front();
        boxAnswers_.pop_front();
        return a;
    }
    return platform::DefaultAnswer(buttons, pressReturn_ ? defaultButton : platform::MsgDefault::First);
}

}  // namespace forms
