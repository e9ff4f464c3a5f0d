#include "platform/CommitJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {
namespace {

TCommitStepHook& StepHook() {
    static TCommitStepHook hook;
    return hook;
}

std::string IdText(const TFileId& id, bool present) {
    return present
               ? Format("%llu:%llu", static_cast<unsigned long long>(id.dev), static_cast<unsigned long long>(id.ino))
               : std::string("-");
}

bool ParseId(const std::string& text, TFileId& id) {
    const size_t colon = text.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 == text.size() || text.size() > 41) return false;
    unsigned long long dev = 0, ino = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == colon) continue;
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        unsigned long long& n = i < colon ? dev : ino;
        if (n > (~0ull - 9) / 10) return false;
        n = n * 10 + static_cast<unsigned long long>(c - '0');
    }
    id.dev = static_cast<dev_t>(dev);
    id.ino = static_cast<ino_t>(ino);
    return true;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t tab = line.find('\t', at);
        out.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) return out;
        at = tab + 1;
    }
}

// A target below the root: relative, no "..", no "." and no empty part.
bool IsTargetBelow(const std::string& target) {
    if (target.empty() || target.front() == kPathSep) return false;
    size_t at = 0;
    for (;;) {
        const size_t end = target.find(kPathSep, at);
        const std::string part = target.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        at = end + 1;
    }
}

// The entries of a journal's text; false when any line is not one this
// program writes (a journal is all ours or not followed at all).
bool ParseJournal(const std::string& text, const TTargetRule& isTarget, std::vector<TJournalEntry>& entries) {
    entries.clear();
    const std::string header = std::string(kJournalHeader) + "\n";
    if (text.compare(0, header.size(), header) != 0 || text.back() != '\n') return false;
    for (size_t at = header.size(); at < text.size();) {
        const size_t end = text.find('\n', at);
        const std::vector<std::string> f = Fields(text.substr(at, end - at));
        at = end + 1;
        if (f.size() == 3 && f[0] == "copy") {
            // The copy that keeps a previous file: its identity is recorded
            // once it is made.
            TJournalEntry* entry = nullptr;
            for (TJournalEntry& e : entries)
                if (e.previous == f[1]) entry = &e;
            if (!entry || !ParseId(f[2], entry->previousId)) return false;
            continue;
        }
        if (f.size() != 7) return false;
        TJournalEntry e;
        e.target = f[0];
        if (!IsTargetBelow(e.target) || (isTarget && !isTarget(e.target))) return false;
        if (f[1].size() != 1 || (f[1] != "f" && f[1] != "l" && f[1] != "-")) return false;
        e.kind = f[1][0];
        e.previous = f[3];
        e.temporary = f[5];
        if (!IsHiddenName(e.temporary) || !ParseId(f[6], e.temporaryId)) return false;
        if (e.kind == '-') {
            if (f[2] != "-" || !e.previous.empty() || f[4] != "-") return false;
        } else if (!ParseId(f[2], e.original) || !IsHiddenName(e.previous) || !ParseId(f[4], e.previousId)) {
            return false;
        }
        entries.push_back(std::move(e));
    }
    return !entries.empty();
}

// The identity of what has the name, and whether it is a file or a link.
bool Identify(const std::string& path, TFileId& id, char& kind) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    kind = S_ISREG(st.st_mode) ? 'f' : S_ISLNK(st.st_mode) ? 'l' : '?';
    return true;
}

// True when `path` is the hidden file the journal recorded: of that kind
// and that identity. Anything else under the name is not ours.
bool IsOurs(const std::string& path, const TFileId& recorded, char recordedKind) {
    TFileId id;
    char kind = '?';
    return Identify(path, id, kind) && kind == recordedKind && id == recorded;
}

// An entry's names in the folder, and what its target is now.
struct TEntryPlace {
    std::string target, previous, temporary;
    TFileId now;
    bool there = false;  // something has the target's name
    TEntryPlace(const std::string& root, const TJournalEntry& e) : target(root + e.target) {
        const std::string beside = ExtractFilePath(target);
        previous = e.previous.empty() ? std::string() : beside + e.previous;
        temporary = beside + e.temporary;
        char kind = '?';
        there = Identify(target, now, kind);
    }
    bool Holds(const TFileId& id) const { return there && now == id; }
};

// Removes `path`; false when it stays.
bool Remove(const std::string& path) {
    CommitStep(TCommitStep::Recovery, path);
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace

void SetCommitStepHook(TCommitStepHook hook) { StepHook() = std::move(hook); }

void CommitStep(TCommitStep step, const std::string& path) {
    if (StepHook()) StepHook()(step, path);
}

std::string JournalText(const std::vector<TJournalEntry>& entries) {
    std::string text = std::string(kJournalHeader) + "\n";
    for (const TJournalEntry& e : entries) {
        const bool was = e.kind != '-';
        text += e.target + "\t" + e.kind + "\t" + IdText(e.original, was) + "\t" + e.previous + "\t" +
                IdText(e.previousId, was) + "\t" + e.temporary + "\t" + IdText(e.temporaryId, true) + "\n";
    }
    return text;
}

std::string JournalCopyLine(const TJournalEntry& entry) {
    return "copy\t" + entry.previous + "\t" + IdText(entry.previousId, true) + "\n";
}

void SyncFolders(const std::string& root, const std::vector<TJournalEntry>& entries) {
    std::vector<std::string> folders;
    for (const TJournalEntry& e : entries) {
        const std::string folder = ExtractFilePath(root + e.target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::string& folder : folders) SyncFolder(folder);
}

bool TakeBack(const std::string& root, const std::vector<TJournalEntry>& entries, std::vector<std::string>& left) {
    bool acted = false;
    for (const TJournalEntry& e : entries) {
        const TEntryPlace p(root, e);
        if (e.kind != '-' && IsOurs(p.previous, e.previousId, e.kind)) {
            CommitStep(TCommitStep::Recovery, p.previous);
            if (p.Holds(e.original)) {
                // Not replaced yet: the second name goes.
                if (unlink(p.previous.c_str()) != 0) left.push_back(p.previous);
            } else if (!p.there || p.Holds(e.temporaryId)) {
                if (std::rename(p.previous.c_str(), p.target.c_str()) != 0) left.push_back(p.previous);
            } else {
                // Something else took the target's name since: it stays,
                // and so does the previous file, for the user to choose.
                left.push_back(p.previous);
                continue;
            }
            acted = true;
        } else if (e.kind == '-' && p.Holds(e.temporaryId)) {
            acted = true;
            if (!Remove(p.target)) left.push_back(p.target);
        }
        if (IsOurs(p.temporary, e.temporaryId, 'f')) {
            acted = true;
            if (!Remove(p.temporary)) left.push_back(p.temporary);
        }
    }
    SyncFolders(root, entries);
    return acted;
}

void RemoveLeftovers(const std::string& root, const std::vector<TJournalEntry>& entries,
                     std::vector<std::string>& left) {
    for (const TJournalEntry& e : entries) {
        const TEntryPlace p(root, e);
        // Never the only name of the file the target still is.
        if (e.kind != '-' && IsOurs(p.previous, e.previousId, e.kind) && !p.Holds(e.previousId)) {
            CommitStep(TCommitStep::Removal, p.previous);
            if (unlink(p.previous.c_str()) != 0 && errno != ENOENT) left.push_back(p.previous);
        }
        if (IsOurs(p.temporary, e.temporaryId, 'f') && !p.Holds(e.temporaryId) && !Remove(p.temporary))
            left.push_back(p.temporary);
    }
    SyncFolders(root, entries);
}

TFolderLock::TFolderLock(const std::string& folder) {
    fd_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        error_ = errno;
        break;
    }
}

TFolderLock::~TFolderLock() {
    if (fd_ >= 0) close(fd_);
}

bool TFolderLock::Busy() const { return error_ == EWOULDBLOCK || error_ == EAGAIN; }

std::string FolderBusyError(const std::string& folder) {
    return Format(
        "Another Generate is writing into the folder %s. Nothing has been written; generate again once it has "
        "finished.",
        folder.c_str());
}

TCommitRecovery RecoverInterruptedCommit(const std::string& folder, const TTargetRule& isTarget) {
    TCommitRecovery result;
    auto refuse = [&](const std::string& path, const std::string& why) {
        result.refusal = Format(
            "Cannot put right an earlier Generate into this folder: \"%s\" is not a journal this program can "
            "follow. %s Nothing has been changed; remove the file to generate into this folder.",
            path.c_str(), why.c_str());
        return result;
    };
    const std::string journal = folder + kJournal, done = folder + kJournalDone;
    std::string text, why;
    const TFileRead back = ReadRegularFile(journal, kJournalBound, text, &why);
    if (back == TFileRead::Refused) return refuse(journal, why);
    if (back == TFileRead::Read && PathExists(done))
        return refuse(done, "It stands beside the journal of an unfinished commit.");
    if (back == TFileRead::Missing) {
        const TFileRead forward = ReadRegularFile(done, kJournalBound, text, &why);
        if (forward == TFileRead::Missing) return result;
        if (forward == TFileRead::Refused) return refuse(done, why);
    }
    const std::string path = back == TFileRead::Read ? journal : done;
    std::vector<TJournalEntry> entries;
    if (!ParseJournal(text, isTarget, entries)) return refuse(path, "It holds no entry of this program.");
    // The journal's way leads nowhere outside the folder.
    std::vector<TJournalEntry> inside;
    for (TJournalEntry& e : entries)
        if (LinkedFolderBelow(folder, e.target).empty()) inside.push_back(std::move(e));
    if (back == TFileRead::Read)
        result.undone = TakeBack(folder, inside, result.left);
    else
        RemoveLeftovers(folder, inside, result.left);
    if (result.left.empty() && !Remove(path)) result.left.push_back(path);
    SyncFolder(folder);
    return result;
}

std::string RecoveryFailure(const TCommitRecovery& recovery) {
    if (!recovery.refusal.empty()) return recovery.refusal;
    return "Cannot put right an earlier Generate into this folder that was interrupted: " + QuotedList(recovery.left) +
           " cannot be put back or removed.";
}

}  // namespace platform
