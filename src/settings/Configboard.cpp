#include "settings/Configboard.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

bool TConfigBoard::ExportResource(const std::string& file, const std::string& resourceName) {
    if (platform::FileExists(file)) platform::DeleteFile(file);
    auto data = platform::FindResource(resourceName);
    if (!data) return false;
    const std::string folder = platform::ExtractFilePath(file);
    if (!folder.empty() && !platform::DirectoryExists(folder) && !platform::CreateDir(folder)) return false;
    return platform::WriteWholeFile(file, *data);
}
