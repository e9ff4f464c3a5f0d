#include "forms/Dialogs.h"

#include "forms/Application.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace forms {

bool TFileDialog::Execute() { return Application().FrontEnd().ExecuteFileDialog(*this); }

std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt) {
    if (fileName.empty() || defaultExt.empty()) return fileName;
    const std::string name = platform::ExtractFileName(fileName);
    if (name.find('.') != std::string::npos) return fileName;
    return fileName + "." + defaultExt;
}

bool ConfirmReplace(const TFileDialog& dialog, const std::string& fileName) {
    if (dialog.DialogKind() != TFileDialog::Kind::Save || !dialog.OverwritePrompt) return true;
    std::string question;
    if (dialog.ReplaceQuestion)
        question = dialog.ReplaceQuestion(fileName);
    else if (platform::FileExists(fileName))
        question = platform::ExtractFileName(fileName) + " already exists.\r\nDo you want to replace it?";
    return question.empty() || platform::AskReplace(question);
}

}  // namespace forms
