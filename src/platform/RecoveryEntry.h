#pragma once
// One journal entry as a recovery (Recovery.h) finds it: its target and
// its two hidden names looked at, what each holds by the rules of Tell,
// and the words of one left as it stands.
#include <string>
#include <vector>

#include "platform/CommitJournal.h"
#include "platform/Files.h"
#include "platform/RecoveryOutcome.h"
#include "platform/RecoveryRules.h"

namespace platform {

struct TName {
    std::string name;  // in the entry's folder; empty for a kept name the entry has not
    std::string path;  // as shown
    TFileState state;
    THolds holds = THolds::Nothing;
};

// One entry: its target and its two hidden names (kept, temporary), all
// in the one folder that `folder` is open on (an entry whose folder is not
// open is never looked at further, nor acted on).
struct TEntry {
    const TJournalEntry* e = nullptr;
    const TFolder* folder = nullptr;
    TName target, kept, temporary;
    TTouch touch = TTouch::Placing;  // how far the commit took it, where it says
    bool noted = false;              // Opened told by the copy's note alone
    TPhase phase = TPhase::Back;     // what is done with it, as looked at
    bool readable = false;
    bool actedOn = false;        // the way back moved its target: put right, where its read again fails
    bool hiddenRemoved = false;  // the way back removed a hidden file of it
    // The notes naming the target, of copies from its hidden names: the
    // last tells which name a copy into the target was under way from.
    std::vector<TName> notes;
    TEntryHolds Holds() const { return {target.holds, kept.holds, temporary.holds, e->previous.Exists()}; }
    bool CopiedFromKept() const { return !notes.empty() && notes.back().name == CopyNoteName(kept.name); }
};

// Opens the entry's folder, looks at every name of `e` (the target too
// unless `phase` is Forward) and tells what each holds; false, and said,
// when its folder is no longer the one the commit wrote into, a name
// cannot be read or a folder stands at a hidden name (FolderLeftAt).
// `record`: a journal left only to name what was kept, whose folders that
// are gone hold nothing to name.
bool LookAtEntry(TFolderSet& folders, const TJournal& journal, const TJournalEntry& e, TPhase phase, TEntry& x,
                 TCommitRecovery& out, bool record = false);
// The notes beside the entry's hidden names that name its target: a copy
// from that name was under way (another program took the file, where one says so).
void FindNotes(TEntry& x);

// Whether a folder stands at the hidden name `name` of `folder`: someone's,
// which no Generate removes. Then it is told in `out` as left, once, so
// that every box that meets one says so in the same words, with the way on
// (move it elsewhere), never as a file that cannot be read or holds a version.
bool FolderLeftAt(const TFolder& folder, const std::string& name, TCommitRecovery& out);

// What a name holds by its state alone: an empty file is the commit's own
// (a file it made) only at a name it makes files at (`made`).
THolds Classify(const TFileState& s, const TJournalEntry& e, bool made);
// What a target holds that is the commit's text, whole or cut short.
bool OfTheCommit(THolds h);
// What each name of `x` holds, from the states looked at: every rule that
// tells a name is at its definition.
void Tell(TEntry& x, bool cutShortIsOurs);
// The words' kind of what a name holds: a file the commit made and had
// not finished is the interrupted Generate's text too.
THolding Holding(THolds h);
// The words of `x` left as it stands: what its target and each hidden file
// beside it hold, and whether its earlier version is kept anywhere; a
// folder at a hidden name is told in `out` (FolderLeftAt).
TLeftEntry LeftAsItStands(const TEntry& x, TCommitRecovery& out);

}  // namespace platform
