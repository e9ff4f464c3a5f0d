#pragma once
// Collects the text of a generated file piece by piece and writes it out.
// Each piece carries its own line end; nothing is put between pieces.
#include <string>
#include <vector>

class FileGenerator {
public:
    FileGenerator() = default;
    ~FileGenerator() { m_pLines.clear(); }
    FileGenerator(const FileGenerator&) = delete;
    FileGenerator& operator=(const FileGenerator&) = delete;

    // printf-style; the whole result is kept, however long.
    void AddLine(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Replaces the file with the pieces in order; false when its folder cannot
    // be made or the file cannot be written (the old file is gone either way).
    bool SaveToFile(const std::string& fileName) const;

    const std::vector<std::string>& Lines() const { return m_pLines; }

private:
    std::vector<std::string> m_pLines;
};
