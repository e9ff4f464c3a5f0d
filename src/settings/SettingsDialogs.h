#pragma once
// The dialogs through which a panel chooses settings files and the project
// file; they work on any settings object (TConfigBase<T> or a settings
// class) through its m_LastDir, LoadConfig and SaveConfig.
#include <cstdint>
#include <string>

#include "forms/Dialogs.h"

// Runs a settings-file dialog opened in `lastDir`; on a choice, `lastDir`
// becomes the chosen file's folder and the file's name is returned.
bool RunSettingsDialog(forms::TFileDialog& dialog, std::string& lastDir, std::string& chosen);

// Creates <executable folder>CodeGenerated/<board>/<project>/ and asks for
// the .qpf file there; empty when cancelled. A project name that is not a
// Verilog identifier, or that names a controller file or module of board
// `boardId` (0: none), is refused with an error box before anything is created.
// An existing .qpf is chosen only after the user agreed to replace that
// project (unless `askBeforeReplacing` is false: a choice that only names a
// folder, as batch generation's).
// A folder that cannot be made is told in an error box naming it and the
// system's reason; the dialog then opens all the same.
std::string AskQuartusProjectFile(forms::TSaveDialog* dialog, const std::string& boardDir,
                                  const std::string& projectName, uint8_t boardId, bool askBeforeReplacing = true);

// The question before a Generate replaces the project whose .qpf is `qpfFile`.
std::string ProjectReplaceQuestion(const std::string& qpfFile);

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
