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
    // Replaces the file with the pieces in order, making its folder when
    // missing; false when the folder cannot be made or the file cannot be
    // written, and then the previous file is left as it was and `error`
    // names the file and the reason.
    bool SaveToFile(const std::string& fileName, std::string* error = nullptr) const;

    const std::vector<std::string>& Lines() const { return m_pLines; }

private:
    std::vector<std::string> m_pLines;
};
