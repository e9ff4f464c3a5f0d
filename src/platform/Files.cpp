#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

bool IsLink(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool CreateDir(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == kPathSep) p.pop_back();
    if (mkdir(p.c_str(), 0777) == 0) {
        if (TStagedFiles* staged = TStagedFiles::Active()) staged->AddFolder(p);
        return true;
    }
    return errno == EEXIST && DirectoryExists(p);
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

// Writes `data` to a new temporary file in `folder` (its name in `tmp`),
// synced and closed, so that a name can point at it; 0, or the errno value
// with the temporary file removed again. `created` tells whether it was made.
int WriteTemporary(const std::string& folder, std::string_view data, const std::string& target, std::string& tmp,
                   bool& created) {
    const int fd = CreateTempFile(folder, tmp);
    created = fd >= 0;
    if (!created) return errno;
    int err = WriteAll(fd, data, target);
    // The data must be on disk before a name points at it, or a crash could
    // leave an empty file where the previous one was.
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err != 0) unlink(tmp.c_str());
    return err;
}

// Empty when the file at `path` may be replaced by a rename (or does not
// exist), else why not.
std::string ReplaceRefusal(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {};
    auto refuse = [&](const char* reason) { return Format("Cannot replace file \"%s\". %s", path.c_str(), reason); };
    // As the rename would say it.
    if (S_ISDIR(st.st_mode)) return Format("Cannot write file \"%s\". %s", path.c_str(), std::strerror(EISDIR));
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

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error) {
    auto fail = [&](const char* what, int err) {
        if (error) *error = Format("Cannot %s file \"%s\". %s", what, path.c_str(), std::strerror(err));
        return false;
    };
    auto refuse = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    TStagedFiles* staged = TStagedFiles::Active();
    if (staged) {
        const std::string refusal = staged->Refusal(path);
        if (!refusal.empty()) return refuse(refusal);
    }
    const std::string refusal = ReplaceRefusal(path);
    if (!refusal.empty()) return refuse(refusal);
    std::string tmp;
    bool created = false;
    int err = WriteTemporary(ExtractFilePath(path), data, path, tmp, created);
    if (!created) return fail("create", err);
    if (err != 0) return fail("write", err);
    if (staged) {
        staged->AddFile(tmp, path);
        return true;
    }
    if (std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    err = errno;
    unlink(tmp.c_str());
    return fail("write", err);
}

namespace {
thread_local TStagedFiles* t_staged = nullptr;

TRenameFault& RenameFault() {
    static TRenameFault fault;
    return fault;
}

// The folder's entries reach the disk too, so that the renames survive a crash.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// One spelling per file, so that "a/./b" and "a/b" are one target. A path
// with no part that starts with "." and no doubled separator is spelled so
// already, as nearly every path a project writes is.
std::string SamePath(const std::string& path) {
    const char dot[] = {kPathSep, '.', '\0'}, twice[] = {kPathSep, kPathSep, '\0'};
    const bool plain =
        !path.empty() && path[0] != '.' && path.find(dot) == std::string::npos && path.find(twice) == std::string::npos;
    return plain ? path : std::filesystem::path(path).lexically_normal().string();
}

TLinkFault& LinkFault() {
    static TLinkFault fault;
    return fault;
}

// Copies the file at `target` (described by `st`) to a new temporary file in
// `folder`, with its mode, or remakes the link it is; 0 or the errno value.
int CopyPrevious(const std::string& target, const struct stat& st, const std::string& folder, std::string& previous) {
    if (S_ISLNK(st.st_mode)) {
        std::string to(static_cast<size_t>(st.st_size) + 1, '\0');
        const ssize_t n = readlink(target.c_str(), to.data(), to.size());
        if (n < 0) return errno;
        to.resize(static_cast<size_t>(n));
        for (int i = 0; i < kTempNameTries; ++i) {
            const std::string name = folder + NextTempName();
            if (symlink(to.c_str(), name.c_str()) == 0) {
                previous = name;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }
    if (!S_ISREG(st.st_mode)) return EPERM;
    std::string data;
    if (!ReadWholeFile(target, data)) return errno != 0 ? errno : EIO;
    std::string tmp;
    const int fd = CreateTempFile(folder, tmp);
    if (fd < 0) return errno;
    int err = WriteAll(fd, data, target);
    if (err == 0 && fchmod(fd, st.st_mode & 07777) != 0) err = errno;
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        unlink(tmp.c_str());
        return err;
    }
    previous = tmp;
    return 0;
}

// Gives the file at `target` a second name in its folder, made exclusively;
// the link itself, not what it points to, when the target is a link.
// Empty when there was nothing to keep or it is kept, else why not.
std::string KeepPrevious(const std::string& target, std::string& previous) {
    previous.clear();
    struct stat st;
    if (lstat(target.c_str(), &st) != 0)
        return errno == ENOENT ? std::string()
                               : Format("Cannot replace file \"%s\". %s", target.c_str(), std::strerror(errno));
    const std::string folder = ExtractFilePath(target);
    int err = EEXIST;
    for (int i = 0; i < kTempNameTries && err == EEXIST; ++i) {
        const std::string name = folder + NextTempName();
        // link() makes a name for the entry itself; it follows no link.
        const int fault = LinkFault() ? LinkFault()(target) : 0;
        if (fault == 0 && link(target.c_str(), name.c_str()) == 0) {
            previous = name;
            return {};
        }
        err = fault != 0 ? fault : errno;
    }
    // A file system without hard links (a FAT stick) keeps a copy instead.
    if (err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK) {
        err = CopyPrevious(target, st, folder, previous);
        if (err == 0) return {};
    }
    return Format("Cannot replace file \"%s\". %s", target.c_str(), std::strerror(err));
}

// The journal of a commit in progress, in the root folder: one line per
// file, "target<TAB>previous<TAB>temporary", each relative to the root
// (previous is empty for a file that is new). While it has the first name,
// the way back is to be taken; once every file is in place it is renamed to
// the second, and only the previous files remain to be removed.
constexpr const char* kJournal = ".quorrel-commit.journal";
constexpr const char* kJournalDone = ".quorrel-commit.done";

struct TJournalEntry {
    std::string target, previous, temporary;
};

// A hidden name this file layer makes: no folder part.
bool IsHiddenName(const std::string& name) {
    return name.rfind(".quorrel-", 0) == 0 && name.find(kPathSep) == std::string::npos;
}

// A target below the root: relative, no "..", no empty part.
bool IsTargetBelow(const std::string& target) {
    if (target.empty() || target.front() == kPathSep) return false;
    size_t at = 0;
    for (;;) {
        const size_t end = target.find(kPathSep, at);
        const std::string part = target.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        at = end + 1;
    }
}

// True when a folder of `target` below `root` is a link: the journal's way
// leads nowhere outside the root.
bool LinkBelow(const std::string& root, const std::string& target) {
    for (size_t at = target.find(kPathSep); at != std::string::npos; at = target.find(kPathSep, at + 1))
        if (IsLink(root + target.substr(0, at))) return true;
    return false;
}

// The entries of the journal text; lines that do not name files below the
// root and hidden files beside them are not this program's and are skipped.
std::vector<TJournalEntry> ParseJournal(const std::string& text) {
    std::vector<TJournalEntry> entries;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) continue;
        TJournalEntry e{line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)};
        if (IsTargetBelow(e.target) && (e.previous.empty() || IsHiddenName(e.previous)) && IsHiddenName(e.temporary))
            entries.push_back(e);
    }
    return entries;
}

// Writes the journal text under the journal's name, synced; 0 or errno.
int WriteJournal(const std::string& root, const std::string& text) {
    std::string tmp;
    bool created = false;
    if (const int err = WriteTemporary(root, text, root + kJournal, tmp, created); err != 0) return err;
    if (std::rename(tmp.c_str(), (root + kJournal).c_str()) != 0) {
        const int err = errno;
        unlink(tmp.c_str());
        return err;
    }
    SyncFolder(root);
    return 0;
}

// Removes `path` when it exists; false when it exists and stays.
bool RemoveIfThere(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

// True when the two names are one file (a second name of a target that
// was not replaced yet): a rename between them does nothing.
bool SameEntry(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return lstat(a.c_str(), &sa) == 0 && lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Puts the previous file back under the target's name; false when it stays.
bool PutBack(const std::string& previous, const std::string& target) {
    if (!PathExists(previous)) return true;
    if (SameEntry(previous, target)) return RemoveIfThere(previous);
    return std::rename(previous.c_str(), target.c_str()) == 0;
}

}  // namespace

TCommitRecovery RecoverInterruptedCommit(const std::string& folder) {
    TCommitRecovery result;
    std::string text;
    const bool back = ReadWholeFile(folder + kJournal, text);
    if (!back && !ReadWholeFile(folder + kJournalDone, text)) return result;
    const std::string journal = folder + (back ? kJournal : kJournalDone);
    for (const TJournalEntry& e : ParseJournal(text)) {
        if (LinkBelow(folder, e.target)) continue;
        const std::string target = folder + e.target;
        const std::string beside = ExtractFilePath(target);
        const std::string previous = e.previous.empty() ? std::string() : beside + e.previous;
        const std::string temporary = beside + e.temporary;
        if (back && !previous.empty() && !PutBack(previous, target))
            result.left.push_back(previous);
        else if (!back && !previous.empty() && !RemoveIfThere(previous))
            result.left.push_back(previous);
        // A new file whose temporary name is gone was renamed into place.
        if (back && previous.empty() && !PathExists(temporary)) RemoveIfThere(target);
        if (!RemoveIfThere(temporary)) result.left.push_back(temporary);
        SyncFolder(beside);
    }
    result.undone = back;
    if (result.left.empty() && !RemoveIfThere(journal)) result.left.push_back(journal);
    SyncFolder(folder);
    return result;
}

TStagedFiles::TStagedFiles() : m_pOuter(t_staged) { t_staged = this; }

TStagedFiles::~TStagedFiles() {
    if (!m_bCommitted) Discard();
    t_staged = m_pOuter;
}

TStagedFiles* TStagedFiles::Active() { return t_staged; }

void TStagedFiles::SetRootFolder(const std::string& folder) {
    m_Root = folder;
    m_bRooted = true;
}

std::string TStagedFiles::Refusal(const std::string& target) {
    if (m_Targets.count(SamePath(target)) != 0) {
        if (m_Fault.empty()) {
            m_Fault = Format("Cannot write file \"%s\". The file is written twice.", target.c_str());
            m_FaultFile = target;
        }
        return m_Fault;
    }
    return LinkedFolder(target);
}

std::string TStagedFiles::LinkedFolder(const std::string& target) const {
    if (!m_bRooted || target.compare(0, m_Root.size(), m_Root) != 0) return {};
    for (size_t at = target.find(kPathSep, m_Root.size()); at != std::string::npos;
         at = target.find(kPathSep, at + 1)) {
        const std::string folder = target.substr(0, at);
        if (IsLink(folder)) return LinkedFolderError(target, folder);
    }
    return {};
}

std::string TStagedFiles::JournalText() const {
    std::string text;
    for (const TStaged& f : m_Files) {
        const std::string beside = ExtractFilePath(f.target);
        text += f.target.substr(m_Root.size()) + "\t" +
                (f.previous.empty() ? std::string() : f.previous.substr(beside.size())) + "\t" +
                f.temporary.substr(beside.size()) + "\n";
    }
    return text;
}

void TStagedFiles::AddFile(const std::string& temporary, const std::string& target) {
    m_Files.push_back({temporary, target, {}, false});
    m_Targets.insert(SamePath(target));
}

bool TStagedFiles::Commit(std::string* error, std::string* failedFile) {
    auto fail = [&](std::string target, std::string message) {  // a copy: Discard clears the files
        message += Discard();
        if (error) *error = message;
        if (failedFile) *failedFile = target;
        return false;
    };
    if (!m_Fault.empty()) return fail(m_FaultFile, m_Fault);
    // Every file to be replaced keeps a way back before the first rename; a
    // target that cannot be replaced fails here, while nothing has moved.
    for (TStaged& f : m_Files) {
        std::string why = LinkedFolder(f.target);
        if (why.empty()) why = ReplaceRefusal(f.target);
        if (why.empty()) why = KeepPrevious(f.target, f.previous);
        if (!why.empty()) return fail(f.target, why);
    }
    // A process that dies among the renames leaves the journal: the next
    // group into this folder takes the way back before it writes.
    const bool below = std::all_of(m_Files.begin(), m_Files.end(),
                                   [&](const TStaged& f) { return f.target.compare(0, m_Root.size(), m_Root) == 0; });
    if (m_bRooted && below) {
        const int err = WriteJournal(m_Root, JournalText());
        if (err != 0)
            return fail(m_Root + kJournal,
                        Format("Cannot write file \"%s\". %s", (m_Root + kJournal).c_str(), std::strerror(err)));
        m_bJournal = true;
    }
    // The first file written (a project's .qpf) comes into place last.
    for (size_t i = m_Files.size(); i-- > 0;) {
        TStaged& f = m_Files[i];
        int err = RenameFault() ? RenameFault()(f.target) : 0;
        if (err == 0 && std::rename(f.temporary.c_str(), f.target.c_str()) != 0) err = errno;
        if (err != 0)
            return fail(f.target, Format("Cannot replace file \"%s\". %s", f.target.c_str(), std::strerror(err)));
        f.placed = true;
    }
    std::vector<std::string> folders;
    for (const TStaged& f : m_Files) {
        const std::string folder = ExtractFilePath(f.target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::string& folder : folders) SyncFolder(folder);
    // Every file is in place; the way is forward once the journal says so.
    // A journal that cannot say so would send the next group back over a
    // project whose previous files are gone, so this one goes back now.
    if (m_bJournal) {
        const std::string journal = m_Root + kJournal, done = m_Root + kJournalDone;
        int err = RenameFault() ? RenameFault()(done) : 0;
        if (err == 0 && std::rename(journal.c_str(), done.c_str()) != 0) err = errno;
        if (err != 0) return fail(journal, Format("Cannot write file \"%s\". %s", journal.c_str(), std::strerror(err)));
        SyncFolder(m_Root);
    }
    for (const TStaged& f : m_Files)
        if (!f.previous.empty()) unlink(f.previous.c_str());
    for (const std::string& folder : folders) SyncFolder(folder);
    // The journal goes last, once nothing it names is left.
    if (m_bJournal) unlink((m_Root + kJournalDone).c_str());
    m_bJournal = false;
    m_Files.clear();
    m_Targets.clear();
    m_Folders.clear();
    m_bCommitted = true;
    return true;
}

std::string TStagedFiles::Discard() {
    std::string kept;
    for (const TStaged& f : m_Files) {
        if (!f.placed) {
            unlink(f.temporary.c_str());
            if (!f.previous.empty()) unlink(f.previous.c_str());
        } else if (f.previous.empty()) {
            unlink(f.target.c_str());
        } else if (std::rename(f.previous.c_str(), f.target.c_str()) != 0) {
            // Its only copy: left where it is, and named.
            kept += Format(" The previous file \"%s\" is kept as \"%s\".", f.target.c_str(), f.previous.c_str());
        }
    }
    m_Files.clear();
    m_Targets.clear();
    // The journal stays while a previous file is not back, for the next
    // group to try again.
    if (m_bJournal && kept.empty()) {
        unlink((m_Root + kJournal).c_str());
        SyncFolder(m_Root);
    }
    m_bJournal = false;
    // Inner folders first; one that holds anything stays.
    for (auto it = m_Folders.rbegin(); it != m_Folders.rend(); ++it) rmdir(it->c_str());
    m_Folders.clear();
    return kept;
}

std::string FolderError(const std::string& path) {
    return Format("Cannot create file \"%s\": its folder cannot be made. %s", path.c_str(), std::strerror(errno));
}

std::string LinkedFolderError(const std::string& path, const std::string& folder) {
    return Format("Cannot create file \"%s\": its folder \"%s\" is a symbolic link.", path.c_str(), folder.c_str());
}

void SetTempNameSource(TTempNameSource source) { TempNameSource() = std::move(source); }

void SetWriteFault(TWriteFault fault) { WriteFault() = std::move(fault); }

void SetLinkFault(TLinkFault fault) { LinkFault() = std::move(fault); }

void SetRenameFault(TRenameFault fault) { RenameFault() = std::move(fault); }

}  // namespace platform
