#include "settings/SettingsDialogs.h"

#include <cerrno>
#include <cstring>

#include "generate/ProjectName.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

bool RunSettingsDialog(forms::TFileDialog& dialog, std::string& lastDir, std::string& chosen) {
    dialog.InitialDir = lastDir;
    dialog.Filter = "Board Configuration Files (*.cfg)|*.CFG";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "cfg";
    if (dialog.DialogKind() == forms::TFileDialog::Kind::Save) {
        // The panel shares its save dialog with Generate: a project file's
        // name left in it must not be offered, nor replaced, as a settings file.
        if (!dialog.FileName.empty())
            dialog.FileName = platform::ChangeFileExt(platform::ExtractFileName(dialog.FileName), ".cfg");
        dialog.OverwritePrompt = true;
        dialog.ReplaceQuestion = nullptr;
    }
    if (!dialog.Execute()) return false;
    chosen = dialog.FileName;
    lastDir = platform::ExtractFilePath(chosen);
    return true;
}

std::string ProjectReplaceQuestion(const std::string& qpfFile) {
    const std::string project = platform::ChangeFileExt(platform::ExtractFileName(qpfFile), "");
    return "The project " + project +
           " already exists in this folder.\r\nGenerating it again replaces its files, your changes to them "
           "included.\r\nDo you want to replace it?";
}

std::string AskQuartusProjectFile(forms::TSaveDialog* dialog, const std::string& boardDir,
                                  const std::string& projectName, uint8_t boardId, bool askBeforeReplacing) {
    // The board folder is a literal of the panel; it must stay one level.
    Q_ASSERT(!boardDir.empty() && boardDir.find(platform::kPathSep) == std::string::npos && boardDir != "." &&
             boardDir != "..");
    if (!CheckProjectName(projectName, boardId)) return {};
    const std::string folder = platform::ExeFolder() + "CodeGenerated" + platform::kPathSep + boardDir +
                               platform::kPathSep + projectName + platform::kPathSep;
    // Told at once, not at the first file written there; the dialog still
    // opens, so that the user can choose a folder that can be written.
    if (!platform::DirectoryExists(folder) && !platform::ForceDirectories(folder))
        forms::ErrorBox(platform::Format("Cannot create folder \"%s\". %s", folder.c_str(), std::strerror(errno)));
    dialog->InitialDir = folder;
    dialog->Filter = "Quartus Project File (*.qpf)|*.QPF";
    dialog->FilterIndex = 1;
    dialog->DefaultExt = "qpf";
    // Generating again into a project's folder replaces its files, edited
    // ones too: the user agrees first.
    dialog->OverwritePrompt = askBeforeReplacing;
    dialog->ReplaceQuestion = ProjectReplaceQuestion;
    dialog->FileName = projectName + ".qpf";
    return dialog->Execute() ? dialog->FileName : std::string();
}
