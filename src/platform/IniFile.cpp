#include "platform/IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Text.h"

namespace platform {
namespace {

// More than any settings file holds; a larger file is not ours to read or rewrite.
constexpr size_t kMaxIniBytes = 1 << 20;

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {
    std::string text;
    const TFileRead read = ReadRegularFile(path_, kMaxIniBytes, text);
    // Only a regular file read whole, or nothing, may be written back: a
    // link, a FIFO, a device or a larger file is the user's and stays.
    writable_ = read != TFileRead::Refused;
    if (read != TFileRead::Read) return;
    std::string section;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = Trim(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            sectionNames_.emplace(UpperCase(section), section);
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos || section.empty()) continue;
        std::string key = Trim(line.substr(0, eq));
        data_[UpperCase(section)][UpperCase(key)] = {key, line.substr(eq + 1)};
    }
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    auto s = data_.find(UpperCase(section));
    if (s == data_.end()) return def;
    auto k = s->second.find(UpperCase(key));
    return k == s->second.end() ? def : k->second.second;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    int v;
    std::string s = ReadString(section, key, "");
    return TryStrToInt(s, v) ? v : def;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    sectionNames_.emplace(UpperCase(section), section);
    data_[UpperCase(section)][UpperCase(key)] = {key, value};
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, Format("%d", value));
}

bool TIniFile::UpdateFile() const {
    std::string out;
    for (const auto& [sec, keys] : data_) {
        out += "[" + sectionNames_.at(sec) + "]\r\n";
        for (const auto& [k, kv] : keys) out += kv.first + "=" + kv.second + "\r\n";
        out += "\r\n";
    }
    // Only a regular file is replaced; anything else under the name (a FIFO,
    // a link, a device), even one that took its place since, stays.
    struct stat st;
    if (!writable_ || (lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode))) return false;
    return WriteWholeFile(path_, out);
}

}  // namespace platform
