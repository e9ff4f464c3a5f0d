#include "settings/Configboard.h"

#include "generate/Quorrel.h"

bool TConfigBoard::LoadWithDialog(forms::TOpenDialog* dialog) {
    std::string file;
    return RunSettingsDialog(*dialog, m_LastDir, file) && Load(file);
}

bool TConfigBoard::SaveWithDialog(forms::TSaveDialog* dialog) {
    std::string file;
    return RunSettingsDialog(*dialog, m_LastDir, file) && Save(file);
}

bool TConfigBoard::ExportResource(const std::string& file, const std::string& resourceName) {
    return TQuorrel().ExportResource(file, resourceName);
}
