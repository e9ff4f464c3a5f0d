#pragma once
// A group of files that appear together or not at all: first planned (each
// file with its text, nothing written), then committed into its root folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommitJournal.h"
#include "platform/Files.h"
#include "platform/Recovery.h"

namespace platform {

// What a hold or a commit came to.
struct TCommitOutcome {
    enum class TKind {
        Done,     // held, or every file in place
        Busy,     // another writer holds the folder: nothing has been written
        Changed,  // a target is not what the question saw: the user's file stays
        Refused,  // an interrupted commit in the folder could not be put right
        Failed,   // a step failed
    };
    TKind kind = TKind::Done;
    std::string file;   // the file a failure concerns
    std::string error;  // what is told of the failure: whole sentences
    // After a failure: nothing of the group stays in the folder, and the
    // error says so where its kind is Busy or Changed.
    bool nothingWritten = true;
    TCommitRecovery recovery;  // what the recovery before it did
    TCommitRecovery finish;    // after a commit: what the removal of the previous files left
    bool Ok() const { return kind == TKind::Done; }
};

// The hold takes the root folder against any other writer, puts right an
// interrupted commit found there and checks that every target is still what
// the plan saw (what the user was asked about). The commit then writes the
// journal, makes the folders its files need, writes the new texts under
// hidden names and puts each in place (the first planned last), proving in
// the same step that what it replaces is what the plan saw; it checks that
// every new file is still in place, marks the journal done and removes the
// previous files. A step that fails, or a file found changed, before the
// mark takes back exactly what the commit put in place; nothing is left
// that the error does not name.
class TStagedFiles : public TFilePlan {
public:
    TStagedFiles();
    ~TStagedFiles() override;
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
    std::string Refusal(const std::string& target) override;
    void AddFile(const std::string& target, std::string_view text) override;
    // Ends the plan: notes what each target holds now, which the commit
    // holds the folder to.
    void Seal();
    // The targets that something had the name of when the plan was sealed.
    std::vector<std::string> ExistingTargets() const;

    // Takes the hold, and checks the targets against the plan: not Done
    // when another writer holds the folder, an interrupted commit cannot be
    // put right or a target changed. The hold lasts until the commit ends or
    // the group goes. A root folder that does not exist yet is made by the
    // commit (and nothing can be held there before). Commit takes the hold
    // itself when it was not taken.
    TCommitOutcome Hold();
    // Done when every file is in place. A group is committed once: a second
    // Commit fails, in words.
    TCommitOutcome Commit();

private:
    struct TStaged;
    // Sealed: planned; Held: the hold taken and the targets checked;
    // Journaled: the journal written, so that a failure takes it back; Done:
    // committed or failed, never again.
    enum class TStage { Planned, Sealed, Held, Journaled, Done };

    bool TakeHold();
    bool HoldRoot(THoldFor holdFor);
    bool MakeRoot();
    bool CheckAsked();
    bool ChooseNames();
    bool WriteJournal();
    bool MakeFolders();
    bool RecordMadeFolders();
    const std::string& FirstFileIn(const std::string& folder) const;
    bool WriteTexts();
    bool Place();
    const TFolder* FolderOfFile(const TStaged& f);
    bool StillInPlace();
    bool MarkDone();
    TCommitRecovery Meanwhile(TCommitRecovery r) const;  // `r` and what the copies kept of files they removed
    // Fails the group, taking back what the commit put in place; the
    // message gets what that left, or `whenAllBack` when it left nothing.
    // `told`: a Changed message tells what `target` holds now, which the
    // take-back does not tell again.
    bool Fail(TCommitOutcome::TKind kind, const std::string& target, const std::string& message,
              const std::string& whenAllBack = {}, const std::string& movedTold = {}, bool told = true);
    // Fails the group over the folder of `file`, which stands as `r` says.
    bool FailAtFolder(const char* verb, const std::string& file, const TFolderSet::TReached& r);
    std::string Relative(const std::string& target) const;
    // The first file planned, or the root: what a failure of the whole group is told of.
    const std::string& First() const;

    std::vector<std::unique_ptr<TStaged>> m_Files;
    std::string m_Root;
    TFolder m_Looked;  // the root folder as the plan's looks began, held open: the folder asked about
    TTargetRule m_TargetRule;
    bool m_bOpen = false;
    TStage m_Stage = TStage::Planned;
    TJournal m_Journal;
    std::string m_Fault, m_FaultFile;  // a refused second write
    bool m_bMadeRoot = false;
    TCommitOutcome m_Outcome;
    TCommitRecovery m_Meanwhile;  // what a copy into place kept of a file it removed, written into meanwhile
    std::unique_ptr<TFolderHold> m_Hold;
    TFolderSet* m_Folders = nullptr;  // the hold's: the root and the folders below it
};

// Holds `folder` for one writer and puts right an interrupted commit found
// there, with nothing to commit after it: Done (with what the recovery did)
// also where the folder is not there yet, which holds none; Busy; Refused
// where the recovery cannot put it right; Failed where the folder cannot be
// opened. The hold ends on return.
TCommitOutcome PutRightInterruptedCommit(const std::string& folder, const TTargetRule& isTarget);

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
