#include "platform/StagedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "platform/Assert.h"
#include "platform/CommitWords.h"
#include "platform/CopyIntoPlace.h"
#include "platform/Paths.h"
#include "platform/Placing.h"
#include "platform/StandingJournal.h"

namespace platform {
namespace {

using TOutcome = TCommitOutcome::TKind;

// What is done to a target that holds `state`.
const char* Verb(const TFileState& state) { return state.Exists() ? "replace" : "create"; }

}  // namespace

struct TStagedFiles::TStaged {
    std::string target, relative, text;
    TFileState asked;  // what the target held when the plan was sealed
    int askedError = 0;
    bool askedTwice = true;  // a second read then agreed: a change is measured from it
    TFileState now;
    unsigned mode = 0;              // the permission bits of the file it replaces
    TTouch touched = TTouch::None;  // how far the commit took it into place
    bool copied = false;            // put in place by a copy, which made the file at its name
    TNewFile file;
};

TPlanScope::TPlanScope(TStagedFiles& plan) {
    Q_ASSERT(ActivePlan() == nullptr);
    SetActivePlan(&plan);
}

TPlanScope::~TPlanScope() { SetActivePlan(nullptr); }

TStagedFiles::TStagedFiles() = default;
TStagedFiles::~TStagedFiles() = default;

void TStagedFiles::Open(const std::string& root, TTargetRule isTarget) {
    m_Root = root;
    m_TargetRule = std::move(isTarget);
    m_bOpen = true;
}

std::string TStagedFiles::Relative(const std::string& target) const {
    if (target.compare(0, m_Root.size(), m_Root) != 0) return {};
    // One spelling per file, so that "a/./b", "a//b" and "a/b" are one target.
    // A path with no part that starts with "." and no doubled separator is
    // spelled so already, as nearly every path a project writes is.
    std::string relative = target.substr(m_Root.size());
    const char dot[] = {kPathSep, '.', '\0'}, twice[] = {kPathSep, kPathSep, '\0'};
    if (relative.empty() || relative[0] == '.' || relative.find(dot) != std::string::npos ||
        relative.find(twice) != std::string::npos)
        relative = std::filesystem::path(relative).lexically_normal().string();
    if (relative.empty() || relative == "." || relative.compare(0, 2, "..") == 0 || relative[0] == kPathSep) return {};
    return relative;
}

std::string TStagedFiles::Refusal(const std::string& target) {
    Q_ASSERT(m_bOpen);
    const std::string relative = Relative(target);
    if (relative.empty()) return FileError("create", target, "It lies outside the project's folder.");
    // The journal names each file on a line of tab-separated fields.
    if (std::any_of(relative.begin(), relative.end(), [](unsigned char c) { return c < ' ' || c == 127; }))
        return FileError("create", target, "Its name holds a tab, a line break or another control character.");
    if (std::any_of(m_Files.begin(), m_Files.end(), [&](const auto& f) { return f->relative == relative; })) {
        if (m_Fault.empty()) {
            m_Fault = FileError("write", target, "The file is written twice.");
            m_FaultFile = target;
        }
        return m_Fault;
    }
    const std::string folder = LinkedFolderBelow(m_Root, relative);
    return folder.empty() ? std::string() : LinkedFolderError(target, folder);
}

void TStagedFiles::AddFile(const std::string& target, std::string_view text) {
    auto f = std::make_unique<TStaged>();
    f->relative = Relative(target);
    f->target = m_Root + f->relative;
    f->text = std::string(text);
    m_Files.push_back(std::move(f));
}

const std::string& TStagedFiles::First() const { return m_Files.empty() ? m_Root : m_Files.front()->target; }

void TStagedFiles::Seal() {
    m_Looked.Open(m_Root);
    for (const auto& f : m_Files) {
        f->askedError = LookAt(f->target, f->asked);
        // No change is measured from one read alone: a second that the file
        // system returns other bytes for leaves nothing to measure from.
        // Another file at the name, or a write into it, is a change since.
        f->askedTwice = f->asked.kind != TKind::File || LookAgain(f->asked, f->target) != TAgain::Differs;
    }
    m_Stage = TStage::Sealed;
}

std::vector<std::string> TStagedFiles::ExistingTargets() const {
    std::vector<std::string> out;
    for (const auto& f : m_Files)
        if (f->asked.Exists() || f->askedError != 0) out.push_back(f->target);
    return out;
}

TCommitOutcome TStagedFiles::Hold() {
    Q_ASSERT(m_bOpen && m_Stage != TStage::Planned);
    // A fault met while the files were planned stops the commit before it holds the folder.
    if (m_Stage == TStage::Done)
        Fail(TOutcome::Failed, m_Root, AlreadyCommitted(m_Root));
    else if (m_Stage == TStage::Sealed && !m_Fault.empty())
        Fail(TOutcome::Failed, m_FaultFile, m_Fault);
    else if (m_Stage == TStage::Sealed)
        TakeHold();
    return m_Outcome;
}

TCommitOutcome TStagedFiles::Commit() {
    if (m_Stage == TStage::Done) return Hold();
    Hold();
    if (m_Stage == TStage::Held && ChooseNames() && WriteJournal() && MakeFolders() && RecordMadeFolders() &&
        WriteTexts() && Place() && StillInPlace() && MarkDone())
        m_Outcome.finish = Meanwhile(FinishCommit(*m_Folders, kJournalDone, m_Journal, TCommitStep::Removal));
    // One writer at a time in the root folder, from the recovery of an
    // earlier commit to the last removal of this one.
    m_Hold.reset();
    m_Folders = nullptr;
    m_Stage = TStage::Done;
    return m_Outcome;
}

bool TStagedFiles::TakeHold() {
    // A root folder the commit is to make holds nothing to hold yet: nothing
    // was there when the plan was sealed, nor may be when it is made.
    if (!m_Root.empty() && !PathExists(WithoutTrailingSeparator(m_Root))) {
        for (const auto& f : m_Files)
            if (f->asked.Exists() || f->askedError != 0)
                return Fail(TOutcome::Changed, f->target, ChangedSince(f->target, f->asked, f->askedError, {}),
                            NothingWritten({}));
        m_Stage = TStage::Held;
        return true;
    }
    if (!HoldRoot(THoldFor::Commit)) return false;
    m_Outcome.recovery = m_Hold->Recovery();
    // The commit writes only into the folder the plan looked at, however its path leads now.
    if (m_Looked.IsOpen() && !m_Looked.SameAs(m_Folders->Root()))
        return Fail(TOutcome::Changed, First(), FolderSwappedSince(m_Root), NothingWritten({}));
    if (m_Outcome.recovery.Failed())
        return Fail(TOutcome::Refused, m_Outcome.recovery.journal, RecoveryFailure(m_Root, m_Outcome.recovery));
    if (!CheckAsked()) return false;
    if (m_Stage == TStage::Sealed) m_Stage = TStage::Held;
    return true;
}

// The root folder, one level below a folder that exists, made at the commit
// as the folders below it are, just before its journal, which says so; then
// held like any other.
bool TStagedFiles::MakeRoot() {
    const std::string root = WithoutTrailingSeparator(m_Root);
    int err = CommitFault(TCommitStep::Folder, root);
    if (err == 0 && mkdir(root.c_str(), 0777) == 0) m_bMadeRoot = true;
    if (!m_bMadeRoot && err == 0) {
        struct stat st;
        err = errno;
        if (err == EEXIST && lstat(root.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            return Fail(TOutcome::Failed, First(), FileWhereFolderBelongs(First(), root));
        if (err == EEXIST) err = 0;
    }
    if (err != 0) return Fail(TOutcome::Failed, First(), FolderCannotBeMade(First(), root, err));
    // Made meanwhile by another: held and checked as any folder that was
    // there, and the hidden names chosen again.
    if (!m_bMadeRoot) return TakeHold() && ChooseNames();
    // Made here: held at once, with nothing in it to put right, and its
    // journal written next; what the plan saw is checked after it, so that
    // any failure from here on goes the way back, the folder with it.
    return HoldRoot(THoldFor::MadeFolder);
}

// The root folder held against any other writer, opened for the commit.
bool TStagedFiles::HoldRoot(THoldFor holdFor) {
    m_Hold = std::make_unique<TFolderHold>(m_Root, m_TargetRule, holdFor);
    if (m_Hold->Busy()) return Fail(TOutcome::Busy, m_Root, FolderBusyError(m_Root));
    if (!m_Hold->Held()) return Fail(TOutcome::Failed, First(), FileError("create", First(), m_Hold->Error()));
    m_Folders = &m_Hold->Folders();
    return true;
}

// Every target is what the plan saw, and may be replaced.
bool TStagedFiles::CheckAsked() {
    for (const auto& f : m_Files) {
        const TFolderSet::TReached r = m_Folders->Reach(FolderOf(f->relative));
        // A folder that is missing, or a file in its place, holds nothing.
        if (r.how != TFolderSet::TReach::Open && r.how != TFolderSet::TReach::Missing &&
            r.how != TFolderSet::TReach::NotFolder)
            return FailAtFolder(Verb(f->asked), f->target, r);
        if (const std::string why = ReplaceRefusal(f->target); !why.empty())
            return Fail(TOutcome::Failed, f->target, why, {}, LinkedFolderBelow(m_Root, f->relative));
        const std::string name = ExtractFileName(f->relative);
        if (const int err = LookAt(r.folder, name, f->now, &f->mode); err != 0)
            return Fail(TOutcome::Failed, f->target, FileError("replace", f->target, err));
        if (f->now.kind == TKind::Other)
            return Fail(TOutcome::Failed, f->target, FileError("replace", f->target, "It is not a regular file."));
        if (f->now != f->asked || f->askedError != 0)
            return Fail(
                TOutcome::Changed, f->target,
                f->askedError == 0 && (!f->askedTwice || LookAgain(f->now, r.folder, name, f->asked) == TAgain::Differs)
                    ? DifferingReads(f->target)
                    : ChangedSince(f->target, f->asked, f->askedError, f->now),
                NothingWritten(f->now));
        if (f->now.kind != TKind::File) f->mode = 0;
    }
    return true;
}

// The journal: every hidden name and folder chosen before anything is made.
// Each folder a file goes into is one of its own, or one the commit makes.
bool TStagedFiles::ChooseNames() {
    std::vector<std::string> taken;
    auto fresh = [&](const TFolder* folder, const std::string& beside) {
        std::string name;
        TryHiddenNames([&](const std::string& hidden) {
            struct stat st;
            const bool free =
                !folder || (fstatat(folder->Fd(), hidden.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT);
            if (!free || std::find(taken.begin(), taken.end(), beside + hidden) != taken.end()) return EEXIST;
            taken.push_back(beside + (name = hidden));
            return 0;
        });
        return name;
    };
    m_Journal = {};
    m_Journal.madeRoot = m_bMadeRoot;
    m_Journal.identified = true;
    if (m_Folders) m_Journal.identities.push_back({{}, m_Folders->Root().Identity()});
    for (const auto& f : m_Files) {
        const TFolder* folder = m_Folders ? &m_Folders->Root() : nullptr;
        for (size_t at = f->relative.find(kPathSep); at != std::string::npos; at = f->relative.find(kPathSep, at + 1)) {
            const std::string level = f->relative.substr(0, at);
            auto& made = m_Journal.folders;
            if (std::find(made.begin(), made.end(), level) != made.end()) continue;
            // Below a folder to be made, every level is made too.
            const TFolderSet::TReached r =
                folder ? m_Folders->Reach(level) : TFolderSet::TReached{TFolderSet::TReach::Missing, nullptr, {}, 0};
            if (r.how != TFolderSet::TReach::Open && r.how != TFolderSet::TReach::Missing)
                return FailAtFolder(Verb(f->now), f->target, r);
            folder = r.folder;
            if (!folder)
                made.push_back(level);
            else if (!IdentityOf(m_Journal, level))
                m_Journal.identities.push_back({level, folder->Identity()});
        }
        const std::string beside = ExtractFilePath(f->target);
        TJournalEntry e{f->relative, f->now, f->now.Exists() ? fresh(folder, beside) : std::string(),
                        fresh(folder, beside), DigestOf(f->text)};
        if (e.temporary.empty() || (f->now.Exists() && e.kept.empty()))
            return Fail(TOutcome::Failed, f->target, FileError("create", f->target, EEXIST));
        m_Journal.entries.push_back(std::move(e));
    }
    return true;
}

bool TStagedFiles::WriteJournal() {
    // Never a journal its reader would refuse: the way back must be one.
    const std::string text = JournalText(m_Journal);
    if (text.size() > kJournalBound) return Fail(TOutcome::Failed, First(), JournalTooLarge(First(), kJournalBound));
    if (TJournal read; !ParseJournal(text, m_TargetRule, read))
        return Fail(TOutcome::Failed, First(), NotAllItsOwn(First()));
    // A root folder to be made is made just before its journal, never
    // before this step: a crash here leaves no folder behind.
    int err = CommitFault(TCommitStep::Journal, m_Root + kJournal);
    // The root made (or found made meanwhile, its names chosen again) changes the text.
    const bool makesRoot = err == 0 && !m_Folders;
    if (makesRoot && !MakeRoot()) return false;
    m_Journal.madeRoot = m_bMadeRoot;
    // A journal the recovery before it left only to name what it kept
    // (which its box tells) gives this one its place.
    const std::string& record = m_Outcome.recovery.record;
    if (err == 0 && record == kJournalDone && !RemoveJournal(m_Folders->Root(), record, TCommitStep::Journal))
        err = EEXIST;
    if (err == 0)
        err = PutJournal(m_Folders->Root(), makesRoot ? JournalText(m_Journal) : text,
                         record == kJournal ? kJournal : nullptr);
    // The journal is the first file made: its failure is told of the
    // project's first file, and a folder that takes none as such.
    if (err != 0)
        return Fail(TOutcome::Failed, First(), CreateError(First(), m_Root, err), DiskFullNothingChanged(err, m_Root));
    m_Stage = TStage::Journaled;
    return !m_bMadeRoot || CheckAsked();
}

// The first file planned below `folder`, which a folder's failure is told of.
const std::string& TStagedFiles::FirstFileIn(const std::string& folder) const {
    const auto in = std::find_if(m_Files.begin(), m_Files.end(), [&](const auto& f) {
        return f->relative.compare(0, folder.size() + 1, folder + kPathSep) == 0;
    });
    return (*in)->target;
}

bool TStagedFiles::MakeFolders() {
    for (const std::string& folder : m_Journal.folders) {
        const std::string path = m_Root + folder;
        int err = CommitFault(TCommitStep::Folder, path);
        if (err == 0) err = m_Folders->Make(folder);
        if (err != 0) {
            const std::string& file = FirstFileIn(folder);
            if (err == ENOTEMPTY)
                return Fail(TOutcome::Changed, file, FolderAppearedSince(file, path), NothingWritten({}));
            return Fail(TOutcome::Failed, file,
                        err == EEXIST ? FileWhereFolderBelongs(file, path) : FolderCannotBeMade(file, path, err));
        }
    }
    return true;
}

// The identity of each folder just made reaches the journal, written again
// and synced, before any file goes into one. The journal cannot name them
// when first written: it must be on disk before any folder is made, so that
// a kill leaves no folder it does not name. Until then a folder of the
// journal without an identity holds nothing of the commit's, so that the
// recovery acts on nothing in it: a kill between the two leaves a journal
// that is followed as it stands.
bool TStagedFiles::RecordMadeFolders() {
    if (m_Journal.folders.empty()) return true;
    if (!IdentityOf(m_Journal, {})) m_Journal.identities.push_back({{}, m_Folders->Root().Identity()});
    for (const std::string& folder : m_Journal.folders) {
        const TFolderSet::TReached r = m_Folders->Reach(folder);
        if (r.how != TFolderSet::TReach::Open) return FailAtFolder("create", FirstFileIn(folder), r);
        m_Journal.identities.push_back({folder, r.folder->Identity()});
    }
    const std::string text = JournalText(m_Journal);
    if (text.size() > kJournalBound) return Fail(TOutcome::Failed, First(), JournalTooLarge(First(), kJournalBound));
    int err = CommitFault(TCommitStep::Journal, m_Root + kJournal);
    if (err == 0) err = PutJournal(m_Folders->Root(), text, kJournal);
    return err == 0 || Fail(TOutcome::Failed, First(), FileError("create", First(), err));
}

// The open folder a file goes into, checked to be still the one the commit
// made or found there; null, with the group failed, when it is not.
const TFolder* TStagedFiles::FolderOfFile(const TStaged& f) {
    const TFolderSet::TReached r = m_Folders->Reach(FolderOf(f.relative));
    if (r.how == TFolderSet::TReach::Open) return r.folder;
    FailAtFolder(Verb(f.now), f.target, r);
    return nullptr;
}

// The new texts, written and synced under their hidden names; a file that
// replaces another takes its permission bits.
bool TStagedFiles::WriteTexts() {
    for (size_t i = 0; i < m_Files.size(); ++i) {
        TStaged& f = *m_Files[i];
        const std::string& name = m_Journal.entries[i].temporary;
        const TFolder* folder = FolderOfFile(f);
        if (!folder) return false;
        // A fault stands for a write that fails half-way, as on a full disk.
        int err = CommitFault(TCommitStep::Temporary, f.target);
        bool created = err != 0;
        if (err == 0) err = f.file.Write(*folder, name, f.text, static_cast<mode_t>(f.mode), &created);
        if (err == 0) err = f.file.Publish(name);
        if (err != 0)
            return Fail(TOutcome::Failed, f.target, FileError(created ? "write" : "create", f.target, err),
                        DiskFullNothingChanged(err, m_Root));
    }
    return true;
}

// The first file planned (a project's .qpf) comes into place last. Each new
// file goes over nothing where nothing was, else over the very file the plan
// saw, which goes to its kept name.
bool TStagedFiles::Place() {
    // Each write a removal of its copies keeps is named in the journal
    // before anything is written at it; where the journal cannot be
    // written, it is told in the box alone.
    TStandingJournal journal(m_Journal, m_Folders->Root(), kJournal, true);
    for (size_t i = m_Files.size(); i-- > 0;) {
        TStaged& f = *m_Files[i];
        const TJournalEntry& e = m_Journal.entries[i];
        const TFolder* folder = FolderOfFile(f);
        if (!folder) return false;
        f.touched = TTouch::Placing;
        const TPlacing p =
            PutInPlace(*folder, e.temporary, ExtractFileName(f.relative), f.now, e.kept, TCommitStep::Rename,
                       TCommitStep::Keep, journal.Naming(*folder, f.relative), &e.fresh);
        f.copied = p.written || p.opened;  // a copy that stopped made the file, empty or not
        for (const TRemoval& r : p.removed) {
            if (r.result == TRemoval::Kept) m_Meanwhile.saved.push_back({r.path, f.relative});
            if (r.result == TRemoval::Lost) m_Meanwhile.unkept.push_back({r.path, f.relative, THolding::Other, r.err});
        }
        if (p.result == TPlacing::Done && p.written) f.touched = TTouch::Copied;
        if (p.result == TPlacing::Done) continue;
        // The file moved to its hidden name, read twice differently with
        // nothing else moved, has gone back: what the take-back finds is told.
        if (p.differing)
            return Fail(TOutcome::Changed, f.target, DifferingReads(f.target), NothingWritten(f.now), {}, false);
        if (p.result == TPlacing::Failed && p.err == kWrittenInto)
            return Fail(TOutcome::Changed, f.target, HiddenWrittenInto(f.target, folder->PathOf(e.temporary), false),
                        NothingWritten(f.now), {}, false);
        if (p.result == TPlacing::Failed)
            return Fail(TOutcome::Failed, f.target, FileError(Verb(f.now), f.target, p.err),
                        DiskFullNothingChanged(p.err, m_Root));
        // Found taken or changed, the target holds nothing of the commit's but
        // where the new file could not leave it again, or a copy made it.
        if (p.aside != e.temporary) f.touched = p.opened ? TTouch::Opened : TTouch::NotPlaced;
        // Bytes that are no start of the new text there: a save, not an open alone.
        const bool saved =
            p.opened && HoldsOtherThanStartOf(*folder, p.left.empty() ? ExtractFileName(f.relative) : p.left, f.text);
        if (p.opened)
            return Fail(TOutcome::Changed, f.target,
                        OpenedWhileCopied(f.target, p.left.empty() ? "" : folder->PathOf(p.left), p.err, saved),
                        p.left.empty() ? WrittenIntoMeanwhile() : KeepWhatItLeft());
        return Fail(TOutcome::Changed, f.target, ChangedSince(f.target, f.now, 0, p.found), NothingWritten(p.found));
    }
    SyncFolders(*m_Folders, m_Journal);
    return true;
}

// Every new file is still the commit's: one saved over meanwhile is the
// user's, and the project is not what this commit wrote.
bool TStagedFiles::StillInPlace() {
    for (size_t i = 0; i < m_Files.size(); ++i) {
        const TStaged& f = *m_Files[i];
        const TFolder* folder = FolderOfFile(f);
        if (!folder) return false;
        TFileState now;
        if (const int err = LookAt(folder, ExtractFileName(f.relative), now); err != 0)
            return Fail(TOutcome::Failed, f.target, FileError("write", f.target, err));
        if (now == TFileState{TKind::File, m_Journal.entries[i].fresh}) continue;
        // Bytes of one file that differ from one read to the next tell no
        // save: what the take-back then finds at the name is told, not this read.
        if (LookAgain(now, folder, ExtractFileName(f.relative), {TKind::File, m_Journal.entries[i].fresh}) ==
            TAgain::Differs)
            return Fail(TOutcome::Changed, f.target, DifferingReads(f.target), NothingWritten(f.now), {}, false);
        return Fail(TOutcome::Changed, f.target, SavedWhileGenerated(f.target),
                    f.copied ? WrittenIntoMeanwhile() : NothingWritten(now));
    }
    return true;
}

// Every file is in place; the way is forward once the journal says so. A
// journal that cannot say so would send the next commit back over a
// project whose previous files are gone, so this one goes back now.
bool TStagedFiles::MarkDone() {
    if (const int err = MarkJournalDone(m_Folders->Root()); err != 0) {
        const std::string done = m_Root + kJournalDone;
        return Fail(TOutcome::Failed, done, FileError(err == EEXIST ? "create" : "write", done, err));
    }
    m_Stage = TStage::Done;
    return true;
}

bool TStagedFiles::FailAtFolder(const char* verb, const std::string& file, const TFolderSet::TReached& r) {
    return Fail(TOutcome::Failed, file, FolderRefusal(verb, file, r), {},
                r.Lost() ? WithoutTrailingSeparator(r.at) : std::string());
}

TCommitRecovery TStagedFiles::Meanwhile(TCommitRecovery r) const {
    // Those the journal names too are named by what followed it already.
    for (auto s = m_Meanwhile.saved.rbegin(); s != m_Meanwhile.saved.rend(); ++s)
        if (std::none_of(r.saved.begin(), r.saved.end(), [&](const TNamedHidden& n) { return n.path == s->path; }))
            r.saved.insert(r.saved.begin(), *s);
    r.unkept.insert(r.unkept.begin(), m_Meanwhile.unkept.begin(), m_Meanwhile.unkept.end());
    return r;
}

bool TStagedFiles::Fail(TOutcome kind, const std::string& target, const std::string& message,
                        const std::string& whenAllBack, const std::string& movedTold, bool told) {
    m_Outcome.kind = kind;
    m_Outcome.file = target;
    if (m_Stage == TStage::Journaled) {
        // Only what the commit began to put in place is taken back; the
        // root it made goes with the journal where it is left empty.
        TTouched touched;
        for (const auto& f : m_Files) touched.push_back(f->touched);
        m_Folders->KeepRoot(false);
        const std::string toldOf = kind == TOutcome::Changed && told ? Relative(target) : std::string();
        const auto back = Meanwhile(TakeBack(*m_Folders, kJournal, m_Journal, TCommitStep::Recovery, touched, toldOf));
        m_Outcome.nothingWritten = !back.Failed() && std::none_of(m_Files.begin(), m_Files.end(), [&](const auto& f) {
            return f->copied && f->target == target;
        });
        m_Outcome.error = WithTakeBack(message, back, whenAllBack, movedTold);
    } else {
        m_Outcome.error = Then(message, whenAllBack);
        // A root folder made for nothing goes again, but one another writer holds.
        if (m_bMadeRoot && kind != TOutcome::Busy && m_Folders) {
            m_Folders->KeepRoot(false);
            m_Folders->RemoveRootIfEmpty([](const std::string&) { return 0; });
        } else if (m_bMadeRoot && kind != TOutcome::Busy) {
            rmdir(WithoutTrailingSeparator(m_Root).c_str());
        }
    }
    m_Stage = TStage::Done;
    return false;
}

TCommitOutcome PutRightInterruptedCommit(const std::string& folder, const TTargetRule& isTarget) {
    const TFolderHold hold(folder, isTarget);
    TCommitOutcome out;
    out.file = folder;
    if (hold.Busy()) {
        out.kind = TOutcome::Busy;
        out.error = FolderBusyError(folder);
    } else if (!hold.Held() && hold.Error() != ENOENT && hold.Error() != ENOTDIR) {
        out.kind = TOutcome::Failed;
        out.error = FolderCannotBeOpened(folder, hold.Error());
    } else if (hold.Recovery().Failed()) {
        out.kind = TOutcome::Refused;
        out.file = hold.Recovery().journal;
        out.error = RecoveryFailure(folder, hold.Recovery());
    }
    out.recovery = hold.Recovery();
    return out;
}

}  // namespace platform
