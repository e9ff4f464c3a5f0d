#include "settings/SettingsDialogs.h"

#include "platform/Paths.h"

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
