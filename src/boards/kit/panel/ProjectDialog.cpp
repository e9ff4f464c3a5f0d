#include "boards/kit/panel/ProjectDialog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "generate/ProjectName.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace {

// Files a question names; the rest are counted.
constexpr size_t kNamedFiles = 3;

}  // namespace

std::string ProjectReplaceQuestion(const std::string& qpfFile) {
    const std::string project = platform::FileStem(qpfFile);
    return "The project " + project +
           " already exists in this folder.\r\nGenerating it again replaces its files, your changes to them "
           "included.\r\nDo you want to replace it?";
}

std::string ProjectFilesQuestion(const std::string& qpfFile, const std::vector<std::string>& existing) {
    if (existing.empty()) return {};
    const std::string qpf = platform::ChangeFileExt(qpfFile, ".qpf");
    if (std::find(existing.begin(), existing.end(), qpf) != existing.end()) return ProjectReplaceQuestion(qpf);
    const size_t folder = platform::ExtractFilePath(qpfFile).size();
    std::string names;
    for (size_t i = 0; i < existing.size() && i < kNamedFiles; ++i) names += existing[i].substr(folder) + "\r\n";
    if (existing.size() > kNamedFiles) names += platform::Format("and %zu more\r\n", existing.size() - kNamedFiles);
    return "The project " + platform::FileStem(qpfFile) + " writes files that already exist in this folder:\r\n" +
           names + "Generating it replaces them, your changes to them included.\r\nDo you want to replace them?";
}

std::string BatchReplaceQuestion(size_t existing, size_t total, const std::string& folder) {
    const bool one = existing == 1;
    return platform::Format(
        "%zu of the %zu projects of this batch already %s in the folder:\r\n%s\r\nGenerating the batch "
        "replaces %s files, your changes to them included.\r\nDo you want to replace %s?",
        existing, total, one ? "exists" : "exist", folder.c_str(), one ? "its" : "their", one ? "it" : "them");
}

std::string AskQuartusProjectFile(forms::TSaveDialog* dialog, const std::string& boardDir,
                                  const std::string& projectName, uint8_t boardId, const TProjectQuestion& question,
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
    dialog->OverwritePrompt = static_cast<bool>(question);
    dialog->ReplaceQuestion = question;
    dialog->FileName = projectName + ".qpf";
    return dialog->Execute() ? dialog->FileName : std::string();
}
