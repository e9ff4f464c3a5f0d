#include "platform/RecoveryEntry.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/Paths.h"

namespace platform {
namespace {

// The text whose start the target is, shorter than it, of the name `from`:
// the new text or the earlier version it holds, or, where it is gone, the
// text `gone`; Nothing where the target is no such start.
THolds StartOf(const TEntry& x, const TName& from, THolds gone) {
    const THolds text = from.holds == THolds::Nothing ? gone : from.holds;
    const uint64_t whole = text == THolds::New ? x.e->fresh.size : x.e->previous.digest.size;
    const bool start = (text == THolds::New || text == THolds::Earlier) && x.target.state.kind == TKind::File &&
                       x.target.state.digest.size < whole &&
                       (from.holds == THolds::Nothing || BeginsWith(*x.folder, from.name, x.target.state));
    return start ? text : THolds::Nothing;
}

// A change is told only where a second read agrees: two that differ leave
// the entry untouched, told so.
bool TargetReadsDiffer(const TEntry& x, TCommitRecovery& out) {
    TFileState again;
    if (x.phase != TPhase::Back || x.target.holds != THolds::Other || LookAt(x.folder, x.target.name, again) != 0 ||
        again == x.target.state)
        return false;
    out.unreadable.push_back(Unreadable(x.target.path, kReadsDiffer));
    return true;
}

// An entry left untouched by a folder at a hidden name of it, or by a hidden
// name that could not be read or two reads of which differ (`unread`, with
// the errno value or kReadsDiffer), is told with what its names hold where
// its target was read (`read`): each such hidden name by its entry (after a
// finish that had put the files in place, only one whose reads differ, by
// its target alone), an entry a folder holds back whole, and the project
// partly the interrupted Generate's where its target holds that text. What
// could not be read is taken for another version; the target is told only
// where it was looked at and two reads agree. Nothing of `x` changes: the
// entry is not acted on.
void TellUntouched(const TEntry& x, const std::vector<std::pair<std::string, int>>& unread, bool read,
                   TCommitRecovery& out) {
    const auto isUnread = [&](const std::string& path) {
        return std::any_of(unread.begin(), unread.end(), [&](const auto& u) { return u.first == path; });
    };
    TEntry told = x;
    for (TName* n : {&told.kept, &told.temporary})
        if (isUnread(n->path)) n->state = {TKind::Other, {}};
    if (read) Tell(told, false);
    const bool forward = x.phase == TPhase::Forward;
    const bool known = read && !forward && !TargetReadsDiffer(told, out);
    const TLeftEntry entry = LeftAsItStands(told, out);
    for (const auto& [path, err] : unread) {
        TUnreadable u = Unreadable(path, err);
        if (!forward || u.differs) u.of = {x.target.path, entry.target.holds};
        u.ofRead = known;
        if (read && !forward)
            for (const TLeftName& n : entry.hidden)
                if (!isUnread(n.path)) u.hidden.push_back(n);
        out.unreadable.push_back(std::move(u));
    }
    if (!known) return;
    if (unread.empty()) out.heldBack.push_back(entry);
    out.partly = out.partly || told.target.holds == THolds::New;
}

}  // namespace

bool LookAtEntry(TFolderSet& folders, const TJournal& journal, const TJournalEntry& e, TPhase phase, TEntry& x,
                 TCommitRecovery& out, bool record) {
    x.e = &e;
    x.phase = phase;
    const TFolderSet::TReached r = folders.Reach(FolderOf(e.target));
    const std::string shown = folders.RootPath() + e.target;
    const std::string beside = ExtractFilePath(shown);
    x.target = {ExtractFileName(e.target), shown, {}, THolds::Nothing};
    x.kept = {e.kept, e.kept.empty() ? std::string() : beside + e.kept, {}, THolds::Nothing};
    x.temporary = {e.temporary, beside + e.temporary, {}, THolds::Nothing};
    // A folder the commit may have left files in (one the journal gives
    // an identity, or any where the journal's form gives none) that is
    // missing: what the commit left in one it made is not found; one it
    // did not make, which neither it nor a recovery ever removes, was
    // moved away with its files. A file in its place is no folder
    // either: the hidden files went with it. Nothing of the entry is
    // acted on but through its folder, open.
    const bool missing = r.how == TFolderSet::TReach::Missing || r.how == TFolderSet::TReach::NotFolder;
    const std::string level = missing ? r.at.substr(folders.RootPath().size()) : "";
    // One a recovery before removed is not told at all, nor any of a
    // journal left only to name what was kept: nothing of it is there to
    // name.
    const auto& gone = journal.removed;
    if (!record && (r.Lost() || (missing && (!journal.identified || IdentityOf(journal, level)) &&
                                 std::find(gone.begin(), gone.end(), level) == gone.end()))) {
        const auto& ours = journal.folders;
        const bool made = std::find(ours.begin(), ours.end(), level) != ours.end();
        std::vector<std::string>& told = made ? out.notFound : out.moved;
        const std::string folder = WithoutTrailingSeparator(r.at);
        if (std::find(told.begin(), told.end(), folder) == told.end()) told.push_back(folder);
    }
    if (r.how == TFolderSet::TReach::Failed) out.unreadable.push_back({r.at, r.err});
    if (r.how != TFolderSet::TReach::Open) return false;
    x.folder = r.folder;
    const size_t unreadable = out.unreadable.size();
    bool folderAt = false;
    std::vector<std::pair<std::string, int>> unread;  // hidden names not read, and why: told by their entry
    for (TName* n : {&x.target, &x.kept, &x.temporary}) {
        if (n->name.empty() || (n == &x.target && phase == TPhase::Forward)) continue;
        // A hidden file one read finds holding neither version is read
        // again: two reads that differ leave the entry untouched.
        const int err = n == &x.target ? LookAt(x.folder, n->name, n->state)
                                       : LookFor(*x.folder, n->name, {e.previous, {TKind::File, e.fresh}}, n->state);
        // A folder at a hidden name, found so or put there as it was read,
        // leaves the entry untouched until it is moved elsewhere.
        const bool folder =
            n != &x.target && (err != 0 || n->state.kind == TKind::Other) && FolderLeftAt(*x.folder, n->name, out);
        folderAt = folderAt || folder;
        if (err != 0 && !folder && n != &x.target)
            unread.push_back({n->path, err});
        else if (err != 0 && !folder)
            out.unreadable.push_back(Unreadable(n->path, err));
    }
    FindNotes(x);
    const bool read = out.unreadable.size() == unreadable;
    if (!read || folderAt || !unread.empty()) {
        TellUntouched(x, unread, read, out);
        return false;
    }
    Tell(x, false);
    return !TargetReadsDiffer(x, out);
}

void FindNotes(TEntry& x) {
    x.notes.clear();
    const std::string beside = ExtractFilePath(x.target.path);
    for (const TName* from : {&x.kept, &x.temporary}) {
        const std::string note = CopyNoteName(from->name);
        std::string text;
        const std::string named = x.target.name + "\n";
        if (note.empty() || ReadRegularFile(*x.folder, note, 4096, text) != TFileRead::Read ||
            (text != named && text != named + kCopyNoteOpened))
            continue;
        x.noted = x.noted || (text != named && x.touch != TTouch::Opened);
        if (text != named) x.touch = TTouch::Opened;
        x.notes.push_back({note, beside + note, {}, THolds::Nothing});
    }
}

bool FolderLeftAt(const TFolder& folder, const std::string& name, TCommitRecovery& out) {
    struct stat st;
    if (name.empty() || fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const std::string path = folder.PathOf(name);
    if (std::find(out.leftFolders.begin(), out.leftFolders.end(), path) == out.leftFolders.end()) {
        out.left.push_back(path);
        out.leftFolders.push_back(path);
    }
    return true;
}

THolds Classify(const TFileState& s, const TJournalEntry& e, bool made) {
    const bool file = s.kind == TKind::File;
    return !s.Exists()                          ? THolds::Nothing
           : s == e.previous                    ? THolds::Earlier
           : file && s.digest == e.fresh        ? THolds::New
           : file && made && s.digest.size == 0 ? THolds::Ours
                                                : THolds::Other;
}

bool OfTheCommit(THolds h) {
    return h == THolds::New || h == THolds::Ours || h == THolds::CutNew || h == THolds::CutEarlier;
}

// What each name of `x` holds, from the states looked at. Every rule that
// tells a name is here:
// - a name holding the text the target held is its earlier version, but a
//   temporary holding the new text, which is the commit's own even where
//   that text is the earlier one to the byte (a project generated again
//   unchanged): a kept name or the target is what keeps that;
// - only a temporary is ever a file the commit made and had not yet
//   written: an empty temporary is the commit's own, an empty target or
//   kept file is someone's (a writer truncating it);
// - a temporary shorter than the new text is a write cut short, the
//   commit's own, only where `cutShortIsOurs`: where no name could hold a
//   version the user saved into a file the commit took away (after an
//   exchange the temporary's name holds the replaced file, which a program
//   still holding it open may write a shorter version into);
// - a target that still carries the mark of a copy under way and whose
//   bytes are the start of the new text in the temporary, or of the
//   earlier version in the kept name, is a copy cut short (a file put in
//   place by a copy, where it could not be renamed there), the commit's
//   own, where the earlier version is safe: there was none, or the kept
//   name holds it. Anyone's save, write or truncation removes the mark;
// - a target any other way that the note of a copy under way names, empty
//   or the start of what the name it was copied from holds (the new text
//   or the earlier version), is that copy cut short (between the file's
//   making and its mark, or a write and the mark after it) or a save of the
//   user's: told so, never removed. The note tells it for as long as it is
//   there: where the name copied from is gone (a recovery before removed
//   the commit's text from it once it had told the copy), the note's name
//   says which text it was, and a target shorter than that text is told so.
void Tell(TEntry& x, bool cutShortIsOurs) {
    const TJournalEntry& e = *x.e;
    for (TName* n : {&x.target, &x.kept, &x.temporary}) n->holds = Classify(n->state, e, n == &x.temporary);
    TName& t = x.temporary;
    if (t.holds == THolds::Earlier && t.state.kind == TKind::File && t.state.digest == e.fresh) t.holds = THolds::New;
    if (cutShortIsOurs && t.holds == THolds::Other && t.state.kind == TKind::File && t.state.digest.size < e.fresh.size)
        t.holds = THolds::Ours;
    const bool earlierSafe = !e.previous.Exists() || x.kept.holds == THolds::Earlier;
    if (earlierSafe && IsCopyUnderWay(*x.folder, x.target.name) &&
        (StartOf(x, t, THolds::Nothing) == THolds::New || StartOf(x, x.kept, THolds::Nothing) == THolds::Earlier))
        x.target.holds = THolds::Ours;
    if (!x.notes.empty() && x.target.holds == THolds::Other) {
        const bool fromKept = x.CopiedFromKept();
        const THolds text = StartOf(x, fromKept ? x.kept : x.temporary, fromKept ? THolds::Earlier : THolds::New);
        if (text != THolds::Nothing) x.target.holds = text == THolds::New ? THolds::CutNew : THolds::CutEarlier;
    }
    // A placement that found the target taken put nothing there: the file
    // there is someone's, whatever its bytes (a user's copy of the very text).
    if (x.touch == TTouch::NotPlaced && OfTheCommit(x.target.holds)) x.target.holds = THolds::Other;
}

THolding Holding(THolds h) {
    return h == THolds::Nothing                    ? THolding::Nothing
           : h == THolds::Earlier                  ? THolding::Earlier
           : h == THolds::New || h == THolds::Ours ? THolding::New
           : h == THolds::CutNew                   ? THolding::CutNew
           : h == THolds::CutEarlier               ? THolding::CutEarlier
                                                   : THolding::Other;
}

TLeftEntry LeftAsItStands(const TEntry& x, TCommitRecovery& out) {
    TLeftEntry left;
    left.target = {x.target.path, x.target.holds == THolds::Ours ? THolding::Other : Holding(x.target.holds)};
    // Someone's save into a file a copy wrote into: the copy's next part may follow it.
    if (x.target.holds == THolds::Other && (x.touch == TTouch::Opened || x.touch == TTouch::Copied))
        left.target.holds = x.CopiedFromKept() ? THolding::SavedEarlier : THolding::SavedNew;
    bool kept = x.target.holds == THolds::Earlier;
    struct stat target, st;
    const bool at = fstatat(x.folder->Fd(), x.target.name.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
    for (const TName* n : {&x.kept, &x.temporary}) {
        if (n->holds == THolds::Nothing || FolderLeftAt(*x.folder, n->name, out)) continue;
        // Another name of the very file at the target.
        const bool second =
            at && fstatat(x.folder->Fd(), n->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(target, st);
        kept = kept || (n->holds == THolds::Earlier && !second);
        left.hidden.push_back({n->path, second ? THolding::SecondName : Holding(n->holds)});
    }
    for (const TName& note : x.notes) left.hidden.push_back({note.path, THolding::CopyNote});
    left.earlierKeptNowhere = !kept && x.e->previous.Exists();
    return left;
}

}  // namespace platform
