#pragma once
// How a recovery (Recovery.h) ends, once every entry is acted on: its
// journal goes (Closed) once nothing it names is left to try again; it
// stays only to name what this recovery, or the commit it is part of, kept
// (LeftAsRecord); or it stays as it was found (TCommitRecovery::Failed),
// for the next commit to try again.
#include <string>
#include <vector>

#include "platform/CommitJournal.h"
#include "platform/RecoveryOutcome.h"
#include "platform/StandingJournal.h"

namespace platform {

// The folders the commit made, innermost first, where they are empty;
// each named in the journal first, so that no later recovery tells it
// not found. One whose line cannot be written stays until the journal
// is gone (returned, innermost first): nothing could tell it removed.
std::vector<std::string> RemoveMadeFolders(TFolderSet& folders, const TJournal& journal, TStandingJournal& named,
                                           TCommitStep step, TCommitRecovery& out);
// Where a file kept by this recovery, or by the commit it is part of, is
// there, the journal stays to name it (`back`: marked as put back) to
// the next recovery; false where it goes. The folders it could not name
// removed (`unnamed`, innermost first) are named in that same write and
// removed: no later recovery removes a folder the journal made.
bool LeftAsRecord(TFolderSet& folders, TStandingJournal& named, TCommitStep step, const TCommitRecovery& out, bool back,
                  const std::vector<std::string>& unnamed = {});
// The journal goes last, once nothing it names is left to try again; then
// the folders it made that it could not name removed (`unnamed`), and a
// root folder the commit made, where that leaves them empty.
TCommitRecovery Closed(TCommitRecovery out, TFolderSet& folders, const std::string& name, bool madeRoot,
                       TCommitStep step, const std::vector<std::string>& unnamed = {});
// The hidden files a journal names that are in the folder (the notes of
// its copies too), each once, and what each holds: removing the journal, or
// freeing room, loses nothing the user was not told of. A folder at one of
// its names is no hidden file: told in `folders` (FolderLeftAt), where given.
std::vector<TNamedHidden> NamedHidden(TFolderSet& folders, const TJournal& journal,
                                      TCommitRecovery* foldersAt = nullptr);

}  // namespace platform
