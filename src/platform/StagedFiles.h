#pragma once
// A group of files that appear together or not at all.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/CommitJournal.h"

namespace platform {

// While one lives, WriteWholeFile on this thread gives it each file's text
// instead of writing (the plan of the group), and CreateDir notes each
// folder it made. Commit then puts every file in place under the root
// folder's lock: it puts right an interrupted commit found there, writes
// the new texts to files that have no name yet, writes the journal
// (CommitJournal.h), gives the new files and every file it will replace a
// hidden second name, and renames the files into place, the first written
// last. A rename that fails, or a journal that cannot be marked done, takes
// the group back (every replaced file under its name again, the new ones
// removed). Without a Commit that succeeded, the folders made meanwhile go
// again when nothing else is in them. No hidden file is left either way
// that is not named in the error.
class TStagedFiles {
public:
    TStagedFiles();
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    // The folder (ending in a separator) the group writes into: it is the
    // caller's choice and may be reached through links, but a folder below
    // it that a file of the group goes into must be a folder, not a link to
    // one: such a file is refused. Only a group with a root keeps a journal
    // and holds its folder.
    void SetRootFolder(const std::string& folder);
    const std::string& Root() const { return m_Root; }
    // The names a journal found in the root may name; unset, any below it.
    void SetTargetRule(TTargetRule rule) { m_TargetRule = std::move(rule); }

    // Ends the plan: WriteWholeFile on this thread writes again (or goes to
    // the group that was planning before this one).
    void StopCollecting();

    // The files of the plan, in the order written.
    std::vector<std::string> Targets() const;
    // Those of them that something has the name of already.
    std::vector<std::string> ExistingTargets() const;

    // True when every file is in place; else `error` names the file that
    // could not be put there and the reason, and `failedFile` is that file.
    bool Commit(std::string* error = nullptr, std::string* failedFile = nullptr);
    // After Commit: whether another writer held the folder; what the
    // recovery before it did; previous files that stay after a commit that
    // succeeded (the journal, marked done, stays with them for the next
    // commit to remove).
    bool Busy() const { return m_bBusy; }
    const TCommitRecovery& Recovery() const { return m_Recovery; }
    const std::vector<std::string>& Left() const { return m_Left; }

    // Called by WriteWholeFile and CreateDir: the group of this thread, if any.
    static TStagedFiles* Active();
    // Empty when the group takes a file for `target`; else the message that
    // refuses it: a second file for one target (which also fails the group:
    // one of the two texts would be lost), or a folder below the root that
    // is a link.
    std::string Refusal(const std::string& target);
    void AddFile(const std::string& target, std::string_view text);
    void AddFolder(const std::string& folder) { m_Folders.push_back(folder); }

private:
    struct TStaged;
    // Empty, or the message that refuses `target` for a folder below the
    // root that is a link.
    std::string LinkedFolderRefusal(const std::string& target) const;
    bool Fail(std::string target, std::string message, std::string* error, std::string* failedFile);
    // Takes back what the commit made and removes the folders made; the
    // text names any hidden file that stays.
    std::string Discard();
    // What the entries' targets are relative to: the root with a journal,
    // else nothing (the targets are whole paths).
    std::string Base() const;
    // Each file's journal entry, in the order written.
    std::vector<TJournalEntry> Entries() const;
    // Keeps the previous file of `f` as a copy where the file system has no
    // hard links; 0 or the errno value.
    int KeepCopy(TStaged& f, const std::string& journal);

    std::vector<std::unique_ptr<TStaged>> m_Files;
    std::unordered_set<std::string> m_Targets;  // each file's target, in one spelling
    std::vector<std::string> m_Folders;
    std::string m_Root;
    bool m_bRooted = false;
    TTargetRule m_TargetRule;
    std::string m_Fault, m_FaultFile;  // a refused second write
    TStagedFiles* m_pOuter;
    bool m_bCommitted = false;
    bool m_bJournal = false;      // the commit keeps a journal in the root
    bool m_bJournalMade = false;  // the root holds it, not yet marked done
    bool m_bEntries = false;      // each file's entry is filled in
    bool m_bBusy = false;
    TCommitRecovery m_Recovery;
    std::vector<std::string> m_Left;
};

// Test seams.
// Gets the target of each rename that puts a group's file in place (and of
// the journal's last rename, which marks the group done) and gives an errno
// value to fail it with (0: no fault); null ends the faults.
using TRenameFault = std::function<int(const std::string& target)>;
void SetRenameFault(TRenameFault fault);
// Gets the target of each hard link that keeps a replaced file and gives an
// errno value to fail it with, as a file system without hard links does (0:
// no fault); null ends the faults.
using TLinkFault = std::function<int(const std::string& target)>;
void SetLinkFault(TLinkFault fault);

}  // namespace platform
