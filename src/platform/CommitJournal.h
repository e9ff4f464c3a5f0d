#pragma once
// The journal of a group of files being put in place (TStagedFiles), the
// lock that keeps one writer per folder, and the recovery that puts right a
// commit that died part-way.
//
// The journal lies in the group's root folder. Its first line is kHeader;
// each further line names one target (relative to the root) with the file
// it replaces (its kind and identity), the hidden name that keeps that file
// (previous) and the hidden name that holds the new text (temporary), each
// with its device and inode. Every hidden file is made after the journal
// (the new texts have no name until then), so a process killed at any
// moment leaves nothing the next commit cannot find. While the journal has
// its first name the way back is to be taken; once every file is in place
// it is renamed to kJournalDone, and only the previous files remain to be
// removed. A recovery acts on a hidden file only when it is one of the kind
// and identity the journal recorded, and removes a target only when it is
// that commit's own new file: a journal the program did not write moves
// nothing of the user's.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

constexpr const char* kJournal = ".quorrel-commit.journal";
constexpr const char* kJournalDone = ".quorrel-commit.done";
constexpr const char* kJournalHeader = "quorrel commit journal 1";
// A journal is a few KiB; anything larger is not one of ours.
constexpr size_t kJournalBound = 64 * 1024;

struct TFileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const TFileId& o) const { return dev == o.dev && ino == o.ino; }
    bool operator!=(const TFileId& o) const { return !(*this == o); }
};

struct TJournalEntry {
    std::string target;  // relative to the root
    char kind = '-';     // what the target was: 'f' a file, 'l' a link, '-' nothing
    TFileId original;
    std::string previous;  // hidden name beside the target; empty when it was nothing
    TFileId previousId;
    std::string temporary;  // hidden name beside the target
    TFileId temporaryId;
};

// The journal's text for `entries`, and the line that records the copy
// made to keep a previous file where the file system has no hard links.
std::string JournalText(const std::vector<TJournalEntry>& entries);
std::string JournalCopyLine(const TJournalEntry& entry);

// Whether a journal's target (relative to the root) is a name the program
// writes; a journal naming anything else is not followed.
using TTargetRule = std::function<bool(const std::string& relative)>;

// Makes the entries of each folder the entries' targets lie in reach the
// disk, each folder once.
void SyncFolders(const std::string& root, const std::vector<TJournalEntry>& entries);

// Takes each entry back: the previous file under the target's name again,
// the target removed where the entry's new file is all it is, the hidden
// files removed. Appends to `left` each hidden file that stays; true when
// any file was moved or removed.
bool TakeBack(const std::string& root, const std::vector<TJournalEntry>& entries, std::vector<std::string>& left);
// Removes each entry's previous and temporary file once the targets are in
// place; appends to `left` each that stays.
void RemoveLeftovers(const std::string& root, const std::vector<TJournalEntry>& entries,
                     std::vector<std::string>& left);

// Holds the folder for one writer: an exclusive lock on the folder itself,
// released when this ends (or the process does); no file is made for it.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    bool Held() const { return fd_ >= 0 && error_ == 0; }
    // Another writer holds it.
    bool Busy() const;
    int Error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};
// The message for a folder another writer holds.
std::string FolderBusyError(const std::string& folder);

// What RecoverInterruptedCommit found and did in a folder.
struct TCommitRecovery {
    // A commit that died among its renames was taken back: at least one
    // file was put back or removed.
    bool undone = false;
    // Hidden files (and the journal) that could not be removed, or previous
    // files that could not be put back; empty when all went well.
    std::vector<std::string> left;
    // Set when the journal cannot be followed (not a regular file, too
    // large, unreadable, or no journal of this program): the message naming
    // it. Nothing was changed then.
    std::string refusal;
    bool Failed() const { return !refusal.empty() || !left.empty(); }
};
// Completes what a commit into `folder` (its root, ending in a separator)
// that died part-way left: before its renames were all done, the way back;
// after, the removal of the previous files. Either way the hidden files and
// the journal go. A folder without a journal is left as it is. The caller
// holds the folder's lock.
TCommitRecovery RecoverInterruptedCommit(const std::string& folder, const TTargetRule& isTarget);
// The failure text for a recovery that failed.
std::string RecoveryFailure(const TCommitRecovery& recovery);

// Test seam: each step of a commit and of a recovery, before it is taken,
// with the file it concerns; a test can end the process there, as a crash
// would. Null ends it.
enum class TCommitStep { Temporary, Journal, SecondName, Rename, Done, Removal, Recovery };
using TCommitStepHook = std::function<void(TCommitStep step, const std::string& path)>;
void SetCommitStepHook(TCommitStepHook hook);
void CommitStep(TCommitStep step, const std::string& path);

}  // namespace platform
