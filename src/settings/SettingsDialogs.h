#pragma once
// The dialogs through which a panel chooses settings files; they work on
// any settings object (TConfigBase<T> or a settings class) through its
// m_LastDir, LoadConfig and SaveConfig.
#include <string>

#include "forms/Dialogs.h"

// Runs a settings-file dialog opened in `lastDir`; on a choice, `lastDir`
// becomes the chosen file's folder and the file's name is returned.
bool RunSettingsDialog(forms::TFileDialog& dialog, std::string& lastDir, std::string& chosen);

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
