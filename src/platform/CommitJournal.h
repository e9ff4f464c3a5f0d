#pragma once
// The journal of a group of files being put in place (TStagedFiles): its
// text, and its whole life as a file in the group's root folder.
//
// Its first line is kJournalHeader, its last kJournalEnd, so that a journal
// cut at a line end is told from a whole one (a journal of the form before,
// kJournalHeaderWithoutIdentities, names no folder's identity, and one of
// the form before that, kJournalHeaderWithoutEnd, has no last line: both are
// followed as before). A "root" line says that the commit made the root
// folder itself, which goes again where the way back leaves it empty. A
// "folder" line names a folder the commit makes (outermost first); an
// "identity" line gives the device and inode numbers of the root (".") or
// of a folder below it that targets lie in (or lead to), once known: a folder the commit
// makes has none until the journal is written again after the folders are
// made, before any file goes into one. A "file" line names one target (relative
// to the root) with what it held before (nothing, a file or a link, with
// the size and digest of its bytes), the hidden name that keeps it, the
// hidden name that holds the new text and the size and digest of that
// text; a "saved" line, after them, a target and a hidden file beside it
// keeping what another program wrote into a file removed; a "removed" line
// a folder it made that a recovery removes; a "back" line, last (of this
// form only, never in a done-mark), that its way back was taken, the
// journal left only to name what that kept. Every name is
// chosen, and the journal written whole and synced, before the commit makes
// any folder or file: a process killed at any moment leaves nothing the
// journal does not name. While the journal has its first name the way back
// is to be taken; once every file is in place it is renamed to kJournalDone,
// and only the previous files remain to be removed. Where files cannot be
// made without a name, the journal is written as kJournalNew first and
// renamed: a kJournalNew left behind is the start of a journal whose commit
// made nothing yet.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CommitSteps.h"
#include "platform/FileState.h"
#include "platform/Folder.h"

namespace platform {

constexpr const char* kJournal = ".quorrel-commit.journal";
constexpr const char* kJournalDone = ".quorrel-commit.done";
constexpr const char* kJournalNew = ".quorrel-commit.new";
constexpr const char* kJournalHeader = "quorrel commit journal 4";
constexpr const char* kJournalEnd = "end";
constexpr const char* kJournalHeaderWithoutIdentities = "quorrel commit journal 3";
constexpr const char* kJournalHeaderWithoutEnd = "quorrel commit journal 2";
// A journal names a project's files in a few KiB; anything over this bound
// is not one of ours.
constexpr size_t kJournalBound = 64 * 1024;

struct TJournalEntry {
    std::string target;     // relative to the root, in its one spelling
    TFileState previous;    // what the target held
    std::string kept;       // hidden name beside the target keeping it; empty when it held nothing
    std::string temporary;  // hidden name beside the target holding the new text
    TDigest fresh;          // the new text
};

// A folder below the root, relative, and the folder it was when the commit
// made it or first wrote into it.
struct TJournalFolder {
    std::string folder;
    TFolderIdentity identity;
};

struct TJournal {
    bool madeRoot = false;             // the commit made the root folder
    std::vector<std::string> folders;  // made by the commit, relative, outermost first
    // The root (the empty name) and each folder a target lies in or leads
    // through, once its identity is known; only where `identified`.
    std::vector<TJournalFolder> identities;
    // Of a form that names identities: a folder of a target without one had
    // nothing of the commit in it yet. A journal of an earlier form checks
    // no folder's identity.
    bool identified = false;
    std::vector<TJournalEntry> entries;
    // (target, hidden name beside it): each file keeping what another
    // program wrote into one removed, named before it is written.
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<std::string> removed;  // folders of `folders` a recovery removed, each named before
    bool takenBack = false;            // every entry put back: it stays only to name the files of `saved`
};

// The identity the journal gives `folder`; null where it gives none.
const TFolderIdentity* IdentityOf(const TJournal& journal, const std::string& folder);

// Whether the targets of a journal are the files of one Generate; a journal
// naming anything else is not followed.
using TTargetRule = std::function<bool(const std::vector<std::string>& targets)>;

std::string JournalText(const TJournal& journal);
// False when any line is not one this program writes (a journal is all
// ours or not followed at all); `namesOthers` is set when it is in form but
// its targets break `isTarget`, `cutShort` when its lines are in form but
// its last line is missing.
bool ParseJournal(const std::string& text, const TTargetRule& isTarget, TJournal& journal, bool* namesOthers = nullptr,
                  bool* cutShort = nullptr);

// Why a journal found is not followed: what the look found, which the
// words of the refusal tell.
struct TJournalRefusal {
    enum TWhy {
        None,
        Unreadable,   // it cannot be read: `reason`
        Unfit,        // no regular file of a journal's size, or a read that failed: `reason`
        Beside,       // a done-mark that is not a second name of the journal beside it
        NotInForm,    // not in the form this program writes
        NamesOthers,  // it names files this program does not write
        CutOrOthers,  // of the form without a last line, cut at a line end or naming others
        CutShort,     // its last line is missing
        ReadsDiffer,  // two reads of it gave differing bytes, neither one to follow
    } why = None;
    std::string reason{};  // what the read said
    bool done = false;     // Unreadable: the done-mark of a commit that had put its files in place
    bool folder = false;   // Unfit: a folder stands at its name
};

// What stands in a root folder of a commit.
struct TJournalFound {
    enum TPhase { None, Started, Back, Forward, Refused } phase = None;
    std::string path;  // the journal (or its start) found
    TJournal journal{};
    // Names in the root of the program's own to remove once the journal is
    // followed: the start of a journal, or the journal's name beside its
    // done-mark.
    std::vector<std::string> leftovers{};
    // Refused: why. Cut short (CutShort, CutOrOthers): `journal` holds what
    // it names whole, the hidden names of a line cut inside it too.
    TJournalRefusal refusal;
};
// Reads the journal in the open `root` without following a link or waiting
// on a FIFO: Started for a kJournalNew alone that is the start of one of
// ours, Back for a journal, Forward for one marked done. What would be
// refused for its bytes is read again: refused only where the second read
// agrees, followed where it gives what the first should have.
TJournalFound FindJournal(const TFolder& root, const TTargetRule& isTarget);

// Makes the entries of each folder the journal's targets lie in reach the
// disk, each folder once.
void SyncFolders(TFolderSet& folders, const TJournal& journal);

// Writes the journal of a commit into `root`, whole and synced, as
// kJournalNew, which then takes the place of the journal `over` (kJournal
// or kJournalDone: a kill between leaves the start of a journal beside it,
// which goes first), or, where none is given, takes kJournal never over
// another's; 0 or the errno value, and then nothing of it is left. Its step
// (TCommitStep::Journal) is the caller's.
int PutJournal(const TFolder& root, std::string_view text, const char* over = nullptr);
// Renames the journal to kJournalDone; 0 or the errno value.
int MarkJournalDone(const TFolder& root);
// Renames the done-mark back to the journal's name, never over another: a
// done-mark whose files are not in place is the journal of a commit that
// did not finish. 0 or the errno value.
int UnmarkJournalDone(const TFolder& root);
// Removes the journal file `name` of `root` as step `step`; false when it stays.
bool RemoveJournal(const TFolder& root, const std::string& name, TCommitStep step);

}  // namespace platform
