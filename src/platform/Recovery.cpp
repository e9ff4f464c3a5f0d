#include "platform/Recovery.h"

#include <algorithm>
#include <cerrno>

#include "platform/Assert.h"
#include "platform/CopyIntoPlace.h"
#include "platform/Paths.h"
#include "platform/Placing.h"
#include "platform/RecoveryEnd.h"
#include "platform/RecoveryEntry.h"
#include "platform/StandingJournal.h"

namespace platform {
namespace {

class TRecovery {
public:
    // `ofCommit`: run by the commit whose journal it is, whose box tells what
    // both kept; else a recovery of its own.
    TRecovery(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step,
              TCommitRecovery& out, bool ofCommit)
        : m_Step(step), m_Out(out), m_Named(journal), m_Standing(m_Named, folders.Root(), name, ofCommit) {}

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
            case TAction::RemoveHidden:
                if (x.phase == TPhase::Untouched && !x.Holds().EarlierAtTarget())
                    m_Out.changedSince.push_back(x.target.path);
                RemoveHidden(x);
                break;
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
    // both find it so, and told put right but unchecked where they differ
    // or a read fails, where the way back moved it (else told unread).
    void Confirm(TEntry& x) {
        TFileState first, second;
        const TFileState& before = x.e->previous;
        int err = LookAt(x.folder, x.target.name, first);
        if (err == 0 && first != before) err = LookAt(x.folder, x.target.name, second);
        const bool differ = err == 0 && first != before && second != before && second != first;
        if (err != 0 || differ)
            Unread(x, x.target.path, differ ? kReadsDiffer : err, x.actedOn);
        else if (first != before && second != before)
            LookAgainAndLeave(x);
    }

    // The journal as it stands, which names what this recovery does.
    TStandingJournal& Named() { return m_Standing; }

private:
    // A name of `x` the way back, begun on it, could not read (`err`, or
    // kReadsDiffer), told with every hidden file of `x` still there and
    // whether it removed any: the words never say its hidden files are as
    // they were where they are not.
    void Unread(TEntry& x, const std::string& path, int err, bool putRight = false) {
        TUnreadable u = Unreadable(path, err, putRight);
        for (const TLeftName& n : LeftAsItStands(x, m_Out).hidden)
            if (n.path != path) u.hidden.push_back(n);
        u.hiddenRemoved = x.hiddenRemoved;
        m_Out.unreadable.push_back(std::move(u));
    }

    bool Remove(TEntry& x, TName& n) {
        return Told(x, n, RemoveRead(*x.folder, n.name, n.state, m_Step, NamedInJournal(x)));
    }
    // Every write a removal for `x` keeps is named in the journal first
    // (but one of the form without identities, which cannot be written
    // again: told in the box alone).
    TStandingJournal::TNaming NamedInJournal(const TEntry& x) { return m_Standing.Naming(*x.folder, x.e->target); }

    // What the hidden names hold goes; after a commit that put every file
    // in place, but a version of the user's saved meanwhile, a file of its
    // own (a link holds no text and goes; a folder stays, told as left). A
    // second name of another file there stays too, told as what it is.
    void RemoveHidden(TEntry& x) {
        for (TName* n : {&x.kept, &x.temporary}) {
            if (x.phase == TPhase::Forward && n->holds == THolds::Other && n->state.kind == TKind::File)
                m_Out.saved.push_back(
                    {n->path, x.e->target,
                     KeptAsFile(*x.folder, n->name, n->state) ? THolding::Other : THolding::SecondName});
            else if (n->holds != THolds::Nothing)
                Remove(x, *n);
        }
    }

    // What a proven removal of `n` left, told; true where nothing of it stays.
    bool Told(TEntry& x, TName& n, const TRemoval& r) {
        if (r.removed) ++m_Out.removed;
        x.hiddenRemoved = x.hiddenRemoved || (r.removed && &n != &x.target);
        m_Out.noRoom |= NoRoom(r.err);
        switch (r.result) {
            // A folder at a hidden name: what gets the user out is told apart.
            case TRemoval::Stays:
                if (!FolderAtHiddenName(x, n)) m_Out.left.push_back(r.path);
                return false;
            case TRemoval::Unread:
                if (!FolderAtHiddenName(x, n)) Unread(x, r.path, r.err);
                return false;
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

    // Whether a folder stands at `n`, a hidden name of `x`, told so.
    bool FolderAtHiddenName(const TEntry& x, const TName& n) {
        return &n != &x.target && FolderLeftAt(*x.folder, n.name, m_Out);
    }

    // The earlier version into the target's place, proven again as it goes.
    void PutBack(TEntry& x) {
        const bool fromKept = x.kept.holds == THolds::Earlier;
        TName &earlier = fromKept ? x.kept : x.temporary, &aside = fromKept ? x.temporary : x.kept;
        // Every entry has a temporary, and one with an earlier version a kept
        // name (the journal is refused otherwise): the other name is there.
        Q_ASSERT(!aside.name.empty());
        if (aside.holds != THolds::Nothing && !Remove(x, aside)) return;
        // A copy back copies only the earlier version's bytes, never a read the file system got wrong.
        const TFileState& previous = x.e->previous;
        const TPlacing p =
            PutInPlace(*x.folder, earlier.name, x.target.name, x.target.state, aside.name, m_Step, m_Step,
                       NamedInJournal(x), previous.kind == TKind::File ? &previous.digest : nullptr);
        m_Out.noRoom |= NoRoom(p.err);
        CopiedBack(x, p.removed);
        // A move that failed: the file it could not read, with the earlier
        // version still at its hidden name; the earlier version another
        // program wrote into, left as it stands; or the one it could not move.
        if (p.result == TPlacing::Failed && p.unread) Unread(x, x.target.path, p.Unread());
        if (p.result == TPlacing::Failed && p.err == kWrittenInto) {
            m_Out.writtenInto.push_back({earlier.path, x.target.path});
            LookAgainAndLeave(x);
        } else if (p.result == TPlacing::Failed && !p.unread) {
            m_Out.left.push_back(earlier.path);
        }
        if (p.result == TPlacing::Changed) LookAgainAndLeave(x, p.left.empty() ? "" : x.folder->PathOf(p.left));
        if (p.result != TPlacing::Done) return;
        ++m_Out.putBack;
        x.actedOn = true;
        earlier.holds = THolds::Nothing;  // in place
        earlier.state = {};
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
        if (p.result == TPlacing::Failed && p.unread) Unread(x, x.target.path, p.Unread());
        // Changed meanwhile: it stays, named, and so does whatever did not go back.
        if (p.result == TPlacing::Changed && (p.found.Exists() || !p.aside.empty())) LookAgainAndLeave(x);
        if (p.result != TPlacing::Done) return;
        ++m_Out.putBack;
        x.actedOn = true;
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
        x.actedOn = Told(x, x.target, r);
        return x.actedOn;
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
        m_Out.partly = m_Out.partly || x.target.holds == THolds::New;
        m_Out.differing.push_back(LeftAsItStands(x, m_Out));
    }

    TCommitStep m_Step;
    TCommitRecovery& m_Out;
    TJournal m_Named;             // the journal as it stands: the one followed, and what this recovery named in it
    TStandingJournal m_Standing;  // that journal, named into and written
};

// The recovery of the journal `name` begun: the files it names as keeping
// what was written into a removed one that are still there, each a file.
TCommitRecovery NameSaved(TFolderSet& folders, const std::string& name, const TJournal& journal) {
    TCommitRecovery out;
    out.journal = folders.Root().PathOf(name);
    for (const auto& [target, kept] : journal.saved)
        if (const TFolder* folder = ThereBeside(folders, target, kept);
            folder && !TStandingJournal::ToldHere(folder->PathOf(kept)))
            out.saved.push_back({folder->PathOf(kept), target, THolding::Other});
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
        entries[i].readable = LookAtEntry(folders, journal, journal.entries[i],
                                          untouched ? TPhase::Untouched : TPhase::Back, entries[i], out);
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
    const std::vector<std::string> unnamed = RemoveMadeFolders(folders, journal, recovery.Named(), step, out);
    folders.Root().Sync();
    if (out.noRoom) out.named = NamedHidden(folders, journal, &out);
    if (LeftAsRecord(folders, recovery.Named(), step, out, true, unnamed)) out.record = name;
    return out.record.empty() ? Closed(std::move(out), folders, name, journal.madeRoot, step, unnamed) : out;
}

namespace {

// What a journal followed forward is: a done-mark, one left only to name
// what its finish kept, or a take-back's left only to name what that kept.
enum class TForward { Finish, FinishRecord, TakenBack, KeptOnly };

// Removes what the hidden names of `journal` hold, as its finish does, and
// names what it kept; the journal goes once nothing it names is left.
TCommitRecovery Forward(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step,
                        TForward kind) {
    TCommitRecovery out = NameSaved(folders, name, journal);
    out.takenBack = kind == TForward::TakenBack;
    out.keptOnly = kind == TForward::KeptOnly;
    out.forward = kind == TForward::Finish || kind == TForward::FinishRecord;
    const size_t named = out.saved.size();
    TRecovery recovery(folders, name, journal, step, out, step == TCommitStep::Removal);
    for (const TJournalEntry& e : journal.entries)
        if (TEntry x; LookAtEntry(folders, journal, e, TPhase::Forward, x, out, kind != TForward::Finish))
            recovery.Act(x, false);
    out.ended = out.forward && named > 0 && out.saved.size() == named && out.removed == 0 && out.unkept.empty() &&
                out.notFound.empty();
    SyncFolders(folders, journal);
    if (out.noRoom) out.named = NamedHidden(folders, journal, &out);
    if (LeftAsRecord(folders, recovery.Named(), step, out, false)) out.record = name;
    if (!out.record.empty() || (step == TCommitStep::Removal && !out.saved.empty())) return out;
    return Closed(std::move(out), folders, name, false, step);  // the project is in the root
}

// What a journal's record says each of its targets holds: what it held
// before the commit (a take-back's `back` line), or its new text (a done-mark).
enum class TRecord { TakenBack, Placed };

// Whether every target of the journal in a folder still there holds what
// `record` says. A read that finds otherwise is read again: one wrong read
// tells nothing against the record.
bool BearsOut(TFolderSet& folders, const TJournal& journal, TRecord record) {
    return std::all_of(journal.entries.begin(), journal.entries.end(), [&](const TJournalEntry& e) {
        const TFileState said = record == TRecord::TakenBack ? e.previous : TFileState(TKind::File, e.fresh);
        const TFolderSet::TReached r = folders.Reach(FolderOf(e.target));
        TFileState s;
        return r.how == TFolderSet::TReach::Open
                   ? LookFor(*r.folder, ExtractFileName(e.target), {said}, s) == 0 && s == said
                   : r.how != TFolderSet::TReach::Failed;
    });
}

// A journal's record (its `back` line, or its done-mark) is followed only
// where the folder bears it out, as `kind`: every target there as it was
// before that Generate (told as taken back), or holding its new text (told
// as put in place); or where nothing of the journal but its targets is left
// in the folders still there, as its take-back or its finish leaves it, the
// project's files maybe changed since (told only as not finished). Else it
// is the journal of an interrupted Generate, taken back as such under the
// journal's own name: a take-back that stays to name what it kept marks
// that journal, which no done-mark ever is.
TCommitRecovery FollowRecord(TFolderSet& folders, const std::string& name, const TJournal& journal, TRecord record,
                             TForward kind) {
    if (BearsOut(folders, journal, record)) return Forward(folders, name, journal, TCommitStep::Recovery, kind);
    if (NamedHidden(folders, journal).empty())
        return Forward(folders, name, journal, TCommitStep::Recovery, TForward::KeptOnly);
    if (name != kJournal && UnmarkJournalDone(folders.Root()) != 0) {
        TCommitRecovery out;
        out.journal = folders.Root().PathOf(name);
        out.left.push_back(out.journal);
        return out;
    }
    TJournal interrupted = journal;
    interrupted.takenBack = false;
    return TakeBack(folders, kJournal, interrupted, TCommitStep::Recovery);
}

}  // namespace

TCommitRecovery FinishCommit(TFolderSet& folders, const std::string& name, const TJournal& journal, TCommitStep step) {
    return Forward(folders, name, journal, step, TForward::Finish);
}

TCommitRecovery RecoverInterruptedCommit(TFolderSet& folders, const TTargetRule& isTarget) {
    const TJournalFound found = FindJournal(folders.Root(), isTarget);
    TCommitRecovery out;
    out.journal = found.path;
    out.forward = found.phase == TJournalFound::Forward;
    if (found.phase == TJournalFound::None) return out;
    if (found.phase == TJournalFound::Refused) {
        out.refusal = {TRecoveryRefusal::Journal, found.refusal, {}, {}};
        out.named = NamedHidden(folders, found.journal, &out);
        for (const auto& [target, kept] : found.journal.saved)
            if (const TFolder* folder = ThereBeside(folders, target, kept)) {
                const std::string path = folder->PathOf(kept);
                if (std::none_of(out.named.begin(), out.named.end(),
                                 [&path](const TNamedHidden& n) { return n.path == path; }))
                    out.named.push_back({path, target, THolding::Other});
            }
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
    if (found.journal.takenBack)
        return FollowRecord(folders, name, found.journal, TRecord::TakenBack, TForward::TakenBack);
    // A done-mark whose hidden files left in the folders still there all
    // hold a version kept for the user, as its finish leaves them, with
    // something kept, stays only to name that: a folder of it gone since
    // holds nothing to name.
    if (found.phase == TJournalFound::Forward) {
        const std::vector<TNamedHidden> left = NamedHidden(folders, found.journal);
        const bool record =
            (!found.journal.saved.empty() || !left.empty()) &&
            std::all_of(left.begin(), left.end(), [](const TNamedHidden& n) { return n.holds == THolding::Other; });
        return FollowRecord(folders, name, found.journal, TRecord::Placed,
                            record ? TForward::FinishRecord : TForward::Finish);
    }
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
