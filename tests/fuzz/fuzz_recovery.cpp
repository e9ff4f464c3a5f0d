// Fuzz target: the recovery of an interrupted commit. The input is a
// journal and the state of a small project folder around it; the recovery
// (TFolderHold, as every Generate begins) runs in a fresh folder, twice, as
// two Generates after a kill would.
//
// The input: its first byte picks the names the journal stands under
// (bit 0 the journal, bit 1 the done-mark, bit 2 the start of a journal;
// none: the journal). The bytes up to the first NUL are the journal's text,
// in which "@0" to "@7" stand for the digest of the text of that number
// (kTexts), so that the files can hold what the journal records. Each byte
// after the NUL shapes one name the journal's lines give, in their order
// (a target's folders outermost first, the target, its kept name, its
// temporary and the notes of copies from those two; a saved line's name):
// its low three bits what stands there (nothing, a file, a file with the
// mark of a copy under way, a folder, a link out of the project's folder,
// a link to its own folder or the one above), the others which text a file
// holds (a note's, for a note's name). Names past the
// input's end are missing; a name below one that is no folder is skipped.
//
// Beyond no crash and no sanitizer report, each run must show:
//  - nothing changed outside the project's folder (FileGuard, and the
//    files beside it read again);
//  - a recovery that cannot finish leaves its journal;
//  - every file a box says stays in the folder as a kept version is a
//    regular file there.
//  - every file a box says is as it was before the interrupted Generate,
//    or taken back, where its folders are there, holds what the journal
//    says it held, but one the box names as left as it stands; and every
//    one a box says was put in place holds the new text the journal gives.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FileGuard.h"
#include "fuzz/FuzzRun.h"
#include "platform/CommitJournal.h"
#include "platform/CommitWords.h"
#include "platform/Files.h"
#include "platform/Recovery.h"

using namespace fuzz_support;
namespace fs = std::filesystem;

namespace {

const char* const kTexts[] = {"", "old", "new", "ol", "ne", "saved", "old and saved", "new and saved"};

// The journal's text with each "@<digit>" replaced by the digest of that text.
std::string WithDigests(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7') {
            out += platform::DigestText(platform::DigestOf(kTexts[text[++i] - '0']));
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        const size_t end = text.find(sep, at);
        parts.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return parts;
        at = end + 1;
    }
}

// A relative path of at most three short parts, none "." or "..".
bool Shapeable(const std::string& path) {
    if (path.empty() || path.size() > 80) return false;
    const std::vector<std::string> parts = Split(path, '/');
    if (parts.size() > 3) return false;
    for (const std::string& p : parts)
        if (p.empty() || p == "." || p == "..") return false;
    return true;
}

// Each name the journal's lines give, relative to the project's folder,
// with the text a copy's note beside it would hold; folders first.
struct Name {
    std::string path, note;
};
std::vector<Name> NamesOf(const std::string& journal) {
    std::vector<Name> names;
    const auto add = [&](const std::string& path, const std::string& note = {}) {
        if (Shapeable(path) && names.size() < 24) names.push_back({path, note});
    };
    for (const std::string& line : Split(journal, '\n')) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() < 2 || !Shapeable(f[1])) continue;
        const std::string beside = platform::FolderOf(f[1]).empty() ? "" : platform::FolderOf(f[1]) + "/";
        if (f[0] == "folder" || f[0] == "removed") add(f[1]);
        if (f[0] == "saved" && f.size() > 2 && f[2].find('/') == std::string::npos) add(beside + f[2]);
        if (f[0] != "file") continue;
        for (size_t at = f[1].find('/'); at != std::string::npos; at = f[1].find('/', at + 1)) add(f[1].substr(0, at));
        add(f[1]);
        const std::string target = f[1].substr(beside.size()) + "\n";
        for (size_t i = 4; i < 6 && i < f.size(); ++i) {
            if (f[i].find('/') != std::string::npos || f[i] == "-") continue;
            add(beside + f[i]);
            if (const std::string note = platform::CopyNoteName(f[i]); !note.empty()) add(beside + note, target);
        }
    }
    return names;
}

// Puts what `shape` says at `path` (absolute); false where nothing can go
// below it.
bool Shape(const std::string& path, const Name& name, uint8_t shape, const std::string& outside) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) return fs::is_directory(fs::symlink_status(path, ec));
    const unsigned text = shape >> 3;
    // A note's text where the name is a note, else one of kTexts.
    const std::string bytes =
        !name.note.empty() && text < 2 ? name.note + (text == 1 ? platform::kCopyNoteOpened : "") : kTexts[text % 8];
    switch (shape & 7) {
        case 1:
        case 2: {
            std::ofstream(path, std::ios::binary) << bytes;
            if ((shape & 7) == 2) {
                const struct timespec times[2] = {platform::kCopyMark, platform::kCopyMark};
                utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
            }
            return false;
        }
        case 3: return fs::create_directory(path, ec);
        case 4: fs::create_symlink(text % 2 ? outside : outside + "victim", path, ec); return false;
        case 5: fs::create_symlink(text % 2 ? ".." : ".", path, ec); return false;
        default: return false;
    }
}

// Whether `path` (relative) lies in folders of the project, each a folder
// and no link.
bool Reachable(const std::string& project, const std::string& path) {
    std::string at = project;
    for (const std::string& part : Split(platform::FolderOf(path), '/')) {
        struct stat st;
        if (part.empty()) continue;
        at += part + "/";
        if (lstat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

// Whether `box` says `words` itself, not in a path it quotes: a name of
// `journal` may hold any words, quotes among them. Each quoted path that
// ends in a name goes, from its opening quote to its closing one.
bool Says(std::string box, const platform::TJournal& journal, const std::string& words) {
    std::vector<std::string> names = journal.folders;
    names.insert(names.end(), journal.removed.begin(), journal.removed.end());
    for (const platform::TJournalEntry& e : journal.entries) names.insert(names.end(), {e.target, e.kept, e.temporary});
    for (const auto& [target, kept] : journal.saved) names.insert(names.end(), {target, kept});
    // The longest first: a shorter name may end one.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& name : names) {
        if (name.empty()) continue;
        for (size_t at; (at = box.find(name + '"')) != std::string::npos;) {
            const size_t open = at == 0 ? std::string::npos : box.rfind('"', at - 1);
            const size_t from = open == std::string::npos ? at : open;
            box.erase(from, at + name.size() + 1 - from);
        }
    }
    return box.find(words) != std::string::npos;
}

void Recover(const std::string& project, const platform::TJournal& journal) {
    const platform::TFolderHold hold(project, nullptr);
    if (!hold.Held()) return;  // a project's folder the recovery before removed
    const platform::TCommitRecovery& r = hold.Recovery();
    // Every box the recovery may give, said.
    const std::string box = r.Failed()
                                ? platform::RecoveryFailure(project, r)
                                : platform::RecoveredInformation(project, r) + platform::RecoveredWarning(project, r);
    // A box that says the project is as it was, or was taken back, or that
    // its files were put in place, holds true of every file it can reach.
    const bool before = Says(box, journal, "as they were before it") || Says(box, journal, "was taken back");
    const bool placed = Says(box, journal, "put the project's files in place");
    if (before || placed)
        for (const platform::TJournalEntry& e : journal.entries) {
            platform::TFileState now;
            // A target the box names, quoted, is told apart: left as it stands.
            const bool named = box.find('"' + project + e.target + '"') != std::string::npos;
            if (named || !Reachable(project, e.target) || platform::LookAt(project + e.target, now) != 0) continue;
            if (before && now != e.previous) Fail("told as it was before, but it is not: " + e.target);
            if (placed && now != platform::TFileState(platform::TKind::File, e.fresh))
                Fail("told as put in place, but it does not hold its new text: " + e.target);
        }
    if (r.Failed() && !fs::exists(fs::symlink_status(project + platform::kJournal)) &&
        !fs::exists(fs::symlink_status(project + platform::kJournalDone)) &&
        !fs::exists(fs::symlink_status(project + platform::kJournalNew)))
        Fail("a recovery that did not finish left no journal");
    for (const platform::TNamedHidden& kept : r.saved) {
        struct stat st;
        if (lstat(kept.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            Fail("named as a kept version, but no file of its own: " + kept.path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t end = input.find('\0');
    const std::string journal = WithDigests(input.substr(0, end));
    const std::string shapes = end == std::string::npos ? std::string() : input.substr(end + 1);

    const std::string run = FreshRunFolder(), project = run + "proj/", outside = run + "outside/";
    fs::create_directories(project);
    fs::create_directories(outside);
    std::ofstream(outside + "victim", std::ios::binary) << "the user's other file";
    const std::vector<Name> names = NamesOf(journal);
    std::vector<std::string> below;  // names that are no folder: nothing goes under them
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& path = names[i].path;
        bool under = false;
        for (const std::string& b : below) under = under || path.rfind(b + "/", 0) == 0;
        if (under) continue;
        if (!Shape(project + path, names[i], i < shapes.size() ? static_cast<uint8_t>(shapes[i]) : 0, outside))
            below.push_back(path);
    }
    const uint8_t where = data[0] & 7;
    for (const auto& [bit, name] :
         {std::pair{1, platform::kJournal}, std::pair{2, platform::kJournalDone}, std::pair{4, platform::kJournalNew}})
        if ((where & bit) != 0 || (where == 0 && bit == 1)) std::ofstream(project + name, std::ios::binary) << journal;

    const std::map<std::string, std::string> before = FilesUnder(outside);
    {
        FileGuard guard(project);
        platform::TJournal parsed;
        if (!platform::ParseJournal(journal, nullptr, parsed)) parsed = {};
        Recover(project, parsed);
        Recover(project, parsed);
        // The project's folder itself goes where a commit made it and the recovery leaves it empty.
        for (const std::string& change : guard.Outside())
            if (change.substr(change.find(' ') + 1) + "/" != project)
                Fail("changed outside the project's folder: " + change);
    }
    if (FilesUnder(outside) != before) Fail("a file outside the project's folder changed");
    return 0;
}
