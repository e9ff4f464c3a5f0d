#pragma once
// A scripted user for headless tests and tools: stands in for the person at
// the screen. While alive it is both the forms front end and the platform
// message sink, so it sees every file dialog, modal form and message box,
// answers them from its script, and records what was shown.
//
//   forms::ScriptedUser user;
//   user.AnswerFileDialog(dir + "demo.qpf");      // next file dialog: OK with this file
//   user.CancelFileDialog();                      // the one after: Cancel
//   user.AnswerBox(platform::MsgResult::No);      // next yes/no box: No
//   user.HoldLeftControl(true);
//   user.Click(panel->ButtonGen);                 // runs the handler, then posted messages
//   EXPECT_EQ(user.LastBoxText(), "...");
//
// Unscripted file dialogs and modal forms are cancelled; a save dialog that
// prompts before replacing asks its question as a box, and a No there makes
// the next scripted file answer the dialog's (one record per answer).
// Unscripted boxes get their first button (Yes for a question), or the
// button Return presses once PressReturn(true). Every dialog and box is recorded
// whether scripted or not. Acting on a control the user cannot reach (hidden
// or disabled) throws std::logic_error, so a test cannot click what a person
// could not.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Dialogs.h"
#include "forms/Graphics.h"
#include "platform/Messages.h"

namespace forms {

class ScriptedUser : public IFormsFrontEnd, public platform::IMessageSink {
public:
    struct Box {
        platform::MsgType type;
        std::string text;
        platform::MsgButtons buttons;
        std::string detail;                                                // shown under the text; empty when none
        platform::MsgDefault defaultButton = platform::MsgDefault::First;  // what Return presses
    };
    struct FileDialogSeen {
        TFileDialog::Kind kind;
        std::string initialDir, filter, defaultExt, fileName;
        int filterIndex;
        bool answered;  // false: cancelled
        bool overwritePrompt;
    };

    ScriptedUser();
    ~ScriptedUser() override;

    // Script.
    void AnswerFileDialog(const std::string& path);
    void CancelFileDialog();
    void AnswerBox(platform::MsgResult answer);
    // What to do with the next modal form (click its buttons, choose...).
    void OnModal(std::function<void(TForm&)> action);
    void HoldLeftControl(bool down) { leftControl_ = down; }
    // Unscripted boxes answered by Return: their default button.
    void PressReturn(bool on) { pressReturn_ = on; }
    void SetScreenSize(int w, int h) {
        screenW_ = w;
        screenH_ = h;
    }

    // Actions; each delivers the messages posted meanwhile, as the loop would.
    void Click(TButton* button);
    void Click(TCheckBox* box);
    void Choose(TComboBox* combo, int index);
    void Choose(TComboBox* combo, const std::string& item);
    void Type(TEdit* edit, const std::string& text);
    void ClickItem(TListBox* list, int index);
    void DoubleClick(TListBox* list);
    void CloseWindow(TForm* form);

    // Record.
    std::vector<Box> boxes;
    std::vector<FileDialogSeen> fileDialogs;
    std::vector<std::string> exceptions;
    int beeps = 0;
    int modalForms = 0;
    std::string LastBoxText() const { return boxes.empty() ? std::string() : boxes.back().text; }
    void ClearRecord();

    // IFormsFrontEnd
    bool ExecuteFileDialog(TFileDialog& dialog) override;
    void RunModal(TForm& form) override;
    int ScreenWidth() override { return screenW_; }
    int ScreenHeight() override { return screenH_; }
    // IMessageSink
    platform::MsgResult ShowMessage(platform::MsgType type, const std::string& text, platform::MsgButtons buttons,
                                    const std::string& detail, platform::MsgDefault defaultButton) override;
    void ShowException(const std::string& text) override { exceptions.push_back(text); }
    void Beep() override { ++beeps; }
    bool IsLeftControlDown() override { return leftControl_; }

private:
    void Done(bool ok, const char* what);
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<platform::MsgResult> boxAnswers_;
    std::deque<std::function<void(TForm&)>> modalActions_;
    bool leftControl_ = false;
    bool pressReturn_ = false;
    int screenW_ = 1024, screenH_ = 768;
    IFormsFrontEnd* previousFrontEnd_;
    platform::IMessageSink* previousSink_;
};

}  // namespace forms
