#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == kPathSep) p.pop_back();
    return mkdir(p.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(p));
}

bool ForceDirectories(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == kPathSep) p.pop_back();
    if (p.empty() || DirectoryExists(p)) return true;
    std::string parent = ExtractFilePath(p);
    if (!parent.empty() && parent != p + kPathSep && !ForceDirectories(parent)) return false;
    return CreateDir(p);
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

long long FileSize(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error) {
    std::string tmp = path + ".tmp~";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        if (error) *error = Format("Cannot create file \"%s\". %s", path.c_str(), std::strerror(errno));
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == data.size();
    int saved = errno;
    if (close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        saved = errno;
        ok = false;
    }
    if (!ok) {
        unlink(tmp.c_str());
        if (error) *error = Format("Cannot write file \"%s\". %s", path.c_str(), std::strerror(saved));
    }
    return ok;
}

}  // namespace platform
