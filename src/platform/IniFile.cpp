#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/Files.h"
#include "platform/Text.h"

namespace platform {
namespace {

// More than any settings file holds; a longer file is read this far.
constexpr size_t kMaxIniBytes = 1 << 20;

// The text of a regular file, at most kMaxIniBytes of it. Anything else (a
// FIFO, whose open would wait for a writer; a device, which never ends) is
// not read: opened without waiting and left at once.
bool ReadRegularFile(const std::string& path, std::string& text) {
    text.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buf[65536];
    while (ok && text.size() < kMaxIniBytes) {
        const ssize_t n = read(fd, buf, std::min(sizeof buf, kMaxIniBytes - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return ok;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {
    std::string text;
    if (!ReadRegularFile(path_, text)) return;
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
    // a link, a device) is the user's and stays.
    struct stat st;
    if (lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    return WriteWholeFile(path_, out);
}

}  // namespace platform
