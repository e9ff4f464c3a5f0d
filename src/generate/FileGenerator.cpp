#include "generate/FileGenerator.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace {

// Copies one part into place. Most parts are a few bytes (a tag, a quote, a
// line end): fixed-size moves that may overlap copy those inline, where a
// call per part would cost more than its bytes.
inline void CopyPart(char* to, std::string_view part) {
    const char* from = part.data();
    const size_t n = part.size();
    if (n > 32) {
        std::memcpy(to, from, n);
    } else if (n >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (size_t k = 0; k < n; ++k) to[k] = from[k];
    }
}

}  // namespace

void AppendText(std::string& text, std::initializer_list<std::string_view> parts) {
    AppendText(text, std::span(parts.begin(), parts.size()));
}

void AppendText(std::string& text, std::span<const std::string_view> parts) {
    size_t at = text.size(), size = at;
    for (std::string_view part : parts) size += part.size();
    // Growing by at least half keeps the copies of a long text few.
    if (size > text.capacity()) text.reserve(std::max(size, text.capacity() + text.capacity() / 2));
    // One resize, then the parts copied into place.
    text.resize(size);
    char* to = text.data() + at;
    for (std::string_view part : parts) {
        CopyPart(to, part);
        to += part.size();
    }
}

void FileGenerator::AddLine(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    m_Text += platform::VFormat(fmt, ap);
    va_end(ap);
    m_PieceEnds.push_back(m_Text.size());
}

void FileGenerator::AddPiece(std::span<const std::string_view> parts) {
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
