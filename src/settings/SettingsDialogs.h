#pragma once
// The dialogs through which a panel chooses settings files and the project
// file; they work on any settings object (TConfigBase<T> or a settings
// class) through its m_LastDir, LoadConfig and SaveConfig.
#include <cstdint>
#include <string>

#include "forms/Dialogs.h"
#include "platform/FolderTrail.h"

// Runs a settings-file dialog opened in `lastDir`; on a choice, `lastDir`
// becomes the chosen file's folder and the file's name is returned.
bool RunSettingsDialog(forms::TFileDialog& dialog, std::string& lastDir, std::string& chosen);

// Creates <executable folder>CodeGenerated/<board>/<project>/ and asks for
// the .qpf file there; empty when cancelled. A project name that is not a
// Verilog identifier, or that names a controller file or module of board
// `boardId` (0: none), is refused with an error box before anything is created.
// A .qpf is chosen only after the user agreed to replace the files of it
// that exist (ProjectFilesQuestion; unless `askBeforeReplacing` is false: a
// choice that only names a folder, as batch generation's).
// A folder that cannot be made is told in an error box naming it and the
// system's reason; the dialog then opens all the same, in the nearest folder
// on that path that exists. The folders made are noted in `made`, which
// removes them again when they are left empty.
std::string AskQuartusProjectFile(forms::TSaveDialog* dialog, const std::string& boardDir,
                                  const std::string& projectName, uint8_t boardId, bool askBeforeReplacing = true,
                                  platform::TFolderTrail* made = nullptr);

// The question before a Generate replaces the project whose .qpf is `qpfFile`.
std::string ProjectReplaceQuestion(const std::string& qpfFile);
// The question before a Generate into `qpfFile` for board `boardId` replaces
// files; empty when it replaces none. A .qpf of that name there asks
// ProjectReplaceQuestion; other files that the project writes (another
// project's controllers) are named, a few of them, then how many more.
std::string ProjectFilesQuestion(const std::string& qpfFile, uint8_t boardId);
// The question before a batch replaces `existing` of its `total` projects in
// `folder`.
std::string BatchReplaceQuestion(size_t existing, size_t total, const std::string& folder);

// The settings object's record from a file chosen in the open dialog; false
// when cancelled or refused (the folder follows a chosen file either way).
template <class TSettings>
bool LoadWithDialog(TSettings& settings, forms::TOpenDialog* dialog) {
    std::string file;
    return RunSettingsDialog(*dialog, settings.m_LastDir, file) && settings.LoadConfig(file);
}

// The settings object's record into a file chosen in the save dialog.
template <class TSettings>
bool SaveWithDialog(TSettings& settings, forms::TSaveDialog* dialog) {
    std::string file;
    return RunSettingsDialog(*dialog, settings.m_LastDir, file) && settings.SaveConfig(file);
}
