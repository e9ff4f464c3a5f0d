/*
 * Settles the folders and the journal at the end of a recovery. Folders go first, and those whose
 * removal the journal could not record are handed on as `unnamed` to whichever ending applies: the
 * journal kept as a record, or deleted. Both endings remove `unnamed` only after their own journal
 * write or deletion succeeds. A failed recovery gets neither, so its journal stays. Separately,
 * the hidden files still present are listed with what they hold.
 */
#include "platform/RecoveryEnd.h"

#include <algorithm>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/RecoveryEntry.h"

namespace platform {
namespace {

// Step `step`'s fault at the folder shown, for a removal of folders.
auto FaultAt(TCommitStep step) {
    return [step](const std::string& shown) { return CommitFault(step, shown); };
}

}  // namespace

std::vector<std::string> RemoveMadeFolders(TFolderSet& folders, const TJournal& journal, TStandingJournal& named,
                                           TCommitStep step, TCommitRecovery& out) {
    std::vector<std::string> unnamed;
    for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
        const bool name = folders.Reach(*it).how == TFolderSet::TReach::Open;
        // Recorded before the removal, so a stop between the two cannot leave a folder gone with
        // no line saying so.
        if (name && !named.NameRemoved(*it)) {
            unnamed.push_back(*it);
            continue;
        }
        const int err = folders.Remove(*it, FaultAt(step));
        if (name && err != 0) named.NameStays(*it);  // told as any other
        // A folder with something in it stays untold, and one already gone needs nothing; POSIX
        // lets rmdir report the former as either ENOTEMPTY or EEXIST.
        if (err != 0 && err != ENOTEMPTY && err != EEXIST && err != ENOENT && err != ENOTDIR)
            out.left.push_back(folders.RootPath() + *it);
    }
    return unnamed;
}

bool LeftAsRecord(TFolderSet& folders, TStandingJournal& named, TCommitStep step, const TCommitRecovery& out, bool back,
                  const std::vector<std::string>& unnamed) {
    if (out.Failed() || !named.KeepsAny(folders)) return false;
    if (!back || named.TakenBack()) return true;
    // If this write fails, `unnamed` is still on disk for the caller to deal with.
    if (!named.NameTakenBack(unnamed)) return false;
    for (const std::string& folder : unnamed) folders.Remove(folder, FaultAt(step));
    return true;
}

TCommitRecovery Closed(TCommitRecovery out, TFolderSet& folders, const std::string& name, bool madeRoot,
                       TCommitStep step, const std::vector<std::string>& unnamed) {
    if (out.Failed()) return out;
    const auto fault = FaultAt(step);
    // While the journal stands, `unnamed` must too, hence the early return.
    if (!RemoveJournal(folders.Root(), name, step)) {
        out.left.push_back(folders.Root().PathOf(name));
        return out;
    }
    for (const std::string& folder : unnamed) folders.Remove(folder, fault);
    if (madeRoot) folders.RemoveRootIfEmpty(fault);
    return out;
}

std::vector<TNamedHidden> NamedHidden(TFolderSet& folders, const TJournal& journal, TCommitRecovery* foldersAt) {
    std::vector<TNamedHidden> named;
    TCommitRecovery unasked;
    for (const TJournalEntry& e : journal.entries) {
        const TFolderSet::TReached r = folders.Reach(FolderOf(e.target));
        if (r.how != TFolderSet::TReach::Open) continue;
        for (const std::string& name : {e.kept, e.temporary, CopyNoteName(e.kept), CopyNoteName(e.temporary)}) {
            TFileState s;
            if (name.empty() || LookAt(r.folder, name, s) != 0 || !s.Exists() ||
                FolderLeftAt(*r.folder, name, foldersAt ? *foldersAt : unasked))
                continue;
            // An empty file is not told for the commit's: nothing here says whose it is.
            const bool note = name != e.kept && name != e.temporary;
            // Passing false makes an unexpected empty temporary Other; with true it would be Ours,
            // told as New.
            const TNamedHidden told{r.folder->PathOf(name), e.target,
                                    note ? THolding::CopyNote : Holding(Classify(s, e, false))};
            // A name two entries give (a journal refused for it) is told once:
            // by the entry whose text it holds, where one's does.
            const auto before =
                std::find_if(named.begin(), named.end(), [&](const TNamedHidden& n) { return n.path == told.path; });
            // If the first entry reads the file as Other and the second as Earlier, Earlier
            // replaces it; in the opposite order the first answer stands.
            if (before == named.end())
                named.push_back(told);
            else if (before->holds == THolding::Other)
                *before = told;
        }
    }
    return named;
}

}  // namespace platform
