#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "platform/CommitSteps.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

namespace {

thread_local TFilePlan* t_plan = nullptr;

// The type bits of what has the name (of a link's end where `follow`), 0
// where nothing has, errno set.
mode_t TypeOf(const std::string& path, bool follow) {
    struct stat st;
    return fstatat(AT_FDCWD, path.c_str(), &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 ? st.st_mode & S_IFMT : 0;
}

TTempNameSource g_tempNames;

// Why a name that is no regular file is neither read nor written, a
// sentence of its own.
const char* NotRegular(mode_t mode) { return S_ISDIR(mode) ? "It is a folder." : "It is not a regular file."; }

TFileRead ReadRegularFileAt(int dir, const std::string& path, size_t bound, std::string& text, std::string* why,
                            int* err, TLinks links) {
    text.clear();
    if (err) *err = 0;
    auto refuse = [&](const std::string& reason) {
        text.clear();
        if (why) *why = reason;
        return TFileRead::Refused;
    };
    auto failed = [&](int e) {
        if (err) *err = e;
        return refuse(std::strerror(e));
    };
    const int follow = links == TLinks::Follow ? 0 : O_NOFOLLOW;
    const int fd = openat(dir, path.c_str(), O_RDONLY | O_NONBLOCK | follow | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return TFileRead::Missing;
        // O_NOFOLLOW says ELOOP for a link as the last part of the name.
        if (errno == ELOOP) return refuse("It is a symbolic link.");
        if (errno == EISDIR) return refuse("It is a folder.");
        return failed(errno);
    }
    const TFd closer(fd);
    struct stat st;
    if (fstat(fd, &st) != 0) return failed(errno);
    if (!S_ISREG(st.st_mode)) return refuse(NotRegular(st.st_mode));
    const std::string over = Format("It is larger than %zu bytes.", bound);
    if (static_cast<unsigned long long>(st.st_size) > bound) return refuse(over);
    // One byte past the bound tells a file that grew meanwhile.
    if (const int e = ReadAll(fd, text, bound + 1); e != 0) return failed(e);
    return text.size() > bound ? refuse(over) : TFileRead::Read;
}

// The kernel's own bound on the links one name may pass through.
constexpr int kLinkHops = 40;

// The name a chain of symbolic links starting at `path` ends at, each
// link's text read in turn and a relative one taken from the link's own
// folder, as the kernel would open it. The end need not exist; its folder,
// where it does, is given as the system names it (no "..", no link), so
// that a message names the file as a user finds it. 0 or the errno value:
// ELOOP for a chain longer than the kernel would follow.
int LinkEnd(const std::string& path, std::string& end) {
    end = path;
    for (int hop = 0; hop <= kLinkHops; ++hop) {
        struct stat st;
        // What cannot be looked at is left to the write, which says why.
        if (lstat(end.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            if (hop == 0) return 0;
            const std::string folder = ExtractFilePath(end);
            if (char* real = realpath(folder.empty() ? "." : folder.c_str(), nullptr)) {
                end = IncludeTrailingSeparator(real) + ExtractFileName(end);
                std::free(real);
            }
            return 0;
        }
        if (hop == kLinkHops) break;
        char text[PATH_MAX];
        const ssize_t n = readlink(end.c_str(), text, sizeof text);
        if (n < 0) return errno;
        if (static_cast<size_t>(n) == sizeof text) return ENAMETOOLONG;
        const std::string target(text, static_cast<size_t>(n));
        end = !target.empty() && target.front() == kPathSep ? target : ExtractFilePath(end) + target;
    }
    return ELOOP;
}

}  // namespace

TFilePlan* ActivePlan() { return t_plan; }

void SetActivePlan(TFilePlan* plan) { t_plan = plan; }

bool FileExists(const std::string& path) { return S_ISREG(TypeOf(path, true)); }

bool DirectoryExists(const std::string& path) { return S_ISDIR(TypeOf(path, true)); }

bool IsLink(const std::string& path) { return S_ISLNK(TypeOf(path, false)); }

bool PathExists(const std::string& path) { return TypeOf(path, false) != 0; }

bool CreateDir(const std::string& path) {
    const std::string p = WithoutTrailingSeparator(path);
    if (ActivePlan()) {
        if (!PathExists(p)) return errno == ENOENT;
        errno = EEXIST;
        return DirectoryExists(p);
    }
    return mkdir(p.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(p));
}

bool ForceDirectories(const std::string& path, std::vector<std::string>* made) {
    const std::string p = WithoutTrailingSeparator(path);
    if (p.empty() || DirectoryExists(p)) return true;
    const std::string parent = ExtractFilePath(p);
    if (!parent.empty() && WithoutTrailingSeparator(parent) != p && !ForceDirectories(parent, made)) return false;
    // Made meanwhile by someone else: not ours to remove.
    if (DirectoryExists(p)) return true;
    if (!CreateDir(p)) return false;
    if (made) made->push_back(p);
    return true;
}

TFileRead ReadRegularFile(const std::string& path, size_t bound, std::string& text, std::string* why, int* err,
                          TLinks links) {
    return ReadRegularFileAt(AT_FDCWD, path, bound, text, why, err, links);
}

TFileRead ReadRegularFile(const TFolder& folder, const std::string& name, size_t bound, std::string& text,
                          std::string* why, int* err) {
    return ReadRegularFileAt(folder.Fd(), name, bound, text, why, err, TLinks::Refuse);
}

int WriteAll(int fd, std::string_view data, size_t* done) {
    size_t written = 0;
    int err = 0;
    while (err == 0 && written < data.size()) {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n > 0) written += static_cast<size_t>(n);
        if (n <= 0 && (n == 0 || errno != EINTR)) err = n == 0 ? EIO : errno;
    }
    if (done) *done = written;
    return err;
}

int CopyMode(int fd, mode_t mode, const std::string* path) {
    struct stat st;
    if (fstat(fd, &st) != 0) return errno;
    if ((st.st_mode & 0777) == mode) return 0;
    int err = path ? CommitFault(TCommitStep::Mode, *path) : 0;
    if (err == 0 && fchmod(fd, mode) != 0) err = errno;
    return err == ENOSYS || err == EOPNOTSUPP || err == EPERM ? 0 : err;
}

std::string NextHiddenName() {
    if (g_tempNames) return g_tempNames();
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

std::string CopyNoteName(const std::string& from) {
    return IsHiddenName(from) ? from.substr(0, from.size() - 4) + ".copy" : std::string();
}

bool IsCopyMark(const struct stat& st) {
    return st.st_mtim.tv_sec == kCopyMark.tv_sec && st.st_mtim.tv_nsec == kCopyMark.tv_nsec;
}

bool IsCopyUnderWay(const TFolder& folder, const std::string& name) {
    struct stat st;
    return fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && IsCopyMark(st);
}

int RenameNoReplace(const TFolder& folder, const std::string& from, const std::string& to, TMove move) {
    const int dir = folder.Fd();
    const TFileSystemLimits& limits = FileSystemLimits();
    if (limits.renameFlags && renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (limits.renameFlags && errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot say so: a second name, then the first goes.
    int err = move == TMove::Aside ? EPERM : !limits.hardLinks ? EPERM : 0;
    if (err == 0 && linkat(dir, from.c_str(), dir, to.c_str(), 0) != 0) err = errno;
    if (err == 0) {
        // In place all the same where the first name cannot go, as after a
        // copy: the second name is never removed again, as others may have
        // saved at it by then; whoever finishes the commit removes the first.
        unlinkat(dir, from.c_str(), 0);
        return 0;
    }
    // A failure other than of a file system without hard links.
    if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EMLINK) return err;
    if (move == TMove::IntoPlace) return kCopyNeeded;
    // Nor that: a name of the program's own, taken by a plain rename after
    // a look under the lock.
    struct stat st;
    if (fstatat(dir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return renameat(dir, from.c_str(), dir, to.c_str()) == 0 ? 0 : errno;
}

std::string TNewFile::Path() const { return m_Name.empty() || !m_Folder ? std::string() : m_Folder->PathOf(m_Name); }

int TNewFile::Write(const TFolder& folder, const std::string& name, std::string_view data, mode_t mode, bool* created) {
    m_Fd.Reset();
    m_Folder = &folder;
    m_Name.clear();
    if (created) *created = false;
    // Never a set-ID or sticky bit: a file the superuser writes over a
    // user's set-ID program must not become a set-ID program of its own.
    mode &= 0777;
    const mode_t create = mode != 0 ? mode : 0644;
    const bool unnamed = FileSystemLimits().unnamedFiles;
    int fd = unnamed ? openat(folder.Fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, create) : -1;
    // A file system that cannot make a file without a name: the name now.
    if (fd < 0 && (!unnamed || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        fd = openat(folder.Fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, create);
        if (fd >= 0) m_Name = name;
    }
    if (fd < 0) return errno;
    if (created) *created = true;
    m_Fd.Reset(fd);
    int err = WriteAll(fd, data);
    // A copy keeps the mode of what it copies, whatever the umask took from it.
    const std::string path = folder.PathOf(name);
    if (err == 0 && mode != 0) err = CopyMode(fd, mode, &path);
    // The data must be on disk before a name points at it, or a crash could
    // leave an empty file where the previous one was.
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (err != 0) Remove();
    if (err != 0 || !m_Name.empty()) m_Fd.Reset();
    return err;
}

int TNewFile::Publish(const std::string& name) {
    if (!m_Folder) return EBADF;
    if (m_Fd.Get() >= 0) {
        const std::string proc = Format("/proc/self/fd/%d", m_Fd.Get());
        if (linkat(AT_FDCWD, proc.c_str(), m_Folder->Fd(), name.c_str(), AT_SYMLINK_FOLLOW) != 0) return errno;
        m_Fd.Reset();
    } else {
        if (m_Name.empty()) return EBADF;
        if (name != m_Name)
            if (const int err = RenameNoReplace(*m_Folder, m_Name, name, TMove::Hidden); err != 0) return err;
    }
    m_Name = name;
    return 0;
}

void TNewFile::Remove() {
    if (!m_Name.empty() && m_Folder) unlinkat(m_Folder->Fd(), m_Name.c_str(), 0);
    m_Name.clear();
}

std::string ReplaceRefusal(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {};
    auto refuse = [&](const char* reason) { return FileError("replace", path, std::string(reason)); };
    // As the rename would say it.
    if (S_ISDIR(st.st_mode)) return FileError("write", path, EISDIR);
    if (!S_ISREG(st.st_mode)) return {};
    // The write bits count for the superuser too, who passes every access check.
    const bool writable = faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    if (!writable && errno == EROFS) return refuse(ReadOnlyFolder(ExtractFilePath(path)).c_str());
    if ((st.st_mode & 0222) == 0 || !writable) return refuse("The file is read-only.");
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

bool WriteWholeFile(const std::string& name, std::string_view data, std::string* error, TWriteFailure* failure,
                    TLinks links) {
    auto refuse = [&](const std::string& message, TWriteFailure kind = TWriteFailure::Write) {
        if (error) *error = message;
        if (failure) *failure = kind;
        return false;
    };
    // The file that is replaced: the name itself, or the end of its links.
    std::string path = name;
    if (links == TLinks::Follow) {
        if (const int err = LinkEnd(name, path); err != 0) return refuse(FileError("write", name, err));
        // A name the user chose holds their settings: a FIFO, a device or a
        // folder there (or at the links' end) is never replaced by a file;
        // one that cannot be looked at is left to the write, which says why.
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return refuse(FileError("write", path, std::string(NotRegular(st.st_mode))));
    }
    if (TFilePlan* staged = ActivePlan()) {
        std::string refusal = staged->Refusal(path);
        if (refusal.empty()) refusal = ReplaceRefusal(path);
        if (!refusal.empty()) return refuse(refusal);
        staged->AddFile(path, data);
        return true;
    }
    if (const std::string refusal = ReplaceRefusal(path); !refusal.empty()) return refuse(refusal);
    if (const int fault = CommitFault(TCommitStep::Temporary, path); fault != 0)
        return refuse(FileError("write", path, fault));
    TFolder folder;
    if (const int err = folder.Open(ExtractFilePath(path)); err != 0)
        return refuse(FileError("create", path, err), TWriteFailure::Create);
    const std::string leaf = ExtractFileName(path);
    // The replaced file's permission bits go to its new file, as they do for
    // a project's files: a private settings file stays private.
    struct stat st;
    const mode_t mode =
        fstatat(folder.Fd(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) ? st.st_mode : 0;
    TNewFile file;
    bool created = false;
    int err = TryHiddenNames([&](const std::string& hidden) {
        const int written = file.Write(folder, hidden, data, mode, &created);
        return written != 0 ? written : file.Publish(hidden);
    });
    if (err != 0 && created && err != EEXIST) return refuse(FileError("write", path, err));
    if (err != 0) return refuse(CreateError(path, ExtractFilePath(path), err), TWriteFailure::Create);
    if (renameat(folder.Fd(), file.Name().c_str(), folder.Fd(), leaf.c_str()) == 0) {
        // The rename survives a crash only once the folder is on disk.
        folder.Sync();
        return true;
    }
    err = errno;
    file.Remove();
    return refuse(FileError("write", path, err));
}

std::string NearestExistingFolder(const std::string& path) {
    std::string p = WithoutTrailingSeparator(path);
    while (!p.empty() && !DirectoryExists(p)) {
        const std::string parent = WithoutTrailingSeparator(ExtractFilePath(p));
        if (parent == p) return {};
        p = parent;
    }
    return p.empty() ? p : IncludeTrailingSeparator(p);
}

std::string FileInTheWay(const std::string& path) {
    const std::string whole = WithoutTrailingSeparator(path);
    for (size_t at = whole.find(kPathSep, 1);; at = whole.find(kPathSep, at + 1)) {
        const std::string part = whole.substr(0, at);
        if (!DirectoryExists(part)) return PathExists(part) ? part : std::string();
        if (at == std::string::npos) return {};
    }
}

std::string FolderError(const std::string& path, int err) {
    // A file where a folder of the path belongs is told as such, not as
    // the reason the system gives for the level it could not make.
    if (err == EEXIST || err == ENOTDIR)
        if (const std::string part = FileInTheWay(ExtractFilePath(path)); !part.empty())
            return FileWhereFolderBelongs(path, part);
    return FolderCannotBeMade(path, ExtractFilePath(path), err);
}

std::string LinkedFolderBelow(const std::string& root, const std::string& relative) {
    for (size_t at = relative.find(kPathSep); at != std::string::npos; at = relative.find(kPathSep, at + 1)) {
        const std::string folder = root + relative.substr(0, at);
        if (IsLink(folder)) return folder;
    }
    return {};
}

void SetTempNameSource(TTempNameSource source) { g_tempNames = std::move(source); }

}  // namespace platform
