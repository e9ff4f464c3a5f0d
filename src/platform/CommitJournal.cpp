#include "platform/CommitJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>
#include <utility>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {
namespace {

// The parts of `text` between the separators `sep`, each empty one too.
std::vector<std::string> Parts(const std::string& text, char sep) {
    std::vector<std::string> out;
    for (size_t at = 0;;) {
        const size_t end = text.find(sep, at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return out;
        at = end + 1;
    }
}

// A path below the root: relative, no "..", no "." and no empty part.
bool IsBelow(const std::string& target) {
    const std::vector<std::string> parts = Parts(target, kPathSep);
    return std::none_of(parts.begin(), parts.end(),
                        [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

bool ParseState(const std::string& kind, const std::string& digest, TFileState& s) {
    if (kind == "-") {
        s = {};
        return digest == "-";
    }
    if (kind != "f" && kind != "l") return false;
    s.kind = static_cast<TKind>(kind[0]);
    return ParseDigest(digest, s.digest);
}

bool ParseEntry(const std::vector<std::string>& f, TJournalEntry& e) {
    if (f.size() != 7 || !IsBelow(f[1])) return false;
    e.target = f[1];
    if (!ParseState(f[2], f[3], e.previous)) return false;
    e.kept = f[4] == "-" ? std::string() : f[4];
    e.temporary = f[5];
    if (e.previous.Exists() != !e.kept.empty() || (!e.kept.empty() && !IsHiddenName(e.kept))) return false;
    return IsHiddenName(e.temporary) && e.kept != e.temporary && ParseDigest(f[6], e.fresh);
}

// Whether `text` starts with the line `header`.
bool Opens(const std::string& text, const char* header) { return text.rfind(std::string(header) + "\n", 0) == 0; }

// A number of an identity line: decimal digits alone.
bool ParseNumber(const std::string& text, uint64_t& n) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    n = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0;
}

// The root's identity is the one of ".".
bool ParseIdentity(const std::vector<std::string>& f, TJournalFolder& folder) {
    if (f.size() != 4 || f[0] != "identity" || (f[1] != "." && !IsBelow(f[1]))) return false;
    folder.folder = f[1] == "." ? std::string() : f[1];
    return ParseNumber(f[2], folder.identity.device) && ParseNumber(f[3], folder.identity.inode);
}

// What a line cut inside it names whole: its target and the hidden names
// that are there to their last character (a hidden name has one length), so
// that the hidden files of the entry it was can be named.
bool ParseCutEntry(const std::vector<std::string>& f, TJournalEntry& e) {
    if (f.size() < 3 || f[0] != "file" || !IsBelow(f[1])) return false;
    e.target = f[1];
    if (f.size() < 4 || !ParseState(f[2], f[3], e.previous)) e.previous = {};
    if (f.size() > 4 && IsHiddenName(f[4])) e.kept = f[4];
    if (f.size() > 5 && IsHiddenName(f[5])) e.temporary = f[5];
    if (f.size() < 7 || !ParseDigest(f[6], e.fresh)) e.fresh = {};
    return !e.kept.empty() || !e.temporary.empty();
}

// The folders, below the root, that the journal's targets lie in or lead
// through, outermost first, each once.
std::vector<std::string> FoldersOfTargets(const TJournal& journal) {
    std::vector<std::string> out;
    for (const TJournalEntry& e : journal.entries)
        for (size_t at = e.target.find(kPathSep); at != std::string::npos; at = e.target.find(kPathSep, at + 1))
            if (std::find(out.begin(), out.end(), e.target.substr(0, at)) == out.end())
                out.push_back(e.target.substr(0, at));
    return out;
}

// The folder part of a target, as FolderOf gives it, without a copy.
std::string_view FolderPart(const std::string& target) {
    const size_t sep = target.rfind(kPathSep);
    return sep == std::string::npos ? std::string_view() : std::string_view(target).substr(0, sep);
}

// A cheap key of a hidden name that equal names share: eight of its last
// characters, where the digits that tell names of one form apart end.
uint64_t NameKey(const std::string& name) {
    uint64_t key = 0;
    if (name.size() >= 12) std::memcpy(&key, name.data() + name.size() - 12, sizeof key);
    return key;
}

// Whether two entries of one folder share a hidden name. This runs on every
// journal a commit writes, so it copies no text and compares little: the
// names are sorted by their keys, and only names of one key are compared,
// with their folders.
bool SharesHiddenName(const std::vector<TJournalEntry>& entries) {
    struct TName {
        uint64_t key;
        const std::string* name;
        const TJournalEntry* entry;
    };
    std::vector<TName> names;
    names.reserve(2 * entries.size());
    for (const TJournalEntry& e : entries)
        for (const std::string* name : {&e.kept, &e.temporary})
            if (!name->empty()) names.push_back({NameKey(*name), name, &e});
    std::sort(names.begin(), names.end(), [](const TName& a, const TName& b) { return a.key < b.key; });
    for (auto a = names.begin(); a != names.end(); ++a)
        for (auto b = a + 1; b != names.end() && b->key == a->key; ++b)
            if (*b->name == *a->name && FolderPart(b->entry->target) == FolderPart(a->entry->target)) return true;
    return false;
}

// Each folder a parent of a target, each target once, none with an earlier
// version in a folder the commit made; each hidden name once in its folder
// (the commit chooses every one afresh: a name two entries share would be
// told of one entry and removed by the other); each identity of a folder of
// the targets, once; each saved name a file of its own, no entry's hidden name.
bool Consistent(const TJournal& j) {
    std::set<std::string> targets, identified;
    for (const TJournalEntry& e : j.entries)
        if (!targets.insert(e.target).second ||
            (e.previous.Exists() && !j.folders.empty() &&
             std::count(j.folders.begin(), j.folders.end(), FolderPart(e.target)) != 0))
            return false;
    if (SharesHiddenName(j.entries)) return false;
    for (const auto& [target, name] : j.saved)
        for (const TJournalEntry& e : j.entries)
            if (FolderOf(e.target) == FolderOf(target) && (e.kept == name || e.temporary == name)) return false;
    std::vector<std::string> ofTargets = FoldersOfTargets(j);
    ofTargets.push_back({});
    const auto ofTarget = [&](const std::string& folder) {
        return std::find(ofTargets.begin(), ofTargets.end(), folder) != ofTargets.end();
    };
    if (!std::all_of(j.folders.begin(), j.folders.end(), ofTarget)) return false;
    for (const TJournalFolder& f : j.identities)
        if (!ofTarget(f.folder) || !identified.insert(f.folder).second) return false;
    return !targets.empty();
}

// The start of a journal of ours: a part of the header, or the header and
// lines, the last perhaps cut short.
bool IsJournalStart(const std::string& text) {
    for (const char* form : {kJournalHeader, kJournalHeaderWithoutIdentities, kJournalHeaderWithoutEnd}) {
        const std::string header = std::string(form) + "\n";
        if (text.size() <= header.size() && header.compare(0, text.size(), text) == 0) return true;
        if (text.size() > header.size() && text.compare(0, header.size(), header) == 0)
            return std::all_of(text.begin(), text.end(),
                               [](char c) { return c == '\n' || c == '\t' || (c >= ' ' && c < 127); });
    }
    return false;
}

// Every refusal of a journal: its path and why.
TJournalFound Refused(const std::string& path, TJournalRefusal::TWhy why, std::string reason = {}) {
    return {.phase = TJournalFound::Refused, .path = path, .refusal = {.why = why, .reason = std::move(reason)}};
}

// What one look at the root read of each of the program's files it found
// there, in the order read: its name and the bytes it gave. A folder
// without them (every Generate's own) notes nothing.
struct TRecordRead {
    const char* name;  // kJournalNew, kJournal or kJournalDone
    std::string text;
    bool operator==(const TRecordRead& o) const { return std::strcmp(name, o.name) == 0 && text == o.text; }
};
using TRecordReads = std::vector<TRecordRead>;

// Reads `name` of `root`, noted in `reads`: Read, Missing, or the refusal that names it.
TFileRead ReadJournalFile(const TFolder& root, const char* name, std::string& text, TJournalFound& found,
                          TRecordReads& reads) {
    const std::string path = root.PathOf(name);
    std::string why;
    int err = CommitFault(TCommitStep::Look, path);
    if (err != 0) why = std::strerror(err);
    const TFileRead read = err != 0 ? TFileRead::Refused : ReadRegularFile(root, name, kJournalBound, text, &why, &err);
    if (read == TFileRead::Read) reads.push_back({name, text});
    if (read != TFileRead::Refused) return read;
    const bool unreadable = err == EACCES || err == EPERM || err == EIO;
    found = Refused(path, unreadable ? TJournalRefusal::Unreadable : TJournalRefusal::Unfit, why);
    found.refusal.done = std::strcmp(name, kJournalDone) == 0;
    struct stat st;
    found.refusal.folder = fstatat(root.Fd(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    return read;
}

// The journal read from `journal`, and its done-mark `done` beside it: the
// done-mark made as a second name of the journal, the journal's own name not
// yet removed, holds the same bytes.
TJournalFound Beside(const TFolder& root, const std::string& text, TJournalFound found, TRecordReads& reads) {
    const std::string done = root.PathOf(kJournalDone);
    std::string marked;
    if (ReadJournalFile(root, kJournalDone, marked, found, reads) == TFileRead::Refused) return found;
    if (marked != text) {
        // What either names, for the words of the refusal: each line read whole.
        TJournalFound refused = Refused(done, TJournalRefusal::Beside);
        for (const std::string* read : {&text, static_cast<const std::string*>(&marked)}) {
            TJournal j;
            ParseJournal(*read, nullptr, j);
            refused.journal.entries.insert(refused.journal.entries.end(), j.entries.begin(), j.entries.end());
            refused.journal.saved.insert(refused.journal.saved.end(), j.saved.begin(), j.saved.end());
        }
        return refused;
    }
    found.phase = TJournalFound::Forward;
    found.path = done;
    found.leftovers.push_back(kJournal);
    return found;
}

}  // namespace

const TFolderIdentity* IdentityOf(const TJournal& journal, const std::string& folder) {
    for (const TJournalFolder& f : journal.identities)
        if (f.folder == folder) return &f.identity;
    return nullptr;
}

std::string JournalText(const TJournal& journal) {
    std::string text = std::string(kJournalHeader) + "\n";
    if (journal.madeRoot) text += "root\tmade\n";
    for (const std::string& folder : journal.folders) text += "folder\t" + folder + "\n";
    for (const TJournalFolder& f : journal.identities)
        text += Format("identity\t%s\t%llu\t%llu\n", f.folder.empty() ? "." : f.folder.c_str(),
                       static_cast<unsigned long long>(f.identity.device),
                       static_cast<unsigned long long>(f.identity.inode));
    for (const TJournalEntry& e : journal.entries)
        text += Format("file\t%s\t%c\t%s\t%s\t%s\t%s\n", e.target.c_str(), static_cast<char>(e.previous.kind),
                       e.previous.Exists() ? DigestText(e.previous.digest).c_str() : "-",
                       e.kept.empty() ? "-" : e.kept.c_str(), e.temporary.c_str(), DigestText(e.fresh).c_str());
    for (const auto& [target, name] : journal.saved) text += "saved\t" + target + "\t" + name + "\n";
    for (const std::string& folder : journal.removed) text += "removed\t" + folder + "\n";
    if (journal.takenBack) text += "back\n";
    return text + kJournalEnd + "\n";
}

bool ParseJournal(const std::string& text, const TTargetRule& isTarget, TJournal& journal, bool* namesOthers,
                  bool* cutShort) {
    journal = {};
    if (namesOthers) *namesOthers = false;
    if (cutShort) *cutShort = false;
    journal.identified = Opens(text, kJournalHeader);
    const bool ends = journal.identified || Opens(text, kJournalHeaderWithoutIdentities);
    if (!ends && !Opens(text, kJournalHeaderWithoutEnd)) return false;
    // A journal cut inside a line: its whole lines are read.
    const size_t whole = text.rfind('\n') + 1;
    bool ended = false;
    for (size_t at = text.find('\n') + 1; at < whole;) {
        const size_t end = text.find('\n', at);
        const std::vector<std::string> f = Parts(text.substr(at, end - at), '\t');
        at = end + 1;
        if (ends && f.size() == 1 && f[0] == kJournalEnd) {
            if (at != text.size()) return false;
            ended = true;
            break;
        }
        if (journal.takenBack) return false;  // nothing but its last line follows
        // Only the form that names identities ever wrote it.
        if (journal.identified && f.size() == 1 && f[0] == "back" && !journal.entries.empty()) {
            journal.takenBack = true;
            continue;
        }
        if (ends && f.size() == 2 && f[0] == "root" && f[1] == "made" && !journal.madeRoot && journal.folders.empty() &&
            journal.identities.empty() && journal.entries.empty()) {
            journal.madeRoot = true;
            continue;
        }
        if (f.size() == 2 && f[0] == "folder" && IsBelow(f[1]) && journal.identities.empty() &&
            journal.entries.empty()) {
            journal.folders.push_back(f[1]);
            continue;
        }
        TJournalFolder identity;
        if (journal.identified && journal.entries.empty() && ParseIdentity(f, identity)) {
            journal.identities.push_back(std::move(identity));
            continue;
        }
        if (ends && f.size() == 3 && f[0] == "saved" && IsHiddenName(f[2]) &&
            std::any_of(journal.entries.begin(), journal.entries.end(),
                        [&](const TJournalEntry& e) { return e.target == f[1]; })) {
            journal.saved.emplace_back(f[1], f[2]);
            continue;
        }
        if (ends && f.size() == 2 && f[0] == "removed" && !journal.entries.empty() &&
            std::count(journal.folders.begin(), journal.folders.end(), f[1]) != 0) {
            journal.removed.push_back(f[1]);
            continue;
        }
        TJournalEntry e;
        if (f.empty() || f[0] != "file" || !journal.saved.empty() || !journal.removed.empty() || !ParseEntry(f, e))
            return false;
        journal.entries.push_back(std::move(e));
    }
    // Without its last line, or (the form without one) ending inside a line.
    if (ends ? !ended : text.back() != '\n') {
        if (cutShort) *cutShort = true;
        if (TJournalEntry e; whole < text.size() && ParseCutEntry(Parts(text.substr(whole), '\t'), e))
            journal.entries.push_back(std::move(e));
        return false;
    }
    if (!Consistent(journal)) return false;
    std::vector<std::string> targets;
    for (const TJournalEntry& e : journal.entries) targets.push_back(e.target);
    if (isTarget && !isTarget(targets)) {
        if (namesOthers) *namesOthers = true;
        return false;
    }
    return true;
}

namespace {

// What one look at the root finds, each file it reads noted in `reads`.
TJournalFound FindJournalOnce(const TFolder& root, const TTargetRule& isTarget, TRecordReads& reads) {
    TJournalFound found;
    std::string text;
    // The start of a journal: left by a commit killed while it wrote it, or
    // (where a rename is a second name and then the first one's removal)
    // beside the journal it became.
    const TFileRead started = ReadJournalFile(root, kJournalNew, text, found, reads);
    if (started == TFileRead::Refused) return found;
    if (started == TFileRead::Read) {
        if (!IsJournalStart(text)) return Refused(root.PathOf(kJournalNew), TJournalRefusal::NotInForm);
        found.leftovers.push_back(kJournalNew);
        for (const char* form : {kJournalHeader, kJournalHeaderWithoutIdentities})
            found.journal.madeRoot = found.journal.madeRoot || text.rfind(std::string(form) + "\nroot\tmade\n", 0) == 0;
    }
    const TFileRead back = ReadJournalFile(root, kJournal, text, found, reads);
    if (back == TFileRead::Refused) return found;
    struct stat st;
    if (back == TFileRead::Read && fstatat(root.Fd(), kJournalDone, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        found = Beside(root, text, std::move(found), reads);
    } else if (back == TFileRead::Read) {
        found.phase = TJournalFound::Back;
        found.path = root.PathOf(kJournal);
    } else {
        const TFileRead forward = ReadJournalFile(root, kJournalDone, text, found, reads);
        if (forward == TFileRead::Refused) return found;
        if (forward == TFileRead::Missing) {
            if (!found.leftovers.empty()) found.phase = TJournalFound::Started;
            return found;
        }
        found.phase = TJournalFound::Forward;
        found.path = root.PathOf(kJournalDone);
    }
    if (found.phase == TJournalFound::Refused) return found;
    bool namesOthers = false, cutShort = false;
    const bool parsed = ParseJournal(text, isTarget, found.journal, &namesOthers, &cutShort);
    // Only a take-back marks its way back taken, in the journal: a done-mark
    // that says so is none of ours, and what it names is named.
    if (parsed && found.phase == TJournalFound::Forward && found.journal.takenBack) {
        TJournalFound refused = Refused(found.path, TJournalRefusal::NotInForm);
        refused.journal = std::move(found.journal);
        return refused;
    }
    if (parsed) return found;
    // A journal of the previous form has no last line: one cut at a line
    // end may name only some of a project's files.
    const bool withoutEnd = Opens(text, kJournalHeaderWithoutEnd);
    TJournalFound refused = Refused(found.path, cutShort                    ? TJournalRefusal::CutShort
                                                : namesOthers && withoutEnd ? TJournalRefusal::CutOrOthers
                                                : namesOthers               ? TJournalRefusal::NamesOthers
                                                                            : TJournalRefusal::NotInForm);
    // What it names, for the words of the refusal: every entry read whole
    // before the line that is not in form, or all of them.
    refused.journal = std::move(found.journal);
    return refused;
}

// Whether `found` is refused for what the bytes read say, which a read gone
// wrong can make them say (not for a read that failed, nor for what stands
// at the name).
bool RefusedForItsBytes(const TJournalFound& found) {
    return found.phase == TJournalFound::Refused && found.refusal.why != TJournalRefusal::Unreadable &&
           found.refusal.why != TJournalRefusal::Unfit;
}

}  // namespace

TJournalFound FindJournal(const TFolder& root, const TTargetRule& isTarget) {
    TRecordReads first, second;
    TJournalFound found = FindJournalOnce(root, isTarget, first);
    if (!RefusedForItsBytes(found)) return found;
    // A refusal, and the choice between a journal and a done-mark, rests on
    // two reads that agree: a look again that finds what to follow tells a
    // read of the first wrong, and one refused again stands only where it
    // read every file as the first did.
    TJournalFound again = FindJournalOnce(root, isTarget, second);
    if (!RefusedForItsBytes(again)) return again;
    for (const TRecordRead& r : second)
        if (std::find(first.begin(), first.end(), r) == first.end())
            return Refused(root.PathOf(r.name), TJournalRefusal::ReadsDiffer);
    return again;
}

void SyncFolders(TFolderSet& folders, const TJournal& journal) {
    std::set<std::string> done;
    for (const TJournalEntry& e : journal.entries)
        if (const std::string folder = FolderOf(e.target); done.insert(folder).second)
            if (const TFolder* open = folders.Reach(folder).folder) open->Sync();
}

int PutJournal(const TFolder& root, std::string_view text, const char* over) {
    TNewFile file;
    int err = file.Write(root, kJournalNew, text);
    if (err == 0) err = file.Publish(over ? kJournalNew : kJournal);
    // A kill here leaves both: the journal as it was is followed.
    if (err == 0 && over) err = CommitFault(TCommitStep::Journal, root.PathOf(over));
    if (err == 0 && over && renameat(root.Fd(), kJournalNew, root.Fd(), over) != 0) err = errno;
    if (err != 0) file.Remove();
    if (err == 0) root.Sync();
    return err;
}

int MarkJournalDone(const TFolder& root) {
    if (const int fault = CommitFault(TCommitStep::Done, root.PathOf(kJournalDone)); fault != 0) return fault;
    const int err = RenameNoReplace(root, kJournal, kJournalDone, TMove::Hidden);
    if (err == 0) root.Sync();
    return err;
}

int UnmarkJournalDone(const TFolder& root) {
    if (const int fault = CommitFault(TCommitStep::Recovery, root.PathOf(kJournal)); fault != 0) return fault;
    const int err = RenameNoReplace(root, kJournalDone, kJournal, TMove::Hidden);
    if (err == 0) root.Sync();
    return err;
}

bool RemoveJournal(const TFolder& root, const std::string& name, TCommitStep step) {
    if (CommitFault(step, root.PathOf(name)) != 0) return false;
    const bool gone = unlinkat(root.Fd(), name.c_str(), 0) == 0 || errno == ENOENT;
    root.Sync();
    return gone;
}

}  // namespace platform
