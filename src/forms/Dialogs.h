#pragma once
// File dialogs and message boxes. Message boxes go through platform's
// message sink, which the core uses too, so one sink sees every box.
#include <functional>
#include <string>

#include "platform/Messages.h"

namespace forms {

class TFileDialog {
public:
    enum class Kind { Open, Save };
    explicit TFileDialog(Kind kind) : kind_(kind) {}
    virtual ~TFileDialog() = default;
    Kind DialogKind() const { return kind_; }

    std::string InitialDir;
    // "Description (*.ext)|*.EXT|..." pairs; patterns match in either letter case.
    std::string Filter;
    int FilterIndex = 1;     // 1-based
    std::string DefaultExt;  // without the dot
    std::string FileName;
    std::string Title;
    // Save: a chosen file that exists is replaced only after the user agreed.
    bool OverwritePrompt = false;
    // The question asked then, from the chosen file's full name, or empty
    // when the choice replaces nothing (a choice may write more files than
    // the one chosen). Unset: the usual "<file> already exists." question
    // when the chosen file exists.
    std::function<std::string(const std::string& fileName)> ReplaceQuestion;

    // Asks the front end; true when the user chose a file (then in FileName).
    bool Execute();

private:
    Kind kind_;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(Kind::Open) {}
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(Kind::Save) {}
};

// A file name as a dialog completes it: the default extension is added
// when the name has none.
std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt);

// Whether a save dialog takes `fileName`: not when its folder does not
// exist (one error box says so, naming a file that is in the way); else
// true when `fileName` is new, or when a dialog that prompts before
// replacing got the user's Yes. No is the question's default button. A
// refusal or a No leaves the dialog open, as a desktop's save dialog does.
bool ConfirmChoice(const TFileDialog& dialog, const std::string& fileName);
// The box's text for a chosen folder that does not exist.
std::string MissingFolderText(const std::string& folder);

// The boxes, with the buttons the panels use.
inline void ErrorBox(const std::string& text, const std::string& detail = {}) { platform::ShowError(text, detail); }
inline void WarningBox(const std::string& text) { platform::ShowWarning(text); }
inline void InformationBox(const std::string& text) { platform::ShowInformation(text); }
// A question with Yes and No, a plain one or a warning; true for Yes.
inline bool YesNoBox(const std::string& text, platform::MsgType type = platform::MsgType::Confirmation) {
    return platform::ShowMessage(type, text, platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}
inline bool WarningYesNoBox(const std::string& text) { return YesNoBox(text, platform::MsgType::Warning); }
// The state of the left Control key.
inline bool IsLeftControlDown() { return platform::IsLeftControlDown(); }

}  // namespace forms
