#include "platform/Recovery.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {
namespace {

// One entry's names, and what each holds now.
struct TPlace {
    std::string target, kept, temporary;
    TFileState now, keeps, holds;
};

bool IsFile(const TFileState& s, const TDigest& d) { return s.kind == TKind::File && s.digest == d; }

// The commit's text, or a file made for it that never got a byte.
bool HoldsNewText(const TFileState& s, const TDigest& fresh) {
    return !s.Exists() || IsFile(s, fresh) || (s.kind == TKind::File && s.digest.size == 0);
}

class TProof {
public:
    TProof(const std::string& root, TCommitRecovery& out) : m_Root(root), m_Out(out) {}

    // Looks at `path`; false (and said) when the look fails.
    bool Look(const std::string& path, TFileState& state) {
        if (const int err = LookAt(path, state); err != 0) {
            Differs(Format("\"%s\" cannot be read (%s)", path.c_str(), std::strerror(err)));
            return false;
        }
        return true;
    }
    void Differs(std::string clause) { m_Out.differing.push_back(std::move(clause)); }

    // The hidden files of `e` hold what they were made for; `p` gets them.
    bool HiddenFiles(const TJournalEntry& e, TPlace& p) {
        const std::string beside = ExtractFilePath(m_Root + e.target);
        p.target = m_Root + e.target;
        p.temporary = beside + e.temporary;
        p.kept = e.kept.empty() ? std::string() : beside + e.kept;
        bool proven = Look(p.temporary, p.holds);
        if (proven && !HoldsNewText(p.holds, e.fresh)) {
            Differs(Format("the hidden file \"%s\" does not hold the text the Generate wrote into it",
                           p.temporary.c_str()));
            proven = false;
        }
        if (p.kept.empty()) return proven;
        if (!Look(p.kept, p.keeps)) return false;
        if (p.keeps.Exists() && p.keeps != e.previous) {
            Differs(Format("the hidden file \"%s\" no longer holds the earlier version of \"%s\"", p.kept.c_str(),
                           p.target.c_str()));
            return false;
        }
        return proven;
    }

    // The target of `e` holds the new text, the earlier one, or nothing
    // where that can be undone.
    bool Target(const TJournalEntry& e, TPlace& p) {
        if (!Look(p.target, p.now)) return false;
        if (p.now == e.previous) return true;
        const bool earlierKept = p.keeps.Exists();
        // What the commit left there, to be undone where the earlier version is kept.
        if (IsFile(p.now, e.fresh) || !p.now.Exists()) {
            if (!e.previous.Exists() || earlierKept) return true;
            Differs(Format("the earlier version of \"%s\" is no longer kept anywhere", p.target.c_str()));
        } else if (earlierKept)
            Differs(
                Format("\"%s\" has changed since; its earlier version is in \"%s\"", p.target.c_str(), p.kept.c_str()));
        else
            Differs(Format("\"%s\" has changed since", p.target.c_str()));
        return false;
    }

private:
    const std::string& m_Root;
    TCommitRecovery& m_Out;
};

// Removes `path` as `step`; false (and noted) when it stays.
bool Unlink(const std::string& path, TCommitStep step, TCommitRecovery& out) {
    if (CommitFault(step, path) == 0 && (unlink(path.c_str()) == 0 || errno == ENOENT)) return true;
    out.left.push_back(path);
    return false;
}

// The journal goes last, once nothing it names is left; else it stays
// with them, for the next commit to try again.
TCommitRecovery Closed(TCommitRecovery out, const std::string& path, TCommitStep step) {
    if (!out.left.empty() || !RemoveJournal(path, step)) out.left.push_back(path);
    return out;
}

}  // namespace

TCommitRecovery TakeBack(const std::string& root, const std::string& path, const TJournal& journal, TCommitStep step) {
    TCommitRecovery out;
    out.journal = path;
    TProof proof(root, out);
    std::vector<TPlace> places(journal.entries.size());
    for (size_t i = 0; i < journal.entries.size(); ++i)
        if (proof.HiddenFiles(journal.entries[i], places[i])) proof.Target(journal.entries[i], places[i]);
    if (!out.differing.empty()) return out;
    for (size_t i = 0; i < journal.entries.size(); ++i) {
        const TJournalEntry& e = journal.entries[i];
        const TPlace& p = places[i];
        if (p.keeps.Exists() && p.now == e.previous) {
            out.removed += Unlink(p.kept, step, out);
        } else if (p.keeps.Exists()) {
            const bool moved = CommitFault(step, p.kept) == 0 && std::rename(p.kept.c_str(), p.target.c_str()) == 0;
            if (!moved) out.left.push_back(p.kept);
            out.putBack += moved;
        } else if (!e.previous.Exists() && p.now.Exists()) {
            out.putBack += Unlink(p.target, step, out);
        }
        if (p.holds.Exists()) out.removed += Unlink(p.temporary, step, out);
    }
    SyncFolders(root, journal);
    // Innermost first; one that holds anything of the user's stays.
    for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it)
        if (CommitFault(step, root + *it) == 0) rmdir((root + *it).c_str());
    SyncFolder(root);
    return Closed(std::move(out), path, step);
}

TCommitRecovery FinishCommit(const std::string& root, const std::string& path, const TJournal& journal,
                             TCommitStep step) {
    TCommitRecovery out;
    out.journal = path;
    TProof proof(root, out);
    std::vector<TPlace> places(journal.entries.size());
    for (size_t i = 0; i < journal.entries.size(); ++i) proof.HiddenFiles(journal.entries[i], places[i]);
    if (!out.differing.empty()) return out;
    for (const TPlace& p : places) {
        if (p.keeps.Exists()) out.removed += Unlink(p.kept, step, out);
        if (p.holds.Exists()) out.removed += Unlink(p.temporary, step, out);
    }
    SyncFolders(root, journal);
    return Closed(std::move(out), path, step);
}

TCommitRecovery RecoverInterruptedCommit(const std::string& folder, const TTargetRule& isTarget) {
    const TJournalFound found = FindJournal(folder, isTarget);
    TCommitRecovery out;
    out.journal = found.path;
    switch (found.phase) {
        case TJournalFound::None: return out;
        case TJournalFound::Refused: out.refusal = found.refusal; return out;
        case TJournalFound::Started:
        case TJournalFound::Back:
        case TJournalFound::Forward: break;
    }
    // The journal's way leads nowhere outside the folder.
    for (const TJournalEntry& e : found.journal.entries)
        if (const std::string linked = LinkedFolderBelow(folder, e.target); !linked.empty())
            out.differing.push_back(Format("the folder \"%s\" of \"%s\" is now a symbolic link", linked.c_str(),
                                           (folder + e.target).c_str()));
    if (!out.differing.empty()) return out;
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

std::string DifferingText(const TCommitRecovery& r) {
    std::string out;
    for (const std::string& c : r.differing) out += (out.empty() ? "" : "; ") + c;
    return out;
}

std::string RecoveryFailure(const std::string& folder, const TCommitRecovery& r) {
    if (!r.refusal.empty()) return r.refusal;
    const std::string where = WithoutTrailingSeparator(folder);
    if (!r.differing.empty())
        return Format(
            "An earlier Generate into the folder %s did not finish, and the folder is no longer as it left it: %s. "
            "Nothing has been moved or removed. Keep the version of each file that you want under its own name and "
            "remove the hidden files you no longer need, then remove the journal \"%s\" to generate into this folder "
            "again.",
            where.c_str(), DifferingText(r).c_str(), r.journal.c_str());
    std::vector<std::string> names;  // as the user finds them in the folder
    for (const std::string& path : r.left)
        names.push_back(path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path);
    return Format(
        "An earlier Generate into the folder %s did not finish, and it could not be put right: %s could not be moved "
        "or "
        "removed. The journal keeps the way back: make the folder and these files writable, then generate again.",
        where.c_str(), QuotedList(names).c_str());
}

TFolderHold::TFolderHold(const std::string& folder, const TTargetRule& isTarget) : m_Lock(folder) {
    if (m_Lock.Held()) m_Recovery = RecoverInterruptedCommit(folder, isTarget);
}

}  // namespace platform
