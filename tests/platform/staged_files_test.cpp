// A group of files comes into place together or not at all, under its
// folder's lock, with a journal that lets the next commit put right one
// that died part-way: on any file system a user writes to, and only over
// what it can prove by the bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <map>

#include "platform/CommitJournal.h"
#include "platform/CommitWords.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Recovery.h"
#include "platform/StagedFiles.h"
#include "platform/Text.h"
#include "support/KilledCommit.h"
#include "support/LeaseWaits.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// Commits `staged`: true when every file is in place, else the error told
// and the file it concerns.
bool Commit(TStagedFiles& staged, std::string* error = nullptr, std::string* failed = nullptr) {
    const TCommitOutcome outcome = staged.Commit();
    if (error) *error = outcome.error;
    if (failed) *failed = outcome.file;
    return outcome.Ok();
}

// Plans what `write` writes into a group rooted at `root` and seals it.
void PlanInto(TStagedFiles& staged, const std::string& root, const std::function<void()>& write) {
    staged.Open(root, nullptr);
    {
        const TPlanScope scope(staged);
        write();
    }
    staged.Seal();
}

// Each entry below `root`: a file's bytes and mode, a link's target, or a
// folder mark.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = e.path().string();
        const std::string rel = path.substr(root.size());
        struct stat st;
        EXPECT_EQ(lstat(path.c_str(), &st), 0) << rel;
        if (e.is_symlink())
            out[rel] = "link to " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_directory())
            out[rel] = "folder";
        else
            out[rel] = Format("%o ", unsigned(st.st_mode & 07777)) + testing_support::ReadFile(path);
    }
    return out;
}

std::vector<std::string> Hidden(const std::map<std::string, std::string>& snapshot) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : snapshot)
        if (ExtractFileName(name).rfind(".quorrel-", 0) == 0) out.push_back(name);
    return out;
}

// A folder with an earlier group's files: two replaced (one private to its
// owner, one writable by everyone, whose new file the usual umask makes
// otherwise), one a link that is replaced (not written through), and a
// group that adds a file in a new sub-folder.
struct GroupFolder {
    testing_support::TempDir dir;
    const std::string d = dir.path() + "p/";
    const std::string outside = dir.path() + "outside.txt";
    const std::vector<std::string> written = {"a.txt", "link.txt", "new/c.txt", "b.txt"};

    explicit GroupFolder(testing_support::TempDir::TWhere where = testing_support::TempDir::InMemory) : dir(where) {
        EXPECT_TRUE(CreateDir(d));
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "old a"));
        EXPECT_TRUE(WriteWholeFile(d + "b.txt", "old b"));
        EXPECT_EQ(chmod((d + "a.txt").c_str(), 0666), 0);
        EXPECT_EQ(chmod((d + "b.txt").c_str(), 0600), 0);
        EXPECT_TRUE(WriteWholeFile(outside, "outside"));
        std::filesystem::create_symlink(outside, d + "link.txt");
    }
    // Plans the group as a Generate does: the first write refused ends it.
    bool Plan(TStagedFiles& staged, std::string* error = nullptr) {
        staged.Open(d, nullptr);
        const TPlanScope scope(staged);
        for (const std::string& f : written) {
            if (f.find('/') != std::string::npos && !CreateDir(d + "new")) return false;
            if (!WriteWholeFile(d + f, "new " + f, error)) return false;
        }
        staged.Seal();
        return true;
    }
    bool Write(std::string* error = nullptr, std::string* failed = nullptr) {
        TStagedFiles staged;
        return Plan(staged, error) && ::Commit(staged, error, failed);
    }
    // The group written in a child killed just before the `n`th step of
    // kind `step`; true when it died there.
    bool WriteKilledAt(TCommitStep step, int n, const TFileSystemLimits& limits = {}) {
        return testing_support::RunKilledAt(
            [this] {
                umask(022);
                Write();
            },
            step, n, limits);
    }
    TCommitRecovery Recover() {
        const TFolderHold hold(d, nullptr);
        EXPECT_TRUE(hold.Held());
        return hold.Recovery();
    }
    // The words of the recovery that finds a copy into place cut short
    // without its mark (a kill just after the file's making, or after half
    // of it): of the new text from the temporary, or of the earlier version
    // from the kept name, as the copy's note beside it says, after
    // `putBackBefore` files put back. Empty where no note is there.
    std::string CutCopyWords(int putBackBefore) {
        TJournal j;
        EXPECT_TRUE(ParseJournal(testing_support::ReadFile(d + kJournal), nullptr, j));
        for (const TJournalEntry& e : j.entries) {
            const std::string beside = d + ExtractFilePath(e.target);
            for (const std::string& from : {e.temporary, e.kept}) {
                if (from.empty() || !PathExists(beside + CopyNoteName(from))) continue;
                const bool earlier = from == e.kept;
                std::string clause = Format("\"%s\" holds the start of %s, or a save of yours", (d + e.target).c_str(),
                                            earlier ? "its earlier version" : "the interrupted Generate's text");
                std::vector<std::string> hidden;
                if (!e.kept.empty()) clause += ", and \"" + beside + e.kept + "\" holds its earlier version";
                if (!e.kept.empty()) hidden.push_back(beside + e.kept);
                clause += ", and \"" + beside + CopyNoteName(from) + "\" notes that a copy into it was under way";
                hidden.push_back(beside + CopyNoteName(from));
                return Format(
                    "An earlier Generate into the folder \"%s\" did not finish.%s This file is left as it "
                    "stands: %s. Keep the version of this file that you want under its own name and remove "
                    "the hidden %s %s, then remove the journal \"%s\" to generate into this folder again.",
                    WithoutTrailingSeparator(d).c_str(),
                    putBackBefore == 1  ? " The file it could prove has been put back as it was before that "
                                          "Generate."
                    : putBackBefore > 1 ? " The files it could prove have been put back as they were before that "
                                          "Generate."
                                        : "",
                    clause.c_str(), hidden.size() == 1 ? "file" : "files", QuotedList(hidden).c_str(),
                    (d + kJournal).c_str());
            }
        }
        return {};
    }
    // Three Generates after a copy cut short without its mark each tell it
    // the same way, the earlier version kept: the note proves it for as long
    // as it is there, also once the name copied from is gone. The first puts
    // back `putBackFirst` files the commit had placed (-1: any number).
    void ExpectCutCopyToldAlike(int putBackFirst) {
        const auto after = [this] { return Snapshot(dir.path()); };
        std::map<std::string, std::string> first;
        for (int again = 0; again < 3; ++again) {
            SCOPED_TRACE(Format("Generate %d after the kill", again + 1));
            ASSERT_FALSE(CutCopyWords(0).empty()) << "the copy's note";
            const TCommitRecovery r = Recover();
            if (again > 0 || putBackFirst >= 0) {
                EXPECT_EQ(r.putBack, again > 0 ? 0 : putBackFirst);
            }
            EXPECT_EQ(RecoveryFailure(d, r), CutCopyWords(r.putBack));
            if (again == 0) first = after();
            EXPECT_EQ(after(), first) << "nothing changes once it is told";
        }
    }
};

// A moment of a copy into place.
bool Copying(TCommitStep step) {
    return step == TCommitStep::CopyMade || step == TCommitStep::CopyMarked || step == TCommitStep::CopyHalf ||
           step == TCommitStep::Copy;
}

// A kill at a moment of a copy into place that leaves the file without the
// copy's mark: just after the file is made, and after its first half.
bool CutWithoutMark(TCommitStep step) { return step == TCommitStep::CopyMade || step == TCommitStep::CopyHalf; }

}  // namespace

// Nothing is visible, and no folder is made, before the commit.
TEST(StagedFiles, AppearTogetherOrNotAtAll) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    {
        TStagedFiles staged;
        ASSERT_TRUE(g.Plan(staged));
        EXPECT_EQ(Snapshot(g.dir.path()), before);
        EXPECT_EQ(staged.ExistingTargets(), (std::vector<std::string>{g.d + "a.txt", g.d + "link.txt", g.d + "b.txt"}));
    }
    EXPECT_EQ(Snapshot(g.dir.path()), before);
    std::string error;
    ASSERT_TRUE(g.Write(&error)) << error;
    const auto after = Snapshot(g.dir.path());
    EXPECT_EQ(after.size(), before.size() + 2) << "the new folder and its file, nothing more";
    for (const std::string& f : g.written) EXPECT_EQ(testing_support::ReadFile(g.d + f), "new " + f);
    EXPECT_FALSE(std::filesystem::is_symlink(g.d + "link.txt"));
    EXPECT_EQ(after.at("outside.txt"), before.at("outside.txt"));
    // A replaced file keeps its permission bits: a private file stays private.
    EXPECT_EQ(after.at("p/b.txt"), "600 new b.txt");
    // A folder in a file's place fails that file's write, before any rename.
    ASSERT_TRUE(ForceDirectories(g.d + "c.txt/full"));
    TStagedFiles staged;
    PlanInto(staged, g.d, [&] {
        EXPECT_TRUE(WriteWholeFile(g.d + "a.txt", "newer a"));
        EXPECT_FALSE(WriteWholeFile(g.d + "c.txt", "c", &error));
    });
    EXPECT_EQ(error.rfind("Cannot write file \"" + g.d + "c.txt\". ", 0), 0u) << error;
    EXPECT_EQ(testing_support::ReadFile(g.d + "a.txt"), "new a.txt");
}

// A rename failing at any position of the group puts back every file it
// replaced, removes the ones it added and the folder it made, and leaves no
// hidden file; also where the file system makes no file without a name, has
// no hard links and takes no rename flags (FAT, exFAT, a FUSE mount).
// (and where there are hard links but no rename flags, as on some network
// file systems).
// How many times a table reached each step kind: every row of it is
// reached, and a step that is no longer taken (or one that is) shows.
using TStepCounts = std::map<TCommitStep, int>;

// `counts`, and where the file system copies into place (no hard links nor
// rename flags), `copies` too.
TStepCounts WithCopies(TStepCounts counts, bool copying, const TStepCounts& copies) {
    if (copying) counts.insert(copies.begin(), copies.end());
    return counts;
}

class StagedFilesOn : public ::testing::TestWithParam<int> {
protected:
    TFileSystemLimits Limits() const {
        const TFileSystemLimits kinds[] = {{}, {false, false, false}, {true, true, false}};
        return kinds[GetParam()];
    }
};

TEST_P(StagedFilesOn, ARenameFailingAnywhereLeavesThePreviousFilesWhole) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    testing_support::FileSeams seams;
    seams.Limits(Limits());
    for (const std::string& f : g.written) {
        SCOPED_TRACE(f);
        const std::string failing = g.d + f;
        seams.RenameFault([&](const std::string& target) { return target == failing ? EIO : 0; });
        std::string error, failed;
        EXPECT_FALSE(g.Write(&error, &failed));
        EXPECT_EQ(failed, failing);
        // A file that was not there is created, not replaced.
        const char* verb = f == "new/c.txt" ? "create" : "replace";
        EXPECT_EQ(error, std::string("Cannot ") + verb + " file \"" + failing + "\". " + std::strerror(EIO) + ".");
        EXPECT_EQ(Snapshot(g.dir.path()), before);
    }
    seams.RenameFault(nullptr);
    std::string error;
    ASSERT_TRUE(g.Write(&error)) << error;
    EXPECT_EQ(Snapshot(g.dir.path()).size(), before.size() + 2);
    EXPECT_TRUE(Hidden(Snapshot(g.d)).empty());
    EXPECT_EQ(Snapshot(g.dir.path()).at("p/b.txt"), "600 new b.txt");
}

// A commit killed before any step of every kind is put right by the next
// one: before its done-mark the previous files whole, after it the new ones;
// never a hidden file or an empty folder of its own left. A copy into place
// killed where its file is without the mark (just made, or half written) is
// named in true words, the earlier version kept, never told as changed
// since nor as put back as it was.
TEST_P(StagedFilesOn, AKillAtAnyStepIsPutRightByTheNext) {
    const TCommitStep steps[] = {
        TCommitStep::Journal, TCommitStep::Folder,   TCommitStep::Temporary,  TCommitStep::Mode,     TCommitStep::Keep,
        TCommitStep::Rename,  TCommitStep::CopyMade, TCommitStep::CopyMarked, TCommitStep::CopyHalf, TCommitStep::Copy,
        TCommitStep::Done,    TCommitStep::Removal,  TCommitStep::Look};
    testing_support::FileSeams seams;
    seams.Limits(Limits());
    int modeKills = 0, journalKills = 0, cutKills = 0;
    TStepCounts kills;
    for (const TCommitStep step : steps) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(Format("step %d, %d", static_cast<int>(step), n));
            GroupFolder g;
            const auto before = Snapshot(g.dir.path());
            if (!g.WriteKilledAt(step, n, Limits())) break;
            ++kills[step];
            modeKills += step == TCommitStep::Mode;
            journalKills += step == TCommitStep::Journal;
            if (CutWithoutMark(step)) {
                ++cutKills;
                // Copies go last planned first: b.txt, then the others over
                // files the next recovery puts back.
                g.ExpectCutCopyToldAlike(n - 1);
                EXPECT_EQ(testing_support::ReadFile(g.d + "b.txt"),
                          n == 1 ? (step == TCommitStep::CopyHalf ? "new " : "") : "old b");
                // And after a recovery killed at each of its steps.
                for (int k = 1;; ++k) {
                    SCOPED_TRACE(Format("its recovery killed at %d", k));
                    GroupFolder again;
                    ASSERT_TRUE(again.WriteKilledAt(step, n, Limits()));
                    if (!testing_support::RunKilledAt([&again] { again.Recover(); }, TCommitStep::Recovery, k,
                                                      Limits()))
                        break;
                    again.ExpectCutCopyToldAlike(-1);
                    EXPECT_EQ(testing_support::ReadFile(again.d + "b.txt"), testing_support::ReadFile(g.d + "b.txt"));
                }
                continue;
            }
            // Killed after its done-mark (a removal, or a look that proves
            // what it removes): the new files stay.
            const bool forward = PathExists(g.d + kJournalDone);
            const TCommitRecovery r = g.Recover();
            EXPECT_FALSE(r.Failed()) << RecoveryFailure(g.d, r);
            const auto now = Snapshot(g.dir.path());
            EXPECT_EQ(Hidden(now), std::vector<std::string>{});
            if (forward) {
                EXPECT_EQ(testing_support::ReadFile(g.d + "new/c.txt"), "new new/c.txt");
            } else {
                EXPECT_EQ(now, before);
            }
        }
    }
    EXPECT_EQ(kills, WithCopies({{TCommitStep::Look, 27},
                                 {TCommitStep::Journal, 3},
                                 {TCommitStep::Folder, 1},
                                 {TCommitStep::Temporary, 4},
                                 {TCommitStep::Mode, 1},
                                 {TCommitStep::Keep, 3},
                                 {TCommitStep::Rename, 4},
                                 {TCommitStep::Done, 1},
                                 {TCommitStep::Removal, 4}},
                                GetParam() == 1,
                                {{TCommitStep::CopyMade, 4},
                                 {TCommitStep::CopyMarked, 4},
                                 {TCommitStep::CopyHalf, 4},
                                 {TCommitStep::Copy, 4}}));
    EXPECT_EQ(modeKills, 1) << "a.txt's bits copied, b.txt's made so";
    EXPECT_EQ(journalKills, 3) << "the journal; written again with new/'s identity, before and after its own name";
    // Every file is copied into its place where nothing can be renamed there.
    EXPECT_EQ(cutKills, GetParam() == 1 ? 8 : 0);
}

// The journal of a commit killed before every file was in place, made a
// done-mark by hand (renamed, or copied beside the journal), in the form
// that names identities and in the form before: the next Generate takes it
// back as the interrupted one it is, never told as put in place. Every
// earlier version comes back, as after the kill alone; a copy cut short is
// told in the same words, its earlier version kept, under the journal's own
// name.
TEST_P(StagedFilesOn, ADoneMarkOverAnUnfinishedCommitIsTakenBack) {
    const struct {
        const char* what;
        bool copied;      // beside the journal, else in its place
        bool identities;  // the form that names them, else the one before
    } kinds[] = {{"renamed", false, true},
                 {"copied", true, true},
                 {"renamed, in the form without identities", false, false},
                 {"copied, in the form without identities", true, false}};
    testing_support::FileSeams seams;
    seams.Limits(Limits());
    TStepCounts kills;
    for (const auto& k : kinds) {
        for (const TCommitStep step : {TCommitStep::Rename, TCommitStep::CopyMade, TCommitStep::CopyMarked,
                                       TCommitStep::CopyHalf, TCommitStep::Copy}) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(Format("%s, killed at step %d, %d", k.what, static_cast<int>(step), n));
                GroupFolder g;
                const auto before = Snapshot(g.dir.path());
                if (!g.WriteKilledAt(step, n, Limits())) break;
                ++kills[step];
                std::string text = testing_support::ReadFile(g.d + kJournal);
                ASSERT_EQ(text.rfind(std::string(kJournalHeader) + "\n", 0), 0u);
                if (!k.identities) {
                    std::string lines = std::string(kJournalHeaderWithoutIdentities) + "\n";
                    for (size_t at = text.find('\n') + 1, end; at < text.size(); at = end + 1) {
                        end = text.find('\n', at);
                        if (text.compare(at, 9, "identity\t") != 0) lines += text.substr(at, end + 1 - at);
                    }
                    text = lines;
                }
                ASSERT_TRUE(WriteWholeFile(g.d + kJournalDone, text));
                if (k.copied)
                    ASSERT_TRUE(WriteWholeFile(g.d + kJournal, text));
                else
                    ASSERT_EQ(unlink((g.d + kJournal).c_str()), 0);
                const TCommitRecovery r = g.Recover();
                const std::string box =
                    r.Failed() ? RecoveryFailure(g.d, r) : RecoveredInformation(g.d, r) + RecoveredWarning(g.d, r);
                EXPECT_EQ(box.find("put the project's files in place"), std::string::npos) << box;
                if (CutWithoutMark(step)) {
                    EXPECT_EQ(box, g.CutCopyWords(r.putBack));
                    EXPECT_FALSE(PathExists(g.d + kJournalDone));
                    continue;
                }
                EXPECT_FALSE(r.Failed()) << box;
                EXPECT_EQ(Snapshot(g.dir.path()), before) << box;
            }
        }
    }
    // Where files cannot be renamed into place, every one is copied.
    EXPECT_EQ(kills, WithCopies({{TCommitStep::Rename, 4 * 4}}, GetParam() == 1,
                                {{TCommitStep::CopyMade, 4 * 4},
                                 {TCommitStep::CopyMarked, 4 * 4},
                                 {TCommitStep::CopyHalf, 4 * 4},
                                 {TCommitStep::Copy, 4 * 4}}));
}

// A recovery killed at any of its own steps, back or forward, is put right
// by the next one; also at each moment of its own copy back into place,
// where one that leaves the file without the copy's mark is named in true
// words, the earlier version kept.
TEST_P(StagedFilesOn, ARecoveryKilledAtAnyStepIsPutRightByTheNext) {
    testing_support::FileSeams seams;
    seams.Limits(Limits());
    int cutKills = 0;
    TStepCounts renameKills, removalKills;  // by the recovery's step, after a commit killed at each
    for (const TCommitStep step : {TCommitStep::Rename, TCommitStep::Removal}) {
        for (const TCommitStep at : {TCommitStep::Recovery, TCommitStep::CopyMade, TCommitStep::CopyMarked,
                                     TCommitStep::CopyHalf, TCommitStep::Copy}) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(Format("commit killed at step %d, its recovery at step %d, %d", static_cast<int>(step),
                                    static_cast<int>(at), n));
                GroupFolder g;
                const auto before = Snapshot(g.dir.path());
                ASSERT_TRUE(g.WriteKilledAt(step, step == TCommitStep::Rename ? 3 : 1, Limits()));
                const bool forward = PathExists(g.d + kJournalDone);
                const bool killed = testing_support::RunKilledAt([&g] { g.Recover(); }, at, n, Limits());
                if (killed) ++(step == TCommitStep::Rename ? renameKills : removalKills)[at];
                if (killed && CutWithoutMark(at)) {
                    ++cutKills;
                    g.ExpectCutCopyToldAlike(n - 1);
                    continue;
                }
                const TCommitRecovery r = g.Recover();
                EXPECT_FALSE(r.Failed()) << RecoveryFailure(g.d, r);
                EXPECT_TRUE(Hidden(Snapshot(g.d)).empty());
                if (!forward) {
                    EXPECT_EQ(Snapshot(g.dir.path()), before);
                }
                if (!killed) break;
            }
        }
    }
    // The recovery copies back b.txt, the one replaced file the commit had
    // put in place, only after a kill at a rename.
    EXPECT_EQ(renameKills, WithCopies({{TCommitStep::Recovery, GetParam() == 0 ? 9 : 10}}, GetParam() == 1,
                                      {{TCommitStep::CopyMade, 1},
                                       {TCommitStep::CopyMarked, 1},
                                       {TCommitStep::CopyHalf, 1},
                                       {TCommitStep::Copy, 1}}));
    EXPECT_EQ(removalKills, (TStepCounts{{TCommitStep::Recovery, 4}}));
    // The recovery copies back b.txt, the one replaced file the commit had put in place.
    EXPECT_EQ(cutKills, GetParam() == 1 ? 2 : 0);
}

std::string FileSystemName(const ::testing::TestParamInfo<int>& info) {
    const char* const names[] = {"Ext4Like", "FatLike", "LinksWithoutRenameFlags"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Files, StagedFilesOn, ::testing::Values(0, 1, 2), FileSystemName);

// After a crash the user may go on working in the folder. Each entry of the
// journal stands alone: the next commit puts back every one its bytes prove,
// whatever the files' device and inode numbers, and leaves any other as it
// stands, naming the file and every hidden file it keeps with what it holds.
TEST(StagedFiles, ARecoveryPutsBackWhatItProvesAndNamesWhatItLeaves) {
    struct Case {
        const char* name;
        std::function<void(GroupFolder& g, const std::string& keptB)> change;
        const char* says;  // the clause naming the file left, with "KEPT" for b.txt's kept name; none: all put right
    };
    auto inPlace = [](const std::string& path, const std::string& text) {
        FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    };
    const Case cases[] = {
        {"nothing changed", [](GroupFolder&, const std::string&) {}, nullptr},
        {"an in-place edit of a new file",
         [&](GroupFolder& g, const std::string&) { inPlace(g.d + "b.txt", "edited"); },
         "b.txt\" holds a version changed since, and \"KEPT\" holds its earlier version"},
        {"a file of the user's put in the place of an added one",
         [&](GroupFolder& g, const std::string&) {
             std::filesystem::remove(g.d + "new/c.txt");
             ASSERT_TRUE(WriteWholeFile(g.d + "new/c.txt", "the user's own c"));
         },
         "new/c.txt\" holds a version changed since"},
        {"a hidden file removed", [](GroupFolder&, const std::string& keptB) { std::filesystem::remove(keptB); },
         "b.txt\" holds the interrupted Generate's text, and its earlier version is kept nowhere"},
        {"a hidden file changed", [&](GroupFolder&, const std::string& keptB) { inPlace(keptB, "XXX"); },
         "b.txt\" holds the interrupted Generate's text, and \"KEPT\" holds another version of it"},
        {"the folder copied elsewhere and back",
         [](GroupFolder& g, const std::string&) {
             const std::string copy = g.dir.path() + "copy";
             std::filesystem::copy(
                 g.d, copy, std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
             std::filesystem::remove_all(g.d);
             std::filesystem::rename(copy, g.d);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupFolder g;
        const auto before = Snapshot(g.dir.path());
        // Killed at its last rename: b.txt, new/c.txt and link.txt are in place, a.txt not.
        ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 4));
        std::string journal;
        ASSERT_EQ(ReadRegularFile(g.d + kJournal, kJournalBound, journal), TFileRead::Read);
        TJournal parsed;
        ASSERT_TRUE(ParseJournal(journal, nullptr, parsed));
        const std::string keptB = g.d + parsed.entries[3].kept;
        c.change(g, keptB);
        const std::string b = testing_support::ReadFile(g.d + "b.txt");
        const TCommitRecovery r = g.Recover();
        const auto after = Snapshot(g.dir.path());
        // The entries it proves are as before the commit.
        EXPECT_EQ(after.at("p/a.txt"), before.at("p/a.txt"));
        EXPECT_EQ(after.at("p/link.txt"), before.at("p/link.txt"));
        if (!c.says) {
            EXPECT_FALSE(r.Failed()) << RecoveryFailure(g.d, r);
            EXPECT_TRUE(Hidden(after).empty());
            continue;
        }
        // The file named is left as it stands, with every hidden file named.
        if (std::string(c.says).rfind("b.txt", 0) == 0) {
            EXPECT_EQ(testing_support::ReadFile(g.d + "b.txt"), b);
        }
        const std::string box = RecoveryFailure(g.d, r);
        std::string says = c.says;
        if (const size_t at = says.find("KEPT"); at != std::string::npos) says.replace(at, 4, keptB);
        EXPECT_NE(box.find("\"" + g.d + says), std::string::npos) << box;
        for (const std::string& hidden : Hidden(after))
            EXPECT_NE(box.find("\"" + g.dir.path() + hidden + "\""), std::string::npos) << hidden << ": " << box;
        EXPECT_EQ(box.find("Nothing has been moved"), std::string::npos) << box;
        // No later commit moves them on its own.
        std::string error;
        EXPECT_FALSE(g.Write(&error));
        EXPECT_EQ(Snapshot(g.dir.path()), after);
    }
}

// What the box says, done literally, loses no version: the user keeps the
// earlier version under the file's name, removes each hidden file named and
// the journal, and finds the project as it was and no hidden file.
TEST(StagedFiles, TheBoxFollowedLiterallyLosesNoVersion) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 3));
    ASSERT_TRUE(WriteWholeFile(g.d + "new/c.txt", "the user's edit of c"));
    ASSERT_TRUE(WriteWholeFile(g.d + "b.txt", "the user's edit of b"));
    const TCommitRecovery r = g.Recover();
    const std::string box = RecoveryFailure(g.d, r);
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(box.find("partly"), std::string::npos) << "every other file is the earlier one: " << box;
    // "Keep the version of this file that you want under its own name and
    // remove each hidden file named here, then remove the journal".
    const std::string earlierB = "and \"";
    const size_t at = box.find("\"" + g.d + "b.txt\" holds a version changed since, and \"");
    ASSERT_NE(at, std::string::npos) << box;
    const size_t from = box.find(earlierB, at) + earlierB.size();
    const std::string kept = box.substr(from, box.find('"', from) - from);
    ASSERT_EQ(testing_support::ReadFile(kept), "old b");
    std::filesystem::rename(kept, g.d + "b.txt");
    for (const std::string& hidden : Hidden(Snapshot(g.dir.path()))) {
        const std::string path = g.dir.path() + hidden;
        EXPECT_NE(box.find("\"" + path + "\""), std::string::npos) << hidden;
        std::filesystem::remove(path);
    }
    auto now = Snapshot(g.dir.path());
    EXPECT_EQ(now.at("p/new/c.txt"), "644 the user's edit of c") << "an added file the user edited is theirs";
    now.erase("p/new/c.txt");
    now.erase("p/new");
    EXPECT_EQ(now, before);
}

namespace {

// The journal (or done-mark) `path` written again as the forms earlier
// versions wrote it: without the folders' identities, and where not
// `withEnd` also without a last line. The number of identities taken out.
int ToPreviousForm(const std::string& path, bool withEnd = true) {
    std::string journal;
    EXPECT_EQ(ReadRegularFile(path, kJournalBound, journal), TFileRead::Read);
    const std::string header = std::string(kJournalHeader) + "\n", end = std::string(kJournalEnd) + "\n";
    EXPECT_EQ(journal.compare(journal.size() - end.size(), end.size(), end), 0) << journal;
    int identities = 0;
    for (size_t at; (at = journal.find("identity\t")) != std::string::npos; ++identities)
        journal.erase(at, journal.find('\n', at) + 1 - at);
    journal = std::string(withEnd ? kJournalHeaderWithoutIdentities : kJournalHeaderWithoutEnd) + "\n" +
              journal.substr(header.size(), journal.size() - header.size() - (withEnd ? 0 : end.size()));
    std::filesystem::remove(path);
    EXPECT_TRUE(WriteWholeFile(path, journal));
    return identities;
}

}  // namespace

// A journal of the forms earlier versions wrote (without the folders'
// identities; also without a last line) is followed as before.
TEST(StagedFiles, AJournalOfThePreviousFormIsFollowed) {
    for (const bool withEnd : {true, false}) {
        SCOPED_TRACE(withEnd ? "without identities" : "without a last line");
        GroupFolder g;
        const auto before = Snapshot(g.dir.path());
        ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 3));
        ASSERT_EQ(ToPreviousForm(g.d + kJournal, withEnd), 2) << "the root's and new/'s";
        const TCommitRecovery r = g.Recover();
        EXPECT_FALSE(r.Failed()) << RecoveryFailure(g.d, r);
        EXPECT_EQ(Snapshot(g.dir.path()), before);
    }
}

// A look that fails (EIO, EACCES) is not taken for "no such file": the
// entry it belongs to is left as it is, the box asks for the file to be made
// readable (never for the journal to be removed), and the next recovery puts
// everything right.
TEST(StagedFiles, AFailedLookLeavesItsEntryToBeReadAgain) {
    int looks = 0;
    for (int n = 1;; ++n) {
        for (const int err : {EIO, EACCES}) {
            SCOPED_TRACE(Format("look %d, %s", n, std::strerror(err)));
            GroupFolder g;
            const auto before = Snapshot(g.dir.path());
            ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 4));
            testing_support::FileSeams seams;
            int seen = 0;
            seams.Fault(
                [&](TCommitStep s, const std::string&) { return s == TCommitStep::Look && ++seen == n ? err : 0; });
            const TCommitRecovery r = g.Recover();
            if (seen < n) {
                EXPECT_EQ(looks, 2 * 20) << "each look of the recovery, failing each way";
                return;
            }
            ++looks;
            EXPECT_TRUE(r.Failed());
            const std::string box = RecoveryFailure(g.d, r);
            EXPECT_NE(box.find(std::strerror(err)), std::string::npos) << box;
            EXPECT_NE(box.find("readable"), std::string::npos) << box;
            EXPECT_EQ(box.find("remove the"), std::string::npos) << box;
            EXPECT_TRUE(PathExists(g.d + kJournal));
            seams.Fault(nullptr);
            EXPECT_FALSE(g.Recover().Failed());
            EXPECT_EQ(Snapshot(g.dir.path()), before);
        }
    }
}

// A Generate whose files were all in place but whose clean-up did not
// finish (a removal refused, which it warned of, or a kill) is not told
// as interrupted by the next one, which finishes it.
TEST(StagedFiles, AFinishThatDidNotFinishIsToldAsSuchByTheNext) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed at its first removal" : "its removals refused");
        GroupFolder g;
        if (killed) {
            ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Removal, 1));
        } else {
            testing_support::FileSeams seams;
            seams.Fault([](TCommitStep s, const std::string&) { return s == TCommitStep::Removal ? EPERM : 0; });
            TStagedFiles staged;
            ASSERT_TRUE(g.Plan(staged));
            const TCommitOutcome outcome = staged.Commit();
            ASSERT_TRUE(outcome.Ok()) << outcome.error;
            ASSERT_EQ(FinishWarnings(outcome.finish).size(), 1u);
        }
        const TCommitOutcome again = PutRightInterruptedCommit(g.d, nullptr);
        EXPECT_EQ(RecoveredInformation(g.d, again.recovery),
                  "An earlier Generate into the folder \"" + WithoutTrailingSeparator(g.d) +
                      "\" put the project's files in place, but its clean-up did not finish; the hidden files it left "
                      "have been removed.");
        EXPECT_EQ(testing_support::ReadFile(g.d + "b.txt"), "new b.txt");
        EXPECT_FALSE(PathExists(g.d + kJournalDone));
    }
}

// A sub-folder the commit made and wrote into, moved out after a kill with
// the hidden files in it, a file perhaps put in its place, whatever form the
// journal has: the next Generate says removed only of what it removed, and
// that what the commit may have left there was not found. The folder moved
// out keeps every file it took, and the file in its place stays.
TEST(StagedFiles, HiddenFilesOfAFolderMovedOutAreNotFoundNotRemoved) {
    const struct {
        TCommitStep step;
        int n;
        const char* says;  // after the folder's name
    } cases[] = {
        // new/c.txt's new text under its hidden name alone; b.txt in place.
        {TCommitStep::Rename, 2, "was interrupted. The project's files have been put back as they were before it, and"},
        // new/c.txt in place too, the previous versions not yet removed.
        {TCommitStep::Removal, 1, "put the project's files in place, but its clean-up did not finish;"},
    };
    for (const auto& c : cases)
        for (const bool previousForm : {false, true})
            for (const bool fileInItsPlace : {false, true}) {
                SCOPED_TRACE(Format("%s%s%s", c.says, previousForm ? ", the previous form" : "",
                                    fileInItsPlace ? ", a file in its place" : ""));
                GroupFolder g;
                ASSERT_TRUE(g.WriteKilledAt(c.step, c.n));
                if (previousForm) {
                    ASSERT_EQ(ToPreviousForm(g.d + (c.step == TCommitStep::Removal ? kJournalDone : kJournal)), 2);
                }
                const std::string moved = g.dir.path() + "moved";
                ASSERT_EQ(rename((g.d + "new").c_str(), moved.c_str()), 0);
                if (fileInItsPlace) {
                    ASSERT_TRUE(WriteWholeFile(g.d + "new", "a file"));
                }
                const auto took = Snapshot(moved + "/");
                const TCommitOutcome again = PutRightInterruptedCommit(g.d, nullptr);
                ASSERT_TRUE(again.Ok()) << again.error;
                const std::string folder = WithoutTrailingSeparator(g.d);
                EXPECT_EQ(
                    RecoveredInformation(g.d, again.recovery),
                    Format(
                        "An earlier Generate into the folder \"%s\" %s the hidden files it left that were found have "
                        "been removed. Hidden files it may have left in \"%s/new\" were not found: that folder is no "
                        "longer there.",
                        folder.c_str(), c.says, folder.c_str()));
                EXPECT_TRUE(Hidden(Snapshot(g.d)).empty());
                EXPECT_EQ(Snapshot(moved + "/"), took);
                if (fileInItsPlace) {
                    EXPECT_EQ(testing_support::ReadFile(g.d + "new"), "a file");
                }
            }
}

// Where a rename without replacing is a second name and then the first
// one's removal, a kill between the two leaves the journal under both
// names: the start of a journal beside the journal, or the journal beside
// its done-mark. Both are the commit's own, and put right.
TEST(StagedFiles, AJournalUnderTwoNamesIsPutRight) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "beside its done-mark" : "beside its start");
        GroupFolder g;
        const auto before = Snapshot(g.dir.path());
        ASSERT_TRUE(g.WriteKilledAt(marked ? TCommitStep::Removal : TCommitStep::Folder, 1));
        const std::string journal = g.d + (marked ? kJournalDone : kJournal);
        ASSERT_TRUE(PathExists(journal));
        ASSERT_EQ(link(journal.c_str(), (g.d + (marked ? kJournal : kJournalNew)).c_str()), 0);
        const TCommitRecovery r = g.Recover();
        EXPECT_FALSE(r.Failed()) << RecoveryFailure(g.d, r);
        EXPECT_TRUE(Hidden(Snapshot(g.d)).empty());
        if (!marked) {
            EXPECT_EQ(Snapshot(g.dir.path()), before);
        }
    }
}

// After every file is in place, a previous file that cannot be read is not
// removed unproven: it stays with the done-mark, named, and the next commit
// removes it once it can read it.
TEST(StagedFiles, AfterASuccessAPreviousFileThatCannotBeReadStays) {
    GroupFolder g;
    testing_support::FileSeams seams;
    bool done = false;
    seams.Fault([&](TCommitStep s, const std::string& path) {
        done = done || s == TCommitStep::Done;
        return done && s == TCommitStep::Look && path.find(".quorrel-") != std::string::npos ? EIO : 0;
    });
    TStagedFiles staged;
    ASSERT_TRUE(g.Plan(staged));
    const TCommitOutcome committed = staged.Commit();
    ASSERT_TRUE(committed.Ok()) << committed.error;
    EXPECT_TRUE(committed.finish.Failed());
    ASSERT_FALSE(committed.finish.unreadable.empty());
    EXPECT_EQ(committed.finish.unreadable[0].err, EIO);
    EXPECT_TRUE(PathExists(g.d + kJournalDone));
    EXPECT_EQ(Hidden(Snapshot(g.d)).size(), 4u) << "the done-mark and the three previous files";
    seams.Fault(nullptr);
    EXPECT_FALSE(g.Recover().Failed());
    EXPECT_TRUE(Hidden(Snapshot(g.d)).empty());
    EXPECT_EQ(testing_support::ReadFile(g.d + "a.txt"), "new a.txt");
}

// The folder is held to what the plan saw, which is what the user was asked
// about: a file that appears or changes between the plan and the commit
// fails the commit with nothing written, the file named.
TEST(StagedFiles, TheFolderIsHeldToWhatThePlanSaw) {
    for (const char* change : {"appears", "changes"}) {
        SCOPED_TRACE(change);
        GroupFolder g;
        TStagedFiles staged;
        ASSERT_TRUE(g.Plan(staged));
        const std::string file = std::string(change) == "appears" ? g.d + "new/c.txt" : g.d + "a.txt";
        ASSERT_TRUE(ForceDirectories(g.d + "new"));
        ASSERT_TRUE(WriteWholeFile(file, "the user's, saved after the question"));
        const auto saved = Snapshot(g.dir.path());
        const TCommitOutcome outcome = staged.Commit();
        const std::string& error = outcome.error;
        EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed);
        EXPECT_EQ(outcome.file, file);
        EXPECT_NE(error.find("\"" + file + "\" has " + (std::string(change) == "appears" ? "appeared" : "changed")),
                  std::string::npos)
            << error;
        EXPECT_EQ(Snapshot(g.dir.path()), saved);
    }
}

// A journal that cannot be marked done once every file is in place takes the
// group back whole, as a rename of a file does: a journal left unmarked would
// send the next group back over previous files that are gone.
TEST(StagedFiles, OneThatCannotBeMarkedDoneTakesTheGroupBack) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    testing_support::FileSeams seams;
    const std::string done = g.d + kJournalDone;
    seams.RenameFault([&](const std::string& target) { return target == done ? ENOSPC : 0; });
    std::string error, failed;
    EXPECT_FALSE(g.Write(&error, &failed));
    EXPECT_EQ(failed, done);
    EXPECT_EQ(error, "Cannot write file \"" + done + "\". " + std::strerror(ENOSPC) + ".");
    EXPECT_EQ(Snapshot(g.dir.path()), before);
}

// A target that cannot be replaced fails the group before anything moves:
// a read-only file (at the write, and at the commit when it became so
// meanwhile) and an immutable one where the machine can make one.
TEST(StagedFiles, ATargetThatCannotBeReplacedFailsBeforeAnythingMoves) {
    // On a disk: a file system in memory may take no such mark.
    GroupFolder g(testing_support::TempDir::OnDisk);
    const std::string b = g.d + "b.txt";
    ASSERT_EQ(chmod(b.c_str(), 0444), 0);
    const auto before = Snapshot(g.dir.path());
    std::string error, failed;
    EXPECT_FALSE(g.Write(&error, &failed));
    EXPECT_EQ(error, "Cannot replace file \"" + b + "\". The file is read-only.");
    EXPECT_EQ(Snapshot(g.dir.path()), before);
    // Without a group too: the settings files are written so.
    EXPECT_FALSE(WriteWholeFile(b, "x", &error));
    EXPECT_EQ(error, "Cannot replace file \"" + b + "\". The file is read-only.");
    ASSERT_EQ(chmod(b.c_str(), 0600), 0);
    {
        TStagedFiles staged;
        ASSERT_TRUE(g.Plan(staged));
        ASSERT_EQ(chmod(b.c_str(), 0444), 0);
        EXPECT_FALSE(::Commit(staged, &error, &failed));
        EXPECT_EQ(failed, b);
    }
    EXPECT_EQ(Snapshot(g.dir.path()), before);
    ASSERT_EQ(chmod(b.c_str(), 0600), 0);

    const std::string command = "chattr +i '" + b + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "chattr +i is not possible here";
    struct Unfreeze {
        std::string path;
        ~Unfreeze() { (void)std::system(("chattr -i '" + path + "'").c_str()); }
    } unfreeze{b};
    const auto frozen = Snapshot(g.dir.path());
    EXPECT_FALSE(g.Write(&error, &failed));
    EXPECT_EQ(error, "Cannot replace file \"" + b + "\". The file is read-only.");
    EXPECT_EQ(Snapshot(g.dir.path()), frozen);
}

// A replaced file's permission bits go to its new file, in a group and in a
// single write (the settings files): only the 0777 bits, never a set-ID or
// sticky bit; copied only where the new file was made with others (here by
// the umask); and a file system that keeps no bits (fchmod failing with
// ENOSYS on a FAT mount through FUSE, EOPNOTSUPP, EPERM) is no failure.
TEST(StagedFiles, AReplacedFilesPermissionBitsAreCarried) {
    const struct {
        const char* what;
        mode_t before, mask;
        int fault;
        mode_t after;  // 0: the write fails
        bool copied;   // fchmod asked for
    } cases[] = {
        {"private", 0600, 022, 0, 0600, false},
        {"set-user-ID", 04755, 022, 0, 0755, false},
        {"set-group-ID", 02755, 022, 0, 0755, false},
        {"sticky", 01664, 022, 0, 0664, true},
        {"kept from the umask", 0640, 077, 0, 0640, true},
        {"no bits kept: ENOSYS", 0640, 077, ENOSYS, 0600, true},
        {"no bits kept: EOPNOTSUPP", 0640, 077, EOPNOTSUPP, 0600, true},
        {"no bits kept: EPERM", 0640, 077, EPERM, 0600, true},
        {"a failing disk", 0640, 077, EIO, 0, true},
    };
    for (const auto& c : cases) {
        for (const bool grouped : {false, true}) {
            SCOPED_TRACE(Format("%s%s", c.what, grouped ? ", in a group" : ""));
            testing_support::TempDir dir;
            const std::string f = dir.path() + "f.txt";
            ASSERT_TRUE(WriteWholeFile(f, "old"));
            ASSERT_EQ(chmod(f.c_str(), c.before), 0);
            testing_support::FileSeams seams;
            int asked = 0;
            seams.Fault([&](TCommitStep s, const std::string&) {
                if (s != TCommitStep::Mode) return 0;
                ++asked;
                return c.fault;
            });
            const mode_t mask = umask(c.mask);
            std::string error;
            bool written = false;
            if (grouped) {
                TStagedFiles staged;
                PlanInto(staged, dir.path(), [&] { EXPECT_TRUE(WriteWholeFile(f, "new")); });
                written = ::Commit(staged, &error);
            } else {
                written = WriteWholeFile(f, "new", &error);
            }
            umask(mask);
            EXPECT_EQ(asked, c.copied ? 1 : 0);
            EXPECT_EQ(written, c.after != 0) << error;
            EXPECT_EQ(Snapshot(dir.path()).at("f.txt"),
                      written ? Format("%o new", unsigned(c.after)) : Format("%o old", unsigned(c.before)));
            EXPECT_EQ(testing_support::FilesIn(dir.path()), std::vector<std::string>{"f.txt"});
        }
    }
}

// The group's own folders are never reached through a link: a link where
// its sub-folder belongs is refused with nothing written through it; the
// root folder is the caller's and may be one.
TEST(StagedFiles, FollowNoLinkBelowTheRoot) {
    GroupFolder g;
    const std::string elsewhere = g.dir.path() + "elsewhere/";
    ASSERT_TRUE(CreateDir(elsewhere));
    std::filesystem::create_directory_symlink(elsewhere, g.d + "new");
    const auto before = Snapshot(g.dir.path());
    std::string error;
    EXPECT_FALSE(g.Write(&error));
    EXPECT_EQ(error, "Cannot create file \"" + g.d + "new/c.txt\": its folder \"" + g.d + "new\" is a symbolic link.");
    EXPECT_EQ(Snapshot(g.dir.path()), before);

    // Replaced by a link after the plan, before the commit: refused as well.
    std::filesystem::remove(g.d + "new");
    ASSERT_TRUE(CreateDir(g.d + "new"));
    {
        TStagedFiles staged;
        PlanInto(staged, g.d, [&] { EXPECT_TRUE(WriteWholeFile(g.d + "new/c.txt", "c")); });
        std::filesystem::rename(g.d + "new", g.dir.path() + "moved");
        std::filesystem::create_directory_symlink(elsewhere, g.d + "new");
        EXPECT_FALSE(::Commit(staged, &error));
        std::filesystem::remove(g.d + "new");
        std::filesystem::remove_all(g.dir.path() + "moved");
    }
    auto withoutLink = before;
    withoutLink.erase("p/new");
    EXPECT_EQ(Snapshot(g.dir.path()), withoutLink);
    EXPECT_TRUE(testing_support::FilesIn(elsewhere).empty());

    const std::string root = g.dir.path() + "root";
    std::filesystem::create_directory_symlink(g.d, root);
    TStagedFiles staged;
    PlanInto(staged, root + "/", [&] { EXPECT_TRUE(WriteWholeFile(root + "/a.txt", "through the root")); });
    EXPECT_TRUE(::Commit(staged, &error)) << error;
    EXPECT_EQ(testing_support::ReadFile(g.d + "a.txt"), "through the root");
}

// Two texts for one file in one group is the program's fault: the second
// write is refused and the group puts nothing in place.
TEST(StagedFiles, ASecondWriteToOneTargetFailsTheGroup) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    TStagedFiles staged;
    std::string error;
    PlanInto(staged, g.d, [&] {
        EXPECT_TRUE(WriteWholeFile(g.d + "a.txt", "first"));
        EXPECT_TRUE(WriteWholeFile(g.d + "b.txt", "b"));
        EXPECT_FALSE(WriteWholeFile(g.d + "./a.txt", "second", &error));
    });
    EXPECT_EQ(error, "Cannot write file \"" + g.d + "./a.txt\". The file is written twice.");
    std::string commitError, failed;
    EXPECT_FALSE(::Commit(staged, &commitError, &failed));
    EXPECT_EQ(commitError, error);
    EXPECT_EQ(failed, g.d + "./a.txt");
    EXPECT_EQ(Snapshot(g.dir.path()), before);
}

// One file however its path is spelled, and only that file; the journal
// names it in the one spelling its reader takes.
TEST(StagedFiles, EverySpellingOfOneTargetIsOneTarget) {
    const struct {
        const char *first, *second;
        bool refused;
    } cases[] = {
        {"sub/a.txt", "sub/./a.txt", true},    {"sub/a.txt", "sub//a.txt", true},   {"sub/a.txt", "./sub/a.txt", true},
        {"sub/a.txt", "sub/x/../a.txt", true}, {"sub//a.txt", "sub/a.txt", true},   {"./sub/a.txt", "sub/a.txt", true},
        {"sub/a.txt", "sub/.a.txt", false},    {"sub/a.txt", "sub/..a.txt", false}, {"sub/a.txt", "sub/a.txt.", false},
        {"sub/a.txt", "sub/A.txt", false},
    };
    for (const auto& c : cases) {
        GroupFolder g;
        ASSERT_TRUE(CreateDir(g.d + "sub"));
        TStagedFiles staged;
        std::string error;
        PlanInto(staged, g.d, [&] {
            EXPECT_TRUE(WriteWholeFile(g.d + c.first, "first")) << c.first;
            EXPECT_EQ(WriteWholeFile(g.d + c.second, "second", &error), !c.refused) << c.first << " " << c.second;
        });
        EXPECT_EQ(error.find("written twice") != std::string::npos, c.refused) << c.second << ": " << error;
    }
    // A name the journal's lines cannot hold is refused for what it is.
    for (const char* name : {"a\tb.txt", "sub\n/a.txt"}) {
        GroupFolder g;
        TStagedFiles staged;
        std::string error;
        PlanInto(staged, g.d, [&] { EXPECT_FALSE(WriteWholeFile(g.d + name, "x", &error)); });
        EXPECT_EQ(error, "Cannot create file \"" + g.d + name +
                             "\". Its name holds a tab, a line break or another control character.");
    }
    GroupFolder g;
    TStagedFiles staged;
    PlanInto(staged, g.d, [&] { EXPECT_TRUE(WriteWholeFile(g.d + "sub//a.txt", "a")); });
    testing_support::FileSeams seams;
    std::string journal;
    seams.Fault([&](TCommitStep s, const std::string&) {
        if (s == TCommitStep::Folder) ReadRegularFile(g.d + kJournal, kJournalBound, journal);
        return 0;
    });
    std::string error;
    ASSERT_TRUE(::Commit(staged, &error)) << error;
    EXPECT_NE(journal.find("folder\tsub\n"), std::string::npos) << journal;
    EXPECT_NE(journal.find("\nfile\tsub/a.txt\t-\t-\t-\t"), std::string::npos) << journal;
    EXPECT_EQ(journal.substr(journal.size() - 4), "end\n");
    TJournal parsed;
    EXPECT_TRUE(ParseJournal(journal, nullptr, parsed));
}

// The user saves a file under a target's name at any moment of the commit,
// also just before the call that puts a file in place on a file system
// without rename flags, and at each moment of a copy into place, where the
// file system grants a write lease on the file copied into and where it does
// not: a file appearing where none was, one changed in place (also one the
// commit is copying into), one truncated and rewritten, one saved by rename.
// The save runs beside the commit, as another program's does: an open that
// waits on the copy's lease must not hold the commit. Whatever the moment,
// the user's whole text stays at its name, and no commit that succeeds has
// gone without it. Before its last read of that file the commit stops: its
// box names the file and every hidden file left, the rest of the folder is
// as before, and it never says nothing has been written over a file it has
// written into.
TEST_P(StagedFilesOn, AFileSavedAtAnyMomentOfTheCommitIsNeverReplaced) {
    const TCommitStep steps[] = {TCommitStep::Journal,    TCommitStep::Folder,   TCommitStep::Temporary,
                                 TCommitStep::Keep,       TCommitStep::Rename,   TCommitStep::CopyMade,
                                 TCommitStep::CopyMarked, TCommitStep::CopyHalf, TCommitStep::Copy,
                                 TCommitStep::Look,       TCommitStep::Done,     TCommitStep::Removal};
    const struct {
        const char* how;
        const char* target;
        const char* mode;  // how the user's program opens the file it saves
    } saves[] = {{"appears", "new/c.txt", "wbx"},
                 {"saved directly into a new file", "new/c.txt", "r+b"},
                 {"a new file truncated and rewritten", "new/c.txt", "w"},
                 {"changed in place", "a.txt", "r+b"},
                 {"truncated and rewritten", "a.txt", "w"},
                 {"saved by rename", "a.txt", "wb"}};
    // Longer than any new text, so that a save in place leaves no byte of it.
    static const std::string text = "the user's text, whole";
    // False where there was nothing to change in place, or a name taken.
    auto save = [](const std::string& path, const char* mode) {
        const bool byRename = std::string(mode) == "wb";
        const std::string written = byRename ? path + "~" : path;
        ForceDirectories(ExtractFilePath(path));
        std::FILE* f = std::fopen(written.c_str(), mode);
        if (!f) return false;
        std::fputs(text.c_str(), f);
        std::fclose(f);
        return !byRename || std::rename(written.c_str(), path.c_str()) == 0;
    };
    testing_support::FileSeams seams;
    int stops = 0, copyHolds = 0;
    TStepCounts holds;
    // Copies into place only where nothing can be renamed there: with a lease and without.
    for (const bool leases : {true, false}) {
        if (!leases && GetParam() != 1) continue;
        TFileSystemLimits limits = Limits();
        limits.leases = leases;
        seams.Limits(limits);
        for (const auto& s : saves) {
            for (const TCommitStep step : steps) {
                // Without a lease only a copy differs.
                if (!leases && !Copying(step)) continue;
                for (int n = 1;; ++n) {
                    SCOPED_TRACE(Format("%s at step %d, %d, %s", s.how, static_cast<int>(step), n,
                                        leases ? "leases" : "no leases"));
                    GroupFolder g;
                    const std::string target = g.d + s.target;
                    auto before = Snapshot(g.dir.path());
                    TStagedFiles staged;
                    ASSERT_TRUE(g.Plan(staged));
                    int seen = 0;
                    // Once every file is in place, the commit reads each
                    // again before its done-mark: a save after that read is
                    // a save over the written project.
                    int renames = 0;
                    bool checked = false, afterCheck = false, intoTheCopy = false;
                    std::future<bool> saving;
                    seams.Fault([&](TCommitStep at, const std::string& path) {
                        // A save that waits on the copy's lease goes on once the copy is
                        // whole: past it, the commit waits for it, as a slow disk may.
                        if (saving.valid() && (path != target || !Copying(at))) saving.wait();
                        renames += at == TCommitStep::Rename;
                        checked = checked || at == TCommitStep::Done;
                        if (at == step && ++seen == n) {
                            afterCheck = checked;
                            intoTheCopy = path == target;
                            saving = std::async(std::launch::async, save, target, s.mode);
                            // Done at this moment, but where it waits on the copy's lease.
                            testing_support::WaitReturnedOrHeld(saving, target);
                        }
                        checked = checked || (renames == static_cast<int>(g.written.size()) &&
                                              at == TCommitStep::Look && path == target);
                        return 0;
                    });
                    std::string error;
                    const bool committed = ::Commit(staged, &error);
                    seams.Fault(nullptr);
                    if (seen < n) break;
                    if (!saving.get()) continue;
                    ++holds[step];
                    copyHolds += intoTheCopy && step == TCommitStep::CopyMarked && std::string(s.mode) != "wb";
                    const auto after = Snapshot(g.dir.path());
                    EXPECT_EQ(testing_support::ReadFile(target), text) << (committed ? "committed" : error);
                    if (afterCheck) continue;
                    ++stops;
                    EXPECT_FALSE(committed);
                    EXPECT_NE(error.find("\"" + target + "\""), std::string::npos) << error;
                    for (const std::string& hidden : Hidden(after))
                        EXPECT_NE(error.find("\"" + g.dir.path() + hidden + "\""), std::string::npos)
                            << hidden << error;
                    // A save into the copy after its first half: the
                    // commit has written into the file that stays.
                    if (intoTheCopy && (step == TCommitStep::CopyHalf || step == TCommitStep::Copy)) {
                        EXPECT_EQ(error.find("Nothing has been written"), std::string::npos) << error;
                    }
                    // The rest as before: what the user saved, and the
                    // earlier version where the box names it, aside.
                    auto rest = after;
                    for (const std::string& hidden : Hidden(after)) rest.erase(hidden);
                    rest.erase("p/" + std::string(s.target));
                    before.erase("p/" + std::string(s.target));
                    if (rest.count("p/new")) before["p/new"] = "folder";
                    EXPECT_EQ(rest, before);
                }
            }
        }
    }
    // Each moment a save can be made at: with and without a lease for a copy.
    EXPECT_EQ(holds, WithCopies({{TCommitStep::Look, GetParam() == 0 ? 105 : 104},
                                 {TCommitStep::Journal, 15},
                                 {TCommitStep::Folder, 5},
                                 {TCommitStep::Temporary, 20},
                                 {TCommitStep::Keep, 15},
                                 {TCommitStep::Rename, GetParam() == 0 ? 20 : 19},
                                 {TCommitStep::Done, 5},
                                 {TCommitStep::Removal, 20}},
                                GetParam() == 1,
                                {{TCommitStep::CopyMade, 40},
                                 {TCommitStep::CopyMarked, 40},
                                 {TCommitStep::CopyHalf, 40},
                                 {TCommitStep::Copy, 40}}));
    EXPECT_EQ(stops, GetParam() == 0 ? 134 : GetParam() == 1 ? 292 : 132);
    // A save into each file copied into place, held just after its first mark.
    EXPECT_EQ(copyHolds, GetParam() == 1 ? 2 * 4 : 0);
}

// A folder the recovery cannot remove (rmdir failing other than "not
// empty") keeps the journal and is named; the next recovery removes it. A
// file system that answers EPERM for a folder that is not empty (FAT through
// FUSE) has that folder simply left, as ENOTEMPTY: no way back to ask for.
TEST(StagedFiles, AFolderTheRecoveryCannotRemoveKeepsTheJournal) {
    const struct {
        const char* what;
        int err;
        const char* inside;  // a file of the user's in the folder, if any
    } cases[] = {{"an empty folder that cannot be removed", EIO, nullptr},
                 {"an empty folder refused with EPERM", EPERM, nullptr},
                 {"a folder with a file, refused with EPERM", EPERM, "mine.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GroupFolder g;
        auto before = Snapshot(g.dir.path());
        ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 2));
        if (c.inside) {
            ASSERT_TRUE(WriteWholeFile(g.d + "new/" + c.inside, "the user's"));
            before["p/new"] = "folder";
            before["p/new/" + std::string(c.inside)] = "644 the user's";
        }
        testing_support::FileSeams seams;
        bool refused = false;
        seams.Fault([&](TCommitStep s, const std::string& path) {
            if (s != TCommitStep::Recovery || path != g.d + "new") return 0;
            refused = true;
            return c.err;
        });
        const TCommitRecovery r = g.Recover();
        EXPECT_TRUE(refused) << "the folder's removal is never reached";
        const std::string told = RecoveryFailure(g.d, r);
        if (c.inside) {
            EXPECT_FALSE(r.Failed()) << told;
            EXPECT_EQ(told.find("writable"), std::string::npos) << told;
            EXPECT_FALSE(PathExists(g.d + kJournal));
            EXPECT_EQ(Snapshot(g.dir.path()), before);
            continue;
        }
        EXPECT_TRUE(r.Failed());
        EXPECT_TRUE(PathExists(g.d + kJournal));
        EXPECT_NE(told.find("\"" + g.d + "new\" could not be moved or removed."), std::string::npos) << told;
        seams.Fault(nullptr);
        EXPECT_FALSE(g.Recover().Failed());
        EXPECT_EQ(Snapshot(g.dir.path()), before);
    }
}

// A file saved by rename at a target's name between the recovery's look at
// the commit's file there and that file's removal is never the one removed:
// the file goes in the same step that proves it, moved to a fresh hidden
// name and read there. Where the commit's file is a copy cut short, and
// where the temporary's name could not take an added file.
TEST(StagedFiles, ASaveBetweenTheRecoverysLookAndItsRemovalStays) {
    const struct {
        const char* what;
        const char* target;
        TFileSystemLimits limits;
        TCommitStep killedAt;
        bool firstMoveFails;  // the first move of the target's file fails (a full disk)
    } cases[] = {
        {"a copy cut short", "b.txt", {false, false, false}, TCommitStep::Copy, false},
        {"an added file whose move aside failed", "new/c.txt", {}, TCommitStep::Done, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GroupFolder g;
        const std::string target = g.d + c.target;
        ASSERT_TRUE(g.WriteKilledAt(c.killedAt, 1, c.limits));
        testing_support::FileSeams seams;
        seams.Limits(c.limits);
        bool failed = false, saved = false;
        // The removal: the target's name, or a fresh name beside it that a move takes.
        seams.Fault([&](TCommitStep s, const std::string& path) {
            if (s != TCommitStep::Recovery || saved) return 0;
            if (path != target && (ExtractFilePath(path) != ExtractFilePath(target) || PathExists(path))) return 0;
            if (c.firstMoveFails && !failed) {
                failed = true;
                return ENOSPC;
            }
            EXPECT_TRUE(WriteWholeFile(target + "~", "the user's"));
            EXPECT_EQ(std::rename((target + "~").c_str(), target.c_str()), 0);
            saved = true;
            return 0;
        });
        const TCommitRecovery r = g.Recover();
        seams.Fault(nullptr);
        ASSERT_TRUE(saved) << "the removal is never reached";
        EXPECT_EQ(testing_support::ReadFile(target), "the user's");
        const std::string told = RecoveryFailure(g.d, r);
        EXPECT_TRUE(r.Failed());
        EXPECT_NE(told.find("\"" + target + "\" holds a version changed since"), std::string::npos) << told;
        EXPECT_EQ(RecoveredInformation(g.d, r), "") << "no box says the files are as they were before it";
        for (const std::string& hidden : Hidden(Snapshot(g.dir.path())))
            EXPECT_NE(told.find("\"" + g.dir.path() + hidden + "\""), std::string::npos) << hidden << told;
    }
}

// A hidden file shorter than it should be, after a kill, is told by whose it
// can be. A temporary cut short where temporaries have names from the start
// (a power cut on a FAT stick) is the commit's own while every target still
// holds its earlier text: it goes without a box. After an exchange the
// temporary's name holds the replaced file, which a program still holding it
// open may write a shorter version into; once every file is in place a kept
// file may be emptied by a program that is rewriting it: both are someone's,
// kept and named.
TEST(StagedFiles, AShortHiddenFileIsToldByWhoseItCanBe) {
    const struct {
        const char* what;
        TCommitStep step;
        TFileSystemLimits limits;
        bool kept;    // the hidden file is the first entry's kept name, else its temporary
        off_t size;   // what it is cut to
        bool theirs;  // kept and named, else removed without a box
    } cases[] = {
        {"a temporary cut short on a FAT stick", TCommitStep::Keep, {false, false, false}, false, 3, false},
        {"a shorter version of the replaced file", TCommitStep::Keep, {}, false, 3, true},
        {"an empty kept file once the files are in place", TCommitStep::Removal, {}, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GroupFolder g;
        const auto before = Snapshot(g.dir.path());
        ASSERT_TRUE(g.WriteKilledAt(c.step, 1, c.limits));
        const bool forward = PathExists(g.d + kJournalDone);
        std::string journal;
        ASSERT_EQ(ReadRegularFile(g.d + (forward ? kJournalDone : kJournal), kJournalBound, journal), TFileRead::Read);
        TJournal parsed;
        ASSERT_TRUE(ParseJournal(journal, nullptr, parsed));
        // The entry the commit put in place first: the last planned.
        const TJournalEntry& e = c.step == TCommitStep::Removal ? parsed.entries.front() : parsed.entries.back();
        const std::string hidden = ExtractFilePath(g.d + e.target) + (c.kept ? e.kept : e.temporary);
        ASSERT_TRUE(PathExists(hidden)) << hidden;
        ASSERT_EQ(truncate(hidden.c_str(), c.size), 0);
        const TCommitRecovery r = g.Recover();
        if (!c.theirs) {
            EXPECT_FALSE(r.Failed()) << RecoveryFailure(g.d, r);
            EXPECT_EQ(Snapshot(g.dir.path()), before);
            continue;
        }
        EXPECT_TRUE(PathExists(hidden));
        const std::string told = forward ? RecoveredWarning(g.d, r) : RecoveryFailure(g.d, r);
        EXPECT_NE(told.find("\"" + hidden + "\" holds "), std::string::npos) << told;
    }
}

// A folder that takes no journal is told as read-only, not as a failure to
// write the hidden journal.
TEST(StagedFiles, AReadOnlyFolderIsToldAsSuch) {
    const struct {
        int err;
        const char* says;
    } cases[] = {{EACCES, "is read-only."}, {EROFS, "is on a read-only file system."}};
    for (const auto& c : cases) {
        GroupFolder g;
        const auto before = Snapshot(g.dir.path());
        testing_support::FileSeams seams;
        seams.Fault([&](TCommitStep s, const std::string&) { return s == TCommitStep::Journal ? c.err : 0; });
        std::string error;
        EXPECT_FALSE(g.Write(&error));
        EXPECT_EQ(error, "Cannot create file \"" + g.d + "a.txt\". The folder \"" + g.d.substr(0, g.d.size() - 1) +
                             "\" " + c.says);
        EXPECT_EQ(Snapshot(g.dir.path()), before);
    }
}

// A folder the user may not write into is told one way, naming the folder,
// by a file written alone (Save Setting) as by a Generate. The writes are
// a child's, under a user other than the superuser, whom no permission bit
// stops.
TEST(StagedFiles, AFolderTheUserMayNotWriteIntoIsToldAlikeByEveryWriter) {
    testing_support::TempDir dir;
    const std::string d = dir.path() + "p/";
    ASSERT_TRUE(CreateDir(d));
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(d.c_str(), 0555), 0);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        std::string said = "no other user";
        const bool other = geteuid() != 0 || (setresgid(65534, 65534, 65534) == 0 && setgroups(0, nullptr) == 0 &&
                                              setresuid(65534, 65534, 65534) == 0);
        if (other && access(d.c_str(), X_OK) == 0) {
            std::string saved, generated;
            WriteWholeFile(d + "s.cfg", "settings", &saved);
            TStagedFiles staged;
            PlanInto(staged, d, [&] { WriteWholeFile(d + "p.qpf", "project"); });
            Commit(staged, &generated);
            said = saved + "\n" + generated;
        }
        _exit(write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    close(out[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (said == "no other user") GTEST_SKIP() << "no user but the superuser here";
    const std::string folder = " The folder \"" + WithoutTrailingSeparator(d) + "\" is read-only.";
    EXPECT_EQ(said,
              "Cannot create file \"" + d + "s.cfg\"." + folder + "\nCannot create file \"" + d + "p.qpf\"." + folder);
    EXPECT_TRUE(testing_support::FilesIn(d).empty());
}

// A journal its reader would refuse as too large is never written: the
// group fails before anything is made.
TEST(StagedFiles, AGroupTooLargeForItsJournalWritesNothing) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    TStagedFiles staged;
    PlanInto(staged, g.d, [&] {
        for (int i = 0; i < 1000; ++i) EXPECT_TRUE(WriteWholeFile(g.d + Format("file%03d.txt", i), "x"));
    });
    std::string error;
    EXPECT_FALSE(::Commit(staged, &error));
    EXPECT_EQ(error,
              Format("Cannot create file \"%sfile000.txt\". The project has more files than its journal can name "
                     "(%zu bytes at most).",
                     g.d.c_str(), kJournalBound));
    EXPECT_EQ(Snapshot(g.dir.path()), before);
}

// A program that still holds a replaced file open and writes after the
// commit took it away writes into the kept file: that file is not removed,
// and the words say what it holds. Also a write made between the finish's
// last look at the kept file and its removal: the finish reads the file
// through a descriptor it holds across the removal, and keeps what was
// written; on every kind of file system.
TEST(StagedFiles, AVersionSavedIntoTheKeptFileStays) {
    const struct {
        const char* when;
        TCommitStep step;
        bool atTheHeldFile;  // only at the step concerning the held file
    } moments[] = {{"before the done-mark", TCommitStep::Done, false},
                   {"between the finish's look and its removal", TCommitStep::Removal, true}};
    const TFileSystemLimits kinds[] = {{}, {false, false, false}, {true, true, false}};
    for (const auto& m : moments)
        for (const TFileSystemLimits& limits : kinds) {
            SCOPED_TRACE(Format("%s, hard links %d", m.when, limits.hardLinks));
            GroupFolder g;
            const int fd = open((g.d + "a.txt").c_str(), O_RDWR);
            ASSERT_GE(fd, 0);
            struct stat held;
            ASSERT_EQ(fstat(fd, &held), 0);
            testing_support::FileSeams seams;
            seams.Limits(limits);
            bool written = false;
            seams.Fault([&](TCommitStep s, const std::string& path) {
                struct stat st;
                const bool heldFile = lstat(path.c_str(), &st) == 0 && st.st_ino == held.st_ino;
                if (s == m.step && !written && (heldFile || !m.atTheHeldFile)) {
                    EXPECT_EQ(pwrite(fd, "saved meanwhile", 15, 0), 15);
                    written = true;
                }
                return 0;
            });
            TStagedFiles staged;
            ASSERT_TRUE(g.Plan(staged));
            const TCommitOutcome done = staged.Commit();
            seams.Fault(nullptr);
            close(fd);
            EXPECT_TRUE(written) << "the moment is never reached";
            EXPECT_TRUE(done.Ok()) << done.error;
            // The done-mark stays, naming it, until the next Generate names it too.
            std::vector<std::string> hidden = Hidden(Snapshot(g.dir.path()));
            ASSERT_EQ(hidden.size(), 2u);
            const auto mark = std::find(hidden.begin(), hidden.end(), "p/" + std::string(kJournalDone));
            ASSERT_NE(mark, hidden.end());
            hidden.erase(mark);
            EXPECT_EQ(testing_support::ReadFile(g.dir.path() + hidden[0]), "saved meanwhile");
            EXPECT_EQ(FinishWarnings(done.finish),
                      std::vector<std::string>{"The project has been generated, and a version of a file it replaced "
                                               "was saved while it was written: \"" +
                                               g.dir.path() + hidden[0] +
                                               "\" holds a version of \"a.txt\" saved during the Generate. It stays in "
                                               "the folder."});
            const TCommitRecovery again = g.Recover();
            EXPECT_FALSE(again.Failed());
            EXPECT_NE(RecoveredWarning(g.d, again).find("\"" + g.dir.path() + hidden[0] + "\" holds a version of"),
                      std::string::npos)
                << RecoveredWarning(g.d, again);
            EXPECT_EQ(Hidden(Snapshot(g.dir.path())), hidden);
            EXPECT_FALSE(g.Recover().Failed());
            EXPECT_EQ(Hidden(Snapshot(g.dir.path())), hidden);
        }
}

// Two programs that hold the two replaced files open write into them just
// before the done-mark: both kept files stay, and the finish's warning
// speaks of them in the plural.
TEST(StagedFiles, VersionsSavedIntoTwoKeptFilesAreToldTogether) {
    GroupFolder g;
    const int a = open((g.d + "a.txt").c_str(), O_RDWR), b = open((g.d + "b.txt").c_str(), O_RDWR);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    testing_support::FileSeams seams;
    seams.Fault([&](TCommitStep s, const std::string&) {
        if (s == TCommitStep::Done) {
            EXPECT_EQ(pwrite(a, "saved into a", 12, 0), 12);
            EXPECT_EQ(pwrite(b, "saved into b", 12, 0), 12);
        }
        return 0;
    });
    TStagedFiles staged;
    ASSERT_TRUE(g.Plan(staged));
    const TCommitOutcome done = staged.Commit();
    seams.Fault(nullptr);
    close(a);
    close(b);
    ASSERT_TRUE(done.Ok()) << done.error;
    std::map<std::string, std::string> kept;  // by what each holds
    for (const std::string& name : Hidden(Snapshot(g.dir.path())))
        if (ExtractFileName(name) != kJournalDone)
            kept[testing_support::ReadFile(g.dir.path() + name)] = g.dir.path() + name;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(FinishWarnings(done.finish),
              std::vector<std::string>{
                  "The project has been generated, and versions of files it replaced were saved while it was "
                  "written: \"" +
                  kept["saved into a"] + "\" holds a version of \"a.txt\" saved during the Generate; \"" +
                  kept["saved into b"] +
                  "\" holds a version of \"b.txt\" saved during the Generate. They stay in "
                  "the folder."});
}

// A replaced file with a second name outside the folder, written into
// through that name during the Generate: its hidden name is no version the
// program kept, and the finish's warning says what it is; it stays, and
// so does what was written.
TEST(StagedFiles, ASecondNameWrittenIntoIsToldAsOne) {
    GroupFolder g;
    const std::string other = g.dir.path() + "second name";
    ASSERT_EQ(link((g.d + "a.txt").c_str(), other.c_str()), 0);
    testing_support::FileSeams seams;
    seams.Fault([&](TCommitStep s, const std::string&) {
        if (s == TCommitStep::Done) {
            const int fd = open(other.c_str(), O_WRONLY);
            EXPECT_EQ(pwrite(fd, "saved elsewhere", 15, 0), 15);
            close(fd);
        }
        return 0;
    });
    TStagedFiles staged;
    ASSERT_TRUE(g.Plan(staged));
    const TCommitOutcome done = staged.Commit();
    seams.Fault(nullptr);
    ASSERT_TRUE(done.Ok()) << done.error;
    std::vector<std::string> hidden;
    for (const std::string& name : Hidden(Snapshot(g.dir.path())))
        if (ExtractFileName(name) != kJournalDone) hidden.push_back(g.dir.path() + name);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(FinishWarnings(done.finish),
              std::vector<std::string>{"The project has been generated: \"" + hidden[0] +
                                       "\" is a second name of another file, not a file this program wrote; it is "
                                       "left as it stands."});
    EXPECT_EQ(testing_support::ReadFile(other), "saved elsewhere");
}

// A folder put at a hidden name between the finish's look and its removal
// stays, and the finish's warning says that no Generate removes it, with
// any file it could not remove: once the folder is moved away, the next
// Generate removes what this one left, as the warning says.
TEST(StagedFiles, AFolderAtAHiddenNameIsNotLeftToTheNextGenerate) {
    for (const bool fileToo : {false, true}) {
        SCOPED_TRACE(fileToo ? "and a file not removed" : "alone");
        GroupFolder g;
        testing_support::FileSeams seams;
        std::vector<std::string> removals;
        seams.Fault([&](TCommitStep s, const std::string& path) {
            if (s != TCommitStep::Removal) return 0;
            removals.push_back(path);
            if (removals.size() == 1) {
                EXPECT_EQ(std::remove(path.c_str()), 0);
                EXPECT_TRUE(CreateDir(path));
            }
            return fileToo && removals.size() == 2 ? EPERM : 0;
        });
        TStagedFiles staged;
        ASSERT_TRUE(g.Plan(staged));
        const TCommitOutcome done = staged.Commit();
        seams.Fault(nullptr);
        ASSERT_TRUE(done.Ok()) << done.error;
        ASSERT_GE(removals.size(), 2u);
        const std::string files =
            fileToo ? "the previous versions of its files, or the journal that names them, could not all be removed "
                      "from the folder: \"" +
                          removals[1] + "\". "
                    : "";
        EXPECT_EQ(FinishWarnings(done.finish),
                  std::vector<std::string>{"The project has been generated, but " + files + "\"" + removals[0] +
                                           "\" is a folder, at a name that Generate chose for a hidden file; no "
                                           "Generate removes it. Move that folder elsewhere, and the next Generate "
                                           "into the folder \"" +
                                           WithoutTrailingSeparator(g.d) + "\" removes what this one left."});
        EXPECT_TRUE(g.Recover().Failed());
        std::filesystem::rename(removals[0], g.dir.path() + "moved");
        EXPECT_FALSE(g.Recover().Failed());
        EXPECT_EQ(Hidden(Snapshot(g.d)), std::vector<std::string>{});
    }
}

// A file put where a folder of the commit belongs is no file that cannot be
// read: the commit stops, and the next recovery has nothing to refuse.
TEST(StagedFiles, AFileWhereAFolderBelongsIsNoUnreadableFile) {
    GroupFolder g;
    testing_support::FileSeams seams;
    seams.Fault([&](TCommitStep s, const std::string& path) {
        if (s == TCommitStep::Folder) {
            EXPECT_TRUE(WriteWholeFile(path, "the user's"));
        }
        return 0;
    });
    std::string error;
    EXPECT_FALSE(g.Write(&error));
    EXPECT_EQ(error, "Cannot create file \"" + g.d + "new/c.txt\": \"" + g.d + "new\" is a file, not a folder.");
    seams.Fault(nullptr);
    EXPECT_FALSE(g.Recover().Failed());
    EXPECT_TRUE(Hidden(Snapshot(g.dir.path())).empty());
    EXPECT_EQ(testing_support::ReadFile(g.d + "new"), "the user's");
}

// A file generated again unchanged, saved over by the user while the commit
// runs: the commit's own copy of the same bytes is no earlier version to
// keep, so nothing is left and nothing is asked of the user.
TEST(StagedFiles, AFileSavedOverAnUnchangedOneLeavesNoHiddenFile) {
    GroupFolder g;
    ASSERT_TRUE(WriteWholeFile(g.d + "same.txt", "same"));
    TStagedFiles staged;
    PlanInto(staged, g.d, [&] {
        EXPECT_TRUE(WriteWholeFile(g.d + "same.txt", "same"));
        EXPECT_TRUE(WriteWholeFile(g.d + "other.txt", "other"));
    });
    testing_support::FileSeams seams;
    int renames = 0;
    seams.Fault([&](TCommitStep s, const std::string&) {
        if (s == TCommitStep::Rename && ++renames == 2) {
            EXPECT_TRUE(WriteWholeFile(g.d + "same.txt.new", "the user's"));
            std::filesystem::rename(g.d + "same.txt.new", g.d + "same.txt");
        }
        return 0;
    });
    std::string error;
    EXPECT_FALSE(::Commit(staged, &error));
    EXPECT_EQ(error, "The file \"" + g.d +
                         "same.txt\" has changed since the project's files were checked. Nothing has been written; "
                         "generate again to be asked about it.");
    EXPECT_EQ(testing_support::ReadFile(g.d + "same.txt"), "the user's");
    EXPECT_FALSE(PathExists(g.d + "other.txt"));
    EXPECT_TRUE(Hidden(Snapshot(g.dir.path())).empty());
}

namespace {

// A project folder whose sub-folder `sub/`, into which a commit adds
// `x.txt`, the user's program swaps, while the commit or a recovery runs,
// for a link to the same folder of the user's other project (which holds the
// very text the commit adds there), or for another folder of its own.
struct SwappedFolder {
    testing_support::TempDir dir;
    const std::string d = dir.path() + "p/", other = dir.path() + "other/", moved = dir.path() + "moved";
    SwappedFolder() {
        std::filesystem::create_directories(d + "sub");
        std::filesystem::create_directories(other + "sub");
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "old a"));
        EXPECT_TRUE(WriteWholeFile(d + "sub/notes.txt", "notes"));
        EXPECT_TRUE(WriteWholeFile(other + "sub/x.txt", "new sub/x.txt"));
        EXPECT_TRUE(WriteWholeFile(other + "sub/y.txt", "the other project's"));
    }
    bool Plan(TStagedFiles& staged) {
        staged.Open(d, nullptr);
        const TPlanScope scope(staged);
        for (const char* f : {"a.txt", "sub/x.txt"})
            if (!WriteWholeFile(d + f, std::string("new ") + f)) return false;
        staged.Seal();
        return true;
    }
    // The other project as it was (`other`), and a folder put in place of
    // `sub/` (where not a link) with what it held.
    void ExpectUntouched(const std::map<std::string, std::string>& before, bool toLink) {
        EXPECT_EQ(Snapshot(other), before);
        if (!toLink) {
            EXPECT_EQ(testing_support::ReadFile(d + "sub/x.txt"), "new sub/x.txt");
        }
    }
    // What the commit or the recovery says of the folder swapped: refused
    // where a journal is left; named after a finish that could not finish.
    std::string Refusal(bool toLink) const {
        return toLink ? LinkedJournalFolder(d, d + "sub", d + "sub/x.txt") : ReplacedJournalFolder(d, d + "sub");
    }
    std::string FinishWarning() const {
        return "The project has been generated, but the folder \"" + d +
               "sub\" has been moved, removed or replaced by a file, a symbolic link or another folder since the "
               "Generate "
               "wrote into it. Any hidden file the Generate left there stays, and so does its journal \"" +
               d + kJournalDone + "\". Put the folder back in its place, and the next Generate into the folder \"" +
               WithoutTrailingSeparator(d) + "\" removes what this one left.";
    }
    // The plan committed by a child killed at its second rename; true when
    // it died there.
    bool CommitKilledAtSecondRename(const TFileSystemLimits& limits) {
        return testing_support::RunKilledAt(
            [this] {
                TStagedFiles staged;
                if (Plan(staged)) staged.Commit();
            },
            TCommitStep::Rename, 2, limits);
    }
    // Once: the folder moves away and a link, or a folder holding the new
    // text, takes its name.
    void Swap(bool toLink) {
        std::filesystem::rename(d + "sub", moved);
        if (toLink) {
            std::filesystem::create_directory_symlink(other + "sub", d + "sub");
        } else {
            std::filesystem::create_directory(d + "sub");
            EXPECT_TRUE(WriteWholeFile(d + "sub/x.txt", "new sub/x.txt"));
        }
    }
};

}  // namespace

// A sub-folder swapped for a link, or for another folder, at any step of the
// commit or of the recovery that follows a killed one (once it has opened
// that folder), or after a killed commit: nothing outside the project's
// folder is moved, removed or written, nor anything in the folder put in its
// place, also by the next Generate; the entries there and the journal stay,
// a finish that cannot finish names the folder in its warning, and the next
// Generate refuses in words that name the link or the folder.
TEST_P(StagedFilesOn, ASubFolderSwappedForALinkIsNeverActedThrough) {
    const TCommitStep steps[] = {TCommitStep::Temporary, TCommitStep::Keep, TCommitStep::Rename, TCommitStep::Copy,
                                 TCommitStep::Look,      TCommitStep::Done, TCommitStep::Removal};
    testing_support::FileSeams seams;
    seams.Limits(Limits());
    int unfinished = 0, refused = 0;
    TStepCounts swaps;
    int recoverySwaps = 0;
    for (const bool toLink : {true, false}) {
        // The commit: swapped before its n-th step of each kind.
        for (const TCommitStep step : steps) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(Format("%s, step %d, %d", toLink ? "a link" : "a folder", static_cast<int>(step), n));
                SwappedFolder f;
                const auto other = Snapshot(f.other);
                TStagedFiles staged;
                ASSERT_TRUE(f.Plan(staged));
                int seen = 0;
                seams.Fault([&](TCommitStep at, const std::string&) {
                    if (at == step && ++seen == n) f.Swap(toLink);
                    return 0;
                });
                const TCommitOutcome outcome = staged.Commit();
                seams.Fault(nullptr);
                if (seen < n) break;
                ++swaps[step];
                f.ExpectUntouched(other, toLink);
                const bool done = PathExists(f.d + kJournalDone);
                if (outcome.Ok() && done) {
                    ++unfinished;
                    EXPECT_EQ(FinishWarnings(outcome.finish), std::vector<std::string>{f.FinishWarning()});
                }
                if (!done && !PathExists(f.d + kJournal)) continue;
                // The way back is kept, and the next Generate says why.
                const TFolderHold hold(f.d, nullptr);
                EXPECT_EQ(RecoveryFailure(f.d, hold.Recovery()), f.Refusal(toLink));
                f.ExpectUntouched(other, toLink);
                refused += !toLink;
            }
        }
        // A commit killed at its second rename, then the folder swapped
        // before the next Generate: that Generate refuses, and the folder
        // moved away keeps what the commit put there.
        {
            SwappedFolder f;
            const auto other = Snapshot(f.other);
            ASSERT_TRUE(f.CommitKilledAtSecondRename(Limits()));
            f.Swap(toLink);
            const auto moved = Snapshot(f.moved);
            const TFolderHold hold(f.d, nullptr);
            EXPECT_EQ(RecoveryFailure(f.d, hold.Recovery()), f.Refusal(toLink));
            f.ExpectUntouched(other, toLink);
            EXPECT_EQ(Snapshot(f.moved), moved);
            EXPECT_EQ(testing_support::ReadFile(f.moved + "/x.txt"), "new sub/x.txt");
        }
        // The recovery of a commit killed at its second rename: swapped
        // before its n-th step.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(Format("%s, recovery step %d", toLink ? "a link" : "a folder", n));
            SwappedFolder f;
            const auto other = Snapshot(f.other);
            ASSERT_TRUE(f.CommitKilledAtSecondRename(Limits()));
            // Another folder put in its place before the recovery reaches
            // it is the project's folder as far as anyone can tell: the swap
            // counts once the recovery has opened it.
            int seen = 0;
            bool reached = toLink;
            seams.Fault([&](TCommitStep at, const std::string& path) {
                reached = reached || path.rfind(f.d + "sub/", 0) == 0;
                if (reached && (at == TCommitStep::Recovery || at == TCommitStep::Look) && ++seen == n) f.Swap(toLink);
                return 0;
            });
            { const TFolderHold hold(f.d, nullptr); }
            seams.Fault(nullptr);
            if (seen < n) break;
            ++recoverySwaps;
            f.ExpectUntouched(other, toLink);
        }
    }
    // A commit killed at its second rename, then the folder moved away
    // with nothing in its place, or with a file of its name in its place
    // (sub/x.txt added by the commit, or replacing an earlier version):
    // the next Generate says that the folder is gone (its files with it),
    // not that each of them is missing, and keeps the journal; the moved
    // folder keeps what the commit put there, and the file stays as it is.
    // So too after a journal of the previous form, which names no folder's
    // identity (an earlier version of the program killed there).
    const struct {
        const char* what;
        bool fileInItsPlace, earlier, previousForm;
    } gone[] = {{"nothing in its place", false, false, false},
                {"a file in its place", true, false, false},
                {"a file in its place, sub/x.txt there before", true, true, false},
                {"the previous form, nothing in its place", false, false, true},
                {"the previous form, nothing in its place, sub/x.txt there before", false, true, true},
                {"the previous form, a file in its place, sub/x.txt there before", true, true, true}};
    for (const auto& c : gone) {
        SCOPED_TRACE(c.what);
        SwappedFolder f;
        if (c.earlier) {
            ASSERT_TRUE(WriteWholeFile(f.d + "sub/x.txt", "old sub/x.txt"));
        }
        ASSERT_TRUE(f.CommitKilledAtSecondRename(Limits()));
        if (c.previousForm) {
            ASSERT_EQ(ToPreviousForm(f.d + kJournal), 2);
        }
        std::filesystem::rename(f.d + "sub", f.moved);
        if (c.fileInItsPlace) {
            ASSERT_TRUE(WriteWholeFile(f.d + "sub", "a file"));
        }
        const auto moved = Snapshot(f.moved);
        const TFolderHold hold(f.d, nullptr);
        // a.txt is put back where the kill came after its placement.
        ASSERT_LE(hold.Recovery().putBack, 1);
        EXPECT_EQ(
            RecoveryFailure(f.d, hold.Recovery()),
            "An earlier Generate into the folder \"" + WithoutTrailingSeparator(f.d) + "\" did not finish. " +
                (hold.Recovery().putBack == 1
                     ? "The file it could prove has been put back as it was before that Generate. "
                     : "") +
                "The folder \"" + f.d +
                "sub\" has been moved, removed or replaced by a file, a symbolic link or another folder since the "
                "Generate wrote into it: its files are left as they are. Put the folder back in its place, "
                "then generate again; the journal \"" +
                f.d + kJournal + "\" keeps the way back.");
        EXPECT_EQ(Snapshot(f.moved), moved);
        EXPECT_TRUE(PathExists(f.d + kJournal));
        if (c.fileInItsPlace) {
            EXPECT_EQ(testing_support::ReadFile(f.d + "sub"), "a file");
        }
    }
    EXPECT_EQ(swaps, WithCopies({{TCommitStep::Look, 22},
                                 {TCommitStep::Temporary, 4},
                                 {TCommitStep::Keep, 2},
                                 {TCommitStep::Rename, 4},
                                 {TCommitStep::Done, 2},
                                 {TCommitStep::Removal, 4}},
                                GetParam() == 1, {{TCommitStep::Copy, 4}}));
    EXPECT_EQ(recoverySwaps, GetParam() == 0 ? 23 : 25);
    EXPECT_EQ(unfinished, 10) << "a swap at a removal of the finish, of each kind";
    EXPECT_EQ(refused, GetParam() == 1 ? 14 : 12) << "another folder in place of one the commit wrote into";
}

namespace {

// The journal in `d` with a number of each identity line of `folders`
// ("." the root) changed: field 2 the device, 3 the inode.
void Renumber(const std::string& d, const std::vector<std::string>& folders, size_t field) {
    std::string journal;
    ASSERT_EQ(ReadRegularFile(d + kJournal, kJournalBound, journal), TFileRead::Read);
    for (const std::string& folder : folders) {
        size_t at = journal.find("identity\t" + folder + "\t");
        ASSERT_NE(at, std::string::npos) << folder;
        for (size_t i = 0; i < field; ++i) at = journal.find('\t', at) + 1;
        journal.insert(at, "1");
    }
    std::filesystem::remove(d + kJournal);
    ASSERT_TRUE(WriteWholeFile(d + kJournal, journal));
}

}  // namespace

// A Generate after a commit killed at its second rename, on a file system
// that keeps a folder's numbers from one mount to the next and on one that
// numbers folders afresh at each (FAT, exFAT, FUSE): a folder that did not
// move is put right by what the bytes prove whatever its numbers now (a disk
// mounted again: the sub-folder renumbered, the project's folder too on
// another device), and another folder in the sub-folder's place is refused,
// and kept with what the commit put into the one moved away, wherever the
// numbers tell it.
TEST(StagedFiles, AFolderMountedAgainIsPutRightAndOneSwappedInIsToldWhereNumbersLast) {
    const struct {
        const char* what;
        bool lasting;  // the file system keeps the numbers
        std::function<void(SwappedFolder&)> meanwhile;
        bool refused;
    } cases[] = {
        {"the sub-folder renumbered", false, [](SwappedFolder& f) { Renumber(f.d, {"sub"}, 3); }, false},
        {"the sub-folder renumbered where numbers last", true, [](SwappedFolder& f) { Renumber(f.d, {"sub"}, 3); },
         true},
        {"on another device", true,
         [](SwappedFolder& f) {
             Renumber(f.d, {".", "sub"}, 2);
         },
         false},
        {"another folder swapped in", true, [](SwappedFolder& f) { f.Swap(false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SwappedFolder f;
        const auto before = Snapshot(f.d);
        ASSERT_TRUE(f.CommitKilledAtSecondRename({}));
        c.meanwhile(f);
        const auto left = Snapshot(f.d);
        const bool swapped = PathExists(f.moved);
        const auto moved = swapped ? Snapshot(f.moved) : decltype(left){};
        testing_support::FileSeams seams;
        TFileSystemLimits limits;
        limits.lastingNumbers = c.lasting;
        seams.Limits(limits);
        const TFolderHold hold(f.d, nullptr);
        if (c.refused) {
            EXPECT_EQ(RecoveryFailure(f.d, hold.Recovery()), ReplacedJournalFolder(f.d, f.d + "sub"));
            EXPECT_EQ(Snapshot(f.d), left);
            if (swapped) {
                EXPECT_EQ(Snapshot(f.moved), moved);
                EXPECT_EQ(testing_support::ReadFile(f.moved + "/x.txt"), "new sub/x.txt");
            }
        } else {
            EXPECT_FALSE(hold.Recovery().Failed()) << RecoveryFailure(f.d, hold.Recovery());
            EXPECT_EQ(Snapshot(f.d), before);
        }
    }
}

// A commit killed at the journal's second write has made the folder new/
// but not yet named its identity: another project's folder moved in its
// place, holding the very text the commit writes there, is the other
// project's, whatever the numbers, and keeps its files; the rest is put right.
TEST(StagedFiles, AFolderMovedInBeforeItsIdentityIsWrittenKeepsItsFiles) {
    GroupFolder g;
    const auto before = Snapshot(g.d);
    ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Journal, 2));
    ASSERT_TRUE(std::filesystem::is_empty(g.d + "new"));
    ASSERT_EQ(testing_support::ReadFile(g.d + kJournal).find("identity\tnew\t"), std::string::npos);
    const std::string theirs = g.dir.path() + "theirs/";
    ASSERT_TRUE(CreateDir(theirs));
    ASSERT_TRUE(WriteWholeFile(theirs + "c.txt", "new new/c.txt"));
    ASSERT_TRUE(WriteWholeFile(theirs + "d.txt", "their own"));
    auto expected = before;
    expected["new"] = "folder";
    for (const auto& [name, bytes] : Snapshot(theirs)) expected["new/" + name] = bytes;
    std::filesystem::remove(g.d + "new");
    std::filesystem::rename(theirs, g.d + "new");
    const TCommitRecovery r = g.Recover();
    EXPECT_FALSE(r.Failed()) << RecoveryFailure(g.d, r);
    EXPECT_EQ(Snapshot(g.d), expected);
}

// A user's file that looks like what a commit leaves (empty, or the start
// of the earlier text, or saved over a copy that then fails) is never taken
// for the commit's own: it stays at its name, during a commit as after a
// crash, on every kind of file system.
TEST_P(StagedFilesOn, AUsersFileThatLooksLikeACopyCutShortStays) {
    struct Case {
        const char* what;
        const char* target;
        const char* bytes;  // what the user's file holds at the end
        // The user's act: during the commit (at the step, where given), or
        // after a commit killed at its second rename.
        TCommitStep step;
        bool afterCrash;
        std::function<void(const std::string& target)> act;
    };
    auto emptyThenWritten = [](const std::string& t) {
        const int fd = open(t.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);  // a save begins
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, "the user's", 10), 10);
        close(fd);
    };
    const Case cases[] = {
        {"a save begun at a new file's placement", "new/c.txt", "the user's", TCommitStep::Rename, false,
         emptyThenWritten},
        {"a save begun at a replaced file's placement", "b.txt", "the user's", TCommitStep::Rename, false,
         emptyThenWritten},
        {"an empty file after a crash", "new/c.txt", "", TCommitStep::Look, true,
         [](const std::string& t) { std::fclose(std::fopen(t.c_str(), "w")); }},
        {"the earlier text's start after a crash", "b.txt", "old", TCommitStep::Look, true,
         [](const std::string& t) { EXPECT_TRUE(WriteWholeFile(t, "old")); }},
        {"a save by rename over a copy that fails", "b.txt", "mine", TCommitStep::Copy, false,
         [](const std::string& t) {
             EXPECT_TRUE(WriteWholeFile(t + "~", "mine"));
             std::rename((t + "~").c_str(), t.c_str());
         }},
    };
    testing_support::FileSeams seams;
    seams.Limits(Limits());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupFolder g;
        const std::string target = g.d + c.target;
        if (c.afterCrash) {
            ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 2, Limits()));
            c.act(target);
            g.Recover();
        } else {
            TStagedFiles staged;
            ASSERT_TRUE(g.Plan(staged));
            bool acted = false;
            seams.Fault([&](TCommitStep at, const std::string& path) {
                if (at != c.step || path != target || acted) return 0;
                acted = true;
                c.act(target);
                return at == TCommitStep::Copy ? ENOSPC : 0;
            });
            staged.Commit();
            seams.Fault(nullptr);
            // Where no copy is made into place (any file system but the
            // one without hard links and rename flags), there is no such moment.
            EXPECT_EQ(acted, c.step != TCommitStep::Copy || GetParam() == 1) << "the row's moment reached";
            if (!acted) continue;
        }
        EXPECT_TRUE(PathExists(target));
        EXPECT_EQ(testing_support::ReadFile(target), c.bytes);
    }
}

// A commit into a root folder it makes, killed at any step, then a
// recovery alone (the user answering No to the next question): no empty
// folder is left. And a commit that follows a recovery there, in the same
// hold, writes into the folder the recovery found.
TEST_P(StagedFilesOn, ARootFolderMadeForACommitIsNeverLeftEmpty) {
    const TCommitStep steps[] = {TCommitStep::Journal, TCommitStep::Folder, TCommitStep::Look, TCommitStep::Temporary,
                                 TCommitStep::Rename,  TCommitStep::Copy,   TCommitStep::Done, TCommitStep::Removal};
    auto plan = [](TStagedFiles& staged, const std::string& root) {
        PlanInto(staged, root, [&] {
            WriteWholeFile(root + "a.txt", "a");
            CreateDir(root + "sub");
            WriteWholeFile(root + "sub/b.txt", "b");
        });
    };
    // The plan committed into `root` by a child killed just before its
    // `n`th step of kind `step`; true when it died there.
    auto commitKilledAt = [&](const std::string& root, TCommitStep step, int n) {
        return testing_support::RunKilledAt(
            [&] {
                TStagedFiles staged;
                plan(staged, root);
                staged.Commit();
            },
            step, n, Limits());
    };
    testing_support::FileSeams seams;
    seams.Limits(Limits());
    TStepCounts kills;
    for (const TCommitStep step : steps) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(Format("step %d, %d", static_cast<int>(step), n));
            testing_support::TempDir dir;
            const std::string root = dir.path() + "proj/";
            if (!commitKilledAt(root, step, n)) break;
            ++kills[step];
            if (!PathExists(root)) continue;
            const bool forward = PathExists(root + kJournalDone) || PathExists(root + "a.txt");
            { const TFolderHold hold(root, nullptr); }
            if (forward) continue;
            EXPECT_FALSE(PathExists(root)) << testing_support::FilesIn(root).size() << " names left";
        }
    }
    EXPECT_EQ(kills, WithCopies({{TCommitStep::Look, 8},
                                 {TCommitStep::Journal, 3},
                                 {TCommitStep::Folder, 2},
                                 {TCommitStep::Temporary, 2},
                                 {TCommitStep::Rename, 2},
                                 {TCommitStep::Done, 1},
                                 {TCommitStep::Removal, 1}},
                                GetParam() == 1, {{TCommitStep::Copy, 2}}));

    // Killed at its first rename, then committed again: the recovery in the
    // commit's hold empties the folder, which stays for the commit.
    testing_support::TempDir dir;
    const std::string root = dir.path() + "proj/";
    ASSERT_TRUE(commitKilledAt(root, TCommitStep::Rename, 1));
    ASSERT_TRUE(PathExists(root));
    TStagedFiles staged;
    plan(staged, root);
    const TCommitOutcome done = staged.Commit();
    EXPECT_TRUE(done.Ok()) << done.error;
    EXPECT_EQ(testing_support::ReadFile(root + "sub/b.txt"), "b");
}

namespace {

// A system's reason that runs into what follows it: "… denied These files".
std::string ReasonRunOn(const std::string& text) {
    for (int err = 1; err < 134; ++err) {
        const std::string reason = std::strerror(err);
        for (size_t at = text.find(reason); at != std::string::npos; at = text.find(reason, at + 1)) {
            const size_t end = at + reason.size();
            if (end < text.size() && text[end] != '.' && text[end] != ')' && text[end] != ';')
                return text.substr(at, reason.size() + 12);
        }
    }
    return {};
}

}  // namespace

// Every text a failed commit or recovery tells is whole sentences: no
// system's reason runs into the next. A take-back whose removals fail says
// what failed, then, in sentences of their own, what it could not remove.
TEST(StagedFiles, NoReasonRunsIntoTheNextSentence) {
    const struct {
        const char* what;
        std::function<int(TCommitStep, const std::string&)> fault;
        bool recover;  // the text is the next recovery's, after a kill at the second rename
    } cases[] = {
        {"a rename fails, and so do the take-back's removals",
         [](TCommitStep s, const std::string& p) {
             return s == TCommitStep::Rename && ExtractFileName(p) == "b.txt" ? EIO
                    : s == TCommitStep::Recovery                              ? EPERM
                                                                              : 0;
         },
         false},
        {"a full disk at a new text",
         [](TCommitStep s, const std::string&) { return s == TCommitStep::Temporary ? ENOSPC : 0; }, false},
        {"a folder that cannot be made",
         [](TCommitStep s, const std::string&) { return s == TCommitStep::Folder ? EACCES : 0; }, false},
        {"the done-mark refused", [](TCommitStep s, const std::string&) { return s == TCommitStep::Done ? EIO : 0; },
         false},
        {"a recovery that cannot remove",
         [](TCommitStep s, const std::string&) { return s == TCommitStep::Recovery ? EPERM : 0; }, true},
        {"a recovery that cannot read",
         [](TCommitStep s, const std::string& p) {
             return s == TCommitStep::Look && p.find(".quorrel-") != std::string::npos &&
                            p.find("commit") == std::string::npos
                        ? EACCES
                        : 0;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GroupFolder g;
        std::string text;
        if (c.recover) {
            ASSERT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 2));
        }
        testing_support::FileSeams seams;
        seams.Fault(c.fault);
        if (c.recover) {
            const TCommitRecovery r = g.Recover();
            ASSERT_TRUE(r.Failed());
            text = RecoveryFailure(g.d, r);
        } else {
            EXPECT_FALSE(g.Write(&text));
        }
        seams.Fault(nullptr);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(ReasonRunOn(text), "") << text;
        if (std::string(c.what).find("removals") != std::string::npos) {
            EXPECT_EQ(text.find("Cannot replace file \"" + g.d + "b.txt\". " + std::strerror(EIO) + ". \""), 0u)
                << text;
        }
    }
}

namespace {

// The first path below `dir` that `text` names without a quote before it.
std::string Unquoted(const std::string& text, const std::string& dir) {
    const std::string base = WithoutTrailingSeparator(dir);
    for (size_t at = text.find(base); at != std::string::npos; at = text.find(base, at + 1))
        if (at == 0 || text[at - 1] != '"') return text.substr(at, 60);
    return {};
}

// What a Generate into a folder that a hold alone puts right says: its
// outcome's words where it stops, else the information box.
std::string PutRightWords(const std::string& folder, TCommitOutcome::TKind kind) {
    const TCommitOutcome out = PutRightInterruptedCommit(folder, nullptr);
    EXPECT_EQ(out.kind, kind) << out.error;
    return out.Ok() ? RecoveredInformation(folder, out.recovery) : out.error;
}

// What the Generate after a commit killed at its second rename says, the
// sub-folder met by `act` meanwhile: a refusal.
std::string SwappedAfterAKill(std::string& dir, const std::function<void(SwappedFolder&)>& act) {
    SwappedFolder f;
    dir = f.dir.path();
    EXPECT_TRUE(f.CommitKilledAtSecondRename({}));
    act(f);
    return PutRightWords(f.d, TCommitOutcome::TKind::Refused);
}

}  // namespace

// A Generate after a killed one, one another Generate holds the folder
// against, and one refused over a sub-folder swapped for a link or another
// folder or moved away quote every folder and file they name; a sub-folder
// swapped during a commit is told once.
TEST(StagedFiles, EveryFolderATextNamesIsQuoted) {
    using TKind = TCommitOutcome::TKind;
    const struct {
        const char* what;
        // The text, and the folder the paths it names lie below.
        std::function<std::string(std::string& dir)> told;
    } cases[] = {
        {"a Generate after a killed one",
         [](std::string& dir) {
             GroupFolder g;
             dir = g.dir.path();
             EXPECT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 2));
             return PutRightWords(g.d, TKind::Done);
         }},
        {"a Generate after a killed one that cannot put it right",
         [](std::string& dir) {
             GroupFolder g;
             dir = g.dir.path();
             EXPECT_TRUE(g.WriteKilledAt(TCommitStep::Rename, 2));
             testing_support::FileSeams seams;
             seams.Fault([](TCommitStep s, const std::string&) { return s == TCommitStep::Recovery ? EPERM : 0; });
             return PutRightWords(g.d, TKind::Refused);
         }},
        {"another Generate holding the folder",
         [](std::string& dir) {
             GroupFolder g;
             dir = g.dir.path();
             const TFolderHold held(g.d, nullptr);
             return PutRightWords(g.d, TKind::Busy);
         }},
        {"a commit whose sub-folder is swapped for another folder",
         [](std::string& dir) {
             SwappedFolder f;
             dir = f.dir.path();
             TStagedFiles staged;
             EXPECT_TRUE(f.Plan(staged));
             testing_support::FileSeams seams;
             bool swapped = false;
             seams.Fault([&](TCommitStep at, const std::string&) {
                 if (at == TCommitStep::Rename && !swapped) f.Swap(false), swapped = true;
                 return 0;
             });
             const std::string error = staged.Commit().error;
             const std::string named = "\"" + f.d + "sub\"";
             EXPECT_EQ(error.find(named, error.find(named) + 1), std::string::npos) << "told twice: " << error;
             return error;
         }},
        {"a Generate after a killed one, its sub-folder now a link",
         [](std::string& dir) { return SwappedAfterAKill(dir, [](SwappedFolder& f) { f.Swap(true); }); }},
        {"a Generate after a killed one, its sub-folder replaced by another",
         [](std::string& dir) { return SwappedAfterAKill(dir, [](SwappedFolder& f) { f.Swap(false); }); }},
        {"a Generate after a killed one, its sub-folder moved away",
         [](std::string& dir) {
             return SwappedAfterAKill(dir, [](SwappedFolder& f) { std::filesystem::rename(f.d + "sub", f.moved); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir;
        const std::string text = c.told(dir);
        ASSERT_NE(text.find(WithoutTrailingSeparator(dir)), std::string::npos) << "names no folder: " << text;
        EXPECT_EQ(Unquoted(text, dir), "") << text;
        EXPECT_EQ(text.back(), '.') << text;
    }
}
