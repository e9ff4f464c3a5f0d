#include "boards/kit/panel/ProjectDialog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "generate/ProjectName.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace {

// Files a question names; the rest are counted.
constexpr size_t kNamedFiles = 3;

// A few files by their path below `folder`, one a line, then how many
// more there are.
std::string NamedFiles(const std::string& folder, const std::vector<std::string>& files) {
    std::string names;
    for (size_t i = 0; i < files.size() && i < kNamedFiles; ++i) names += files[i].substr(folder.size()) + "\r\n";
    if (files.size() > kNamedFiles) names += platform::Format("and %zu more\r\n", files.size() - kNamedFiles);
    return names;
}

// Where the dialog opens when the project's folder cannot be made: the
// nearest folder on its path inside `generated`, never a folder that an
// earlier Generate used, nor the program's own folder, where a project
// does not belong; outside, the user's home folder.
std::string FallbackFolder(const std::string& folder, const std::string& generated) {
    const std::string nearest = platform::NearestExistingFolder(folder);
    if (nearest.size() >= generated.size() && nearest.rfind(generated, 0) == 0) return nearest;
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home && *home ? platform::IncludeTrailingSeparator(home) : std::string();
    if (homeFolder.empty() || homeFolder == platform::ExeFolder() || !platform::DirectoryExists(homeFolder)) return {};
    return homeFolder;
}

}  // namespace

std::string ProjectReplaceQuestion(const std::string& qpfFile) {
    const std::string project = platform::FileStem(qpfFile);
    return "The project " + project +
           " already exists in this folder.\r\nGenerating it again replaces its files, your changes to them "
           "included.\r\nDo you want to replace it?";
}

std::string ProjectFilesQuestion(const std::string& qpfFile, const std::vector<std::string>& existing) {
    if (existing.empty()) return {};
    const std::string folder = platform::ExtractFilePath(qpfFile);
    const std::string project = platform::FileStem(qpfFile);
    const std::string qpf = platform::ChangeFileExt(qpfFile, ".qpf");
    // The project's own files are <project>.* beside its .qpf; anything else
    // it writes (in the folder or below it) is a controller of its own,
    // which the folder's other projects may use as well.
    std::vector<std::string> controllers;
    for (const std::string& f : existing)
        if (platform::ExtractFilePath(f) != folder || platform::FileStem(f) != project) controllers.push_back(f);
    if (std::find(existing.begin(), existing.end(), qpf) != existing.end()) {
        if (controllers.empty()) return ProjectReplaceQuestion(qpf);
        const bool one = controllers.size() == 1;
        const std::string shared = "which other projects in this folder may share";
        return "The project " + project + " already exists in this folder, with its " +
               (one ? "controller " + controllers.front().substr(folder.size()) + ", " + shared + ".\r\n"
                    : "controllers, " + shared + ":\r\n" + NamedFiles(folder, controllers)) +
               "Generating it again replaces its files and its controller" + (one ? "" : "s") +
               ", your changes to them included.\r\nDo you want to replace it?";
    }
    const bool one = existing.size() == 1;
    return "The project " + project + " writes " + (one ? "a file that already exists" : "files that already exist") +
           " in this folder:\r\n" + NamedFiles(folder, existing) + "Generating it replaces " +
           (one ? "it, your changes to it" : "them, your changes to them") + " included.\r\nDo you want to replace " +
           (one ? "it" : "them") + "?";
}

std::string BatchReplaceQuestion(const std::vector<std::string>& existing, size_t total, const std::string& folder) {
    const bool one = existing.size() == 1;
    std::string which;
    if (total == 1)
        which = "The only project of this batch, " + existing.front() + ", already exists";
    else if (one)
        which = platform::Format("1 of the %zu projects of this batch, %s, already exists", total,
                                 existing.front().c_str());
    else
        which = platform::Format("%zu of the %zu projects of this batch already exist", existing.size(), total);
    return which + " in the folder \"" + platform::WithoutTrailingSeparator(folder) +
           "\".\r\nGenerating the batch replaces " + (one ? "its" : "their") +
           " files, your changes to them included.\r\nDo you want to replace " + (one ? "it" : "them") + "?";
}

std::string AskQuartusProjectFile(forms::TSaveDialog* dialog, const std::string& boardDir,
                                  const std::string& projectName, uint8_t boardId, const TProjectQuestion& question,
                                  platform::TFolderTrail* made) {
    // The board folder is a literal of the panel; it must stay one level.
    Q_ASSERT(!boardDir.empty() && boardDir.find(platform::kPathSep) == std::string::npos && boardDir != "." &&
             boardDir != "..");
    Q_ASSERT(made);
    if (!CheckProjectName(projectName, boardId)) return {};
    const std::string generated = platform::ExeFolder() + "CodeGenerated" + platform::kPathSep;
    const std::string folder = generated + boardDir + platform::kPathSep + projectName + platform::kPathSep;
    // Told at once, not at the first file written there; the dialog still
    // opens, so that the user can choose a folder that can be written.
    std::string initialDir = folder;
    if (!platform::DirectoryExists(folder) && !made->Make(folder)) {
        const int err = errno;
        // A file where one of the folders belongs is named: the system's
        // "File exists" would read as if the project existed.
        const std::string inTheWay = platform::FileInTheWay(folder);
        forms::ErrorBox(platform::Format(
            "Cannot create folder \"%s\": %s", platform::WithoutTrailingSeparator(folder).c_str(),
            (inTheWay.empty() ? platform::Sentence(std::strerror(err)) : platform::FileNotFolder(inTheWay)).c_str()));
        initialDir = FallbackFolder(folder, generated);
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
