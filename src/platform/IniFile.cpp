#include "platform/IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/Files.h"
#include "platform/Text.h"

namespace platform {
namespace {

// More than any settings file holds; a larger file is not ours to read or rewrite.
constexpr size_t kMaxIniBytes = 1 << 20;

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}
}  // namespace

TIniFile::TIniFile(std::string path) : m_Path(std::move(path)) {
    std::string text;
    const TFileRead read = ReadRegularFile(m_Path, kMaxIniBytes, text);
    // Only a regular file read whole, or nothing, may be written back: a
    // link, a FIFO, a device or a larger file is the user's and stays.
    m_bWritable = read != TFileRead::Refused;
    if (read != TFileRead::Read) return;
    TSection* section = nullptr;
    for (size_t pos = 0; pos <= text.size();) {
        size_t nl = text.find('\n', pos);
        std::string line = Trim(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string name = line.substr(1, line.size() - 2);
            section = name.empty() ? nullptr : &Section(name);
            continue;
        }
        if (const size_t eq = line.find('='); eq != std::string::npos && section)
            Put(*section, Trim(line.substr(0, eq)), line.substr(eq + 1));
    }
}

const TIniFile::TSection* TIniFile::FindSection(const std::string& section) const {
    for (const TSection& s : m_Sections)
        if (SameText(s.name, section)) return &s;
    return nullptr;
}

TIniFile::TSection& TIniFile::Section(const std::string& section) {
    if (const TSection* s = std::as_const(*this).FindSection(section)) return const_cast<TSection&>(*s);
    return m_Sections.emplace_back(TSection{section, {}});
}

void TIniFile::Put(TSection& section, const std::string& key, const std::string& value) {
    for (TKey& k : section.keys)
        if (SameText(k.name, key)) {
            k.value = value;
            return;
        }
    section.keys.push_back({key, value});
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    const TSection* s = FindSection(section);
    if (!s) return def;
    for (const TKey& k : s->keys)
        if (SameText(k.name, key)) return k.value;
    return def;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    int v;
    return TryStrToInt(ReadString(section, key, ""), v) ? v : def;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    Put(Section(section), key, value);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, Format("%d", value));
}

bool TIniFile::UpdateFile() const {
    std::string out;
    for (const TSection& s : m_Sections) {
        out += "[" + s.name + "]\r\n";
        for (const TKey& k : s.keys) out += k.name + "=" + k.value + "\r\n";
        out += "\r\n";
    }
    // Only a regular file is replaced; anything else under the name (a FIFO,
    // a link, a device), even one that took its place since, stays.
    struct stat st;
    if (!m_bWritable || (lstat(m_Path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))) return false;
    return WriteWholeFile(m_Path, out);
}

}  // namespace platform
