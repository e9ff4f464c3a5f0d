#pragma once
// A small INI file: [Section] headers and key=value lines.
#include <string>
#include <vector>

namespace platform {

class TIniFile {
public:
    // Reads the file when it is a regular file of at most 1 MiB; anything
    // else under the name (a link too) reads as empty, and is never written.
    explicit TIniFile(std::string path);
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    void WriteInteger(const std::string& section, const std::string& key, int value);
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Writes the file; false when it cannot be written, or when something
    // other than a regular file of the bound had its name (left alone).
    bool UpdateFile() const;
    const std::string& FileName() const { return m_Path; }

private:
    std::string m_Path;
    bool m_bWritable = true;
    // Section and key names compare without regard to case and keep their
    // first spelling; both stay in file order, new ones after them.
    struct TKey {
        std::string name, value;
    };
    struct TSection {
        std::string name;
        std::vector<TKey> keys;
    };
    const TSection* FindSection(const std::string& section) const;
    TSection& Section(const std::string& section);
    static void Put(TSection& section, const std::string& key, const std::string& value);
    std::vector<TSection> m_Sections;
};

}  // namespace platform
