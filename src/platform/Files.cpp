#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <utility>

#include "platform/CommitSteps.h"
#include "platform/FolderTrail.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

namespace {

thread_local TFilePlan* t_plan = nullptr;

}  // namespace

TFilePlan* ActivePlan() { return t_plan; }

void SetActivePlan(TFilePlan* plan) { t_plan = plan; }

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

bool CreateDir(const std::string& path) {
    const std::string p = WithoutTrailingSeparator(path);
    if (ActivePlan()) {
        if (!PathExists(p)) return errno == ENOENT;
        errno = EEXIST;
        return DirectoryExists(p);
    }
    if (mkdir(p.c_str(), 0777) == 0) return true;
    return errno == EEXIST && DirectoryExists(p);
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

namespace {

// Why a name that is no regular file is neither read nor written, a
// sentence of its own.
const char* NotRegular(mode_t mode) { return S_ISDIR(mode) ? "It is a folder." : "It is not a regular file."; }

// Empty where `path` is a regular file or nothing (or cannot be looked at,
// which the write then says), else the refusal to write anything else there.
std::string NotRegularRefusal(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return FileError("write", path, std::string(NotRegular(st.st_mode)));
}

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
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0) return failed(errno);
    if (!S_ISREG(st.st_mode)) return refuse(NotRegular(st.st_mode));
    const std::string over = Format("It is larger than %zu bytes.", bound);
    if (static_cast<unsigned long long>(st.st_size) > bound) return refuse(over);
    char buf[65536];
    for (;;) {
        // One byte past the bound tells a file that grew meanwhile.
        const size_t room = bound + 1 - text.size();
        const ssize_t n = read(fd, buf, std::min(sizeof buf, room));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(errno);
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > bound) return refuse(over);
    }
    return TFileRead::Read;
}

}  // namespace

TFileRead ReadRegularFile(const std::string& path, size_t bound, std::string& text, std::string* why, int* err,
                          TLinks links) {
    return ReadRegularFileAt(AT_FDCWD, path, bound, text, why, err, links);
}

TFileRead ReadRegularFile(const TFolder& folder, const std::string& name, size_t bound, std::string& text,
                          std::string* why, int* err) {
    return ReadRegularFileAt(folder.Fd(), name, bound, text, why, err, TLinks::Refuse);
}

namespace {

TTempNameSource& TempNameSource() {
    static TTempNameSource source;
    return source;
}

// 0 when every byte reached the file, else the errno value.
int WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Gives the new file the permission bits `mode` where the umask or the file
// system gave it others. A file system that keeps no bits of its own (a FAT
// mount through FUSE answers ENOSYS) is no failure: its files have the bits
// it gives them. The change is step Mode, at `path`, where one is given.
int CopyMode(int fd, mode_t mode, const std::string* path) {
    struct stat st;
    if (fstat(fd, &st) != 0) return errno;
    if ((st.st_mode & 0777) == mode) return 0;
    int err = path ? CommitFault(TCommitStep::Mode, *path) : 0;
    if (err == 0 && fchmod(fd, mode) != 0) err = errno;
    return err == ENOSYS || err == EOPNOTSUPP || err == EPERM ? 0 : err;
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

std::string NextHiddenName() {
    if (TempNameSource()) return TempNameSource()();
    static std::random_device random;
    const unsigned long long n = (static_cast<unsigned long long>(random()) << 32) ^ random();
    return Format(".quorrel-%016llx.tmp", n);
}

std::string CopyNoteName(const std::string& from) {
    return IsHiddenName(from) ? from.substr(0, from.size() - 4) + ".copy" : std::string();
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
        m_Fd = std::exchange(other.m_Fd, -1);
        m_Folder = other.m_Folder;
        m_Name = std::move(other.m_Name);
    }
    return *this;
}

void TNewFile::Close() {
    if (m_Fd >= 0) close(m_Fd);
    m_Fd = -1;
}

std::string TNewFile::Path() const { return m_Name.empty() || !m_Folder ? std::string() : m_Folder->PathOf(m_Name); }

int TNewFile::Write(const TFolder& folder, const std::string& name, std::string_view data, mode_t mode, bool* created) {
    Close();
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
    m_Fd = fd;
    int err = WriteAll(m_Fd, data);
    // A copy keeps the mode of what it copies, whatever the umask took from it.
    const std::string path = folder.PathOf(name);
    if (err == 0 && mode != 0) err = CopyMode(m_Fd, mode, &path);
    // The data must be on disk before a name points at it, or a crash could
    // leave an empty file where the previous one was.
    if (err == 0 && fsync(m_Fd) != 0) err = errno;
    if (err != 0) {
        Remove();
        Close();
        return err;
    }
    if (!m_Name.empty()) Close();
    return 0;
}

int TNewFile::Publish(const std::string& name) {
    if (!m_Folder) return EBADF;
    if (m_Fd >= 0) {
        const std::string proc = Format("/proc/self/fd/%d", m_Fd);
        if (linkat(AT_FDCWD, proc.c_str(), m_Folder->Fd(), name.c_str(), AT_SYMLINK_FOLLOW) != 0) return errno;
        Close();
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

int WriteHiddenFile(const TFolder& folder, std::string_view data, mode_t mode, TNewFile& file, bool* created) {
    int err = EEXIST;
    for (int i = 0; i < kHiddenNameTries && err == EEXIST; ++i) {
        const std::string hidden = NextHiddenName();
        err = file.Write(folder, hidden, data, mode, created);
        if (err == 0) err = file.Publish(hidden);
    }
    return err;
}

int ReadAll(int fd, std::string& bytes) {
    bytes.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        bytes.append(buf, static_cast<size_t>(n));
    }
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
        // folder there (or at the links' end) is never replaced by a file.
        if (const std::string refusal = NotRegularRefusal(path); !refusal.empty()) return refuse(refusal);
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
    int err = WriteHiddenFile(folder, data, mode, file, &created);
    if (err != 0 && created && err != EEXIST) return refuse(FileError("write", path, err));
    if (err != 0) return refuse(FileError("create", path, err), TWriteFailure::Create);
    if (renameat(folder.Fd(), file.Name().c_str(), folder.Fd(), leaf.c_str()) == 0) {
        // The rename survives a crash only once the folder is on disk.
        folder.Sync();
        return true;
    }
    err = errno;
    file.Remove();
    return refuse(FileError("write", path, err));
}

namespace {

// The signal a lease being broken is told with: a realtime one, which nothing
// else here uses, handled so that it never ends the process as SIGIO would.
int LeaseSignal() { return SIGRTMIN + 4; }

// Set from the handler for the descriptor whose lease is being broken.
constexpr int kLeaseFds = 1024;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
std::atomic<bool> g_LeaseBroken[kLeaseFds];

void NoteLeaseBroken(int, siginfo_t* info, void*) {
    if (info && info->si_fd >= 0 && info->si_fd < kLeaseFds) g_LeaseBroken[info->si_fd].store(true);
}

// The handler, installed once before the first lease; false where it cannot be.
bool LeaseSignalHandled() {
    static const bool handled = [] {
        struct sigaction action {};
        action.sa_sigaction = NoteLeaseBroken;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return sigaction(LeaseSignal(), &action, nullptr) == 0;
    }();
    return handled;
}

// A file made exclusively at `to` that a copy writes into from its start.
struct TCopyInto {
    const TFolder& folder;
    const std::string& to;
    int fd = -1;
    bool leased = false;  // under a write lease: another program's open waits
    bool marked = false;  // the copy's mark is on, as far as the copy knows
    // What the copy has written: its own offset, which no other writer moves.
    off_t Written() const { return lseek(fd, 0, SEEK_CUR); }
};

// A write lease on the file made: another program's open of it then waits
// until the copy closes it. 0, or kCopyOpened where another program has it
// open already; a file system without leases is no failure.
int TakeLease(TCopyInto& c) {
    if (!FileSystemLimits().leases || c.fd >= kLeaseFds || !LeaseSignalHandled()) return 0;
    g_LeaseBroken[c.fd].store(false);
    if (fcntl(c.fd, F_SETSIG, LeaseSignal()) != 0) return 0;
    if (fcntl(c.fd, F_SETLEASE, F_WRLCK) == 0) {
        c.leased = true;
        return 0;
    }
    return errno == EAGAIN ? kCopyOpened : 0;
}

// Whether the file is still the copy's alone: its lease unbroken, and its
// size what the copy wrote, with the mark where the copy put it on.
bool StillTheCopys(const TCopyInto& c) {
    if (c.leased && (g_LeaseBroken[c.fd].load() || fcntl(c.fd, F_GETLEASE) != F_WRLCK)) return false;
    struct stat st;
    return fstat(c.fd, &st) == 0 && st.st_size == c.Written() && (!c.marked || IsCopyMark(st));
}

// A mark that cannot be put on leaves a copy cut short told in words by its
// note, never removed silently: safe, so the copy goes on.
void Mark(TCopyInto& c) {
    const struct timespec marked[2] = {kCopyMark, kCopyMark};
    c.marked = futimens(c.fd, marked) == 0;
}

// `part` written where the file is still the copy's; kCopyOpened where not.
int WriteInto(TCopyInto& c, std::string_view part) {
    if (!StillTheCopys(c)) return kCopyOpened;
    c.marked = false;  // each write gives the file the time of day
    return WriteAll(c.fd, part);
}

// The copy itself: the mark on until it is whole (a save, a write or a
// truncation by anyone else gives the file another time), half the bytes,
// the mark again, the rest, synced; each write only while the file is still
// the copy's, and it counts only while it is after the sync.
int CopyInto(TCopyInto& c, std::string_view bytes, mode_t mode) {
    const std::string shown = c.folder.PathOf(c.to);
    int err = TakeLease(c);
    if (err == 0) err = CommitFault(TCommitStep::CopyMade, shown);
    if (err == 0) Mark(c);
    if (err == 0) err = CommitFault(TCommitStep::CopyMarked, shown);
    // The bits of the file copied, which took the replaced file's bits already.
    if (err == 0) err = CopyMode(c.fd, mode, nullptr);
    const size_t half = bytes.size() / 2;
    if (err == 0) err = WriteInto(c, bytes.substr(0, half));
    if (err == 0) err = CommitFault(TCommitStep::CopyHalf, shown);
    if (err == 0) Mark(c);
    if (err == 0) err = CommitFault(TCommitStep::Copy, shown);
    if (err == 0) err = WriteInto(c, bytes.substr(half));
    // A whole copy never keeps the mark: where it cannot go, the copy fails.
    if (err == 0 && futimens(c.fd, nullptr) != 0) err = errno;
    if (err == 0 && fsync(c.fd) != 0) err = errno;
    if (err == 0 && !StillTheCopys(c)) err = kCopyOpened;
    return err;
}

// The made file taken away where the copy cannot finish, proven in the same
// step: moved aside to a hidden name and removed there only where what moved
// is that very file holding no more than the copy wrote; else it goes back.
void TakeMadeAway(const TCopyInto& c) {
    const int dir = c.folder.Fd();
    std::string aside;
    for (int i = 0; i < kHiddenNameTries && aside.empty(); ++i) {
        struct stat st;
        const std::string name = NextHiddenName();
        if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) aside = name;
    }
    if (aside.empty() || RenameNoReplace(c.folder, c.to, aside, TMove::Aside) != 0) return;
    struct stat moved, made;
    const bool same = fstatat(dir, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 && fstat(c.fd, &made) == 0 &&
                      moved.st_dev == made.st_dev && moved.st_ino == made.st_ino;
    // Back to a name others may save at: never over a file saved there since.
    if (same && StillTheCopys(c))
        unlinkat(dir, aside.c_str(), 0);
    else
        RenameNoReplace(c.folder, aside, c.to, TMove::IntoPlace);
}

// The note naming `to`, beside the hidden file copied, on disk before the
// copy begins.
int WriteCopyNote(const TFolder& folder, const std::string& note, const std::string& to) {
    const int fd = openat(folder.Fd(), note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int err = WriteAll(fd, to + "\n");
    if (err == 0 && fsync(fd) != 0) err = errno;
    close(fd);
    if (err != 0) unlinkat(folder.Fd(), note.c_str(), 0);
    if (err == 0) folder.Sync();
    return err;
}

// The regular file `from`, read whole first, copied into a file made
// exclusively as `to`. A copy stopped by another program's open leaves the
// file to that program, without the mark; one that failed otherwise takes
// the file away again.
int MarkedCopy(const TFolder& folder, const std::string& from, const std::string& to, mode_t mode, bool* wroteInto) {
    std::string bytes;
    int err = 0;
    const size_t bound = std::numeric_limits<size_t>::max() / 2;
    if (ReadRegularFile(folder, from, bound, bytes, nullptr, &err) != TFileRead::Read) return err != 0 ? err : EINVAL;
    const std::string note = CopyNoteName(from);
    if (!note.empty())
        if (const int noted = WriteCopyNote(folder, note, to); noted != 0) return noted;
    TCopyInto c{folder, to,
                openat(folder.Fd(), to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
    err = c.fd < 0 ? errno : CopyInto(c, bytes, mode);
    if (c.fd >= 0 && err == kCopyOpened) futimens(c.fd, nullptr);
    if (c.fd >= 0 && err != 0 && err != kCopyOpened) TakeMadeAway(c);
    if (wroteInto) *wroteInto = err == 0 || (err == kCopyOpened && c.Written() > 0);
    if (c.fd >= 0) close(c.fd);
    // A file left to another program keeps its note: the take-back tells it by that.
    if (!note.empty() && err != kCopyOpened) unlinkat(folder.Fd(), note.c_str(), 0);
    return err;
}

// The link `from` made anew as `to`.
int CopyLink(const TFolder& folder, const std::string& from, const std::string& to, const struct stat& st) {
    std::string text(static_cast<size_t>(st.st_size) + 1, '\0');
    const ssize_t n = readlinkat(folder.Fd(), from.c_str(), text.data(), text.size());
    if (n < 0) return errno;
    text.resize(static_cast<size_t>(n));
    return symlinkat(text.c_str(), folder.Fd(), to.c_str()) == 0 ? 0 : errno;
}

// The file `from` copied into a file made exclusively as `to` (a link made
// anew), synced before the copy counts, then `from` removed. A crash part
// way leaves at `to` a file that begins with `from`'s bytes, and the note
// that names it.
int CopyIntoPlace(const TFolder& folder, const std::string& from, const std::string& to, bool* wroteInto) {
    struct stat st;
    if (fstatat(folder.Fd(), from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    const int err = S_ISLNK(st.st_mode)   ? CopyLink(folder, from, to, st)
                    : S_ISREG(st.st_mode) ? MarkedCopy(folder, from, to, st.st_mode & 0777, wroteInto)
                                          : EINVAL;
    if (err != 0) return err;
    // In place all the same where the first name cannot go: it holds the
    // same bytes, and whoever finishes the commit removes it.
    unlinkat(folder.Fd(), from.c_str(), 0);
    return 0;
}

}  // namespace

bool IsCopyMark(const struct stat& st) {
    return st.st_mtim.tv_sec == kCopyMark.tv_sec && st.st_mtim.tv_nsec == kCopyMark.tv_nsec;
}

bool IsCopyUnderWay(const TFolder& folder, const std::string& name) {
    struct stat st;
    return fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && IsCopyMark(st);
}

int RenameNoReplace(const TFolder& folder, const std::string& from, const std::string& to, TMove move,
                    bool* wroteInto) {
    if (wroteInto) *wroteInto = false;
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
    if (!NoHardLinks(err)) return err;
    if (move == TMove::IntoPlace) return CopyIntoPlace(folder, from, to, wroteInto);
    // Nor that: a name of the program's own, taken by a plain rename after
    // a look under the lock.
    struct stat st;
    if (fstatat(dir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return renameat(dir, from.c_str(), dir, to.c_str()) == 0 ? 0 : errno;
}

bool NoHardLinks(int err) { return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK; }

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

void SetTempNameSource(TTempNameSource source) { TempNameSource() = std::move(source); }

}  // namespace platform
