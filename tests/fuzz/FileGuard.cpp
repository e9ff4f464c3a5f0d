/*
 * Watches the file changes a program makes through the C library: it records paths outside one
 * folder and can act as a disk that fills up at a chosen change. Calls reach the __wrap_ functions
 * through the linker's wrap option, and these ask the active guard before they go on to the
 * __real_ ones. A path outside is only recorded; the call still goes ahead. Paths are checked
 * whenever a guard exists, but changes are counted and failed only between StartCounting and
 * StopCounting. With no guard the calls pass straight through.
 */
#include "fuzz/FileGuard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace fuzz_support {
namespace {

// The wrappers have the fixed signatures of the C library and cannot be handed a guard, so they
// find it here. There is one at a time.
FileGuard* g_active = nullptr;

// Gives the folder a relative path starts from. If the descriptor cannot be resolved the result is
// "?", so the path stays relative, matches no absolute root and is reported.
std::string FolderOfFd(int fd) {
    if (fd == AT_FDCWD) {
        std::error_code ec;
        return std::filesystem::current_path(ec).string();
    }
    char buf[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), buf, sizeof buf - 1);
    // readlink does not end its result with a zero, so the string is built from the length
    // returned.
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("?");
}

bool Under(const std::string& path, const std::string& root) {
    // A plain comparison of text. An empty root would be a prefix of every path, so it is made to
    // match nothing.
    return !root.empty() && path.compare(0, root.size(), root) == 0;
}

}  // namespace

FileGuard::FileGuard(const std::string& root) : root_(root) {
    std::error_code ec;
    // The folder is kept both as given and with its links resolved, since the program may use
    // either form. The weak variant also accepts a folder that does not exist yet.
    canonicalRoot_ = std::filesystem::weakly_canonical(root, ec).string();
    if (ec) canonicalRoot_.clear();
    // With the slash, this form of the root matches only what lies below the folder: "/tmp/a/" is
    // no prefix of "/tmp/ab".
    if (!canonicalRoot_.empty() && canonicalRoot_.back() != '/') canonicalRoot_ += '/';
    g_active = this;
}

FileGuard::~FileGuard() { g_active = nullptr; }

FileGuard* FileGuard::Active() { return g_active; }

// Changes are numbered from 1, and a failAt of 0 or less counts without failing any. The paths
// recorded as outside are kept from before.
void FileGuard::StartCounting(int failAt) {
    counting_ = true;
    failAt_ = failAt;
    changes_ = 0;
    firstRename_ = 0;
}

// Only the switch is turned off; the number of changes stays as it was until the next start.
void FileGuard::StopCounting() { counting_ = false; }

void FileGuard::CheckPath(const char* call, int dirFd, const char* path) {
    // Some calls allow a null path, such as freopen when it only changes the mode.
    if (!path) return;
    std::string p = path;
    if (p.empty() || p[0] != '/') p = FolderOfFd(dirFd) + "/" + p;
    // ".." is resolved by the text: the folder may not exist yet.
    const std::string normal = std::filesystem::path(p).lexically_normal().string();
    // One of the two forms of the root is enough. Links inside the path are not followed: it is
    // judged by its text, so "/r/a/../../x" counts as "/x".
    if (!Under(normal, root_) && !Under(normal, canonicalRoot_)) outside_.push_back(std::string(call) + ": " + normal);
}

bool FileGuard::CountChange(bool* half) {
    if (!counting_) return false;
    ++changes_;
    // A disk once full stays full: with failAt 3, changes 1 and 2 succeed and every one from the
    // third on fails.
    if (failAt_ <= 0 || changes_ < failAt_) return false;
    // True for the change that fills the disk and false for those after it. It is left untouched
    // where the change may go ahead, so the caller must set it first.
    if (half) *half = changes_ == failAt_;
    return true;
}

}  // namespace fuzz_support

// ---- The wrapped C library calls ------------------------------------------------
// Each checks the path it is given, counts itself as a change where it makes
// one, fails as a full disk would where the guard says so, and else calls
// the real function.

using fuzz_support::FileGuard;

namespace {

// O_RDONLY is 0 and has no bit to test, so an open counts as reading when none of these flags is
// set.
bool Writes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0; }
bool Writes(const char* mode) {
    const std::string_view m = mode ? mode : "";
    // The plus catches "r+", which writes without a w or an a. A null mode counts as reading.
    return m.find_first_of("wa+") != std::string_view::npos;
}

// Checks `path` and counts the change; true when the call must fail.
bool Change(const char* call, int dirFd, const char* path) {
    FileGuard* g = FileGuard::Active();
    if (!g) return false;
    // Checked before it is counted, so a path outside is recorded even if the call then fails as
    // on a full disk.
    g->CheckPath(call, dirFd, path);
    if (!g->CountChange()) return false;
    errno = ENOSPC;
    return true;
}

// Removals are checked, never counted or failed.
void Removal(const char* call, int dirFd, const char* path) {
    if (FileGuard* g = FileGuard::Active()) g->CheckPath(call, dirFd, path);
}

// A write to a file (not the standard streams) is a change; the one that
// fills the disk stores half its bytes.
template <class Real>
ssize_t Written(int fd, size_t size, Real real) {
    FileGuard* g = FileGuard::Active();
    bool half = false;
    // The order matters: CountChange has a side effect, so writes to the standard streams must be
    // ruled out before it is called.
    if (!g || fd <= 2 || !g->CountChange(&half)) return real(size);
    // A short write is a success to the caller: of 10 bytes 5 are stored, and the write for the
    // rest fails with ENOSPC. Half of a single byte would be 0, so that write fails at once.
    if (half && size > 1) return real(size / 2);
    errno = ENOSPC;
    return -1;
}

mode_t ModeArg(int flags, va_list ap) {
    // Reading an argument the caller did not pass is undefined, so the mode is fetched only under
    // these flags and is 0 otherwise.
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}

}  // namespace

extern "C" {

// The linker binds these names to the library's own functions. It matches plain symbol names, so
// they and the wrappers need C linkage.
int __real_open(const char*, int, ...);
int __real_open64(const char*, int, ...);
int __real_openat(int, const char*, int, ...);
int __real_openat64(int, const char*, int, ...);
int __real_creat(const char*, mode_t);
FILE* __real_fopen(const char*, const char*);
FILE* __real_fopen64(const char*, const char*);
FILE* __real_freopen(const char*, const char*, FILE*);
int __real_mkdir(const char*, mode_t);
int __real_mkdirat(int, const char*, mode_t);
int __real_rename(const char*, const char*);
int __real_renameat(int, const char*, int, const char*);
int __real_renameat2(int, const char*, int, const char*, unsigned);
int __real_link(const char*, const char*);
int __real_linkat(int, const char*, int, const char*, int);
int __real_symlink(const char*, const char*);
int __real_truncate(const char*, off_t);
int __real_mkstemp(char*);
ssize_t __real_write(int, const void*, size_t);
ssize_t __real_pwrite(int, const void*, size_t, off_t);
int __real_unlink(const char*);
int __real_unlinkat(int, const char*, int);
int __real_remove(const char*);
int __real_rmdir(const char*);

// The open calls take a mode only when a file may be created.
#define WRAP_OPEN(name, params, at, ...)                         \
    int __wrap_##name params {                                   \
        va_list ap;                                              \
        va_start(ap, flags);                                     \
        const mode_t mode = ModeArg(flags, ap);                  \
        va_end(ap);                                              \
        if (Writes(flags) && Change(#name, at, path)) return -1; \
        return __real_##name(__VA_ARGS__, mode);                 \
    }
// The macro relies on parameters named path and flags. The mode is always passed on, and the real
// call ignores it when no file is created.
WRAP_OPEN(open, (const char* path, int flags, ...), AT_FDCWD, path, flags)
WRAP_OPEN(open64, (const char* path, int flags, ...), AT_FDCWD, path, flags)
WRAP_OPEN(openat, (int dirFd, const char* path, int flags, ...), dirFd, dirFd, path, flags)
WRAP_OPEN(openat64, (int dirFd, const char* path, int flags, ...), dirFd, dirFd, path, flags)

int __wrap_creat(const char* path, mode_t mode) {
    // creat always creates or empties a file, so there are no flags to look at first.
    if (Change("creat", AT_FDCWD, path)) return -1;
    return __real_creat(path, mode);
}

FILE* __wrap_fopen(const char* path, const char* mode) {
    // Opening for reading skips Change altogether: it is neither checked nor counted.
    return Writes(mode) && Change("fopen", AT_FDCWD, path) ? nullptr : __real_fopen(path, mode);
}

FILE* __wrap_fopen64(const char* path, const char* mode) {
    return Writes(mode) && Change("fopen64", AT_FDCWD, path) ? nullptr : __real_fopen64(path, mode);
}

FILE* __wrap_freopen(const char* path, const char* mode, FILE* stream) {
    if (Writes(mode) && Change("freopen", AT_FDCWD, path)) return nullptr;
    return __real_freopen(path, mode, stream);
}

int __wrap_mkdir(const char* path, mode_t mode) {
    if (Change("mkdir", AT_FDCWD, path)) return -1;
    return __real_mkdir(path, mode);
}

int __wrap_mkdirat(int dirFd, const char* path, mode_t mode) {
    if (Change("mkdirat", dirFd, path)) return -1;
    return __real_mkdirat(dirFd, path, mode);
}

int __wrap_rename(const char* from, const char* to) {
    Removal("rename", AT_FDCWD, from);
    // Noted before Change counts it, and therefore also when the rename is then made to fail. The
    // old name was checked as a removal, so a rename is one change, not two.
    if (FileGuard* g = FileGuard::Active()) g->NoteRename();
    if (Change("rename", AT_FDCWD, to)) return -1;
    return __real_rename(from, to);
}

int __wrap_renameat(int fromFd, const char* from, int toFd, const char* to) {
    Removal("renameat", fromFd, from);
    if (FileGuard* g = FileGuard::Active()) g->NoteRename();
    if (Change("renameat", toFd, to)) return -1;
    return __real_renameat(fromFd, from, toFd, to);
}

int __wrap_renameat2(int fromFd, const char* from, int toFd, const char* to, unsigned flags) {
    Removal("renameat2", fromFd, from);
    if (FileGuard* g = FileGuard::Active()) g->NoteRename();
    if (Change("renameat2", toFd, to)) return -1;
    return __real_renameat2(fromFd, from, toFd, to, flags);
}

int __wrap_link(const char* from, const char* to) {
    // Only the new name is a change; the existing file is not checked.
    if (Change("link", AT_FDCWD, to)) return -1;
    return __real_link(from, to);
}

// The name a file without one gets (its source is the process's own
// descriptor), or a second name.
int __wrap_linkat(int fromFd, const char* from, int toFd, const char* to, int flags) {
    if (Change("linkat", toFd, to)) return -1;
    return __real_linkat(fromFd, from, toFd, to, flags);
}

int __wrap_symlink(const char* target, const char* path) {
    // The target is mere text stored in the link, so only the place of the link itself is checked.
    if (Change("symlink", AT_FDCWD, path)) return -1;
    return __real_symlink(target, path);
}

int __wrap_truncate(const char* path, off_t length) {
    if (Change("truncate", AT_FDCWD, path)) return -1;
    return __real_truncate(path, length);
}

int __wrap_mkstemp(char* templ) {
    // The template is checked before its last letters are filled in, which is enough to judge the
    // folder.
    if (Change("mkstemp", AT_FDCWD, templ)) return -1;
    return __real_mkstemp(templ);
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
    // The lambda takes the size so that Written can pass on half of it. No path is checked here,
    // as a descriptor has none; that happened at the open.
    return Written(fd, size, [&](size_t n) { return __real_write(fd, data, n); });
}

ssize_t __wrap_pwrite(int fd, const void* data, size_t size, off_t offset) {
    // The offset stays the same for a half write, so it is the first half of the data that lands
    // in the file.
    return Written(fd, size, [&](size_t n) { return __real_pwrite(fd, data, n, offset); });
}

int __wrap_unlink(const char* path) {
    // Deleting needs no free space, so it works on a full disk too, and a program can still clean
    // up after a failed write.
    Removal("unlink", AT_FDCWD, path);
    return __real_unlink(path);
}

int __wrap_unlinkat(int dirFd, const char* path, int flags) {
    Removal("unlinkat", dirFd, path);
    return __real_unlinkat(dirFd, path, flags);
}

int __wrap_remove(const char* path) {
    Removal("remove", AT_FDCWD, path);
    return __real_remove(path);
}

int __wrap_rmdir(const char* path) {
    Removal("rmdir", AT_FDCWD, path);
    return __real_rmdir(path);
}

}  // extern "C"
