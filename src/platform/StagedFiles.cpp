#include "platform/StagedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {
namespace {

thread_local TStagedFiles* t_staged = nullptr;

TRenameFault& RenameFault() {
    static TRenameFault fault;
    return fault;
}

TLinkFault& LinkFault() {
    static TLinkFault fault;
    return fault;
}

// One spelling per file, so that "a/./b" and "a/b" are one target. A path
// with no part that starts with "." and no doubled separator is spelled so
// already, as nearly every path a project writes is.
std::string NormalSpelling(const std::string& path) {
    const char dot[] = {kPathSep, '.', '\0'}, twice[] = {kPathSep, kPathSep, '\0'};
    const bool plain =
        !path.empty() && path[0] != '.' && path.find(dot) == std::string::npos && path.find(twice) == std::string::npos;
    return plain ? path : std::filesystem::path(path).lexically_normal().string();
}

// A file system without hard links (a FAT stick) says one of these.
bool NoHardLinks(int err) { return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK; }

// Appends a line to the journal, synced; 0 or the errno value.
int AppendToJournal(const std::string& journal, const std::string& line) {
    const int fd = open(journal.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) err = errno != 0 ? errno : EIO;
    if (err == 0 && fsync(fd) != 0) err = errno;
    close(fd);
    return err;
}

}  // namespace

struct TStagedFiles::TStaged {
    std::string target, text;
    TNewFile file;  // the new text
    TNewFile copy;  // keeps the previous file where hard links cannot
    TJournalEntry entry;
};

TStagedFiles::TStagedFiles() : m_pOuter(t_staged) { t_staged = this; }

TStagedFiles::~TStagedFiles() {
    if (!m_bCommitted) Discard();
    StopCollecting();
}

void TStagedFiles::StopCollecting() {
    if (t_staged == this) t_staged = m_pOuter;
}

TStagedFiles* TStagedFiles::Active() { return t_staged; }

void TStagedFiles::SetRootFolder(const std::string& folder) {
    m_Root = folder;
    m_bRooted = true;
}

std::vector<std::string> TStagedFiles::Targets() const {
    std::vector<std::string> out;
    for (const auto& f : m_Files) out.push_back(f->target);
    return out;
}

std::vector<std::string> TStagedFiles::ExistingTargets() const {
    std::vector<std::string> out;
    for (const auto& f : m_Files)
        if (PathExists(f->target)) out.push_back(f->target);
    return out;
}

std::string TStagedFiles::Refusal(const std::string& target) {
    if (m_Targets.count(NormalSpelling(target)) != 0) {
        if (m_Fault.empty()) {
            m_Fault = FileError("write", target, std::string("The file is written twice."));
            m_FaultFile = target;
        }
        return m_Fault;
    }
    return LinkedFolderRefusal(target);
}

std::string TStagedFiles::LinkedFolderRefusal(const std::string& target) const {
    if (!m_bRooted || target.compare(0, m_Root.size(), m_Root) != 0) return {};
    const std::string folder = LinkedFolderBelow(m_Root, target.substr(m_Root.size()));
    return folder.empty() ? std::string() : LinkedFolderError(target, folder);
}

void TStagedFiles::AddFile(const std::string& target, std::string_view text) {
    auto f = std::make_unique<TStaged>();
    f->target = target;
    f->text = std::string(text);
    m_Files.push_back(std::move(f));
    m_Targets.insert(NormalSpelling(target));
}

std::vector<TJournalEntry> TStagedFiles::Entries() const {
    std::vector<TJournalEntry> entries;
    for (const auto& f : m_Files) entries.push_back(f->entry);
    return entries;
}

std::string TStagedFiles::Base() const { return m_bJournal ? m_Root : std::string(); }

bool TStagedFiles::Fail(std::string target, std::string message, std::string* error, std::string* failedFile) {
    message += Discard();
    if (error) *error = message;
    if (failedFile) *failedFile = target;
    return false;
}

bool TStagedFiles::Commit(std::string* error, std::string* failedFile) {
    auto fail = [&](std::string target, const std::string& message) {  // a copy: Discard clears the files
        return Fail(std::move(target), message, error, failedFile);
    };
    if (!m_Fault.empty()) return fail(m_FaultFile, m_Fault);
    // One writer at a time in the root folder, from the recovery of an
    // earlier commit to the last removal of this one.
    std::unique_ptr<TFolderLock> lock;
    if (m_bRooted) {
        lock = std::make_unique<TFolderLock>(m_Root);
        m_bBusy = lock->Busy();
        if (m_bBusy) return fail(m_Root, FolderBusyError(m_Root));
        if (!lock->Held()) {
            const std::string first = m_Files.empty() ? m_Root : m_Files.front()->target;
            return fail(first, FileError("create", first, lock->Error()));
        }
        m_Recovery = RecoverInterruptedCommit(m_Root, m_TargetRule);
        if (m_Recovery.Failed()) return fail(m_Root + kJournal, RecoveryFailure(m_Recovery));
    }
    // A target that cannot be replaced fails here, while nothing has moved.
    for (const auto& f : m_Files) {
        std::string why = LinkedFolderRefusal(f->target);
        if (why.empty()) why = ReplaceRefusal(f->target);
        if (!why.empty()) return fail(f->target, why);
    }
    // The new texts, written and synced; they have no name yet.
    for (const auto& f : m_Files) {
        CommitStep(TCommitStep::Temporary, f->target);
        bool created = false;
        const int err = f->file.Write(ExtractFilePath(f->target), f->text, f->target, 0, &created);
        if (err != 0) return fail(f->target, FileError(created ? "write" : "create", f->target, err));
    }
    // What each file replaces, and the hidden names to come.
    const bool below = m_bRooted && std::all_of(m_Files.begin(), m_Files.end(), [&](const auto& f) {
                           return f->target.compare(0, m_Root.size(), m_Root) == 0;
                       });
    m_bJournal = below;
    std::vector<std::string> taken;  // names chosen in this commit, beside their folders
    auto fresh = [&](const std::string& beside) {
        for (int i = 0; i < kHiddenNameTries; ++i) {
            const std::string name = NextHiddenName();
            if (!PathExists(beside + name) && std::find(taken.begin(), taken.end(), beside + name) == taken.end()) {
                taken.push_back(beside + name);
                return name;
            }
        }
        return std::string();
    };
    for (const auto& f : m_Files) {
        TJournalEntry& e = f->entry;
        const std::string beside = ExtractFilePath(f->target);
        e.target = f->target.substr(Base().size());
        struct stat st;
        if (lstat(f->target.c_str(), &st) == 0) {
            if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
                return fail(f->target, FileError("replace", f->target, std::string("It is not a regular file.")));
            e.kind = S_ISREG(st.st_mode) ? 'f' : 'l';
            e.original = e.previousId = {st.st_dev, st.st_ino};
            e.previous = fresh(beside);
        } else if (errno != ENOENT) {
            return fail(f->target, FileError("replace", f->target, errno));
        }
        e.temporary = f->file.Path().empty() ? fresh(beside) : ExtractFileName(f->file.Path());
        e.temporaryId = {f->file.Device(), f->file.Inode()};
        if (e.temporary.empty() || (e.kind != '-' && e.previous.empty()))
            return fail(f->target, FileError("create", f->target, EEXIST));
    }
    m_bEntries = true;
    // The journal comes before any hidden name, so that a process that dies
    // from here on leaves nothing the next commit cannot find.
    const std::string journal = m_Root + kJournal;
    if (m_bJournal) {
        CommitStep(TCommitStep::Journal, journal);
        TNewFile file;
        int err = file.Write(m_Root, JournalText(Entries()), journal);
        // Created only where none is: never over another's.
        if (err == 0) err = file.Name(kJournal);
        if (err != 0) {
            file.Remove();
            return fail(journal, FileError("write", journal, err));
        }
        m_bJournalMade = true;
        SyncFolder(m_Root);
    }
    for (const auto& f : m_Files) {
        const std::string beside = ExtractFilePath(f->target);
        if (!f->file.Path().empty()) continue;
        CommitStep(TCommitStep::SecondName, beside + f->entry.temporary);
        if (const int err = f->file.Name(f->entry.temporary); err != 0)
            return fail(f->target, FileError("create", f->target, err));
    }
    // Every file to be replaced keeps a way back before the first rename.
    for (const auto& f : m_Files) {
        TJournalEntry& e = f->entry;
        if (e.kind == '-') continue;
        const std::string beside = ExtractFilePath(f->target);
        const std::string previous = beside + e.previous;
        CommitStep(TCommitStep::SecondName, previous);
        // link() makes a name for the entry itself; it follows no link.
        const int fault = LinkFault() ? LinkFault()(f->target) : 0;
        int err = fault;
        if (err == 0 && link(f->target.c_str(), previous.c_str()) != 0) err = errno;
        if (err != 0 && NoHardLinks(err)) err = KeepCopy(*f, journal);
        if (err != 0) return fail(f->target, FileError("replace", f->target, err));
    }
    // The first file written (a project's .qpf) comes into place last.
    for (size_t i = m_Files.size(); i-- > 0;) {
        TStaged& f = *m_Files[i];
        CommitStep(TCommitStep::Rename, f.target);
        int err = RenameFault() ? RenameFault()(f.target) : 0;
        if (err == 0 && std::rename(f.file.Path().c_str(), f.target.c_str()) != 0) err = errno;
        if (err != 0) return fail(f.target, FileError("replace", f.target, err));
    }
    SyncFolders(Base(), Entries());
    // Every file is in place; the way is forward once the journal says so.
    // A journal that cannot say so would send the next commit back over a
    // project whose previous files are gone, so this one goes back now.
    const std::string done = m_Root + kJournalDone;
    if (m_bJournal) {
        CommitStep(TCommitStep::Done, done);
        int err = RenameFault() ? RenameFault()(done) : 0;
        if (err == 0) err = RenameNoReplace(journal, done);
        if (err != 0) return fail(journal, FileError("write", journal, err));
        m_bJournalMade = false;
        SyncFolder(m_Root);
    }
    RemoveLeftovers(Base(), Entries(), m_Left);
    // The journal goes last, once nothing it names is left; a previous file
    // that stays keeps it, for the next commit to try again.
    if (m_bJournal && m_Left.empty()) {
        CommitStep(TCommitStep::Removal, done);
        if (unlink(done.c_str()) != 0 && errno != ENOENT) m_Left.push_back(done);
        SyncFolder(m_Root);
    }
    m_bJournal = false;
    m_bEntries = false;
    m_Files.clear();
    m_Targets.clear();
    m_Folders.clear();
    m_bCommitted = true;
    return true;
}

int TStagedFiles::KeepCopy(TStaged& f, const std::string& journal) {
    TJournalEntry& e = f.entry;
    const std::string beside = ExtractFilePath(f.target);
    const std::string previous = beside + e.previous;
    struct stat st;
    if (lstat(f.target.c_str(), &st) != 0) return errno;
    if (S_ISLNK(st.st_mode)) {
        std::string to(static_cast<size_t>(st.st_size) + 1, '\0');
        const ssize_t n = readlink(f.target.c_str(), to.data(), to.size());
        if (n < 0) return errno;
        to.resize(static_cast<size_t>(n));
        if (symlink(to.c_str(), previous.c_str()) != 0) return errno;
        if (lstat(previous.c_str(), &st) != 0) return errno;
        e.previousId = {st.st_dev, st.st_ino};
        return m_bJournal ? AppendToJournal(journal, JournalCopyLine(e)) : 0;
    }
    std::string data;
    if (!ReadWholeFile(f.target, data)) return errno != 0 ? errno : EIO;
    if (const int err = f.copy.Write(beside, data, f.target, st.st_mode & 07777); err != 0) return err;
    e.previousId = {f.copy.Device(), f.copy.Inode()};
    // Its identity is in the journal before its name is in the folder.
    if (m_bJournal)
        if (const int err = AppendToJournal(journal, JournalCopyLine(e)); err != 0) return err;
    return f.copy.Name(e.previous);
}

std::string TStagedFiles::Discard() {
    std::vector<std::string> left;
    if (m_bEntries) {
        TakeBack(Base(), Entries(), left);
    } else {
        for (const auto& f : m_Files) f->file.Remove();
    }
    // A copy not yet under its hidden name.
    for (const auto& f : m_Files)
        if (!f->copy.Path().empty() && ExtractFileName(f->copy.Path()) != f->entry.previous) f->copy.Remove();
    m_Files.clear();
    m_Targets.clear();
    // The journal stays while a hidden file does, for the next commit to try again.
    if (m_bJournalMade && left.empty()) {
        unlink((m_Root + kJournal).c_str());
        SyncFolder(m_Root);
    } else if (m_bJournalMade) {
        left.push_back(m_Root + kJournal);
    }
    m_bJournal = m_bJournalMade = m_bEntries = false;
    // Inner folders first; one that holds anything stays.
    for (auto it = m_Folders.rbegin(); it != m_Folders.rend(); ++it) rmdir(it->c_str());
    m_Folders.clear();
    if (left.empty()) return {};
    return " These hidden files could not be put back or removed: " + QuotedList(left) + ".";
}

void SetLinkFault(TLinkFault fault) { LinkFault() = std::move(fault); }

void SetRenameFault(TRenameFault fault) { RenameFault() = std::move(fault); }

}  // namespace platform
