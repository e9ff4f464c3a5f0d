// The plan of a group of files and its commit: every text planned first,
// then put in place together under the folder's lock, by a journal that
// lets the next commit put right one that died part-way.
#include "platform/StagedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Placing.h"
#include "platform/Text.h"

namespace platform {
namespace {

thread_local TStagedFiles* t_plan = nullptr;

// One spelling per file, so that "a/./b", "a//b" and "a/b" are one target.
// A path with no part that starts with "." and no doubled separator is
// spelled so already, as nearly every path a project writes is.
std::string NormalSpelling(const std::string& path) {
    const char dot[] = {kPathSep, '.', '\0'}, twice[] = {kPathSep, kPathSep, '\0'};
    const bool plain =
        !path.empty() && path[0] != '.' && path.find(dot) == std::string::npos && path.find(twice) == std::string::npos;
    return plain ? path : std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

struct TStagedFiles::TStaged {
    std::string target, relative, text;
    TFileState asked;  // what the target held when the plan was sealed
    int askedError = 0;
    TFileState now;
    unsigned mode = 0;     // the permission bits of the file it replaces
    bool touched = false;  // the commit has begun to put it in place
    TNewFile file;
};

TPlanScope::TPlanScope(TStagedFiles& plan) {
    Q_ASSERT(t_plan == nullptr);
    t_plan = &plan;
}

TPlanScope::~TPlanScope() { t_plan = nullptr; }

TStagedFiles::TStagedFiles() = default;

TStagedFiles::~TStagedFiles() = default;

TStagedFiles* TStagedFiles::Active() { return t_plan; }

void TStagedFiles::Open(const std::string& root, TTargetRule isTarget) {
    m_Root = root;
    m_TargetRule = std::move(isTarget);
    m_bOpen = true;
}

std::string TStagedFiles::Relative(const std::string& target) const {
    if (target.compare(0, m_Root.size(), m_Root) != 0) return {};
    const std::string relative = NormalSpelling(target.substr(m_Root.size()));
    if (relative.empty() || relative == "." || relative.compare(0, 2, "..") == 0 || relative[0] == kPathSep) return {};
    return relative;
}

std::string TStagedFiles::Refusal(const std::string& target) {
    Q_ASSERT(m_bOpen);
    const std::string relative = Relative(target);
    if (relative.empty()) return FileError("create", target, std::string("It lies outside the project's folder."));
    // The journal names each file on a line of tab-separated fields.
    if (std::any_of(relative.begin(), relative.end(), [](unsigned char c) { return c < ' ' || c == 127; }))
        return FileError("create", target,
                         std::string("Its name holds a tab, a line break or another control character."));
    const bool twice =
        std::any_of(m_Files.begin(), m_Files.end(), [&](const auto& f) { return f->relative == relative; });
    if (twice) {
        if (m_Fault.empty()) {
            m_Fault = FileError("write", target, std::string("The file is written twice."));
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

void TStagedFiles::Seal() {
    for (const auto& f : m_Files) f->askedError = LookAt(f->target, f->asked);
    m_Stage = TStage::Sealed;
}

std::vector<std::string> TStagedFiles::ExistingTargets() const {
    std::vector<std::string> out;
    for (const auto& f : m_Files)
        if (f->asked.Exists() || f->askedError != 0) out.push_back(f->target);
    return out;
}

namespace {

constexpr const char* kNothingWritten = " Nothing has been written; generate again to be asked about it.";

// What became of a target since the plan saw it.
std::string ChangedSince(const std::string& target, const TFileState& asked, int askedError, const TFileState& now) {
    const char* what = askedError != 0   ? "could not be read when the project's files were checked"
                       : !asked.Exists() ? "has appeared since the project's files were checked"
                       : !now.Exists()   ? "has been removed since the project's files were checked"
                                         : "has changed since the project's files were checked";
    return Format("The file \"%s\" %s.", target.c_str(), what);
}

// What a take-back left, for the end of the message of the failure that
// caused it; empty when it left nothing.
std::string LeftByTakeBack(const TCommitRecovery& back) {
    const std::string others = LeftAsTheyStand(back);
    if (!back.moved.empty()) {
        std::string moved = Sentence(MovedText(back));
        moved[0] = 'T';  // "the folder …" opens the sentence
        return " " + moved + others + " " + PutTheFolderBack(back);
    }
    const size_t unread = back.unreadable.size(), left = back.left.size();
    if (unread > 0)
        return OneOrMany(unread, " This file cannot be read: ", " These files cannot be read: ") +
               UnreadableText(back) + "." + others + " The journal \"" + back.journal + "\" keeps the way back: make " +
               OneOrMany(unread, "it", "them") + " readable and generate again.";
    if (left > 0)
        return OneOrMany(left, " This file could not be put back or removed: ",
                         " These files could not be put back or removed: ") +
               QuotedList(back.left) + "." + others + " The journal \"" + back.journal +
               "\" keeps the way back for the next Generate.";
    if (!back.differing.empty())
        return others + " " + KeepTheVersion(back.differing.size()) +
               " and remove each hidden file named here, then remove the journal \"" + back.journal +
               "\" to generate into this folder again.";
    return {};
}

}  // namespace

bool TStagedFiles::Hold(std::string* error, std::string* failedFile) {
    Q_ASSERT(m_bOpen && m_Stage == TStage::Sealed);
    return Report(m_Fault.empty() ? TakeHold() : Fail(m_FaultFile, m_Fault), error, failedFile);
}

bool TStagedFiles::Commit(std::string* error, std::string* failedFile) {
    Q_ASSERT(m_bOpen && m_Stage != TStage::Planned);
    bool ok = m_Stage == TStage::Held;
    if (m_Stage == TStage::Sealed) ok = m_Fault.empty() ? TakeHold() : Fail(m_FaultFile, m_Fault);
    if (ok) ok = Run();
    // One writer at a time in the root folder, from the recovery of an
    // earlier commit to the last removal of this one.
    m_Hold.reset();
    m_Stage = TStage::Done;
    return Report(ok, error, failedFile);
}

bool TStagedFiles::Report(bool ok, std::string* error, std::string* failedFile) const {
    if (!ok && error) *error = m_Error;
    if (!ok && failedFile) *failedFile = m_FailedFile;
    return ok;
}

bool TStagedFiles::TakeHold() {
    // A root folder the commit is to make holds nothing to hold yet: nothing
    // was there when the plan was sealed, nor may be when it is made.
    if (!m_Root.empty() && !PathExists(WithoutTrailingSeparator(m_Root))) {
        for (const auto& f : m_Files)
            if (f->asked.Exists() || f->askedError != 0) {
                m_bChanged = true;
                return Fail(f->target, ChangedSince(f->target, f->asked, f->askedError, {}) + kNothingWritten);
            }
        m_Stage = TStage::Held;
        return true;
    }
    m_Hold = std::make_unique<TFolderHold>(m_Root, m_TargetRule);
    m_bBusy = m_Hold->Busy();
    if (m_bBusy) return Fail(m_Root, FolderBusyError(m_Root));
    if (!m_Hold->Held()) {
        const std::string first = m_Files.empty() ? m_Root : m_Files.front()->target;
        return Fail(first, FileError("create", first, m_Hold->Error()));
    }
    m_Folders = &m_Hold->Folders();
    m_Recovery = m_Hold->Recovery();
    if (m_Recovery.Failed()) return Fail(m_Recovery.journal, RecoveryFailure(m_Root, m_Recovery));
    if (!CheckAsked()) return false;
    if (m_Stage == TStage::Sealed) m_Stage = TStage::Held;
    return true;
}

bool TStagedFiles::Run() {
    if (!(ChooseNames() && WriteJournal() && MakeFolders() && WriteTexts() && Place() && StillInPlace() && MarkDone()))
        return false;
    m_Finish = FinishCommit(*m_Folders, kJournalDone, m_Journal, TCommitStep::Removal);
    return true;
}

// The root folder, one level below a folder that exists, made at the commit
// as the folders below it are, just before its journal, which says so; then
// held like any other.
bool TStagedFiles::MakeRoot() {
    const std::string root = WithoutTrailingSeparator(m_Root);
    const std::string first = m_Files.empty() ? m_Root : m_Files.front()->target;
    int err = CommitFault(TCommitStep::Folder, root);
    if (err == 0 && mkdir(root.c_str(), 0777) == 0) m_bMadeRoot = true;
    if (!m_bMadeRoot && err == 0) {
        struct stat st;
        err = errno == EEXIST && lstat(root.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : errno;
    }
    if (err != 0)
        return Fail(first, Format("Cannot create file \"%s\": its folder \"%s\" cannot be made. %s", first.c_str(),
                                  root.c_str(), std::strerror(err)));
    if (!TakeHold()) return false;
    // Hidden names chosen before the folder was there must still be free.
    return m_bMadeRoot || ChooseNames();
}

// Every target is what the plan saw, and may be replaced.
bool TStagedFiles::CheckAsked() {
    for (const auto& f : m_Files) {
        const TFolderSet::TReached r = m_Folders->Reach(FolderOf(f->relative));
        if (r.how == TFolderSet::TReach::Link || r.how == TFolderSet::TReach::Moved)
            return Fail(f->target, LinkedFolderError(f->target, r.at));
        if (r.how == TFolderSet::TReach::Failed) return Fail(f->target, FileError("replace", f->target, r.err));
        if (const std::string why = ReplaceRefusal(f->target); !why.empty()) return Fail(f->target, why);
        // A folder that is missing, or a file in its place, holds nothing.
        if (const int err = LookAt(r.folder, ExtractFileName(f->relative), f->now, &f->mode); err != 0)
            return Fail(f->target, FileError("replace", f->target, err));
        if (f->now.kind == TKind::Other)
            return Fail(f->target, FileError("replace", f->target, std::string("It is not a regular file.")));
        if (f->now != f->asked || f->askedError != 0) {
            m_bChanged = true;
            return Fail(f->target, ChangedSince(f->target, f->asked, f->askedError, f->now) + kNothingWritten);
        }
        if (f->now.kind != TKind::File) f->mode = 0;
    }
    return true;
}

// The journal: every hidden name and folder chosen before anything is made.
// Each folder a file goes into is one of its own, or one the commit makes.
bool TStagedFiles::ChooseNames() {
    std::vector<std::string> taken;
    auto isFree = [&](const TFolder* folder, const std::string& name) {
        struct stat st;
        return !folder || (fstatat(folder->Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT);
    };
    auto fresh = [&](const TFolder* folder, const std::string& beside) {
        for (int i = 0; i < kHiddenNameTries; ++i) {
            const std::string name = NextHiddenName();
            if (isFree(folder, name) && std::find(taken.begin(), taken.end(), beside + name) == taken.end()) {
                taken.push_back(beside + name);
                return name;
            }
        }
        return std::string();
    };
    m_Journal = {};
    m_Journal.madeRoot = m_bMadeRoot;
    for (const auto& f : m_Files) {
        const TFolder* folder = m_Folders ? &m_Folders->Root() : nullptr;
        for (size_t at = f->relative.find(kPathSep); at != std::string::npos; at = f->relative.find(kPathSep, at + 1)) {
            const std::string level = f->relative.substr(0, at);
            auto& made = m_Journal.folders;
            if (std::find(made.begin(), made.end(), level) != made.end()) continue;
            if (!folder) {
                made.push_back(level);
                continue;
            }
            const TFolderSet::TReached r = m_Folders->Reach(level);
            switch (r.how) {
                case TFolderSet::TReach::Open: folder = r.folder; continue;
                case TFolderSet::TReach::Missing:
                    made.push_back(level);
                    folder = nullptr;
                    continue;
                case TFolderSet::TReach::NotFolder:
                    return Fail(f->target, Format("Cannot create file \"%s\": \"%s\" is a file, not a folder.",
                                                  f->target.c_str(), r.at.c_str()));
                case TFolderSet::TReach::Link:
                case TFolderSet::TReach::Moved: return Fail(f->target, LinkedFolderError(f->target, r.at));
                case TFolderSet::TReach::Failed: return Fail(f->target, FileError("create", f->target, r.err));
            }
        }
        const std::string beside = ExtractFilePath(f->target);
        TJournalEntry e{f->relative, f->now, f->now.Exists() ? fresh(folder, beside) : std::string(),
                        fresh(folder, beside), DigestOf(f->text)};
        if (e.temporary.empty() || (f->now.Exists() && e.kept.empty()))
            return Fail(f->target, FileError("create", f->target, EEXIST));
        m_Journal.entries.push_back(std::move(e));
    }
    return true;
}

bool TStagedFiles::WriteJournal() {
    // Never a journal its reader would refuse: the way back must be one.
    const std::string text = JournalText(m_Journal);
    const std::string first = m_Files.empty() ? m_Root : m_Files.front()->target;
    TJournal read;
    if (text.size() > kJournalBound)
        return Fail(first, FileError("create", first,
                                     Format("The project has more files than its journal can name "
                                            "(%zu bytes at most).",
                                            kJournalBound)));
    if (!ParseJournal(text, m_TargetRule, read))
        return Fail(first, FileError("create", first, std::string("The project's files are not all its own.")));
    // A root folder to be made is made just before its journal, never
    // before this step: a crash here leaves no folder behind.
    int err = CommitFault(TCommitStep::Journal, m_Root + kJournal);
    if (err == 0 && !m_Folders) {
        if (!MakeRoot()) return false;
        m_Journal.madeRoot = m_bMadeRoot;
    }
    if (err == 0) err = CreateJournal(m_Folders->Root(), m_Journal);
    if (err != 0) {
        // The journal is the first file made: a folder that takes none is told as such.
        const std::string folder = WithoutTrailingSeparator(m_Root.empty() ? std::string(".") : m_Root);
        if (err == EROFS)
            return Fail(first, FileError("create", first, "The folder " + folder + " is on a read-only file system."));
        if (err == EACCES || err == EPERM)
            return Fail(first, FileError("create", first, "The folder " + folder + " is read-only."));
        const std::string journal = m_Root + kJournal;
        return Fail(journal, FileError("write", journal, err));
    }
    m_Stage = TStage::Journaled;
    return true;
}

bool TStagedFiles::MakeFolders() {
    for (const std::string& folder : m_Journal.folders) {
        const std::string path = m_Root + folder;
        int err = CommitFault(TCommitStep::Folder, path);
        if (err == 0) err = m_Folders->Make(folder);
        if (err != 0) {
            const auto in = std::find_if(m_Files.begin(), m_Files.end(), [&](const auto& f) {
                return f->relative.compare(0, folder.size() + 1, folder + kPathSep) == 0;
            });
            const std::string& file = (*in)->target;
            return Fail(file, Format("Cannot create file \"%s\": its folder \"%s\" cannot be made. %s", file.c_str(),
                                     path.c_str(), err == EEXIST ? "It is not a folder." : std::strerror(err)));
        }
    }
    return true;
}

// The open folder a file goes into, checked to be still the one the commit
// made or found there; null, with the group failed, when it is not.
const TFolder* TStagedFiles::FolderOfFile(const TStaged& f) {
    const TFolderSet::TReached r = m_Folders->Reach(FolderOf(f.relative));
    if (r.how == TFolderSet::TReach::Open) return r.folder;
    if (r.how == TFolderSet::TReach::Link || r.how == TFolderSet::TReach::Moved)
        Fail(f.target, LinkedFolderError(f.target, r.at));
    else
        Fail(f.target, FileError("write", f.target, r.err != 0 ? r.err : ENOENT));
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
        if (err != 0) return Fail(f.target, FileError(created ? "write" : "create", f.target, err));
    }
    return true;
}

// The first file planned (a project's .qpf) comes into place last.
bool TStagedFiles::Place() {
    for (size_t i = m_Files.size(); i-- > 0;)
        if (!PlaceOne(i)) return false;
    SyncFolders(*m_Folders, m_Journal);
    return true;
}

// Puts one new file in place: over nothing where nothing was, else over
// the very file the plan saw, which goes to its kept name.
bool TStagedFiles::PlaceOne(size_t i) {
    TStaged& f = *m_Files[i];
    const TJournalEntry& e = m_Journal.entries[i];
    const TFolder* folder = FolderOfFile(f);
    if (!folder) return false;
    f.touched = true;
    const TPlacing p = PutInPlace(*folder, e.temporary, ExtractFileName(f.relative), f.now, e.kept, TCommitStep::Rename,
                                  TCommitStep::Keep);
    if (p.result == TPlacing::Done) return true;
    if (p.result == TPlacing::Changed) {
        m_bChanged = true;
        return Fail(f.target, ChangedSince(f.target, f.now, 0, p.found), kNothingWritten);
    }
    return Fail(f.target, FileError(f.now.Exists() ? "replace" : "create", f.target, p.err));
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
            return Fail(f.target, FileError("write", f.target, err));
        if (now != TFileState{TKind::File, m_Journal.entries[i].fresh}) {
            m_bChanged = true;
            return Fail(f.target,
                        Format("The file \"%s\" has been saved while the project was generated.", f.target.c_str()),
                        kNothingWritten);
        }
    }
    return true;
}

// Every file is in place; the way is forward once the journal says so. A
// journal that cannot say so would send the next commit back over a
// project whose previous files are gone, so this one goes back now.
bool TStagedFiles::MarkDone() {
    if (const int err = MarkJournalDone(m_Folders->Root()); err != 0) {
        const std::string done = m_Root + kJournalDone;
        return Fail(done, FileError(err == EEXIST ? "create" : "write", done, err));
    }
    m_Stage = TStage::Done;
    return true;
}

bool TStagedFiles::Fail(const std::string& target, std::string message, const char* whenAllBack) {
    if (m_Stage == TStage::Journaled) {
        TTouched touched;
        for (const auto& f : m_Files) touched.push_back(f->touched);
        // Only what the commit began to put in place is taken back; the
        // root it made goes with the journal where it is left empty.
        const TCommitRecovery back = TakeBack(*m_Folders, kJournal, m_Journal, TCommitStep::Recovery, touched);
        const std::string left = LeftByTakeBack(back);
        m_bNothingWritten = left.empty();
        message += left.empty() && whenAllBack ? whenAllBack : left;
    } else {
        if (whenAllBack) message += whenAllBack;
        // A root folder made for nothing goes again.
        if (m_bMadeRoot) rmdir(WithoutTrailingSeparator(m_Root).c_str());
    }
    m_Stage = TStage::Done;
    m_Error = std::move(message);
    m_FailedFile = target;
    return false;
}

}  // namespace platform
