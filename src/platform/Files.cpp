#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "platform/Paths.h"
#include "platform/StagedFiles.h"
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

bool IsLink(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

namespace {

std::string WithoutSeparator(std::string p) {
    while (p.size() > 1 && p.back() == kPathSep) p.pop_back();
    return p;
}

}  // namespace

bool CreateDir(const std::string& path) {
    const std::string p = WithoutSeparator(path);
    if (mkdir(p.c_str(), 0777) == 0) {
        if (TStagedFiles* staged = TStagedFiles::Active()) staged->AddFolder(p);
        return true;
    }
    return errno == EEXIST && DirectoryExists(p);
}

bool ForceDirectories(const std::string& path, std::vector<std::string>* made) {
    const std::string p = WithoutSeparator(path);
    if (p.empty() || DirectoryExists(p)) return true;
    const std::string parent = ExtractFilePath(p);
    if (!parent.empty() && WithoutSeparator(parent) != p && !ForceDirectories(parent, made)) return false;
    // Made meanwhile by someone else: not ours to remove.
    if (DirectoryExists(p)) return true;
    if (!CreateDir(p)) return false;
    if (made) made->push_back(p);
    return true;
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

TFileRead ReadRegularFile(const std::string& path, size_t bound, std::string& text, std::string* why) {
    text.clear();
    auto refuse = [&](const std::string& reason) {
        text.clear();
        if (why) *why = reason;
        return TFileRead::Refused;
    };
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return TFileRead::Missing;
        // O_NOFOLLOW says ELOOP for a link as the last part of the name.
        return refuse(errno == ELOOP ? "It is a symbolic link." : std::strerror(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse("It is not a regular file.");
    const std::string over = Format("It is larger than %zu bytes.", bound);
    if (static_cast<unsigned long long>(st.st_size) > bound) return refuse(over);
    char buf[65536];
    for (;;) {
        // One byte past the bound tells a file that grew meanwhile.
        const size_t room = bound + 1 - text.size();
        const ssize_t n = read(fd, buf, std::min(sizeof buf, room));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(std::strerror(errno));
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > bound) return refuse(over);
    }
    return TFileRead::Read;
}

std::string FileError(const char* verb, const std::string& path, const std::string& reason) {
    return Format("Cannot %s file \"%s\". %s", verb, path.c_str(), reason.c_str());
}

std::string FileError(const char* verb, const std::string& path, int err) {
    return FileError(verb, path, std::string(std::strerror(err)));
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

bool& UnnamedFiles() {
    static bool allowed = true;
    return allowed;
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

std::string NextHiddenName() {
    if (TempNameSource()) return TempNameSource()();
    static std::random_device random;
    const unsigned long long n = (static_cast<unsigned long long>(random()) << 32) ^ random();
    return Format(".quorrel-%016llx.tmp", n);
}

bool IsHiddenName(const std::string& name) {
    static constexpr char kHead[] = ".quorrel-", kTail[] = ".tmp";
    constexpr size_t head = sizeof kHead - 1, tail = sizeof kTail - 1, digits = 16;
    if (name.size() != head + digits + tail || name.compare(0, head, kHead) != 0 ||
        name.compare(head + digits, tail, kTail) != 0)
        return false;
    return std::all_of(name.begin() + head, name.begin() + head + digits,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

TNewFile::~TNewFile() { Close(); }

TNewFile::TNewFile(TNewFile&& other) noexcept { *this = std::move(other); }

TNewFile& TNewFile::operator=(TNewFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        folder_ = std::move(other.folder_);
        path_ = std::move(other.path_);
        dev_ = other.dev_;
        ino_ = other.ino_;
    }
    return *this;
}

void TNewFile::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

int TNewFile::Write(const std::string& folder, std::string_view data, const std::string& target, mode_t mode,
                    bool* created) {
    Close();
    folder_ = folder;
    path_.clear();
    if (created) *created = false;
    const std::string dir = folder.empty() ? std::string(".") : folder;
    const mode_t create = mode != 0 ? mode : 0644;
    int fd = UnnamedFiles() ? open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, create) : -1;
    // A file system that cannot make a file without a name: a hidden one.
    const bool named = fd < 0 && (!UnnamedFiles() || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL);
    if (fd < 0 && !named) return errno;
    for (int i = 0; fd < 0 && i < kHiddenNameTries; ++i) {
        path_ = folder + NextHiddenName();
        fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, create);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int err = errno;
        path_.clear();
        return err;
    }
    if (created) *created = true;
    fd_ = fd;
    int err = WriteAll(fd_, data, target);
    // A copy keeps the mode of what it copies, whatever the umask took from it.
    if (err == 0 && mode != 0 && fchmod(fd_, mode) != 0) err = errno;
    // The data must be on disk before a name points at it, or a crash could
    // leave an empty file where the previous one was.
    if (err == 0 && fsync(fd_) != 0) err = errno;
    struct stat st;
    if (err == 0 && fstat(fd_, &st) != 0) err = errno;
    if (err != 0) {
        Remove();
        Close();
        return err;
    }
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    if (!path_.empty()) Close();
    return 0;
}

int TNewFile::Name(const std::string& name) {
    const std::string path = folder_ + name;
    if (fd_ >= 0) {
        const std::string proc = Format("/proc/self/fd/%d", fd_);
        if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) return errno;
        Close();
    } else {
        if (path_.empty()) return EBADF;
        // A rename: where files have names from the start, hard links may
        // be missing too.
        if (path != path_)
            if (const int err = RenameNoReplace(path_, path); err != 0) return err;
    }
    path_ = path;
    return 0;
}

void TNewFile::Remove() {
    if (!path_.empty()) unlink(path_.c_str());
    path_.clear();
}

std::string ReplaceRefusal(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {};
    auto refuse = [&](const char* reason) { return FileError("replace", path, std::string(reason)); };
    // As the rename would say it.
    if (S_ISDIR(st.st_mode)) return FileError("write", path, EISDIR);
    if (!S_ISREG(st.st_mode)) return {};
    // The write bits count for the superuser too, who passes every access check.
    if ((st.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return refuse("The file is read-only.");
    // In a folder with the sticky bit only the owner of the file or of the
    // folder may replace it.
    struct stat folder;
    const std::string parent = ExtractFilePath(path);
    const uid_t user = geteuid();
    if (stat(parent.empty() ? "." : parent.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && user != 0 &&
        user != st.st_uid && user != folder.st_uid)
        return refuse(std::strerror(EPERM));
    return {};
}

bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error) {
    auto refuse = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (TStagedFiles* staged = TStagedFiles::Active()) {
        std::string refusal = staged->Refusal(path);
        if (refusal.empty()) refusal = ReplaceRefusal(path);
        if (!refusal.empty()) return refuse(refusal);
        staged->AddFile(path, data);
        return true;
    }
    if (const std::string refusal = ReplaceRefusal(path); !refusal.empty()) return refuse(refusal);
    TNewFile file;
    bool created = false;
    int err = file.Write(ExtractFilePath(path), data, path, 0, &created);
    if (err != 0) return refuse(FileError(created ? "write" : "create", path, err));
    if (file.Path().empty()) err = EEXIST;
    for (int i = 0; i < kHiddenNameTries && err == EEXIST; ++i) err = file.Name(NextHiddenName());
    if (err != 0) return refuse(FileError("create", path, err));
    if (std::rename(file.Path().c_str(), path.c_str()) == 0) return true;
    err = errno;
    file.Remove();
    return refuse(FileError("write", path, err));
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot say so: a second name, then the first goes.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    unlink(from.c_str());
    return 0;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::string FolderError(const std::string& path) {
    return Format("Cannot create file \"%s\": its folder cannot be made. %s", path.c_str(), std::strerror(errno));
}

std::string LinkedFolderError(const std::string& path, const std::string& folder) {
    return Format("Cannot create file \"%s\": its folder \"%s\" is a symbolic link.", path.c_str(), folder.c_str());
}

std::string LinkedFolderBelow(const std::string& root, const std::string& relative) {
    for (size_t at = relative.find(kPathSep); at != std::string::npos; at = relative.find(kPathSep, at + 1)) {
        const std::string folder = root + relative.substr(0, at);
        if (IsLink(folder)) return folder;
    }
    return {};
}

void SetTempNameSource(TTempNameSource source) { TempNameSource() = std::move(source); }

void SetWriteFault(TWriteFault fault) { WriteFault() = std::move(fault); }

void SetUnnamedFiles(bool allowed) { UnnamedFiles() = allowed; }

}  // namespace platform
