#include "platform/StagedFiles.h"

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
    unsigned mode = 0;          // the permission bits of the file it replaces
    bool keepByRename = false;  // no hard links: the previous file moves aside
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

bool TStagedFiles::Commit(std::string* error, std::string* failedFile) {
    Q_ASSERT(m_bOpen && m_Stage == TStage::Sealed);
    const bool ok = m_Fault.empty() ? Run() : Fail(m_FaultFile, m_Fault);
    if (!ok && error) *error = m_Error;
    if (!ok && failedFile) *failedFile = m_FailedFile;
    return ok;
}

bool TStagedFiles::Run() {
    // One writer at a time in the root folder, from the recovery of an
    // earlier commit to the last removal of this one.
    const TFolderHold hold(m_Root, m_TargetRule);
    m_bBusy = hold.Busy();
    if (m_bBusy) return Fail(m_Root, FolderBusyError(m_Root));
    if (!hold.Held()) {
        const std::string first = m_Files.empty() ? m_Root : m_Files.front()->target;
        return Fail(first, FileError("create", first, hold.Error()));
    }
    m_Recovery = hold.Recovery();
    if (m_Recovery.Failed()) return Fail(m_Recovery.journal, RecoveryFailure(m_Root, m_Recovery));
    if (!(CheckAsked() && ChooseNames() && WriteJournal() && MakeFolders() && WriteTexts() && KeepPrevious() &&
          Place() && MarkDone()))
        return false;
    m_Finish = FinishCommit(m_Root, m_Root + kJournalDone, m_Journal, TCommitStep::Removal);
    m_Stage = TStage::Finished;
    return true;
}

// Every target is what the plan saw, and may be replaced.
bool TStagedFiles::CheckAsked() {
    for (const auto& f : m_Files) {
        const std::string folder = LinkedFolderBelow(m_Root, f->relative);
        if (!folder.empty()) return Fail(f->target, LinkedFolderError(f->target, folder));
        if (const std::string why = ReplaceRefusal(f->target); !why.empty()) return Fail(f->target, why);
        if (const int err = LookAt(f->target, f->now, &f->mode); err != 0)
            return Fail(f->target, FileError("replace", f->target, err));
        if (f->now.kind == TKind::Other)
            return Fail(f->target, FileError("replace", f->target, std::string("It is not a regular file.")));
        if (f->now != f->asked || f->askedError != 0) {
            m_bChanged = true;
            const char* what = f->askedError != 0  ? "could not be read when the project's files were checked"
                               : f->asked.Exists() ? "has changed since the project's files were checked"
                                                   : "has appeared since the project's files were checked";
            return Fail(f->target, Format("The file \"%s\" %s. Nothing has been written; generate again to be "
                                          "asked about it.",
                                          f->target.c_str(), what));
        }
        if (f->now.kind != TKind::File) f->mode = 0;
    }
    return true;
}

// The journal: every hidden name and folder chosen before anything is made.
bool TStagedFiles::ChooseNames() {
    std::vector<std::string> taken;
    auto fresh = [&](const std::string& beside) {
        for (int i = 0; i < kHiddenNameTries; ++i) {
            const std::string name = NextHiddenName();
            if (!PathExists(beside + name) && std::find(taken.begin(), taken.end(), beside + name) == taken.end()) {
                taken.push_back(beside + name);
                return name;
            }
        }
        return std::string();
    };
    m_Journal = {};
    for (const auto& f : m_Files) {
        for (size_t at = f->relative.find(kPathSep); at != std::string::npos; at = f->relative.find(kPathSep, at + 1)) {
            const std::string folder = f->relative.substr(0, at);
            auto& made = m_Journal.folders;
            if (DirectoryExists(m_Root + folder) || std::find(made.begin(), made.end(), folder) != made.end()) continue;
            if (PathExists(m_Root + folder))
                return Fail(f->target, Format("Cannot create file \"%s\": \"%s\" is a file, not a folder.",
                                              f->target.c_str(), (m_Root + folder).c_str()));
            made.push_back(folder);
        }
        const std::string beside = ExtractFilePath(f->target);
        TJournalEntry e{f->relative, f->now, f->now.Exists() ? fresh(beside) : std::string(), fresh(beside),
                        DigestOf(f->text)};
        if (e.temporary.empty() || (f->now.Exists() && e.kept.empty()))
            return Fail(f->target, FileError("create", f->target, EEXIST));
        m_Journal.entries.push_back(std::move(e));
    }
    return true;
}

bool TStagedFiles::WriteJournal() {
    // Never a journal its reader would refuse: the way back must be one.
    TJournal read;
    if (!ParseJournal(JournalText(m_Journal), m_TargetRule, read)) {
        const std::string first = m_Files.empty() ? m_Root : m_Files.front()->target;
        return Fail(first, FileError("create", first, std::string("The project's files are not all its own.")));
    }
    if (const int err = CreateJournal(m_Root, m_Journal); err != 0) {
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
        if (err == 0 && mkdir(path.c_str(), 0777) != 0 && !(errno == EEXIST && DirectoryExists(path))) err = errno;
        if (err != 0) {
            const auto in = std::find_if(m_Files.begin(), m_Files.end(), [&](const auto& f) {
                return f->relative.compare(0, folder.size() + 1, folder + kPathSep) == 0;
            });
            const std::string& file = (*in)->target;
            return Fail(file, Format("Cannot create file \"%s\": its folder \"%s\" cannot be made. %s", file.c_str(),
                                     path.c_str(), std::strerror(err)));
        }
    }
    return true;
}

// The new texts, written and synced under their hidden names; a file that
// replaces another takes its permission bits.
bool TStagedFiles::WriteTexts() {
    for (size_t i = 0; i < m_Files.size(); ++i) {
        TStaged& f = *m_Files[i];
        const std::string& name = m_Journal.entries[i].temporary;
        const std::string beside = ExtractFilePath(f.target);
        // A fault stands for a write that fails half-way, as on a full disk.
        int err = CommitFault(TCommitStep::Temporary, f.target);
        bool created = err != 0;
        if (err == 0) err = f.file.Write(beside, name, f.text, static_cast<mode_t>(f.mode), &created);
        if (err == 0) err = f.file.Publish(name);
        if (err != 0) return Fail(f.target, FileError(created ? "write" : "create", f.target, err));
    }
    return true;
}

// Every file to be replaced keeps a way back before the first rename: a
// second name, or where there are no hard links, a move aside just before
// its new file takes its place.
bool TStagedFiles::KeepPrevious() {
    for (size_t i = 0; i < m_Files.size(); ++i) {
        TStaged& f = *m_Files[i];
        if (!f.now.Exists()) continue;
        const std::string kept = ExtractFilePath(f.target) + m_Journal.entries[i].kept;
        if (!FileSystemLimits().hardLinks) {
            f.keepByRename = true;
            continue;
        }
        int err = CommitFault(TCommitStep::Keep, kept);
        if (err == 0) err = HardLink(f.target, kept);
        f.keepByRename = NoHardLinks(err);
        if (err != 0 && !f.keepByRename) return Fail(f.target, FileError("replace", f.target, err));
    }
    return true;
}

// The first file planned (a project's .qpf) comes into place last.
bool TStagedFiles::Place() {
    for (size_t i = m_Files.size(); i-- > 0;) {
        TStaged& f = *m_Files[i];
        if (f.keepByRename) {
            const std::string kept = ExtractFilePath(f.target) + m_Journal.entries[i].kept;
            int err = CommitFault(TCommitStep::Keep, kept);
            if (err == 0) err = RenameNoReplace(f.target, kept);
            if (err != 0) return Fail(f.target, FileError("replace", f.target, err));
        }
        int err = CommitFault(TCommitStep::Rename, f.target);
        if (err == 0 && std::rename(f.file.Path().c_str(), f.target.c_str()) != 0) err = errno;
        if (err != 0) return Fail(f.target, FileError("replace", f.target, err));
    }
    SyncFolders(m_Root, m_Journal);
    return true;
}

// Every file is in place; the way is forward once the journal says so. A
// journal that cannot say so would send the next commit back over a
// project whose previous files are gone, so this one goes back now.
bool TStagedFiles::MarkDone() {
    if (const int err = MarkJournalDone(m_Root); err != 0) {
        const std::string done = m_Root + kJournalDone;
        return Fail(done, FileError(err == EEXIST ? "create" : "write", done, err));
    }
    m_Stage = TStage::Done;
    return true;
}

bool TStagedFiles::Fail(const std::string& target, std::string message) {
    if (m_Stage == TStage::Journaled) {
        const TCommitRecovery back = TakeBack(m_Root, m_Root + kJournal, m_Journal, TCommitStep::Recovery);
        if (!back.left.empty())
            message = Sentence(message) +
                      " These hidden files could not be put back or removed: " + QuotedList(back.left) + ".";
        else if (!back.differing.empty())
            message = Sentence(message) +
                      " What this Generate had done could not be taken back: " + DifferingText(back) +
                      ". Nothing more has been moved; the journal \"" + m_Root + kJournal +
                      "\" keeps the way back for the next Generate.";
    }
    m_Stage = TStage::Failed;
    m_Error = std::move(message);
    m_FailedFile = target;
    return false;
}

}  // namespace platform
