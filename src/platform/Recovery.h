#pragma once
// Putting right a commit (TStagedFiles) that did not finish, by its journal
// (CommitJournal.h), and holding a folder for one writer while that and the
// next commit are done.
//
// Nothing is moved or removed on a file's name or number alone: every file
// the journal names is read and its bytes compared with the size and digest
// recorded. Only when every entry is proven (each target holds the commit's
// new text, the text it replaced, or nothing where nothing was; each hidden
// file holds what it was made for) does the recovery act; otherwise it
// leaves the folder, the journal and every hidden file as they are and says
// what differs.
#include <string>
#include <vector>

#include "platform/CommitJournal.h"
#include "platform/FolderLock.h"

namespace platform {

struct TCommitRecovery {
    std::string journal;  // the journal followed (or refused)
    int putBack = 0;      // targets made what they were before the commit
    int removed = 0;      // hidden files removed
    // What is not as the commit left it, one clause a file; nothing was
    // moved or removed then.
    std::vector<std::string> differing;
    // Files that could not be moved or removed; the journal stays with them.
    std::vector<std::string> left;
    // Set when the journal cannot be followed at all: the message naming it.
    std::string refusal;
    bool Failed() const { return !refusal.empty() || !differing.empty() || !left.empty(); }
};

// Takes the commit of `journal` in `root` back once every entry is proven:
// each target what it was before, the new files and hidden files removed,
// the folders it made removed when empty, then the journal at `path`.
TCommitRecovery TakeBack(const std::string& root, const std::string& path, const TJournal& journal, TCommitStep step);
// Removes what a commit whose files are all in place kept, once every
// hidden file is proven, then its done-mark at `path`.
TCommitRecovery FinishCommit(const std::string& root, const std::string& path, const TJournal& journal,
                             TCommitStep step);
// Completes what a commit into `folder` (its root, ending in a separator)
// that died part-way left. A folder without a journal is left as it is.
// The caller holds the folder's lock.
TCommitRecovery RecoverInterruptedCommit(const std::string& folder, const TTargetRule& isTarget);

// What differs, clause by clause.
std::string DifferingText(const TCommitRecovery& recovery);
// The failure text for a recovery that failed in `folder`.
std::string RecoveryFailure(const std::string& folder, const TCommitRecovery& recovery);

// Holds `folder` for one writer and puts right an interrupted commit found
// there: the one way every writer into a project folder begins.
class TFolderHold {
public:
    TFolderHold(const std::string& folder, const TTargetRule& isTarget);
    bool Held() const { return m_Lock.Held(); }
    bool Busy() const { return m_Lock.Busy(); }
    int Error() const { return m_Lock.Error(); }
    const TCommitRecovery& Recovery() const { return m_Recovery; }

private:
    TFolderLock m_Lock;
    TCommitRecovery m_Recovery;
};

}  // namespace platform
