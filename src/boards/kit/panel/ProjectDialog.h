#pragma once
// The dialog in which a panel's Generate chooses the project file, and the
// questions asked before a Generate or a batch replaces files.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/Dialogs.h"
#include "platform/FolderTrail.h"

// The question for a chosen .qpf: empty when the choice replaces nothing.
using TProjectQuestion = std::function<std::string(const std::string& qpfFile)>;

// Creates <executable folder>CodeGenerated/<board>/<project>/ and asks for
// the .qpf file there; empty when cancelled. A project name that is not a
// Verilog identifier, or that names a controller file or module of board
// `boardId` (0: none), is refused with an error box before anything is created.
// A .qpf is chosen only after the user agreed to `question` when it has
// one for the choice (none is asked without it: a choice that only names a
// folder, as batch generation's).
// A folder that cannot be made is told in an error box naming it and the
// reason (a file in the way is named); the dialog then opens all the same,
// in the nearest folder on that path inside CodeGenerated, else in the
// user's home folder. The folders made are noted in `made` (required),
// which removes them again when they are left empty.
std::string AskQuartusProjectFile(forms::TSaveDialog* dialog, const std::string& boardDir,
                                  const std::string& projectName, uint8_t boardId, const TProjectQuestion& question,
                                  platform::TFolderTrail* made);

// The question before a Generate replaces the project whose .qpf is `qpfFile`.
std::string ProjectReplaceQuestion(const std::string& qpfFile);
// The question before a Generate into `qpfFile` replaces `existing` (full
// paths: the files of its plan that exist); empty when it replaces none. An
// existing project that replaces only its own files (<project>.* beside the
// .qpf) asks ProjectReplaceQuestion; one that replaces controllers too (any
// other file it writes) names them as its own, which the folder's other
// projects may share: a few of them, then how many more.
std::string ProjectFilesQuestion(const std::string& qpfFile, const std::vector<std::string>& existing);
// The question before a batch of `total` projects replaces the projects
// named in `existing` (not empty) in `folder`; a single one is named.
std::string BatchReplaceQuestion(const std::vector<std::string>& existing, size_t total, const std::string& folder);
