#pragma once
// A group of files that appear together or not at all: first planned (each
// file with its text, nothing written), then committed into its root folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommitJournal.h"
#include "platform/Recovery.h"

namespace platform {

// The commit holds the root folder against any other writer, puts right an
// interrupted commit found there, checks that every target is still what
// the plan saw (what the user was asked about), writes the journal, makes
// the folders its files need, writes the new texts under hidden names,
// gives every file it replaces a hidden second name, renames the new files
// into place (the first planned last), marks the journal done and removes
// the previous files. A step that fails before the mark takes the group
// back by the journal; nothing is left that the error does not name.
class TStagedFiles {
public:
    TStagedFiles();
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    // The folder (ending in a separator) the group writes into, and the
    // rule its journal's targets keep. The root is the caller's choice and
    // may be reached through links; a folder below it that a file goes into
    // must not be a link: such a file is refused.
    void Open(const std::string& root, TTargetRule isTarget);
    const std::string& Root() const { return m_Root; }

    // Planning, while a TPlanScope stands: empty when the group takes a file
    // for `target`, else the message that refuses it (a second file for one
    // target, which also fails the group; a target outside the root or
    // below a linked folder).
    std::string Refusal(const std::string& target);
    void AddFile(const std::string& target, std::string_view text);
    // Ends the plan: notes what each target holds now, which the commit
    // holds the folder to.
    void Seal();
    // The targets that something had the name of when the plan was sealed.
    std::vector<std::string> ExistingTargets() const;

    // True when every file is in place; else `error` names the file that
    // could not be put there and the reason, and `failedFile` is that file.
    bool Commit(std::string* error = nullptr, std::string* failedFile = nullptr);
    // After Commit: whether another writer held the folder; whether a
    // target changed since the plan was sealed; what the recovery before it
    // did; what the removal of the previous files after a success left
    // (the journal, marked done, stays with it for the next commit).
    bool Busy() const { return m_bBusy; }
    bool Changed() const { return m_bChanged; }
    const TCommitRecovery& Recovery() const { return m_Recovery; }
    const TCommitRecovery& Finish() const { return m_Finish; }

    // The group WriteWholeFile and CreateDir plan into on this thread, if any.
    static TStagedFiles* Active();

private:
    friend class TPlanScope;
    struct TStaged;
    enum class TStage { Planned, Sealed, Journaled, Done, Finished, Failed };

    bool Run();
    bool CheckAsked();
    bool ChooseNames();
    bool WriteJournal();
    bool MakeFolders();
    bool WriteTexts();
    bool KeepPrevious();
    bool Place();
    bool MarkDone();
    bool Fail(const std::string& target, std::string message);
    std::string Relative(const std::string& target) const;

    std::vector<std::unique_ptr<TStaged>> m_Files;
    std::string m_Root;
    TTargetRule m_TargetRule;
    bool m_bOpen = false;
    TStage m_Stage = TStage::Planned;
    TJournal m_Journal;
    std::string m_Fault, m_FaultFile;  // a refused second write
    std::string m_Error, m_FailedFile;
    bool m_bBusy = false, m_bChanged = false;
    TCommitRecovery m_Recovery, m_Finish;
};

// While one stands, WriteWholeFile and CreateDir on this thread plan into
// `plan` instead of writing. Plans do not nest.
class TPlanScope {
public:
    explicit TPlanScope(TStagedFiles& plan);
    ~TPlanScope();
    TPlanScope(const TPlanScope&) = delete;
    TPlanScope& operator=(const TPlanScope&) = delete;
};

}  // namespace platform
