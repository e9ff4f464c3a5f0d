#pragma once
// The recovery's table (Recovery.h): what becomes of a journal entry, by
// what each of its names holds, apart from the files so that every row can
// be tried on its own.

namespace platform {

// What a name of an entry holds, told against the journal.
enum class THolds {
    Nothing,
    Earlier,  // the text the target held before the commit
    New,      // the commit's new text
    Ours,     // a file the commit made and had not finished: an empty or cut-short temporary, a copy cut short
    Other,    // another version: someone's
    // A target a copy was under way into, by its note, holding the start of
    // the new text or of the earlier version, without the mark: the copy
    // cut short, or a save of the user's.
    CutNew,
    CutEarlier,
};

// Which of an entry's names the commit may have acted on.
enum class TPhase {
    Back,       // it may have put the entry's file in place: the way back
    Untouched,  // it had not begun to put it in place
    Forward,    // it put every file in place: only the hidden names go
};

enum class TAction { RemoveHidden, PutBack, RemoveAdded, Leave };

// What an entry's three names hold, and whether its target held a file
// before the commit (then it has a kept name).
struct TEntryHolds {
    THolds target = THolds::Nothing, kept = THolds::Nothing, temporary = THolds::Nothing;
    bool hadEarlier = false;
    bool EarlierAtTarget() const { return target == THolds::Earlier || (!hadEarlier && target == THolds::Nothing); }
    // A hidden name holds the earlier version.
    bool EarlierKept() const { return kept == THolds::Earlier || temporary == THolds::Earlier; }
};

TAction Decide(TPhase phase, const TEntryHolds& x);

}  // namespace platform
