#include "platform/Recovery.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Placing.h"
#include "platform/RecoveryRules.h"

namespace platform {
namespace {

// The files a recovery on this thread kept writes in and named in its
// journal, which stays: its box tells them, so a later recovery here (the
// hold of the same Generate's commit) lets that journal go without telling
// them again; one of another process (this one killed before its box) tells
// them.
thread_local std::set<std::string> g_keptHere;

// The open folder of `target` where a file `name` beside it is, as the
// program keeps one: a regular file with that one name (a second name of
// another file, in the folder or outside it, is no version kept); null
// where none is.
const TFolder* ThereBeside(TFolderSet& folders, const std::string& target, const std::string& name) {
    const TFolderSet::TReached r = folders.Reach(FolderOf(target));
    TFileState s;
    struct stat st;
    const bool file = r.how == TFolderSet::TReach::Open && LookAt(r.folder, name, s) == 0 && s.kind == TKind::File;
    return file && fstatat(r.folder->Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_nlink == 1 ? r.folder
                                                                                                            : nullptr;
}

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
    // The notes naming the target, of copies from its hidden names: the
    // last tells which name a copy into the target was under way from.
    std::vector<TName> notes;
    TEntryHolds Holds() const { return {target.holds, kept.holds, temporary.holds, e->previous.Exists()}; }
    bool CopiedFromKept() const { return !notes.empty() && notes.back().name == CopyNoteName(kept.name); }
};

// What a name holds by its state alone: an empty file is the commit's own
// (a file it made) only at a name it makes files at (`made`).
THolds Classify(const TFileState& s, const TJournalEntry& e, bool made) {
    const bool file = s.kind == TKind::File;
    return !s.Exists()                          ? THolds::Nothing
           : s == e.previous                    ? THolds::Earlier
           : file && s.digest == e.fresh        ? THolds::New
           : file && made && s.digest.size == 0 ? THolds::Ours
                                                : THolds::Other;
}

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

// What a target holds that is the commit's text, whole or cut short.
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

// The words' kind of what a name holds: a file the commit made and had
// not finished is the interrupted Generate's text too.
THolding Holding(THolds h) {
    return h == THolds::Nothing                    ? THolding::Nothing
           : h == THolds::Earlier                  ? THolding::Earlier
           : h == THolds::New || h == THolds::Ours ? THolding::New
           : h == THolds::CutNew                   ? THolding::CutNew
           : h == THolds::CutEarlier               ? THolding::CutEarlier
                                                   : THolding::Other;
}

class TRecovery {
public:
    // `ofCommit`: run by the commit whose journal it is, whose box tells what
    // both kept; else a recovery of its own.
    TRecovery(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step,
              TCommitRecovery& out, bool ofCommit)
        : m_OfCommit(ofCommit), m_Folders(folders), m_Journal(journal), m_Step(step), m_Out(out), m_Name(name) {}

    // Opens the entry's folder, looks at every name of `e` (the target too
    // unless `phase` is Forward) and tells what each holds; false, and said,
    // when its folder is no longer the one the commit wrote into or a name
    // cannot be read.
    bool Look(const TJournalEntry& e, TEntry& x, TPhase phase) {
        x.e = &e;
        x.phase = phase;
        const TFolderSet::TReached r = m_Folders.Reach(FolderOf(e.target));
        const std::string shown = m_Folders.RootPath() + e.target;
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
        const std::string level = missing ? r.at.substr(m_Folders.RootPath().size()) : "";
        // One a recovery before removed is not told at all, nor any of a
        // journal left only to name what a take-back kept: nothing of it is
        // there to name.
        const auto& gone = m_Journal.removed;
        if (!m_Journal.takenBack && (r.Lost() || (missing && (!m_Journal.identified || IdentityOf(m_Journal, level)) &&
                                                  std::find(gone.begin(), gone.end(), level) == gone.end()))) {
            const auto& ours = m_Journal.folders;
            const bool made = std::find(ours.begin(), ours.end(), level) != ours.end();
            std::vector<std::string>& told = made ? m_Out.notFound : m_Out.moved;
            const std::string folder = WithoutTrailingSeparator(r.at);
            if (std::find(told.begin(), told.end(), folder) == told.end()) told.push_back(folder);
        }
        if (r.how == TFolderSet::TReach::Failed) m_Out.unreadable.push_back({r.at, r.err});
        if (r.how != TFolderSet::TReach::Open) return false;
        x.folder = r.folder;
        const size_t unreadable = m_Out.unreadable.size();
        for (TName* n : {&x.target, &x.kept, &x.temporary}) {
            if (n->name.empty() || (n == &x.target && phase == TPhase::Forward)) continue;
            if (const int err = LookAt(x.folder, n->name, n->state); err != 0)
                m_Out.unreadable.push_back({n->path, err});
        }
        FindNotes(x);
        if (m_Out.unreadable.size() != unreadable) return false;
        Tell(x, false);
        // A change is told only where a second read agrees: two that differ
        // leave the entry untouched, told unread (EIO).
        TFileState again;
        if (phase == TPhase::Back && x.target.holds == THolds::Other && LookAt(x.folder, x.target.name, again) == 0 &&
            again != x.target.state) {
            m_Out.unreadable.push_back({x.target.path, EIO});
            return false;
        }
        return true;
    }

    // Acts on one entry looked at, told again where a temporary cut short is
    // the commit's own. The notes of its copies stay, named, with a cut copy
    // they tell or a file another program took, left; else they go first, as
    // a copy back makes its own.
    void Act(TEntry& x, bool cutShortIsOurs) {
        if (cutShortIsOurs) Tell(x, true);
        // A file of the commit's that another program opened is that
        // program's now, which may still write into it: it stays, told; and
        // after a kill, where only the note tells it, so does a save there.
        const bool opened =
            x.touch == TTouch::Opened && (OfTheCommit(x.target.holds) || (x.noted && x.target.holds == THolds::Other));
        if (!opened && x.phase == TPhase::Back && x.target.holds == THolds::Ours && !TakeAwayTarget(x)) return;
        const TAction action = opened ? TAction::Leave : Decide(x.phase, x.Holds());
        const bool taken = action == TAction::Leave && x.touch == TTouch::Opened;
        if (!taken && x.target.holds != THolds::CutNew && x.target.holds != THolds::CutEarlier) {
            for (TName& note : x.notes)
                if (!Remove(x, note)) return;
            x.notes.clear();
        }
        switch (action) {
            case TAction::RemoveHidden: RemoveHidden(x); break;
            case TAction::PutBack: PutBack(x); break;
            case TAction::RemoveAdded: RemoveAdded(x); break;
            case TAction::Leave: Leave(x); break;
        }
    }

    // The target of an entry the way back acted on, read again before
    // anything says the project is as it was: it holds its earlier version,
    // or nothing where it had none; else it is left, named with what it
    // holds, and the journal stays.
    // A read that finds it otherwise is read again: it is left only where
    // both find it so, and told unread (EIO) where they differ.
    void Confirm(TEntry& x) {
        TFileState first, second;
        const TFileState& before = x.e->previous;
        int err = LookAt(x.folder, x.target.name, first);
        if (err == 0 && first != before) err = LookAt(x.folder, x.target.name, second);
        if (err == 0 && first != before && second != before && second != first) err = EIO;
        if (err != 0)
            m_Out.unreadable.push_back({x.target.path, err});
        else if (first != before && second != before)
            LookAgainAndLeave(x);
    }

    // The folders the commit made, innermost first, where they are empty;
    // each named in the journal first, so that no later recovery tells it
    // not found. One whose line cannot be written stays until the journal
    // is gone (returned, innermost first): nothing could tell it removed.
    std::vector<std::string> RemoveFolders(const TJournal& journal) {
        std::vector<std::string> unnamed;
        for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
            const bool name = m_Folders.Reach(*it).how == TFolderSet::TReach::Open;
            if (name && !NameRemoved(*it)) {
                unnamed.push_back(*it);
                continue;
            }
            const int err =
                m_Folders.Remove(*it, [this](const std::string& shown) { return CommitFault(m_Step, shown); });
            if (name && err != 0) NameRemoved({});  // it stays: told as any other
            if (err != 0 && err != ENOTEMPTY && err != EEXIST && err != ENOENT && err != ENOTDIR)
                m_Out.left.push_back(m_Folders.RootPath() + *it);
        }
        return unnamed;
    }

    // Where a file kept by this recovery, or by the commit it is part of, is
    // there, the journal stays to name it (`back`: marked as put back) to
    // the next recovery; false where it goes. The folders it could not name
    // removed (`unnamed`, innermost first) are named in that same write and
    // removed: no later recovery removes a folder the journal made.
    bool LeftAsRecord(bool back, const std::vector<std::string>& unnamed = {}) {
        const auto first = m_Named.saved.begin() + (m_OfCommit ? 0 : static_cast<long>(m_Journal.saved.size()));
        if (m_Out.Failed() || std::none_of(first, m_Named.saved.end(), [&](const auto& saved) {
                return ThereBeside(m_Folders, saved.first, saved.second);
            }))
            return false;
        if (!back || m_Named.takenBack) return true;
        m_Named.takenBack = true;
        m_Named.removed.insert(m_Named.removed.end(), unnamed.begin(), unnamed.end());
        if (!PutNamed()) return false;
        for (const std::string& folder : unnamed)
            m_Folders.Remove(folder, [this](const std::string& shown) { return CommitFault(m_Step, shown); });
        return true;
    }

private:
    // The notes beside the entry's hidden names that name its target: a copy
    // from that name was under way (another program took the file, where one says so).
    static void FindNotes(TEntry& x) {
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

    bool Remove(TEntry& x, TName& n) {
        return Told(x, n, RemoveRead(*x.folder, n.name, n.state, m_Step, NamedInJournal(x)));
    }
    // Every write a removal for `x` keeps is named in the journal first
    // (but one of the form without identities, which cannot be written
    // again: told in the box alone).
    TKeptNaming NamedInJournal(const TEntry& x) {
        return [this, &x](const std::string& kept) {
            m_Named.saved.emplace_back(x.e->target, kept);
            if (!PutNamed())
                m_Named.saved.pop_back();
            else if (!m_OfCommit)
                g_keptHere.insert(x.folder->PathOf(kept));
        };
    }
    // `folder` named as removed; the last one named, unnamed again, where
    // empty. False where the journal could not be written.
    bool NameRemoved(const std::string& folder) {
        if (folder.empty()) m_Named.removed.pop_back();
        if (!folder.empty()) m_Named.removed.push_back(folder);
        const bool named = PutNamed();
        if (!named && !folder.empty()) m_Named.removed.pop_back();
        return named;
    }
    bool PutNamed() {
        const std::string text = JournalText(m_Named);
        return m_Named.identified && text.size() <= kJournalBound &&
               PutJournal(m_Folders.Root(), text, m_Name.c_str()) == 0;
    }

    // What the hidden names hold goes; after a commit that put every file
    // in place, but a version of the user's saved meanwhile, a file of its
    // own (a link holds no text and goes; a folder stays, told as left).
    void RemoveHidden(TEntry& x) {
        for (TName* n : {&x.kept, &x.temporary}) {
            if (x.phase == TPhase::Forward && n->holds == THolds::Other && n->state.kind == TKind::File)
                m_Out.saved.push_back({n->path, x.e->target, THolding::Other});
            else if (n->holds != THolds::Nothing)
                Remove(x, *n);
        }
    }

    // What a proven removal of `n` left, told; true where nothing of it stays.
    bool Told(TEntry& x, TName& n, const TRemoval& r) {
        if (r.removed) ++m_Out.removed;
        m_Out.noRoom |= NoRoom(r.err);
        switch (r.result) {
            case TRemoval::Stays: m_Out.left.push_back(r.path); return false;
            case TRemoval::Unread: m_Out.unreadable.push_back({r.path, r.err}); return false;
            case TRemoval::Saved: m_Out.saved.push_back({r.path, x.e->target, THolding::Other}); return false;
            // What could not go back stays under the fresh name: named too.
            case TRemoval::Changed: LookAgainAndLeave(x, r.path); return false;
            case TRemoval::Kept: m_Out.saved.push_back({r.path, x.e->target, THolding::Other}); break;
            case TRemoval::Lost: m_Out.unkept.push_back({r.path, x.e->target, THolding::Other, r.err}); break;
            case TRemoval::Gone: break;
        }
        n.holds = THolds::Nothing;
        n.state = {};
        return true;
    }

    // The earlier version into the target's place, proven again as it goes.
    void PutBack(TEntry& x) {
        const bool fromKept = x.kept.holds == THolds::Earlier;
        TName &earlier = fromKept ? x.kept : x.temporary, &aside = fromKept ? x.temporary : x.kept;
        // Every entry has a temporary, and one with an earlier version a kept
        // name (the journal is refused otherwise): the other name is there.
        Q_ASSERT(!aside.name.empty());
        if (aside.holds != THolds::Nothing && !Remove(x, aside)) return;
        const TPlacing p = PutInPlace(*x.folder, earlier.name, x.target.name, x.target.state, aside.name, m_Step,
                                      m_Step, NamedInJournal(x));
        m_Out.noRoom |= NoRoom(p.err);
        CopiedBack(x, p.removed);
        // A move that failed: the file it could not read, or the one it could not move.
        if (p.result == TPlacing::Failed && p.unread) m_Out.unreadable.push_back({x.target.path, p.err});
        if (p.result == TPlacing::Failed && !p.unread) m_Out.left.push_back(earlier.path);
        if (p.result == TPlacing::Changed) LookAgainAndLeave(x, p.left.empty() ? "" : x.folder->PathOf(p.left));
        if (p.result != TPlacing::Done) return;
        ++m_Out.putBack;
        aside.state = x.target.state;  // the commit's text, moved aside
        if (x.target.holds != THolds::Nothing) Remove(x, aside);
    }

    // A file the commit added goes, proven as it goes.
    void RemoveAdded(TEntry& x) {
        if (x.temporary.holds != THolds::Nothing && !Remove(x, x.temporary)) return;
        const TPlacing p =
            TakeAway(*x.folder, x.target.name, x.target.state, x.temporary.name, m_Step, NamedInJournal(x));
        CopiedBack(x, p.removed);
        // Where the temporary's name could not take it, a fresh one is tried.
        if (p.result == TPlacing::Failed && !p.unread && TakeAwayTarget(x)) ++m_Out.putBack;
        if (p.result == TPlacing::Failed && p.unread) m_Out.unreadable.push_back({x.target.path, p.err});
        // Changed meanwhile: it stays, named, and so does whatever did not go back.
        if (p.result == TPlacing::Changed && (p.found.Exists() || !p.aside.empty())) LookAgainAndLeave(x);
        if (p.result != TPlacing::Done) return;
        ++m_Out.putBack;
        x.temporary.state = x.target.state;  // the commit's file, moved there
        Remove(x, x.temporary);
    }

    // The target, looked at before, goes; a file saved at its name since
    // leaves the entry, said. True once nothing of the commit's is there.
    bool TakeAwayTarget(TEntry& x) {
        std::vector<TRemoval> back;
        const TRemoval r =
            platform::TakeAwayTarget(*x.folder, x.target.name, x.target.state, m_Step, back, NamedInJournal(x));
        CopiedBack(x, back);
        return Told(x, x.target, r);
    }

    // What was written into a file copied back up to its removal, kept or told lost.
    void CopiedBack(TEntry& x, const std::vector<TRemoval>& removals) {
        TName copiedFrom;
        for (const TRemoval& r : removals) Told(x, copiedFrom, r);
    }

    // After a move that met a file saved meanwhile: what each name holds
    // now, by the same rules, a name that cannot be read taken for another
    // version. `left`, as shown: a copy back opened by another program that
    // could not stay at its name.
    void LookAgainAndLeave(TEntry& x, const std::string& left = {}) {
        for (TName* n : {&x.target, &x.kept, &x.temporary})
            if (!n->name.empty() && LookAt(x.folder, n->name, n->state) != 0) n->state = {TKind::Other, {}};
        FindNotes(x);  // a copy back that stopped keeps its note
        Tell(x, false);
        // As it was before, nothing beside it: nothing is left.
        const TEntryHolds h = x.Holds();
        if (h.EarlierAtTarget() && h.kept == THolds::Nothing && h.temporary == THolds::Nothing && x.notes.empty() &&
            left.empty())
            return;
        Leave(x);
        if (!left.empty()) m_Out.differing.back().hidden.push_back({left, THolding::Other});
    }

    // Left as it stands, but for the commit's own text; said whole. A
    // target that is the user's own (not the earlier text nor the new) is
    // told as changed since.
    void Leave(TEntry& x) {
        for (TName* n : {&x.kept, &x.temporary})
            if (n->holds == THolds::New || n->holds == THolds::Ours) Remove(x, *n);
        TLeftEntry left;
        left.target = {x.target.path, x.target.holds == THolds::Ours ? THolding::Other : Holding(x.target.holds)};
        // Someone's save into a file a copy wrote into: the copy's next part may follow it.
        if (x.target.holds == THolds::Other && (x.touch == TTouch::Opened || x.touch == TTouch::Copied))
            left.target.holds = x.CopiedFromKept() ? THolding::SavedEarlier : THolding::SavedNew;
        bool kept = x.target.holds == THolds::Earlier;
        struct stat target, st;
        const bool at = fstatat(x.folder->Fd(), x.target.name.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0;
        for (const TName* n : {&x.kept, &x.temporary}) {
            if (n->holds == THolds::Nothing) continue;
            // Another name of the very file at the target.
            const bool second =
                at && fstatat(x.folder->Fd(), n->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(target, st);
            kept = kept || (n->holds == THolds::Earlier && !second);
            left.hidden.push_back({n->path, second ? THolding::SecondName : Holding(n->holds)});
        }
        for (const TName& note : x.notes) left.hidden.push_back({note.path, THolding::CopyNote});
        left.earlierKeptNowhere = !kept && x.e->previous.Exists();
        m_Out.partly = m_Out.partly || x.target.holds == THolds::New;
        m_Out.differing.push_back(std::move(left));
    }

    const bool m_OfCommit;
    TFolderSet& m_Folders;
    const TJournal& m_Journal;
    TCommitStep m_Step;
    TCommitRecovery& m_Out;
    const std::string m_Name;      // the journal's name in the root
    TJournal m_Named = m_Journal;  // the journal with every file kept so far
};

// The recovery of the journal `name` begun: the files it names as keeping
// what was written into a removed one that are still there, each a file.
TCommitRecovery NameSaved(TFolderSet& folders, const std::string& name, const TJournal& journal) {
    TCommitRecovery out;
    out.journal = folders.Root().PathOf(name);
    for (const auto& [target, kept] : journal.saved)
        if (const TFolder* folder = ThereBeside(folders, target, kept);
            folder && !g_keptHere.count(folder->PathOf(kept)))
            out.saved.push_back({folder->PathOf(kept), target, THolding::Other});
    return out;
}

// The journal goes last, once nothing it names is left to try again; then
// the folders it made that it could not name removed (`unnamed`), and a
// root folder the commit made, where that leaves them empty.
TCommitRecovery Closed(TCommitRecovery out, TFolderSet& folders, const std::string& name, bool madeRoot,
                       TCommitStep step, const std::vector<std::string>& unnamed = {}) {
    if (out.Failed()) return out;
    const auto fault = [step](const std::string& shown) { return CommitFault(step, shown); };
    if (!RemoveJournal(folders.Root(), name, step)) {
        out.left.push_back(folders.Root().PathOf(name));
        return out;
    }
    for (const std::string& folder : unnamed) folders.Remove(folder, fault);
    if (madeRoot) folders.RemoveRootIfEmpty(fault);
    return out;
}

// The first folder the journal gives an identity that another folder has
// taken the place of; empty where there is none. Each is then held open, so
// that one changed later is found moved. Identities count only in the root
// they were taken in (a project folder copied elsewhere and back, or plugged
// in again, holds the very folders the journal names), and only where they
// last from one mount to the next: elsewhere the bytes alone decide.
std::string ReplacedFolder(TFolderSet& folders, const TJournal& journal) {
    const TFolderIdentity* root = IdentityOf(journal, {});
    if (!root || *root != folders.Root().Identity() || !folders.Root().IdentityLasts()) return {};
    for (const TJournalFolder& f : journal.identities) {
        const TFolderSet::TReached r = folders.Reach(f.folder);
        if (r.how == TFolderSet::TReach::Open && r.folder->IdentityLasts() && r.folder->Identity() != f.identity)
            return folders.RootPath() + f.folder;
    }
    return {};
}

// The hidden files a journal names that are in the folder (the notes of
// its copies too), and what each holds: removing the journal, or freeing
// room, loses nothing the user was not told of.
std::vector<TNamedHidden> NamedHidden(TFolderSet& folders, const TJournal& journal) {
    std::vector<TNamedHidden> named;
    for (const TJournalEntry& e : journal.entries) {
        const TFolderSet::TReached r = folders.Reach(FolderOf(e.target));
        if (r.how != TFolderSet::TReach::Open) continue;
        for (const std::string& name : {e.kept, e.temporary, CopyNoteName(e.kept), CopyNoteName(e.temporary)}) {
            TFileState s;
            if (name.empty() || LookAt(r.folder, name, s) != 0 || !s.Exists()) continue;
            // An empty file is not told for the commit's: nothing here says whose it is.
            const bool note = name != e.kept && name != e.temporary;
            named.push_back(
                {r.folder->PathOf(name), e.target, note ? THolding::CopyNote : Holding(Classify(s, e, false))});
        }
    }
    return named;
}

}  // namespace

TCommitRecovery TakeBack(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step,
                         const TTouched& touched, const std::string& told) {
    TCommitRecovery out = NameSaved(folders, name, journal);
    TRecovery recovery(folders, name, journal, step, out, !touched.empty());
    std::vector<TEntry> entries(journal.entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // The names it may act on: after a crash, every entry's but one whose
        // folder the journal gives no identity, where the commit had written
        // nothing yet (a folder it had just made, or another's moved in since).
        const std::string folder = FolderOf(journal.entries[i].target);
        const bool untouched = touched.empty() ? journal.identified && !folder.empty() && !IdentityOf(journal, folder)
                                               : touched[i] == TTouch::None;
        entries[i].touch = touched.empty() ? TTouch::Placing : touched[i];
        entries[i].readable =
            recovery.Look(journal.entries[i], entries[i], untouched ? TPhase::Untouched : TPhase::Back);
    }
    // Where temporaries have names from the start, a power cut can leave one
    // cut short: it is the commit's own when every target is proven to hold
    // its earlier text and every kept name that text or nothing.
    bool cutShortIsOurs = out.unreadable.empty() && out.moved.empty();
    for (const TEntry& x : entries)
        cutShortIsOurs = cutShortIsOurs && x.Holds().EarlierAtTarget() &&
                         (x.kept.holds == THolds::Earlier || x.kept.holds == THolds::Nothing);
    const auto said = [&out] { return out.differing.size() + out.unreadable.size() + out.left.size(); };
    for (TEntry& x : entries) {
        if (!x.readable) continue;
        const size_t before = said();
        recovery.Act(x, cutShortIsOurs);
        // What it left is told already; a placement that found the target
        // taken put nothing of the commit's there, and a file the caller's
        // words tell of is not told twice.
        if (said() == before && x.phase == TPhase::Back && x.e->target != told && x.touch != TTouch::NotPlaced)
            recovery.Confirm(x);
    }
    SyncFolders(folders, journal);
    const std::vector<std::string> unnamed = recovery.RemoveFolders(journal);
    folders.Root().Sync();
    if (out.noRoom) out.named = NamedHidden(folders, journal);
    if (recovery.LeftAsRecord(true, unnamed)) out.record = name;
    return out.record.empty() ? Closed(std::move(out), folders, name, journal.madeRoot, step, unnamed) : out;
}

TCommitRecovery FinishCommit(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step) {
    TCommitRecovery out = NameSaved(folders, name, journal);
    out.takenBack = journal.takenBack;  // a journal left to name what a take-back kept: told as taken back
    out.forward = !journal.takenBack;
    const size_t named = out.saved.size();
    TRecovery recovery(folders, name, journal, step, out, step == TCommitStep::Removal);
    for (const TJournalEntry& e : journal.entries)
        if (TEntry x; recovery.Look(e, x, TPhase::Forward)) recovery.Act(x, false);
    out.ended = out.forward && named > 0 && out.saved.size() == named && out.removed == 0 && out.unkept.empty() &&
                out.notFound.empty();
    SyncFolders(folders, journal);
    if (out.noRoom) out.named = NamedHidden(folders, journal);
    if (recovery.LeftAsRecord(false)) out.record = name;
    if (!out.record.empty() || (step == TCommitStep::Removal && !out.saved.empty())) return out;
    return Closed(std::move(out), folders, name, false, step);  // the project is in the root
}

TCommitRecovery RecoverInterruptedCommit(TFolderSet& folders, const TTargetRule& isTarget) {
    const TJournalFound found = FindJournal(folders.Root(), isTarget);
    TCommitRecovery out;
    out.journal = found.path;
    out.forward = found.phase == TJournalFound::Forward;
    if (found.phase == TJournalFound::None) return out;
    if (found.phase == TJournalFound::Refused) {
        out.refusal = {TRecoveryRefusal::Journal, found.refusal, {}, {}};
        out.named = NamedHidden(folders, found.journal);
        return out;
    }
    // The journal's way leads nowhere outside the folder, nor into a folder
    // put in place of one the commit wrote into.
    for (const TJournalEntry& e : found.journal.entries)
        if (const TFolderSet::TReached r = folders.Reach(FolderOf(e.target)); r.how == TFolderSet::TReach::Link) {
            out.refusal.kind = TRecoveryRefusal::LinkedFolder;
            out.refusal.folder = r.at;
            out.refusal.file = folders.RootPath() + e.target;
            return out;
        }
    if (const std::string replaced = ReplacedFolder(folders, found.journal); !replaced.empty()) {
        out.refusal.kind = TRecoveryRefusal::ReplacedFolder;
        out.refusal.folder = replaced;
        return out;
    }
    // Its commit made nothing yet, or the journal stands under its next name
    // too: the second name goes first, so that a kill meanwhile leaves one.
    for (const std::string& name : found.leftovers)
        if (!RemoveJournal(folders.Root(), name, TCommitStep::Recovery)) {
            out.left.push_back(folders.Root().PathOf(name));
            return out;
        }
    // The start of a journal of a commit that made the root: nothing else
    // of it was made.
    if (found.phase == TJournalFound::Started && found.journal.madeRoot)
        folders.RemoveRootIfEmpty([](const std::string& root) { return CommitFault(TCommitStep::Recovery, root); });
    const std::string name = ExtractFileName(found.path);
    if (found.phase == TJournalFound::Forward || found.journal.takenBack)
        return FinishCommit(folders, name, found.journal, TCommitStep::Recovery);
    if (found.phase == TJournalFound::Back) return TakeBack(folders, name, found.journal, TCommitStep::Recovery);
    return out;
}

TFolderHold::TFolderHold(const std::string& folder, const TTargetRule& isTarget, THoldFor holdFor) {
    m_Error = m_Folders.Open(folder);
    if (m_Error != 0) return;
    m_Lock = std::make_unique<TFolderLock>(m_Folders.Root());
    m_Folders.KeepRoot(holdFor != THoldFor::Recovery);
    if (m_Lock->Held() && holdFor != THoldFor::MadeFolder) m_Recovery = RecoverInterruptedCommit(m_Folders, isTarget);
}

}  // namespace platform
