#include "settings/SettingsDialogs.h"

#include <cerrno>
#include <cstring>

#include "generate/ProjectFiles.h"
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

namespace {

// Files a question names; the rest are counted.
constexpr size_t kNamedFiles = 3;

}  // namespace

std::string ProjectFilesQuestion(const std::string& qpfFile, uint8_t boardId) {
    const std::string qpf = platform::ChangeFileExt(qpfFile, ".qpf");
    if (platform::FileExists(qpf)) return ProjectReplaceQuestion(qpf);
    const std::vector<std::string> existing = ExistingProjectFiles(qpfFile, boardId);
    if (existing.empty()) return {};
    std::string names;
    for (size_t i = 0; i < existing.size() && i < kNamedFiles; ++i) names += existing[i] + "\r\n";
    if (existing.size() > kNamedFiles) names += platform::Format("and %zu more\r\n", existing.size() - kNamedFiles);
    const std::string project = platform::ChangeFileExt(platform::ExtractFileName(qpfFile), "");
    return "The project " + project + " writes files that already exist in this folder:\r\n" + names +
           "Generating it replaces them, your changes to them included.\r\nDo you want to replace them?";
}

std::string BatchReplaceQuestion(size_t existing, size_t total, const std::string& folder) {
    return platform::Format(
        "%zu of the %zu projects of this batch already exist in the folder:\r\n%s\r\nGenerating the batch "
        "replaces their files, your changes to them included.\r\nDo you want to replace them?",
        existing, total, folder.c_str());
}

std::string AskQuartusProjectFile(forms::TSaveDialog* dialog, const std::string& boardDir,
                                  const std::string& projectName, uint8_t boardId, bool askBeforeReplacing,
                                  platform::TFolderTrail* made) {
    // The board folder is a literal of the panel; it must stay one level.
    Q_ASSERT(!boardDir.empty() && boardDir.find(platform::kPathSep) == std::string::npos && boardDir != "." &&
             boardDir != "..");
    if (!CheckProjectName(projectName, boardId)) return {};
    const std::string folder = platform::ExeFolder() + "CodeGenerated" + platform::kPathSep + boardDir +
                               platform::kPathSep + projectName + platform::kPathSep;
    // Told at once, not at the first file written there; the dialog still
    // opens, so that the user can choose a folder that can be written.
    // A folder that cannot be made leaves the dialog on the path proposed,
    // never in a folder that an earlier Generate used.
    std::string initialDir = folder;
    if (!platform::DirectoryExists(folder) && !(made ? made->Make(folder) : platform::ForceDirectories(folder))) {
        forms::ErrorBox(platform::Format("Cannot create folder \"%s\". %s", folder.c_str(), std::strerror(errno)));
        initialDir = platform::NearestExistingFolder(folder);
    }
    dialog->InitialDir = initialDir;
    dialog->Filter = "Quartus Project File (*.qpf)|*.QPF";
    dialog->FilterIndex = 1;
    dialog->DefaultExt = "qpf";
    // Generating again into a project's folder replaces its files, edited
    // ones too: the user agrees first.
    dialog->OverwritePrompt = askBeforeReplacing;
    dialog->ReplaceQuestion = [boardId](const std::string& qpf) { return ProjectFilesQuestion(qpf, boardId); };
    dialog->FileName = projectName + ".qpf";
    return dialog->Execute() ? dialog->FileName : std::string();
}
