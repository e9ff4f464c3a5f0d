/*
 * Runs file dialogs through the front end and checks the names chosen in them. Execute leaves the
 * dialog itself to the front end; WithDefaultExt completes a name, and ConfirmChoice decides
 * whether a save may go on, looking at the folder before it asks about replacing a file.
 */
#include "forms/Dialogs.h"

#include "forms/Application.h"
#include "platform/Files.h"
#include "platform/FolderTrail.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace forms {

bool TFileDialog::Execute() { return Application().FrontEnd().ExecuteFileDialog(*this); }

std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt) {
    if (fileName.empty() || defaultExt.empty()) return fileName;
    const std::string name = platform::ExtractFileName(fileName);
    // A dot anywhere in the name stops the addition, whatever follows it: with "txt" as the
    // default, "top" becomes "top.txt" while "top.v" stays.
    if (name.find('.') != std::string::npos) return fileName;
    return fileName + "." + defaultExt;
}

std::string MissingFolderText(const std::string& folder) {
    const std::string shown = platform::WithoutTrailingSeparator(folder);
    const std::string inTheWay = platform::FileInTheWay(folder);
    if (!inTheWay.empty())
        return platform::Format("There is no folder \"%s\": %s", shown.c_str(),
                                platform::FileNotFolder(inTheWay).c_str());
    return platform::Format("The folder \"%s\" does not exist.", shown.c_str());
}

bool ConfirmChoice(const TFileDialog& dialog, const std::string& fileName) {
    if (dialog.DialogKind() != TFileDialog::Kind::Save) return true;
    // A typed folder that does not exist is refused here, while the user can
    // still choose another: nothing after the dialog could write there.
    if (const std::string folder = platform::ExtractFilePath(fileName);
        !folder.empty() && !platform::DirectoryExists(folder)) {
        ErrorBox(MissingFolderText(folder));
        return false;
    }
    if (!dialog.OverwritePrompt) return true;
    std::string question;
    if (dialog.ReplaceQuestion)
        question = dialog.ReplaceQuestion(fileName);
    else if (platform::FileExists(fileName))
        question = platform::ExtractFileName(fileName) + " already exists.\r\nDo you want to replace it?";
    // An empty question means that nothing is replaced, so the choice is accepted without a box.
    return question.empty() || platform::AskReplace(question);
}

}  // namespace forms
