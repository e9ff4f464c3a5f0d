#pragma once
// Every sentence told of a commit of a group of files, of its take-back and
// of the recovery of an interrupted one: made here alone, from what the
// commit and the recovery found. Each text is whole sentences, each closed,
// so that one can follow another.
#include <string>
#include <vector>

#include "platform/FileState.h"
#include "platform/FileWords.h"
#include "platform/Folder.h"
#include "platform/Recovery.h"

namespace platform {

// `first` closed as a sentence, then `more` (nothing where it is empty).
std::string Then(std::string first, const std::string& more);

// The commit.
std::string FolderBusyError(const std::string& folder);
std::string FolderCannotBeOpened(const std::string& folder, int err);
// What became of `target` since the question: `asked` then (or `askedError`
// where it could not be read), `now`.
std::string ChangedSince(const std::string& target, const TFileState& asked, int askedError, const TFileState& now);
// That nothing has been written, and what to do: generate again, to be
// asked about the file where it is there to ask about.
std::string NothingWritten(const TFileState& now);
std::string SavedWhileGenerated(const std::string& target);
// Two reads of `target` gave differing bytes: no change is told on either.
std::string DifferingReads(const std::string& target);
// Another program wrote into `hidden`, which held the new text of `target`,
// or its earlier version (`earlier`), before it could be copied into place,
// or back.
std::string HiddenWrittenInto(const std::string& target, const std::string& hidden, bool earlier);
// Another program opened `target` while the new text was copied into it;
// `left`, where not empty, is the hidden file it stays under, with
// KeepWhatItLeft in place of NothingWritten. `err`: the copy's own failure
// that stopped it first, told as the cause. `saved`: that program wrote into it.
std::string OpenedWhileCopied(const std::string& target, const std::string& left = {}, int err = 0, bool saved = false);
std::string KeepWhatItLeft();
// After the sentence of a file a commit into `folder` failed with `err`
// for want of room, where it changed nothing; else empty.
std::string DiskFullNothingChanged(int err, const std::string& folder);
// What is told, in place of NothingWritten, of a file the commit has written
// into that stays as another program left it.
std::string WrittenIntoMeanwhile();
// The folder `folder` of `file` that the commit was to make is there
// already, and holds entries: another's.
std::string FolderAppearedSince(const std::string& file, const std::string& folder);
// The project's folder `folder` leads to another folder than the one whose
// files were checked.
std::string FolderSwappedSince(const std::string& folder);
// `file`'s folder `folder` is a symbolic link.
std::string LinkedFolderError(const std::string& file, const std::string& folder);
// Why `file` (to `verb`: "create" or "replace") cannot be written where its
// folder stands as `reached` says.
std::string FolderRefusal(const char* verb, const std::string& file, const TFolderSet::TReached& reached);
std::string JournalTooLarge(const std::string& file, size_t bound);
std::string NotAllItsOwn(const std::string& file);
std::string AlreadyCommitted(const std::string& folder);
// `message` and what the take-back `back` after it left: where it left
// nothing, `whenAllBack` (which may be empty). `movedTold`: the folder the
// message has told moved (FolderRefusal's lost folder), not told again.
std::string WithTakeBack(const std::string& message, const TCommitRecovery& back, const std::string& whenAllBack,
                         const std::string& movedTold);
// The sentence that says nothing of the group has been written, where its
// failure does not say so itself.
std::string NothingOfThisProject(const std::string& message);

// The recovery.
std::string RecoveryFailure(const std::string& folder, const TCommitRecovery& recovery);
std::string LinkedJournalFolder(const std::string& folder, const std::string& link, const std::string& file);
// The folder `replaced` below `folder` is not the one the journal's commit
// made or wrote into.
std::string ReplacedJournalFolder(const std::string& folder, const std::string& replaced);
// After a recovery that put a folder right: the information, and the
// warning of versions saved meanwhile; empty where there is none.
std::string RecoveredInformation(const std::string& folder, const TCommitRecovery& recovery);
std::string RecoveredWarning(const std::string& folder, const TCommitRecovery& recovery);
// After a commit: a warning for what the removal of the previous versions
// left, and one for versions saved meanwhile; none where there is nothing.
std::vector<std::string> FinishWarnings(const TCommitRecovery& finish);

}  // namespace platform
