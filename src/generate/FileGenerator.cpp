#include "generate/FileGenerator.h"

#include <cstdarg>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

void FileGenerator::AddLine(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    m_pLines.push_back(platform::VFormat(fmt, ap));
    va_end(ap);
}

bool FileGenerator::SaveToFile(const std::string& fileName, std::string* error) const {
    const std::string folder = platform::ExtractFilePath(fileName);
    if (!folder.empty() && !platform::DirectoryExists(folder) && !platform::ForceDirectories(folder)) {
        if (error) *error = platform::FolderError(fileName);
        return false;
    }
    std::string text;
    for (const std::string& line : m_pLines) text += line;
    return platform::WriteWholeFile(fileName, text, error);
}
