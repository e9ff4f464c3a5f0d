#include "platform/Recovery.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Placing.h"
#include "platform/Text.h"

namespace platform {
namespace {

// What a name of an entry holds, told against the journal.
enum class THolds { Nothing, Earlier, New, Empty, Other };

THolds Classify(const TFileState& s, const TJournalEntry& e) {
    if (!s.Exists()) return THolds::Nothing;
    if (s == e.previous) return THolds::Earlier;
    if (s.kind == TKind::File && s.digest == e.fresh) return THolds::New;
    // A file made for the commit that never got a byte.
    if (s.kind == TKind::File && s.digest.size == 0) return THolds::Empty;
    return THolds::Other;
}

struct TName {
    std::string path;
    TFileState state;
    THolds holds = THolds::Nothing;
    // The commit's own: its text, or a file made for it.
    bool Ours() const { return holds == THolds::New || holds == THolds::Empty; }
};

// One entry: its target and its two hidden names (kept, temporary).
struct TEntry {
    const TJournalEntry* e = nullptr;
    TName target, kept, temporary;
    bool EarlierAtTarget() const {
        return target.holds == THolds::Earlier || (!e->previous.Exists() && target.holds == THolds::Nothing);
    }
};

const char* TargetHolds(THolds h) {
    switch (h) {
        case THolds::Earlier: return "holds its earlier version";
        case THolds::New: return "holds the interrupted Generate's text";
        case THolds::Nothing: return "is missing";
        case THolds::Empty:
        case THolds::Other: break;
    }
    return "holds a version changed since";
}

class TRecovery {
public:
    TRecovery(const std::string& root, TCommitStep step, TCommitRecovery& out)
        : m_Root(root), m_Step(step), m_Out(out) {}

    // Looks at every name of `e` (the target too when `target`); false,
    // and said, when one cannot be read.
    bool Look(const TJournalEntry& e, TEntry& x, bool target) {
        x.e = &e;
        const std::string beside = ExtractFilePath(m_Root + e.target);
        x.target.path = m_Root + e.target;
        x.kept.path = e.kept.empty() ? std::string() : beside + e.kept;
        x.temporary.path = beside + e.temporary;
        bool readable = true;
        for (TName* n : {&x.target, &x.kept, &x.temporary}) {
            if (n->path.empty() || (n == &x.target && !target)) continue;
            if (const int err = LookAt(n->path, n->state); err != 0) {
                m_Out.unreadable.push_back(CannotRead(n->path, err));
                readable = false;
            }
        }
        Tell(x);
        return readable;
    }

    // Makes the target what it was before the commit, where that is proven.
    void Back(TEntry& x) {
        TName* earlier = x.kept.holds == THolds::Earlier        ? &x.kept
                         : x.temporary.holds == THolds::Earlier ? &x.temporary
                                                                : nullptr;
        if (x.kept.holds == THolds::Other || x.temporary.holds == THolds::Other) return Leave(x);
        if (x.EarlierAtTarget()) return RemoveHidden(x);
        const bool commits = x.target.holds == THolds::New || x.target.holds == THolds::Nothing;
        if (commits && earlier) return PutBack(x, *earlier);
        if (commits && !x.e->previous.Exists()) return RemoveAdded(x);
        // The user's own file stands there: beside its earlier version, if kept.
        if (!commits && !earlier) return RemoveHidden(x);
        Leave(x);
    }

    // An entry the commit never put in place: only its new text goes.
    void Untouched(TEntry& x) {
        if (x.kept.holds != THolds::Nothing || x.temporary.holds == THolds::Other) return Leave(x);
        RemoveHidden(x);
    }

    // The commit put every file in place: what its hidden names hold goes,
    // but a version of the user's saved meanwhile.
    void Forward(TEntry& x) {
        for (TName* n : {&x.kept, &x.temporary}) {
            if (n->holds == THolds::Other)
                m_Out.saved.push_back(Format("\"%s\" holds a version of %s saved during the Generate", n->path.c_str(),
                                             x.e->target.c_str()));
            else if (n->holds != THolds::Nothing)
                Remove(*n);
        }
    }

    // The folders the commit made, innermost first, where they are empty.
    void RemoveFolders(const TJournal& journal) {
        for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
            const std::string folder = m_Root + *it;
            int err = CommitFault(m_Step, folder);
            if (err == 0 && rmdir(folder.c_str()) != 0) err = errno;
            if (err != 0 && err != ENOTEMPTY && err != EEXIST && err != ENOENT && err != ENOTDIR)
                m_Out.left.push_back(folder);
        }
    }

private:
    static std::string CannotRead(const std::string& path, int err) {
        return Format("\"%s\" (%s)", path.c_str(), std::strerror(err));
    }

    // What each name of `x` holds, told from the state looked at.
    static void Tell(TEntry& x) {
        for (TName* n : {&x.target, &x.kept, &x.temporary}) n->holds = Classify(n->state, *x.e);
        // A temporary holding the new text is the commit's own, even where
        // that text is the earlier one to the byte (a project generated
        // again unchanged): a kept name or the target is what keeps that.
        if (x.temporary.holds == THolds::Earlier && x.temporary.state.kind == TKind::File &&
            x.temporary.state.digest == x.e->fresh)
            x.temporary.holds = THolds::New;
        // Only a temporary is ever a file the commit made and had not yet
        // written: an empty target or kept file is someone's.
        if (x.target.holds == THolds::Empty) x.target.holds = THolds::Other;
        if (x.kept.holds == THolds::Empty) x.kept.holds = THolds::Other;
    }

    bool Remove(TName& n) {
        if (CommitFault(m_Step, n.path) == 0 && (unlink(n.path.c_str()) == 0 || errno == ENOENT)) {
            ++m_Out.removed;
            n.holds = THolds::Nothing;
            return true;
        }
        m_Out.left.push_back(n.path);
        return false;
    }

    void RemoveHidden(TEntry& x) {
        for (TName* n : {&x.kept, &x.temporary})
            if (n->holds != THolds::Nothing) Remove(*n);
    }

    // The earlier version into the target's place, proven again as it goes.
    void PutBack(TEntry& x, TName& earlier) {
        TName& aside = &earlier == &x.kept ? x.temporary : x.kept;
        if (aside.holds != THolds::Nothing && !Remove(aside)) return;
        if (aside.path.empty()) return Leave(x);
        const TPlacing p = PutInPlace(earlier.path, x.target.path, x.target.state, aside.path, m_Step, m_Step);
        if (p.result == TPlacing::Failed) return Unmoved(p, x.target.path, earlier.path);
        if (p.result == TPlacing::Changed) return LookAgainAndLeave(x);
        ++m_Out.putBack;
        earlier.holds = THolds::Nothing;
        aside.holds = x.target.holds == THolds::Nothing ? THolds::Nothing : THolds::New;
        if (aside.holds != THolds::Nothing) Remove(aside);
    }

    // A file the commit added goes, proven as it goes.
    void RemoveAdded(TEntry& x) {
        if (x.temporary.holds != THolds::Nothing && !Remove(x.temporary)) return;
        const TPlacing p = TakeAway(x.target.path, x.target.state, x.temporary.path, m_Step);
        // Where nothing can be renamed (a full disk may refuse even that),
        // the file goes by its name once it is read to be the commit's.
        if (p.result == TPlacing::Failed && !p.unread) return RemoveIfStill(x);
        if (p.result == TPlacing::Failed) return Unmoved(p, x.target.path, x.target.path);
        // The user's meanwhile: it stays, and so does whatever did not go back.
        if (p.result == TPlacing::Changed) return p.aside.empty() ? RemoveHidden(x) : LookAgainAndLeave(x);
        ++m_Out.putBack;
        x.temporary.holds = THolds::New;
        Remove(x.temporary);
    }

    void RemoveIfStill(TEntry& x) {
        TFileState now;
        if (LookAt(x.target.path, now) != 0 || now != x.target.state) return m_Out.left.push_back(x.target.path);
        if (Remove(x.target)) ++m_Out.putBack;
    }

    // A move that failed: the file it could not read, or the one it could not move.
    void Unmoved(const TPlacing& p, const std::string& target, const std::string& moved) {
        if (p.unread)
            m_Out.unreadable.push_back(CannotRead(target, p.err));
        else
            m_Out.left.push_back(moved);
    }

    // After a move that met a file saved meanwhile: what each name holds
    // now, a name that cannot be read taken for another version.
    void LookAgainAndLeave(TEntry& x) {
        for (TName* n : {&x.target, &x.kept, &x.temporary})
            if (!n->path.empty() && LookAt(n->path, n->state) != 0) n->state = {TKind::Other, {}};
        Tell(x);
        Leave(x);
    }

    // Left as it stands, but for the commit's own text; said whole.
    void Leave(TEntry& x) {
        for (TName* n : {&x.kept, &x.temporary})
            if (n->Ours()) Remove(*n);
        std::string clause = Format("\"%s\" %s", x.target.path.c_str(), TargetHolds(x.target.holds));
        bool kept = x.target.holds == THolds::Earlier;
        for (const TName* n : {&x.kept, &x.temporary}) {
            if (n->holds == THolds::Nothing) continue;
            const bool isEarlier = n->holds == THolds::Earlier;
            kept = kept || isEarlier;
            clause += Format(", and \"%s\" holds %s", n->path.c_str(),
                             isEarlier   ? "its earlier version"
                             : n->Ours() ? "the interrupted Generate's text"
                                         : "another version of it");
        }
        if (!kept && x.e->previous.Exists()) clause += ", and its earlier version is kept nowhere";
        m_Out.partly = m_Out.partly || x.target.holds == THolds::New;
        m_Out.differing.push_back(std::move(clause));
    }

    const std::string& m_Root;
    TCommitStep m_Step;
    TCommitRecovery& m_Out;
};

// The journal goes last, once nothing it names is left to try again.
TCommitRecovery Closed(TCommitRecovery out, const std::string& path, TCommitStep step) {
    if (!out.Failed() && !RemoveJournal(path, step)) out.left.push_back(path);
    return out;
}

// A write cut short leaves a regular file shorter than its text.
bool IsCutShort(const TFileState& s, const TJournalEntry& e) {
    return s.kind == TKind::File && s.digest.size < e.fresh.size;
}

// Where temporaries have names from the start, a power cut can leave one
// cut short: it is the commit's own when every target is proven to hold
// its earlier text and every kept name that text or nothing.
bool CutShortIsOurs(const std::vector<TEntry>& entries) {
    for (const TEntry& x : entries)
        if (!x.EarlierAtTarget() || (x.kept.holds != THolds::Earlier && x.kept.holds != THolds::Nothing)) return false;
    return true;
}

}  // namespace

TCommitRecovery TakeBack(const std::string& root, const std::string& path, const TJournal& journal, TCommitStep step,
                         const TTouched& touched) {
    TCommitRecovery out;
    out.journal = path;
    TRecovery recovery(root, step, out);
    std::vector<TEntry> entries(journal.entries.size());
    std::vector<bool> readable(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) readable[i] = recovery.Look(journal.entries[i], entries[i], true);
    if (out.unreadable.empty() && CutShortIsOurs(entries))
        for (TEntry& x : entries)
            if (x.temporary.holds == THolds::Other && IsCutShort(x.temporary.state, *x.e))
                x.temporary.holds = THolds::Empty;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!readable[i]) continue;
        if (touched.empty() || touched[i])
            recovery.Back(entries[i]);
        else
            recovery.Untouched(entries[i]);
    }
    SyncFolders(root, journal);
    recovery.RemoveFolders(journal);
    SyncFolder(root);
    return Closed(std::move(out), path, step);
}

TCommitRecovery FinishCommit(const std::string& root, const std::string& path, const TJournal& journal,
                             TCommitStep step) {
    TCommitRecovery out;
    out.journal = path;
    out.forward = true;
    TRecovery recovery(root, step, out);
    for (const TJournalEntry& e : journal.entries) {
        TEntry x;
        if (recovery.Look(e, x, false)) recovery.Forward(x);
    }
    SyncFolders(root, journal);
    return Closed(std::move(out), path, step);
}

TCommitRecovery RecoverInterruptedCommit(const std::string& folder, const TTargetRule& isTarget) {
    const TJournalFound found = FindJournal(folder, isTarget);
    TCommitRecovery out;
    out.journal = found.path;
    out.forward = found.phase == TJournalFound::Forward;
    switch (found.phase) {
        case TJournalFound::None: return out;
        case TJournalFound::Refused: out.refusal = found.refusal; return out;
        case TJournalFound::Started:
        case TJournalFound::Back:
        case TJournalFound::Forward: break;
    }
    // The journal's way leads nowhere outside the folder.
    for (const TJournalEntry& e : found.journal.entries)
        if (const std::string linked = LinkedFolderBelow(folder, e.target); !linked.empty()) {
            out.refusal = Format(
                "Cannot put right an earlier Generate into the folder %s: the folder \"%s\" of \"%s\" is now a "
                "symbolic link. Nothing has been changed; put the folder back in its place, then generate again.",
                WithoutTrailingSeparator(folder).c_str(), linked.c_str(), (folder + e.target).c_str());
            return out;
        }
    // Its commit made nothing yet, or the journal stands under its next name
    // too: the second name goes first, so that a kill meanwhile leaves one.
    for (const std::string& name : found.leftovers)
        if (!RemoveJournal(name, TCommitStep::Recovery)) {
            out.left.push_back(name);
            return out;
        }
    if (found.phase == TJournalFound::Back) return TakeBack(folder, found.path, found.journal, TCommitStep::Recovery);
    if (found.phase == TJournalFound::Forward)
        return FinishCommit(folder, found.path, found.journal, TCommitStep::Recovery);
    return out;
}

namespace {

std::string Joined(const std::vector<std::string>& clauses) {
    std::string out;
    for (const std::string& c : clauses) out += (out.empty() ? "" : "; ") + c;
    return out;
}

}  // namespace

std::string DifferingText(const TCommitRecovery& r) { return Joined(r.differing); }

std::string UnreadableText(const TCommitRecovery& r) { return Joined(r.unreadable); }

std::string SavedText(const TCommitRecovery& r) { return Joined(r.saved); }

std::string RecoveryFailure(const std::string& folder, const TCommitRecovery& r) {
    if (!r.refusal.empty()) return r.refusal;
    const std::string where = WithoutTrailingSeparator(folder);
    const std::string opening =
        r.forward ? Format(
                        "An earlier Generate into the folder %s put the project's files in place, but the previous "
                        "versions it kept have not all been removed",
                        where.c_str())
                  : Format("An earlier Generate into the folder %s did not finish", where.c_str());
    const std::string others = LeftAsTheyStand(r);
    const size_t unread = r.unreadable.size();
    if (unread > 0)
        return Format(
            "%s, and %s cannot be read: %s. What cannot be read has not been moved or removed.%s Make %s readable and "
            "generate again; the journal \"%s\" keeps the way back.",
            opening.c_str(), OneOrMany(unread, "this file", "these files"), UnreadableText(r).c_str(), others.c_str(),
            OneOrMany(unread, "it", "them"), r.journal.c_str());
    if (!r.left.empty()) {
        std::vector<std::string> names;  // as the user finds them in the folder
        for (const std::string& path : r.left)
            names.push_back(path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path);
        return Format(
            "%s, and it could not be put right: %s could not be moved or removed.%s The journal \"%s\" keeps the way "
            "back: make the folder and %s writable, then generate again.",
            opening.c_str(), QuotedList(names).c_str(), others.c_str(), ExtractFileName(r.journal).c_str(),
            OneOrMany(names.size(), "this file", "these files"));
    }
    return Format(
        "%s. What it could prove has been put back as it was before it.%s %s and remove each hidden file named here, "
        "then remove the journal \"%s\" to generate into this folder again.",
        opening.c_str(), others.c_str(), KeepTheVersion(r.differing.size()), r.journal.c_str());
}

const char* KeepTheVersion(size_t files) {
    return OneOrMany(files, "Keep the version of this file that you want under its own name",
                     "Keep the version of each of these files that you want under the file's own name");
}

std::string LeftAsTheyStand(const TCommitRecovery& r) {
    if (r.differing.empty()) return {};
    return OneOrMany(r.differing.size(), " This file is left as it stands: ", " These files are left as they stand: ") +
           DifferingText(r) + "." +
           (r.partly ? " The project is now partly the earlier one and partly the interrupted Generate's." : "");
}

TFolderHold::TFolderHold(const std::string& folder, const TTargetRule& isTarget) : m_Lock(folder) {
    if (m_Lock.Held()) m_Recovery = RecoverInterruptedCommit(folder, isTarget);
}

}  // namespace platform
