#pragma once
// What a recovery (Recovery.h) did and found: the entries it left as they
// stand, the names it could not read, the hidden files it kept or told,
// and why a journal could not be followed at all; and how far the commit
// that runs it had taken each entry.
#include <cerrno>
#include <string>
#include <vector>

#include "platform/CommitJournal.h"

namespace platform {

// What a name of the journal holds, as the words tell it.
// SecondName: another name of the very file the target is (a hard link of
// an older commit's), whatever it holds; of a hidden file a finish found
// (TNamedHidden), a name of a file that has another name too. CutNew,
// CutEarlier: a target that a copy of the new text, or of the earlier
// version, was under way into when it was interrupted, holding the start of
// that text (or a save of the user's that happens to be so). CopyNote: the
// hidden note of that copy.
// SavedNew, SavedEarlier: a save into a target a copy wrote into, which its
// next part may follow.
enum class THolding { Nothing, Earlier, New, Other, SecondName, CutNew, CutEarlier, CopyNote, SavedNew, SavedEarlier };

struct TLeftName {
    std::string path;
    THolding holds = THolding::Nothing;
};

// An entry left as it stands: its target and each hidden file beside it.
struct TLeftEntry {
    TLeftName target;
    std::vector<TLeftName> hidden;
    bool earlierKeptNowhere = false;  // it had an earlier version, and no name holds it
};

// A name that could not be read, with the errno value of the failure; or a
// target two reads of which gave differing bytes (EIO). Either is left
// untouched, or is a target the way back had put right and read again to
// check it (`putRight`). One the way back met once it had begun on its
// entry names every hidden file of the entry still there (`hidden`), and
// tells whether it had removed any (`hiddenRemoved`); one met before it
// began (neither) leaves its hidden files as they are.
// A hidden name a recovery's look could not read, or two reads of which
// differ, is told by its entry: `of`, the target it belongs to, with what it
// holds where that was read (`ofRead`), and every other hidden file of the
// entry in `hidden`.
struct TUnreadable {
    std::string path;
    int err = 0;
    bool differs = false, putRight = false;
    std::vector<TLeftName> hidden = {};
    bool hiddenRemoved = false;
    TLeftName of = {};
    bool ofRead = false;
};
// A name whose look failed with `err`, or whose two reads differ with
// nothing else moved (kReadsDiffer), as every look of a recovery tells it.
inline TUnreadable Unreadable(const std::string& path, int err, bool putRight = false) {
    return {path, err == kReadsDiffer ? EIO : err, err == kReadsDiffer, putRight, {}, false};
}

// A hidden file with its target (relative to the root) and what it holds:
// one a journal that is not followed names, or one holding a version of its
// target saved while its commit ran (Other), or a second name of another
// file found at one (SecondName).
struct TNamedHidden {
    std::string path, target;
    THolding holds = THolding::Other;
    int err = 0;  // one that could not be kept: why
};

// Why a journal cannot be followed at all: what the recovery found there.
struct TRecoveryRefusal {
    enum TKind {
        None,
        Journal,         // the journal is not one to follow: `journal` says why
        LinkedFolder,    // `folder`, where `file` lies, is now a symbolic link
        ReplacedFolder,  // `folder` is not the one the commit wrote into
    } kind = None;
    TJournalRefusal journal;
    std::string folder, file;
};

struct TCommitRecovery {
    std::string journal;                  // the journal followed (or refused)
    bool forward = false;                 // its commit had put every file in place
    int putBack = 0;                      // targets made what they were before the commit
    int removed = 0;                      // hidden files removed
    std::vector<TLeftEntry> differing;    // entries left as they stand, each with every hidden file of it
    std::vector<TLeftEntry> heldBack;     // entries a folder at a hidden name of theirs leaves until it is moved
    std::vector<TUnreadable> unreadable;  // names that could not be read; their entries stay
    // Targets of entries the commit had not begun, which hold other than
    // before it (made, saved or removed since it began): left to the user,
    // with no hidden file of theirs.
    std::vector<std::string> changedSince;
    // Hidden files holding a version of a target saved while its commit ran
    // (not the text it replaced), or written into up to their removal: left
    // in the folder for the user. One told SecondName is a hidden name found
    // to be a second name of another file: no version kept, left as it stands.
    std::vector<TNamedHidden> saved;
    std::vector<TNamedHidden> unkept;  // hidden files written into up to their removal that could not be kept
    // Hidden files holding an earlier version that another program wrote
    // into before it could be copied back (`target` as shown): their entries
    // are left as they stand.
    std::vector<TNamedHidden> writtenInto;
    bool noRoom = false;  // a move or a write failed for want of room
    // A journal refused as cut short, or one whose recovery found no room:
    // the hidden files it names that are there, so that none is unnamed.
    std::vector<TNamedHidden> named;
    std::vector<std::string> left;         // files and folders that could not be moved or removed
    std::vector<std::string> leftFolders;  // of `left`, folders at hidden names, which no recovery removes
    // Folders of the journal's targets that a file, a symbolic link or
    // another folder has taken the place of: their entries are left as they stand.
    std::vector<std::string> moved;
    std::vector<std::string> notFound;  // folders it wrote into, missing since: nothing there was found
    bool partly = false;                // some target left or untouched holds the interrupted commit's text
    bool ended = false;                 // a finish that had ended, its done-mark left only to name what it kept
    // A take-back's journal, left only to name what it kept, each of whose
    // targets there holds what it held before that Generate: told as taken back.
    bool takenBack = false;
    // One whose targets are not all so, but nothing else of it is left
    // (they may have been changed since): told only as not finished.
    bool keptOnly = false;
    // The journal's name in the root where it stays (not Failed) only to
    // name what this recovery, or the commit it is part of, kept: the next
    // recovery names it, and the next commit's journal takes its place.
    std::string record;
    TRecoveryRefusal refusal;  // set when the journal cannot be followed at all
    // The journal stays: the next commit has to try again.
    bool Failed() const {
        return refusal.kind != TRecoveryRefusal::None || !differing.empty() || !unreadable.empty() || !left.empty() ||
               !moved.empty();
    }
};

inline bool NoRoom(int err) { return err == ENOSPC || err == EDQUOT; }

// How far a commit stopped part-way took each entry: not at all; into its
// placement (the new file may be in place); into a placement that found the
// target taken or changed and put nothing there; into a copy into place that
// another program's open stopped (the file stays that program's); or into
// place by a copy, which wrote into the file at its name.
enum class TTouch { None, Placing, NotPlaced, Opened, Copied };
using TTouched = std::vector<TTouch>;

}  // namespace platform
