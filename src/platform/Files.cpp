#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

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

namespace {

TTempNameSource& TempNameSource() {
    static TTempNameSource source;
    return source;
}

TWriteFault& WriteFault() {
    static TWriteFault fault;
    return fault;
}

// Tries for a temporary name before giving up; each try meets an existing
// name only by chance or because something was planted there.
constexpr int kTempNameTries = 32;

std::string NextTempName() {
    if (TempNameSource()) return TempNameSource()();
    static std::random_device random;
    const unsigned long long n = (static_cast<unsigned long long>(random()) << 32) ^ random();
    return Format(".quorrel-%016llx.tmp", n);
}

// Creates a file that did not exist, in `folder`; -1 with errno otherwise.
int CreateTempFile(const std::string& folder, std::string& tmp) {
    for (int i = 0; i < kTempNameTries; ++i) {
        tmp = folder + NextTempName();
        const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// 0 when every byte reached the file, else the errno value.
int WriteAll(int fd, std::string_view data, const std::string& target) {
    const int fault = WriteFault() ? WriteFault()(target) : 0;
    if (fault != 0) data = data.substr(0, data.size() / 2);
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return fault;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error) {
    auto fail = [&](const char* what, int err) {
        if (error) *error = Format("Cannot %s file \"%s\". %s", what, path.c_str(), std::strerror(err));
        return false;
    };
    std::string tmp;
    const int fd = CreateTempFile(ExtractFilePath(path), tmp);
    if (fd < 0) return fail("create", errno);
    int err = WriteAll(fd, data, path);
    // The data must be on disk before the name points at it, or a crash
    // could leave an empty file where the previous one was.
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err == 0) return true;
    unlink(tmp.c_str());
    return fail("write", err);
}

std::string FolderError(const std::string& path) {
    return Format("Cannot create file \"%s\": its folder cannot be made. %s", path.c_str(), std::strerror(errno));
}

void SetTempNameSource(TTempNameSource source) { TempNameSource() = std::move(source); }

void SetWriteFault(TWriteFault fault) { WriteFault() = std::move(fault); }

}  // namespace platform
