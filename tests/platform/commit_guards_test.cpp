// The guards that keep a user's bytes from a commit and keep its
// "successfully" true, each pinned by what the user finds in the folder and
// reads in the box: a save that lands inside the call that puts a file in
// place, a user's file that looks like a copy cut short, a link planted at
// a temporary's name, a sub-folder moved away while the commit runs, and a
// hidden name that holds someone's version when the commit is taken back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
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
#include "support/TestSupport.h"

using namespace platform;
using testing_support::ReadFile;
using testing_support::Snapshot;

namespace {

// Called with the new name of every renameat, or the name of every
// unlinkat, of this program just before the call, while set.
std::function<void(const std::string& to)> g_beforeRenameAt;
std::function<void(const std::string& name)> g_beforeUnlinkAt;

}  // namespace

// The placing of a file on a file system without rename flags is one call
// of the file layer, and a look then a rename inside it would have no step
// of its own between the two: this program's renameat stands in as the
// moment just before such a rename, where another program's save can land;
// its unlinkat as the moment just before a removal by name.
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    if (g_beforeRenameAt) g_beforeRenameAt(to);
    return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, 0));
}

extern "C" int unlinkat(int dir, const char* name, int flags) noexcept {
    if (g_beforeUnlinkAt) g_beforeUnlinkAt(name);
    return static_cast<int>(syscall(SYS_unlinkat, dir, name, flags));
}

namespace {

constexpr TFileSystemLimits kFatLike = {false, false, false};

// A project folder with two earlier files, and a group that replaces both
// and adds one in a new sub-folder. The group puts its files in place last
// planned first: b.txt, then new/c.txt, then a.txt.
struct Project {
    testing_support::TempDir dir;
    const std::string d = dir.path() + "p/";
    const std::string outside = dir.path() + "outside.txt";

    Project() {
        EXPECT_TRUE(CreateDir(d));
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "old a"));
        EXPECT_TRUE(WriteWholeFile(d + "b.txt", "old b"));
        EXPECT_TRUE(WriteWholeFile(outside, "outside"));
    }
    void Plan(TStagedFiles& staged) {
        staged.Open(d, nullptr);
        {
            const TPlanScope scope(staged);
            EXPECT_TRUE(WriteWholeFile(d + "a.txt", "new a.txt"));
            EXPECT_TRUE(CreateDir(d + "new"));
            EXPECT_TRUE(WriteWholeFile(d + "new/c.txt", "new new/c.txt"));
            EXPECT_TRUE(WriteWholeFile(d + "b.txt", "new b.txt"));
        }
        staged.Seal();
    }
    TCommitOutcome Commit() {
        TStagedFiles staged;
        Plan(staged);
        return staged.Commit();
    }
    // The group committed by a child killed just before its `n`th step of
    // kind `step`; true when it died there.
    bool CommitKilledAt(TCommitStep step, int n, const TFileSystemLimits& limits) {
        return testing_support::RunKilledAt([this] { Commit(); }, step, n, limits);
    }
    // The journal's entry for `target` (relative), while a journal is there.
    TJournalEntry Entry(const std::string& target) const {
        std::string text;
        EXPECT_EQ(ReadRegularFile(d + kJournal, kJournalBound, text), TFileRead::Read);
        TJournal journal;
        EXPECT_TRUE(ParseJournal(text, nullptr, journal));
        for (const TJournalEntry& e : journal.entries)
            if (e.target == target) return e;
        ADD_FAILURE() << "no entry for " << target;
        return {};
    }
    std::string KeptOf(const std::string& target) const { return ExtractFilePath(d + target) + Entry(target).kept; }
    std::string TemporaryOf(const std::string& target) const {
        return ExtractFilePath(d + target) + Entry(target).temporary;
    }
    std::string Recover() {
        const TFolderHold hold(d, nullptr);
        EXPECT_TRUE(hold.Held());
        return RecoveryFailure(d, hold.Recovery());
    }
};

// A save by rename: the user's program writes its file aside and renames it
// over the name.
void SaveByRename(const std::string& path, const std::string& text) {
    const std::string aside = path + "~";
    std::FILE* f = std::fopen(aside.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ASSERT_EQ(std::rename(aside.c_str(), path.c_str()), 0);
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

// On a file system without rename flags nor hard links, a file is put at a
// name others may save at by one call; a save that lands anywhere inside
// that call, into a new file's name or a replaced one's, is never replaced:
// its bytes stay at the name, and the commit stops, naming the file.
TEST(CommitGuards, ASaveInsideTheCallThatPlacesAFileStays) {
    for (const char* target : {"new/c.txt", "b.txt"}) {
        SCOPED_TRACE(target);
        Project p;
        const std::string path = p.d + target;
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        bool saved = false;
        auto save = [&] {
            if (saved) return;
            saved = true;
            SaveByRename(path, "the user's");
        };
        // Within the call: before its rename onto the name, or, where the
        // file is copied into a file made at the name, between its halves.
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step == TCommitStep::Copy && at == path) save();
            return 0;
        });
        g_beforeRenameAt = [&](const std::string& to) {
            if (to == ExtractFileName(target)) save();
        };
        const TCommitOutcome outcome = p.Commit();
        g_beforeRenameAt = nullptr;
        ASSERT_TRUE(saved) << "the call that puts the file in place was not reached";
        EXPECT_EQ(ReadFile(path), "the user's");
        EXPECT_FALSE(outcome.Ok());
        EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
    }
}

// A user's file that carries the exact time of a copy under way (as a
// restore or a tool that clamps times can leave it) but holds bytes of its
// own is no copy cut short: after a commit killed inside or after the copy
// of b.txt, the recovery leaves it at its name and names it, with the
// earlier version kept.
TEST(CommitGuards, AUsersFileWithTheCopysTimeIsNoCopyCutShort) {
    const struct {
        const char* what;
        TCommitStep step;
        int n;
    } cases[] = {
        {"killed half-way into the copy of b.txt", TCommitStep::Copy, 1},
        {"killed after the copy of b.txt", TCommitStep::Rename, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        ASSERT_TRUE(p.CommitKilledAt(c.step, c.n, kFatLike));
        const std::string b = p.d + "b.txt", kept = p.KeptOf("b.txt");
        ASSERT_EQ(ReadFile(kept), "old b");
        // Shorter than both the earlier and the new text, as a cut copy is.
        std::filesystem::remove(b);
        ASSERT_TRUE(WriteWholeFile(b, "mine"));
        const struct timespec mark[2] = {kCopyMark, kCopyMark};
        ASSERT_EQ(utimensat(AT_FDCWD, b.c_str(), mark, 0), 0);
        const std::string box = p.Recover();
        EXPECT_EQ(ReadFile(b), "mine");
        EXPECT_EQ(ReadFile(kept), "old b");
        EXPECT_NE(
            box.find(Quoted(b) + " holds a version changed since, and " + Quoted(kept) + " holds its earlier version"),
            std::string::npos)
            << box;
    }
}

// Where a file cannot be made without a name, a temporary is made under its
// hidden name: a link planted at that name is never written through. The
// file it points to stays as it was, and the project's file is a file of
// its own, or the commit stops and names the link.
TEST(CommitGuards, ALinkPlantedAtATemporarysNameIsNeverWrittenThrough) {
    // A group's temporary, planted once its name is in the journal.
    {
        Project p;
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        std::string link;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step != TCommitStep::Temporary || at != p.d + "b.txt" || !link.empty()) return 0;
            link = p.TemporaryOf("b.txt");
            std::filesystem::create_symlink(p.outside, link);
            return 0;
        });
        const TCommitOutcome outcome = p.Commit();
        ASSERT_FALSE(link.empty()) << "the temporary of b.txt was not reached";
        EXPECT_EQ(ReadFile(p.outside), "outside");
        EXPECT_FALSE(outcome.Ok());
        EXPECT_EQ(ReadFile(p.d + "b.txt"), "old b");
        EXPECT_FALSE(std::filesystem::is_symlink(p.d + "b.txt"));
        EXPECT_NE(outcome.error.find(Quoted(link)), std::string::npos) << outcome.error;
    }
    // A single file's (a settings file's) temporary, its name foreseen.
    {
        Project p;
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        int names = 0;
        seams.TempNames([&] { return Format(".quorrel-%016x.tmp", ++names); });
        const std::string link = p.d + Format(".quorrel-%016x.tmp", 1);
        std::filesystem::create_symlink(p.outside, link);
        std::string error;
        EXPECT_TRUE(WriteWholeFile(p.d + "a.txt", "settings", &error)) << error;
        ASSERT_GE(names, 2) << "the planted name was not met";
        EXPECT_EQ(ReadFile(p.outside), "outside");
        EXPECT_FALSE(std::filesystem::is_symlink(p.d + "a.txt"));
        EXPECT_EQ(ReadFile(p.d + "a.txt"), "settings");
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << "someone's link is not the writer's to remove";
    }
}

// A sub-folder the commit has opened, moved away while it runs (and another
// folder, or nothing, put at its name): the commit stops and names it, and
// nothing is written into or removed from the folder moved away from then
// on, nor from the one put in its place.
TEST(CommitGuards, ASubFolderMovedAwayDuringTheCommitIsNotWrittenInto) {
    const struct {
        const char* what;
        TCommitStep step;
        const char* file;  // the step's file
        bool another;      // another folder put at the name
    } cases[] = {
        {"once its file's text is written, another folder put there", TCommitStep::Temporary, "b.txt", true},
        {"once its file's text is written, nothing put there", TCommitStep::Temporary, "b.txt", false},
        {"once its file is in place, another folder put there", TCommitStep::Rename, "a.txt", true},
        {"once its file is in place, nothing put there", TCommitStep::Rename, "a.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        ASSERT_TRUE(CreateDir(p.d + "new"));
        ASSERT_TRUE(WriteWholeFile(p.d + "new/notes.txt", "notes"));
        const std::string moved = p.dir.path() + "moved/";
        testing_support::FileSeams seams;
        std::map<std::string, std::string> movedThen, putThen;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step != c.step || at != p.d + c.file || !movedThen.empty()) return 0;
            std::filesystem::rename(p.d + "new", moved);
            if (c.another) {
                EXPECT_TRUE(CreateDir(p.d + "new"));
                EXPECT_TRUE(WriteWholeFile(p.d + "new/other.txt", "another's"));
                putThen = Snapshot(p.d + "new/");
            }
            movedThen = Snapshot(moved);
            return 0;
        });
        const TCommitOutcome outcome = p.Commit();
        ASSERT_FALSE(movedThen.empty()) << "the step was not reached";
        EXPECT_FALSE(outcome.Ok());
        EXPECT_NE(outcome.error.find(Quoted(p.d + "new")), std::string::npos) << outcome.error;
        EXPECT_EQ(outcome.error.find("successfully"), std::string::npos) << outcome.error;
        EXPECT_EQ(Snapshot(moved), movedThen);
        if (c.another) {
            EXPECT_EQ(Snapshot(p.d + "new/"), putThen);
        } else {
            EXPECT_FALSE(PathExists(p.d + "new"));
        }
    }
}

// A hidden name of the journal that holds someone's version when the
// commit is taken back (by itself, for the entries it had not begun, or by
// the next Generate after a kill): nothing of it is removed, and the words
// name it.
TEST(CommitGuards, AHiddenNameHoldingSomeonesVersionIsLeftAndNamed) {
    enum class TWhich { Kept, Temporary };
    const struct {
        const char* what;
        TWhich which;
        bool afterKill;  // else the commit stops itself at b.txt, before a.txt is begun
    } cases[] = {
        {"a file at the kept name of an entry not begun", TWhich::Kept, false},
        {"another version in the temporary of an entry not begun", TWhich::Temporary, false},
        {"a file at a kept name after a kill", TWhich::Kept, true},
        {"another version in a temporary after a kill", TWhich::Temporary, true},
    };
    // Longer than the new text: no write of the commit's cut short.
    const std::string theirs = "someone's version of a.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        std::string hidden;
        auto plant = [&] {
            hidden = c.which == TWhich::Kept ? p.KeptOf("a.txt") : p.TemporaryOf("a.txt");
            std::FILE* f = std::fopen(hidden.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(theirs.c_str(), f);
            std::fclose(f);
        };
        std::string box;
        if (c.afterKill) {
            // Killed before any file is put in place: every temporary written.
            ASSERT_TRUE(p.CommitKilledAt(TCommitStep::Rename, 1, {}));
            plant();
            box = p.Recover();
        } else {
            testing_support::FileSeams seams;
            seams.Fault([&](TCommitStep step, const std::string& at) {
                if (step != TCommitStep::Rename || at != p.d + "b.txt") return 0;
                plant();
                return EIO;
            });
            box = p.Commit().error;
        }
        ASSERT_FALSE(hidden.empty()) << "the entry was not reached";
        EXPECT_EQ(ReadFile(hidden), theirs);
        EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
        EXPECT_NE(box.find(Quoted(hidden) + " holds another version"), std::string::npos) << box;
    }
}

// Where a file is copied into place, another program that opens it to write
// while the copy runs, and writes only later (as an editor that holds the
// file open does), is never written over: its open waits on the copy, the
// commit stops as changed and names the file, and the program's write
// lands in a file that is no longer the commit's.
TEST(CommitGuards, AnOpenOfAFileBeingCopiedStopsTheCopy) {
    for (const char* target : {"new/c.txt", "b.txt"}) {
        SCOPED_TRACE(target);
        Project p;
        const std::string path = p.d + target;
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        std::future<int> opening;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step != TCommitStep::CopyMarked || at != path || opening.valid()) return 0;
            opening = std::async(std::launch::async, [path] { return open(path.c_str(), O_WRONLY | O_CLOEXEC); });
            // Long enough for the open to be under way; one that waits on
            // the copy's lease must not hold the commit.
            opening.wait_for(std::chrono::seconds(1));
            return 0;
        });
        const TCommitOutcome outcome = p.Commit();
        ASSERT_TRUE(opening.valid()) << "the copy of the file was not reached";
        const int fd = opening.get();
        ASSERT_GE(fd, 0);
        EXPECT_EQ(pwrite(fd, "the user's", 10, 0), 10);
        close(fd);
        EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
        EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
        EXPECT_EQ(ReadFile(path), "the user's");
    }
}

// A file with the very text the commit writes, put at a name by the user
// (a controller copied in from another project) just before the commit
// places its file there, is the user's whatever its bytes: the placement
// finds the name taken and the commit stops, and its take-back leaves that
// file, and the folder it is in, where the user put them.
TEST(CommitGuards, AFileCopiedInWithTheNewTextIsNeverTakenBack) {
    for (const TFileSystemLimits& limits : {TFileSystemLimits{}, kFatLike}) {
        SCOPED_TRACE(limits.renameFlags ? "rename flags" : "FAT-like");
        Project p;
        const std::string path = p.d + "new/c.txt";
        testing_support::FileSeams seams;
        seams.Limits(limits);
        bool copied = false;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step != TCommitStep::Rename || at != path || copied) return 0;
            copied = true;
            std::FILE* f = std::fopen(path.c_str(), "wbx");
            EXPECT_NE(f, nullptr);
            if (f) {
                std::fputs("new new/c.txt", f);
                std::fclose(f);
            }
            return 0;
        });
        const TCommitOutcome outcome = p.Commit();
        ASSERT_TRUE(copied) << "the placement of new/c.txt was not reached";
        EXPECT_FALSE(outcome.Ok());
        EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
        EXPECT_EQ(ReadFile(path), "new new/c.txt");
        EXPECT_EQ(ReadFile(p.d + "b.txt"), "old b");
    }
}

// A folder the commit is about to make that another's fills first (another
// project's folder moved in, holding the very text the commit writes there)
// is not the commit's: the commit stops before it writes anything there,
// and no recovery after a kill takes that folder's files for its own.
TEST(CommitGuards, AFolderFilledBeforeTheCommitMakesItIsNeverItsOwn) {
    Project p;
    const std::string folder = p.d + "new";
    // Killed where it would put new/c.txt in place, its second rename.
    const bool killed =
        testing_support::RunKilledAt([&p] { p.Commit(); }, TCommitStep::Rename, 2, {},
                                     [&](TCommitStep step, const std::string& at) {
                                         if (step != TCommitStep::Folder || at != folder) return;
                                         EXPECT_TRUE(CreateDir(folder));
                                         EXPECT_TRUE(WriteWholeFile(folder + "/c.txt", "new new/c.txt"));
                                     });
    ASSERT_EQ(ReadFile(folder + "/c.txt"), "new new/c.txt") << "the folder's making was not reached";
    EXPECT_FALSE(killed) << "the commit went on into a folder that is not its own";
    p.Recover();
    EXPECT_EQ(ReadFile(folder + "/c.txt"), "new new/c.txt");
    EXPECT_EQ(ReadFile(p.d + "b.txt"), "old b");
}

// Where no hidden name can take a file the commit added (a full disk may
// refuse every rename), the take-back never removes it by its name after a
// look: a save by rename landing just before such a removal would go with
// it. The file stays at its name, the words name it, and no box says the
// project's files are as they were.
TEST(CommitGuards, AFileNoHiddenNameCanTakeStaysAndIsNamed) {
    Project p;
    // Killed where it would put a.txt in place: b.txt and new/c.txt are.
    ASSERT_TRUE(p.CommitKilledAt(TCommitStep::Rename, 3, {}));
    const std::string c = p.d + "new/c.txt";
    ASSERT_EQ(ReadFile(c), "new new/c.txt");
    testing_support::FileSeams seams;
    seams.Fault([&](TCommitStep step, const std::string& at) {
        return step == TCommitStep::Recovery && at.rfind(p.d + "new/.quorrel-", 0) == 0 ? ENOSPC : 0;
    });
    bool saved = false;
    g_beforeUnlinkAt = [&](const std::string& name) {
        if (name != "c.txt" || saved) return;
        saved = true;
        SaveByRename(c, "the user's");
    };
    const TFolderHold hold(p.d, nullptr);
    g_beforeUnlinkAt = nullptr;
    EXPECT_EQ(ReadFile(c), saved ? "the user's" : "new new/c.txt");
    EXPECT_EQ(ReadFile(p.d + "b.txt"), "old b");
    EXPECT_EQ(RecoveredInformation(p.d, hold.Recovery()), "");
    EXPECT_EQ(RecoveryFailure(p.d, hold.Recovery()),
              "An earlier Generate into the folder \"" + WithoutTrailingSeparator(p.d) +
                  "\" did not finish. The file it could prove has been put back as it was before that Generate. " +
                  Quoted(c) + " could not be moved or removed. The journal " + Quoted(p.d + kJournal) +
                  " keeps the way back: make the folder and this file writable, then generate again.");
}
