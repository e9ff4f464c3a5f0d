#include "generate/FileGenerator.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

void AppendText(std::string& text, std::initializer_list<std::string_view> parts) {
    size_t at = text.size(), size = at;
    for (std::string_view part : parts) size += part.size();
    // Growing by at least half keeps the copies of a long text few.
    if (size > text.capacity()) text.reserve(std::max(size, text.capacity() + text.capacity() / 2));
    // One resize, then the parts copied into place.
    text.resize(size);
    for (std::string_view part : parts) {
        part.copy(text.data() + at, part.size());
        at += part.size();
    }
}

void FileGenerator::AddLine(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    m_Text += platform::VFormat(fmt, ap);
    va_end(ap);
    m_PieceEnds.push_back(m_Text.size());
}

void FileGenerator::AddPiece(std::initializer_list<std::string_view> parts) {
    AppendText(m_Text, parts);
    m_PieceEnds.push_back(m_Text.size());
}

std::vector<std::string> FileGenerator::Lines() const {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end : m_PieceEnds) {
        lines.push_back(m_Text.substr(start, end - start));
        start = end;
    }
    return lines;
}

bool FileGenerator::SaveToFile(const std::string& fileName, std::string* error) const {
    const std::string folder = platform::ExtractFilePath(fileName);
    if (!folder.empty() && !platform::DirectoryExists(folder) && !platform::ForceDirectories(folder)) {
        if (error) *error = platform::FolderError(fileName, errno);
        return false;
    }
    return platform::WriteWholeFile(fileName, m_Text, error);
}
