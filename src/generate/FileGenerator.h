#pragma once
// Collects the text of a generated file piece by piece and writes it out.
// Each piece carries its own line end; nothing is put between pieces.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Appends the parts to a file's text in order, without formatting: for the
// lines a writer puts out once per pin.
void AppendText(std::string& text, std::initializer_list<std::string_view> parts);
void AppendText(std::string& text, std::span<const std::string_view> parts);

class FileGenerator {
public:
    FileGenerator() = default;
    FileGenerator(const FileGenerator&) = delete;
    FileGenerator& operator=(const FileGenerator&) = delete;

    // Room for `bytes` of text in all, so that a page whose size is known
    // ahead is never copied to grow.
    void Reserve(size_t bytes) { m_Text.reserve(bytes); }
    // printf-style; the whole result is kept, however long.
    void AddLine(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // One piece made of `parts` as they are: no formatting, and nothing
    // allocated beyond the file's own text.
    void AddPiece(std::initializer_list<std::string_view> parts) { AddPiece(std::span(parts.begin(), parts.size())); }
    void AddPiece(std::span<const std::string_view> parts);
    // Replaces the file with the pieces in order, making its folder when
    // missing; false when the folder cannot be made or the file cannot be
    // written, and then the previous file is left as it was and `error`
    // names the file and the reason.
    bool SaveToFile(const std::string& fileName, std::string* error = nullptr) const;

    // The pieces in order, and the file's text (all of them joined).
    std::vector<std::string> Lines() const;
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
    std::vector<size_t> m_PieceEnds;  // where each piece ends in m_Text
};
