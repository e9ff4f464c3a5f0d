#include "platform/CommitWords.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {
namespace {

template <typename T, typename F>
std::string Joined(const std::vector<T>& items, F clause) {
    std::string out;
    for (const T& item : items) out += (out.empty() ? "" : "; ") + clause(item);
    return out;
}

const char* Holds(THolding h, bool target);

// ", and "…" holds …": each hidden file of the entry of `u` left there.
std::string HiddenLeft(const TUnreadable& u) {
    std::string out;
    for (const TLeftName& n : u.hidden) out += Format(", and \"%s\" %s", n.path.c_str(), Holds(n.holds, false));
    return out;
}

// ", a hidden file of "…", which holds …": the file a hidden name belongs
// to, with what it holds where that was read; empty for any other name.
std::string HiddenFileOf(const TUnreadable& u) {
    if (u.of.path.empty()) return {};
    return Format(", a hidden file of \"%s\"%s", u.of.path.c_str(),
                  u.ofRead ? Format(", which %s", Holds(u.of.holds, true)).c_str() : "");
}

std::string UnreadableText(const std::vector<TUnreadable>& unreadable) {
    return Joined(unreadable, [](const TUnreadable& u) {
        return Format("\"%s\" (%s)%s%s", u.path.c_str(), std::strerror(u.err), HiddenFileOf(u).c_str(),
                      HiddenLeft(u).c_str());
    });
}

// Of the files a recovery could not read, those whose two reads differed
// (`differs`) or the others, and of them those put right (`putRight`) or
// the others.
std::vector<TUnreadable> Unread(const TCommitRecovery& r, bool differs, bool putRight) {
    std::vector<TUnreadable> out;
    for (const TUnreadable& u : r.unreadable)
        if (u.differs == differs && u.putRight == putRight) out.push_back(u);
    return out;
}

// Whether a file read differently is told with others in one sentence:
// not one whose hidden files are named, nor, where it is not put right,
// one some of whose hidden files the way back removed ("nor have its
// hidden files" is said only where it is true).
bool ToldTogether(const TUnreadable& u) {
    return u.of.path.empty() && u.hidden.empty() && (u.putRight || !u.hiddenRemoved);
}

// A hidden file two reads of which differ, told by its entry: the file it
// belongs to, untouched with every hidden file of it, with what it holds
// where that was read, and each other hidden file of it with what it holds.
std::string HiddenReadsDiffer(const TUnreadable& u) {
    return Format(
        "The file system returned differing bytes of the file \"%s\", a hidden file of \"%s\", in two reads: \"%s\" "
        "has not been moved or removed, nor have its hidden files%s%s.",
        u.path.c_str(), u.of.path.c_str(), u.of.path.c_str(),
        u.ofRead ? Format("; it %s", Holds(u.of.holds, true)).c_str() : "", HiddenLeft(u).c_str());
}

// What the files that could not be read, or read alike twice, are left as,
// and the way on, as sentences; empty where there is none.
std::string UnreadText(const TCommitRecovery& r) {
    std::string out;
    for (const bool putRight : {false, true}) {
        // One sentence for the files told together, one for each other file.
        const auto told = [&](const std::vector<std::string>& paths, const std::string& how) {
            out = Then(
                out, Format("The file system returned differing bytes of %s %s in two reads%s.",
                            OneOrMany(paths.size(), "the file", "the files"), QuotedList(paths).c_str(), how.c_str()));
        };
        std::vector<TUnreadable> differing = Unread(r, true, putRight);
        const auto apart = std::stable_partition(differing.begin(), differing.end(), ToldTogether);
        std::vector<std::string> paths;
        for (auto u = differing.begin(); u != apart; ++u) paths.push_back(u->path);
        if (const size_t n = paths.size(); n > 0)
            told(paths, putRight ? OneOrMany(n, " once it was put right: what it holds could not be checked",
                                             " once they were put right: what they hold could not be checked")
                                 : OneOrMany(n, ": it has not been moved or removed, nor have its hidden files",
                                             ": they have not been moved or removed, nor have their hidden files"));
        for (auto u = apart; u != differing.end(); ++u)
            if (!u->of.path.empty())
                out = Then(out, HiddenReadsDiffer(*u));
            else
                told({u->path}, std::string(putRight ? " once it was put right: what it holds could not be checked"
                                                     : ": it has not been moved or removed") +
                                    HiddenLeft(*u));
    }
    if (const std::vector<TUnreadable> failed = Unread(r, false, false); !failed.empty())
        out = Then(out, Format("%s: %s. What cannot be read has not been moved or removed.",
                               OneOrMany(failed.size(), "This file cannot be read", "These files cannot be read"),
                               UnreadableText(failed).c_str()));
    if (const std::vector<TUnreadable> failed = Unread(r, false, true); !failed.empty())
        out = Then(out, Format("%s: %s.",
                               OneOrMany(failed.size(),
                                         "This file was put right, but could not be read again to check what it holds",
                                         "These files were put right, but could not be read again to check what they "
                                         "hold"),
                               UnreadableText(failed).c_str()));
    return out;
}

// Of the hidden files left for the user, those holding a version of their
// target (`versions`), or those found to be second names of other files.
std::vector<TNamedHidden> Saved(const TCommitRecovery& r, bool versions) {
    std::vector<TNamedHidden> out;
    for (const TNamedHidden& s : r.saved)
        if ((s.holds != THolding::SecondName) == versions) out.push_back(s);
    return out;
}

// The hidden names found to be second names of other files, as a sentence;
// empty where there is none.
std::string SecondNamesText(const TCommitRecovery& r) {
    std::vector<std::string> paths;
    for (const TNamedHidden& s : Saved(r, false)) paths.push_back(s.path);
    if (paths.empty()) return {};
    return Format("%s %s; %s.", QuotedList(paths).c_str(),
                  OneOrMany(paths.size(), "is a second name of another file, not a file this program wrote",
                            "are second names of other files, not files this program wrote"),
                  OneOrMany(paths.size(), "it is left as it stands", "they are left as they stand"));
}

// What was written into the hidden files meanwhile, kept or not, and what
// of them is a second name of another file, as sentences; empty where
// there is none. A recovery cannot tell when it was written: after the
// interrupted Generate, maybe.
std::string WrittenMeanwhile(const TCommitRecovery& r, bool recovery = false) {
    const std::vector<TNamedHidden> versions = Saved(r, true);
    std::string out = Joined(versions, [&](const TNamedHidden& s) {
        return Format("\"%s\" holds a version of \"%s\" %s", s.path.c_str(), s.target.c_str(),
                      recovery ? "written into it by another program" : "saved during the Generate");
    });
    if (!out.empty()) out += Format(". %s in the folder.", OneOrMany(versions.size(), "It stays", "They stay"));
    out = Then(out, SecondNamesText(r));
    const auto why = [](const TNamedHidden& u) { return NoRoom(u.err) ? "the disk is full" : std::strerror(u.err); };
    if (r.unkept.size() == 1)
        return Then(out, Format("\"%s\" was changed while it was removed, and its new bytes, a version of \"%s\", "
                                "could not be kept (%s).",
                                r.unkept[0].path.c_str(), r.unkept[0].target.c_str(), why(r.unkept[0])));
    if (r.unkept.empty()) return out;
    // Several, in one sentence: the reason once where it is one for all.
    const int first = r.unkept[0].err;
    const bool oneWhy = std::all_of(r.unkept.begin(), r.unkept.end(), [&](const TNamedHidden& u) {
        return u.err == first || (NoRoom(u.err) && NoRoom(first));
    });
    std::string files;
    for (const TNamedHidden& u : r.unkept)
        files += Format("%s\"%s\" (a version of \"%s\"%s%s)", files.empty() ? "" : ", ", u.path.c_str(),
                        u.target.c_str(), oneWhy ? "" : "; ", oneWhy ? "" : why(u));
    return Then(out, Format("%s were changed while they were removed, and their new bytes could not be kept%s.",
                            files.c_str(), oneWhy ? Format(" (%s)", why(r.unkept[0])).c_str() : ""));
}

// What a name left holds, in words: of a target, and of a hidden file beside
// it; a kind without words of its own is another version.
constexpr struct {
    THolding holds;
    const char *target, *hidden;
} kHoldingWords[] = {
    {THolding::Earlier, "holds its earlier version", "holds its earlier version"},
    {THolding::New, "holds the interrupted Generate's text", "holds the interrupted Generate's text"},
    {THolding::Nothing, "is missing", nullptr},
    {THolding::CutNew, "holds the start of the interrupted Generate's text, or a save of yours", nullptr},
    {THolding::CutEarlier, "holds the start of its earlier version, or a save of yours", nullptr},
    {THolding::SecondName, nullptr, "is a second name of that very file"},
    {THolding::CopyNote, nullptr, "notes that a copy into it was under way"},
    {THolding::SavedNew, "holds a save of yours, which may be followed by part of the interrupted Generate's text",
     nullptr},
    {THolding::SavedEarlier, "holds a save of yours, which may be followed by part of its earlier version", nullptr},
};

const char* Holds(THolding h, bool target) {
    for (const auto& w : kHoldingWords)
        if (const char* words = target ? w.target : w.hidden; w.holds == h && words) return words;
    return target ? "holds a version changed since" : "holds another version of it";
}

// ""…" holds …, and "…" holds …": each entry's target and each hidden file
// beside it with what it holds, and where its earlier version is kept nowhere.
std::string EntriesText(const std::vector<TLeftEntry>& entries) {
    return Joined(entries, [](const TLeftEntry& e) {
        std::string clause = Format("\"%s\" %s", e.target.path.c_str(), Holds(e.target.holds, true));
        for (const TLeftName& n : e.hidden) clause += Format(", and \"%s\" %s", n.path.c_str(), Holds(n.holds, false));
        if (e.earlierKeptNowhere) clause += ", and its earlier version is kept nowhere";
        return clause;
    });
}

// "This file is left as it stands: …", with the project's state; empty
// where none is.
std::string LeftAsTheyStand(const TCommitRecovery& r) {
    const std::string left =
        r.differing.empty() ? ""
                            : OneOrMany(r.differing.size(),
                                        "This file is left as it stands: ", "These files are left as they stand: ") +
                                  EntriesText(r.differing) + ".";
    return Then(left,
                r.partly ? "The project is now partly the earlier one and partly the interrupted Generate's." : "");
}

// The entries a folder at a hidden name leaves untouched until it is moved,
// as a sentence after the folders'; empty where there is none.
std::string HeldBackText(const TCommitRecovery& r) {
    if (r.heldBack.empty()) return {};
    return Format(
        "Until %s moved, %s%s.", OneOrMany(r.leftFolders.size(), "that folder is", "those folders are"),
        OneOrMany(r.heldBack.size(), "this file is left as it stands: ", "these files are left as they stand: "),
        EntriesText(r.heldBack).c_str());
}

// "the folder "…" has been moved, …": the folders a commit wrote into that
// are no longer there.
std::string MovedClause(const std::vector<std::string>& moved) {
    const size_t n = moved.size();
    return Format(
        "%s %s %s been moved, removed or replaced by a file, a symbolic link or another folder since the "
        "Generate wrote into %s",
        OneOrMany(n, "the folder", "the folders"), QuotedList(moved).c_str(), OneOrMany(n, "has", "have"),
        OneOrMany(n, "it", "them"));
}

// What became of the folders moved, and what to do; `told`: the sentence
// before has said already what became of them.
std::string MovedText(const TCommitRecovery& r, bool told) {
    const size_t n = r.moved.size();
    const char* files = OneOrMany(n, "its files", "their files");
    std::string opening = told ? files : MovedClause(r.moved) + ": " + files;
    opening[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(opening[0])));
    return Format(
        "%s are left as they are. Put %s back in %s place, then generate again; the journal \"%s\" keeps the way "
        "back.",
        opening.c_str(), OneOrMany(n, "the folder", "the folders"), OneOrMany(n, "its", "their"), r.journal.c_str());
}

// The hidden files a journal names, and what each holds.
std::string NamedText(const std::vector<TNamedHidden>& named) {
    return Joined(named, [](const TNamedHidden& n) {
        const char* what = n.holds == THolding::Earlier    ? "holds the earlier version of"
                           : n.holds == THolding::New      ? "holds the interrupted Generate's text of"
                           : n.holds == THolding::CopyNote ? "notes that a copy was under way into"
                                                           : "holds another version of";
        return Format("\"%s\" %s \"%s\"", n.path.c_str(), what, n.target.c_str());
    });
}

// Of what `r` left, the files: a folder at a hidden name is someone's,
// which no Generate removes (LeftFoldersText).
std::vector<std::string> LeftFiles(const TCommitRecovery& r) {
    std::vector<std::string> files;
    for (const std::string& path : r.left)
        if (std::find(r.leftFolders.begin(), r.leftFolders.end(), path) == r.leftFolders.end()) files.push_back(path);
    return files;
}

// The folders at hidden names that `r` left, as a sentence; empty where
// there is none.
std::string LeftFoldersText(const TCommitRecovery& r) {
    const size_t folders = r.leftFolders.size();
    if (folders == 0) return {};
    return Format("%s %s, at a name that Generate chose for a hidden file; no Generate removes %s.",
                  QuotedList(r.leftFolders).c_str(), OneOrMany(folders, "is a folder", "are folders"),
                  OneOrMany(folders, "it", "them"));
}

// What a recovery left, as sentences after its opening; empty where it
// left nothing. `movedTold`: the opening has said what became of the folders
// moved.
std::string WhatIsLeft(const TCommitRecovery& r, bool movedTold = false) {
    // A hidden file written into is told before its entry, left as it stands.
    const std::string others =
        Then(Joined(r.writtenInto, [](const TNamedHidden& w) { return HiddenWrittenInto(w.target, w.path, true); }),
             LeftAsTheyStand(r));
    if (!r.moved.empty()) return Then(others, MovedText(r, movedTold));
    // What could not be moved or removed, and what gets it out of the way.
    const std::vector<std::string> files = LeftFiles(r);
    const size_t folders = r.leftFolders.size();
    const std::string stays =
        Then(files.empty() ? "" : Format("%s could not be moved or removed.", QuotedList(files).c_str()),
             Then(LeftFoldersText(r), HeldBackText(r)));
    std::string fix =
        files.empty() ? ""
                      : Format("make the folder and %s writable", OneOrMany(files.size(), "this file", "these files"));
    if (folders > 0)
        fix += Format("%smove %s elsewhere", fix.empty() ? "" : " and ",
                      OneOrMany(folders, "that folder", "those folders"));
    // A file two reads of which differ may read alike the next time.
    if (const size_t failed = Unread(r, false, false).size() + Unread(r, false, true).size(); !r.unreadable.empty()) {
        std::string act = failed == 0 ? "" : Format("make %s readable", OneOrMany(failed, "it", "them"));
        if (!fix.empty()) act += (act.empty() ? "" : ", ") + fix;
        act = act.empty() ? "Generate again" : act + " and generate again";
        act[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(act[0])));
        return Then(UnreadText(r), Then(stays, Then(others, Format("%s; the journal \"%s\" keeps the way back.",
                                                                   act.c_str(), r.journal.c_str()))));
    }
    // What the user is to do with the files left as they stand, so that doing
    // it literally loses no version: the hidden files of those files, named
    // one by one, and nothing the box says stays (a write kept for the user).
    std::vector<std::string> hidden;
    for (const TLeftEntry& e : r.differing)
        for (const TLeftName& n : e.hidden) hidden.push_back(n.path);
    if (r.left.empty() && !r.differing.empty())
        return Then(
            others,
            Format("%s%s, then remove the journal \"%s\" to generate into this folder again.",
                   OneOrMany(r.differing.size(), "Keep the version of this file that you want under its own name",
                             "Keep the version of each of these files that you want under the "
                             "file's own name"),
                   hidden.empty() ? ""
                                  : Format(" and remove the hidden %s %s", OneOrMany(hidden.size(), "file", "files"),
                                           QuotedList(hidden).c_str())
                                        .c_str(),
                   r.journal.c_str()));
    if (r.left.empty()) return {};
    // Where there was no room, every hidden file the journal names is named.
    const std::string named =
        r.named.empty() ? "" : "The hidden files it names are in the folder: " + NamedText(r.named) + ".";
    const std::string way =
        r.noRoom
            ? Format(
                  "The disk holding the folder \"%s\" is full: free room on it, then generate again to put the "
                  "project right; the journal \"%s\" keeps the way back.",
                  WithoutTrailingSeparator(ExtractFilePath(r.journal)).c_str(), r.journal.c_str())
            : Format("The journal \"%s\" keeps the way back: %s, then generate again.", r.journal.c_str(), fix.c_str());
    return Then(stays, Then(others, Then(named, way)));
}

// The folders the commit wrote into that are gone since, as a sentence
// after a space; empty where there is none.
std::string NotFoundText(const TCommitRecovery& r) {
    if (r.notFound.empty()) return {};
    return Format(" Hidden files it may have left in %s were not found: %s no longer there.",
                  QuotedList(r.notFound).c_str(), OneOrMany(r.notFound.size(), "that folder is", "those folders are"));
}

// "An earlier Generate into the folder "…" " and `what` became of it. One
// whose files were all in place, killed or warned before it had removed the
// previous versions, is not interrupted: its clean-up is unfinished.
std::string EarlierGenerate(const std::string& folder, const std::string& what) {
    return Format("An earlier Generate into the folder \"%s\" %s", WithoutTrailingSeparator(folder).c_str(),
                  what.c_str());
}
constexpr const char* kCleanUpUnfinished = "put the project's files in place, but its clean-up did not finish";
// One whose way back was taken, its journal left only to name what that kept:
// each of its targets there found as before it; else only as not finished.
constexpr const char* kTakenBack = "was taken back";
constexpr const char* kNotFinished = "did not finish";

// An earlier Generate's folder `what` (a clause naming the folder and how
// it stands now): refused.
std::string MovedJournalFolder(const std::string& folder, const std::string& what) {
    return Format(
        "Cannot put right an earlier Generate into the folder \"%s\": %s. Nothing has been changed; put the folder "
        "back in its place, then generate again.",
        WithoutTrailingSeparator(folder).c_str(), what.c_str());
}

// Why the journal `path` is not one to follow, a sentence.
std::string WhyNotFollowed(const TJournalRefusal& j) {
    switch (j.why) {
        case TJournalRefusal::Beside: return "It stands beside the journal of a Generate that did not finish.";
        case TJournalRefusal::NamesOthers: return "It names files this program does not write.";
        case TJournalRefusal::CutOrOthers: return "It is cut short, or names files this program does not write.";
        case TJournalRefusal::CutShort: return "It is cut short: its last line is missing.";
        case TJournalRefusal::Unreadable:
        case TJournalRefusal::Unfit: return Sentence(j.reason);
        case TJournalRefusal::ReadsDiffer:
        case TJournalRefusal::None:
        case TJournalRefusal::NotInForm: break;
    }
    return "It is not in the form this program writes.";
}

// `r`: what the look at the folder found, the hidden files the journal
// names (and folders at its hidden names) that are there.
std::string JournalRefusal(const std::string& path, const TJournalRefusal& j, const TCommitRecovery& r) {
    const std::vector<TNamedHidden>& named = r.named;
    // A done-mark that cannot be read tells nothing of how far its Generate
    // went: a done-mark is proven against the folder before it is followed.
    if (j.why == TJournalRefusal::Unreadable)
        return Format(
            "Cannot read \"%s\", the journal of an earlier Generate into this folder%s. %s Nothing has been "
            "changed; make the file readable to put the project right and generate into this folder.",
            path.c_str(), j.done ? "" : " that did not finish", Sentence(j.reason).c_str());
    // Neither read tells what the file is: the next look reads it afresh.
    if (j.why == TJournalRefusal::ReadsDiffer)
        return Then(DifferingReads(path), "Nothing has been changed; generate again.");
    const std::string opening = Format(
        "Cannot put right an earlier Generate into this folder: \"%s\" is not a journal this program can "
        "follow. %s",
        path.c_str(), WhyNotFollowed(j).c_str());
    // Lines missing from a journal cut short may name hidden files of their own.
    std::string unnamed = j.why == TJournalRefusal::CutShort || j.why == TJournalRefusal::CutOrOthers
                              ? " Hidden files of that Generate that it does not name may be in the folder."
                              : "";
    // A folder at a name it gives a hidden file is someone's: it stays, and
    // is moved out of the way before any hidden file named here is removed.
    if (const std::string folders = LeftFoldersText(r); !folders.empty()) unnamed = " " + folders + unnamed;
    const size_t folders = r.leftFolders.size();
    const std::string move =
        folders == 0 ? "" : Format("move %s elsewhere", OneOrMany(folders, "that folder", "those folders"));
    if (named.empty())
        return Format("%s%s Nothing has been changed; %s%s to generate into this folder.", opening.c_str(),
                      unnamed.c_str(), move.empty() ? "" : (move + " and ").c_str(),
                      j.folder ? "remove the folder" : "remove the file");
    return Format(
        "%s The hidden files it names are in the folder: %s.%s Nothing has been changed; %skeep the version of each "
        "of these files that you want under the file's own name and remove each hidden file named here, then remove "
        "the journal to generate into this folder.",
        opening.c_str(), NamedText(named).c_str(), unnamed.c_str(), move.empty() ? "" : (move + ", ").c_str());
}

// ", but for "…", which has been changed since …": the targets a
// recovery left to the user that are not as they were before the
// interrupted Generate; empty where there is none.
std::string ButForChangedSince(const TCommitRecovery& r) {
    const size_t n = r.changedSince.size();
    if (n == 0) return {};
    return Format(", but for %s, which %s since it began and %s left as %s", QuotedList(r.changedSince).c_str(),
                  OneOrMany(n, "has been changed", "have been changed"), OneOrMany(n, "is", "are"),
                  OneOrMany(n, "it stands", "they stand"));
}

}  // namespace

std::string Then(std::string first, const std::string& more) {
    if (more.empty()) return first;
    if (first.empty()) return more;
    return Sentence(std::move(first)) + " " + more;
}

std::string FolderBusyError(const std::string& folder) {
    return Format(
        "Another Generate is writing into the folder \"%s\". Nothing has been written; generate again once it has "
        "finished.",
        WithoutTrailingSeparator(folder).c_str());
}

std::string FolderCannotBeOpened(const std::string& folder, int err) {
    return Format("Cannot open folder \"%s\". %s", WithoutTrailingSeparator(folder).c_str(),
                  Sentence(std::strerror(err)).c_str());
}

std::string ChangedSince(const std::string& target, const TFileState& asked, int askedError, const TFileState& now) {
    const char* what = askedError != 0   ? "could not be read when the project's files were checked"
                       : !asked.Exists() ? "has appeared since the project's files were checked"
                       : !now.Exists()   ? "has been removed since the project's files were checked"
                                         : "has changed since the project's files were checked";
    return Format("The file \"%s\" %s.", target.c_str(), what);
}

std::string NothingWritten(const TFileState& now) {
    return now.Exists() ? "Nothing has been written; generate again to be asked about it."
                        : "Nothing has been written; generate again.";
}

std::string SavedWhileGenerated(const std::string& target) {
    return Format("The file \"%s\" has been saved while the project was generated.", target.c_str());
}

std::string DifferingReads(const std::string& target) {
    return Format("The file system returned differing bytes of the file \"%s\" in two reads.", target.c_str());
}

std::string HiddenWrittenInto(const std::string& target, const std::string& hidden, bool earlier) {
    return Format(
        "The hidden file \"%s\", which held the %s of \"%s\", has been written into by another program before it "
        "could be copied %s.",
        hidden.c_str(), earlier ? "earlier version" : "new text", target.c_str(), earlier ? "back" : "into place");
}

std::string OpenedWhileCopied(const std::string& target, const std::string& left, int err, bool saved) {
    const char* what = saved ? "saved" : "opened";
    const std::string opened =
        NoRoom(err) ? Format(
                          "The disk holding the folder \"%s\" is full: the new text could not all be copied into the "
                          "file \"%s\", which another program has %s meanwhile",
                          WithoutTrailingSeparator(ExtractFilePath(target)).c_str(), target.c_str(), what)
                    : Format("The file \"%s\" has been %s by another program while the new text was copied into it",
                             target.c_str(), what);
    if (left.empty()) return opened + ".";
    return opened + Format(
                        ", and could not go back to its name: the hidden file \"%s\" holds it as that program left "
                        "it, and may keep part of the new text.",
                        left.c_str());
}

std::string KeepWhatItLeft() {
    return "Nothing else has been written; keep what you want of it under the file's own name, then generate again.";
}

std::string DiskFullNothingChanged(int err, const std::string& folder) {
    if (!NoRoom(err)) return {};
    return Format("The disk holding the folder \"%s\" is full; nothing of the project has been changed.",
                  WithoutTrailingSeparator(folder).c_str());
}

std::string WrittenIntoMeanwhile() {
    return "It stays as it is now, and may keep part of the new text; nothing else has been written. Generate again "
           "to be asked about it.";
}

std::string FolderAppearedSince(const std::string& file, const std::string& folder) {
    return Format(
        "Cannot create file \"%s\": its folder \"%s\" has appeared since the project's files were checked, with "
        "files in it.",
        file.c_str(), folder.c_str());
}

std::string FolderSwappedSince(const std::string& folder) {
    return Format(
        "The folder \"%s\" is not the one whose files were checked: it has been moved, or replaced by a "
        "symbolic link or another folder, since then.",
        WithoutTrailingSeparator(folder).c_str());
}

std::string LinkedFolderError(const std::string& file, const std::string& folder) {
    return Format("Cannot create file \"%s\": its folder \"%s\" is a symbolic link.", file.c_str(), folder.c_str());
}

std::string FolderRefusal(const char* verb, const std::string& file, const TFolderSet::TReached& r) {
    using TReach = TFolderSet::TReach;
    const char* what = nullptr;
    switch (r.how) {
        case TReach::Link: what = "is a symbolic link"; break;
        case TReach::Moved: what = "has been replaced by another folder"; break;
        case TReach::Gone: what = "has been moved or removed"; break;
        case TReach::NotFolder: return FileWhereFolderBelongs(file, r.at);
        case TReach::Missing: return FileError(verb, file, ENOENT);
        case TReach::Failed: return FileError(verb, file, r.err);
        case TReach::Open: break;
    }
    if (!what) return {};
    return Format("Cannot %s file \"%s\": its folder \"%s\" %s.", verb, file.c_str(),
                  WithoutTrailingSeparator(r.at).c_str(), what);
}

std::string JournalTooLarge(const std::string& file, size_t bound) {
    return FileError("create", file,
                     Format("The project has more files than its journal can name (%zu bytes at most).", bound));
}

std::string NotAllItsOwn(const std::string& file) {
    return FileError("create", file, std::string("The project's files are not all its own."));
}

std::string AlreadyCommitted(const std::string& folder) {
    return Format("The files planned for the folder \"%s\" have been written or refused already; generate again.",
                  WithoutTrailingSeparator(folder).c_str());
}

std::string WithTakeBack(const std::string& message, const TCommitRecovery& back, const std::string& whenAllBack,
                         const std::string& movedTold) {
    const std::string left = WhatIsLeft(back, std::all_of(back.moved.begin(), back.moved.end(),
                                                          [&](const auto& folder) { return folder == movedTold; }));
    return Then(message, Then(WrittenMeanwhile(back), left.empty() ? whenAllBack : left));
}

std::string NothingOfThisProject(const std::string& message) {
    return Then(message, "Nothing of this project has been written.");
}

std::string RecoveryFailure(const std::string& folder, const TCommitRecovery& r) {
    switch (r.refusal.kind) {
        case TRecoveryRefusal::LinkedFolder: return LinkedJournalFolder(folder, r.refusal.folder, r.refusal.file);
        case TRecoveryRefusal::ReplacedFolder: return ReplacedJournalFolder(folder, r.refusal.folder);
        case TRecoveryRefusal::Journal: return JournalRefusal(r.journal, r.refusal.journal, r);
        case TRecoveryRefusal::None: break;
    }
    std::string opening = EarlierGenerate(folder, r.forward ? "put the project's files in place, but the previous "
                                                              "versions it kept have not all been removed."
                                                            : "did not finish.");
    // What went right meanwhile is said too: the next look starts from it.
    if (!r.forward && r.putBack > 0)
        opening += r.putBack == 1 ? " The file it could prove has been put back as it was before that Generate."
                                  : " The files it could prove have been put back as they were before that Generate.";
    return Then(opening, Then(WrittenMeanwhile(r, true), WhatIsLeft(r)));
}

std::string LinkedJournalFolder(const std::string& folder, const std::string& link, const std::string& file) {
    return MovedJournalFolder(folder,
                              Format("the folder \"%s\" of \"%s\" is now a symbolic link", link.c_str(), file.c_str()));
}

std::string ReplacedJournalFolder(const std::string& folder, const std::string& replaced) {
    return MovedJournalFolder(folder, Format("the folder \"%s\" has been replaced by another folder since that "
                                             "Generate wrote into it",
                                             replaced.c_str()));
}

std::string RecoveredInformation(const std::string& folder, const TCommitRecovery& r) {
    // A version saved meanwhile has a warning of its own, which says it all.
    if (r.Failed() || !WrittenMeanwhile(r).empty() || r.putBack + r.removed + r.notFound.size() == 0) return {};
    const std::string removed = Format("the hidden files it left%s have been removed.%s",
                                       r.notFound.empty() ? "" : " that were found", NotFoundText(r).c_str());
    return EarlierGenerate(
        folder, r.forward ? Format("%s; %s", kCleanUpUnfinished, removed.c_str())
                : r.takenBack || r.keptOnly
                    ? Format("%s; %s", r.takenBack ? kTakenBack : kNotFinished, removed.c_str())
                    : Format("was interrupted. The project's files %s%s%s %s",
                             r.putBack > 0 ? "have been put back as they were before it" : "are as they were before it",
                             ButForChangedSince(r).c_str(), r.putBack > 0 ? ", and" : ";", removed.c_str()));
}

std::string RecoveredWarning(const std::string& folder, const TCommitRecovery& r) {
    const std::string written = WrittenMeanwhile(r, true);
    if (r.Failed() || written.empty()) return {};
    // A finish that had ended left its done-mark only to name what it kept,
    // and a take-back its journal: what became of the project since, neither tells.
    const size_t kept = Saved(r, true).size();
    const std::string opening = EarlierGenerate(
        folder, r.ended ? Format("put the project's files in place and kept %s",
                                 OneOrMany(kept, "a version of a file it replaced", "versions of files it replaced"))
                : r.takenBack || r.keptOnly
                    ? Format("%s%s", r.takenBack ? kTakenBack : kNotFinished,
                             kept == 0 ? ""
                                       : OneOrMany(kept, " and kept a version of one of the project's files",
                                                   " and kept versions of the project's files"))
                : r.forward
                    ? kCleanUpUnfinished
                    : Format("was interrupted, and the project's files %s%s",
                             r.putBack > 0 ? "have been put back as they were before it" : "are as they were before it",
                             ButForChangedSince(r).c_str()));
    return Format("%s: %s%s%s", opening.c_str(), written.c_str(),
                  r.removed > 0 ? " The other hidden files it left have been removed." : "", NotFoundText(r).c_str());
}

std::vector<std::string> FinishWarnings(const TCommitRecovery& finish) {
    std::vector<std::string> out;
    const std::string root = WithoutTrailingSeparator(ExtractFilePath(finish.journal));
    if (!finish.left.empty()) {
        const std::vector<std::string> files = LeftFiles(finish);
        const std::string notRemoved =
            files.empty() ? ""
                          : "the previous versions of its files, or the journal that names them, could not all be "
                            "removed from the folder: " +
                                QuotedList(files) + ".";
        const size_t folders = finish.leftFolders.size();
        out.push_back("The project has been generated, but " +
                      (folders == 0 ? notRemoved + " The next Generate into the folder removes them."
                                    : Then(notRemoved, LeftFoldersText(finish)) +
                                          Format(" Move %s elsewhere, and the next Generate into the folder \"%s\" "
                                                 "removes what this one left.",
                                                 OneOrMany(folders, "that folder", "those folders"), root.c_str())));
    }
    if (!finish.unreadable.empty())
        out.push_back(
            "The project has been generated, but the previous versions of its files could not be checked before they "
            "are removed: " +
            UnreadableText(finish.unreadable) +
            ". They stay in the folder with the journal; make them readable, and the next Generate into it removes "
            "them.");
    if (!finish.moved.empty())
        out.push_back(Format(
            "The project has been generated, but %s. Any hidden file the Generate left there stays, and so does its "
            "journal \"%s\". Put %s back in %s place, and the next Generate into the folder \"%s\" removes what "
            "this one left.",
            MovedClause(finish.moved).c_str(), finish.journal.c_str(),
            OneOrMany(finish.moved.size(), "the folder", "the folders"), OneOrMany(finish.moved.size(), "its", "their"),
            root.c_str()));
    const size_t saved = Saved(finish, true).size() + finish.unkept.size();
    if (const std::string written = WrittenMeanwhile(finish); !written.empty())
        out.push_back((saved == 0 ? "The project has been generated: "
                                  : Format("The project has been generated, and %s while it was written: ",
                                           OneOrMany(saved, "a version of a file it replaced was saved",
                                                     "versions of files it replaced were saved"))) +
                      written);
    return out;
}

}  // namespace platform
