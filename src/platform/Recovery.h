#pragma once
// Putting right a commit (TStagedFiles) that did not finish, by its journal
// (CommitJournal.h), and holding a folder for one writer while that and the
// next commit are done.
//
// Nothing is moved or removed on a file's name or number alone: every name
// the journal gives is read and its bytes compared with the size and digest
// recorded. Each entry (a target with its two hidden names) stands alone:
// one whose names hold only the text it replaced, the commit's new text or
// nothing is put right; any other is left as it stands, its earlier version
// kept, and said. A name that cannot be read leaves its entry as it is, to
// be put right once it can be.
#include <memory>
#include <string>

#include "platform/CommitJournal.h"
#include "platform/FolderLock.h"
#include "platform/RecoveryOutcome.h"

namespace platform {

// Takes the commit of `journal` in the root of `folders` back: each entry
// it touched proven and made what it was before, the new files and hidden
// files removed, the folders it made removed when empty, then the journal
// `name` once nothing it names is left (and the root, where the commit made
// it and it is left empty). Every target it acted on is read again at the
// end: one that does not hold what it held before is left and named, and
// the journal stays; but `told` (a target the caller's words tell of).
TCommitRecovery TakeBack(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step,
                         const TTouched& touched = {}, const std::string& told = {});
// Removes what a commit whose files are all in place kept, each hidden file
// once proven, then its done-mark `name`, but after the commit's own
// removals (step Removal) where a version saved meanwhile stays: the
// done-mark then names it to the next Generate.
TCommitRecovery FinishCommit(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step);
// Completes what a commit into the root of `folders` that died part-way
// left. A folder without a journal is left as it is. A done-mark, or a
// take-back's `back` line, is followed only where the targets bear it out
// (each holding its new text, or what it held before); else the journal is
// taken back as an interrupted one. The caller holds the folder's lock.
TCommitRecovery RecoverInterruptedCommit(TFolderSet& folders, const TTargetRule& isTarget);

// Holds `folder` for one writer and puts right an interrupted commit found
// there: the one way every writer into a project folder begins.
// What a folder is held for: a recovery alone (a root folder a commit made
// goes where the recovery leaves it empty), a commit that follows the
// recovery, or a commit into a folder it has just made (nothing to recover).
enum class THoldFor { Recovery, Commit, MadeFolder };

class TFolderHold {
public:
    TFolderHold(const std::string& folder, const TTargetRule& isTarget, THoldFor holdFor = THoldFor::Recovery);
    bool Held() const { return m_Error == 0 && m_Lock && m_Lock->Held(); }
    bool Busy() const { return m_Lock && m_Lock->Busy(); }
    int Error() const { return m_Error != 0 ? m_Error : m_Lock ? m_Lock->Error() : 0; }
    const TCommitRecovery& Recovery() const { return m_Recovery; }
    // The folder held, and the folders below it as the commit reaches them.
    TFolderSet& Folders() { return m_Folders; }

private:
    TFolderSet m_Folders;
    int m_Error = 0;
    std::unique_ptr<TFolderLock> m_Lock;
    TCommitRecovery m_Recovery;
};

}  // namespace platform
