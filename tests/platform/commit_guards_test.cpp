// The guards that keep a user's bytes from a commit and keep its
// "successfully" true, each pinned by what the user finds in the folder and
// reads in the box: a save that lands inside the call that puts a file in
// place, a user's file that looks like a copy cut short, a link planted at
// a temporary's name, a sub-folder moved away while the commit runs, and a
// hidden name that holds someone's version when the commit is taken back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "platform/CommitJournal.h"
#include "platform/CommitWords.h"
#include "platform/CopyIntoPlace.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Recovery.h"
#include "platform/StagedFiles.h"
#include "platform/Text.h"
#include "support/KilledCommit.h"
#include "support/LeaseWaits.h"
#include "support/TestSupport.h"

using namespace platform;
using testing_support::FilesIn;
using testing_support::ReadFile;
using testing_support::Snapshot;

namespace {

// Called with the new name of every renameat, or the folder and name of
// every unlinkat, of this program just before the call, while set.
std::function<void(const std::string& to)> g_beforeRenameAt;
std::function<void(int dir, const std::string& name)> g_beforeUnlinkAt;
// Called once, just before the next write of this program, while set.
std::function<void()> g_beforeWrite;
// Called with both names of every rename of this program (renameat and
// renameat2, with its flags) just before the call, while set.
std::function<void(int dir, const std::string& from, const std::string& to, unsigned flags)> g_beforeMove;
// Every write of this program fails with it while it is not 0: a full disk.
int g_writeError = 0;
// Called with every read of this program that returned bytes, which it may
// change, while set: a file system's read gone wrong.
std::function<void(int fd, char* data, size_t size)> g_afterRead;
// Called with the folder and name of every openat of this program, just
// before the call, while set: the instant between a look at a name and its
// open.
std::function<void(int dir, const std::string& name)> g_beforeOpenAt;

}  // namespace

extern "C" int openat(int dir, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list more;
        va_start(more, flags);
        mode = va_arg(more, mode_t);
        va_end(more);
    }
    // Not again from inside the call: what it opens is its own.
    static thread_local bool called = false;
    if (g_beforeOpenAt && !std::exchange(called, true)) {
        g_beforeOpenAt(dir, name);
        called = false;
    }
    return static_cast<int>(syscall(SYS_openat, dir, name, flags, mode));
}

// The placing of a file on a file system without rename flags is one call
// of the file layer, and a look then a rename inside it would have no step
// of its own between the two: this program's renameat stands in as the
// moment just before such a rename, where another program's save can land;
// its unlinkat as the moment just before a removal by name.
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    if (g_beforeRenameAt) g_beforeRenameAt(to);
    if (g_beforeMove) g_beforeMove(fromDir, from, to, 0);
    return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, 0));
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept {
    if (g_beforeMove) g_beforeMove(fromDir, from, to, flags);
    return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

extern "C" int unlinkat(int dir, const char* name, int flags) noexcept {
    if (g_beforeUnlinkAt) g_beforeUnlinkAt(dir, name);
    return static_cast<int>(syscall(SYS_unlinkat, dir, name, flags));
}

// Its write, the instant between a copy's look at its file and its write.
extern "C" ssize_t write(int fd, const void* data, size_t size) {
    if (g_beforeWrite) std::exchange(g_beforeWrite, nullptr)();
    if (g_writeError != 0) {
        errno = g_writeError;
        return -1;
    }
    return syscall(SYS_write, fd, data, size);
}

extern "C" ssize_t read(int fd, void* data, size_t size) {
    const ssize_t n = syscall(SYS_read, fd, data, size);
    if (g_afterRead && n > 0) g_afterRead(fd, static_cast<char*>(data), static_cast<size_t>(n));
    return n;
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
    // kind `step` (or where `atEachStep` kills it); true when it died there.
    bool CommitKilledAt(TCommitStep step, int n, const TFileSystemLimits& limits,
                        const std::function<void(TCommitStep, const std::string&)>& atEachStep = nullptr) {
        return testing_support::RunKilledAt([this] { Commit(); }, step, n, limits, atEachStep);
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

bool CopyStep(TCommitStep step) {
    return step == TCommitStep::CopyMade || step == TCommitStep::CopyMarked || step == TCommitStep::CopyHalf ||
           step == TCommitStep::Copy;
}

// Where a file is copied into place under a lease, another program's open
// of it, wherever in the copy it comes, waits until the copy is whole and
// finds the whole new text: a reader (or an editor that only opens the file)
// stops nothing, and the commit succeeds with the project as if nobody had
// read it; a program that saves once its open returns has its save found
// by the commit's last read, which stops the commit and keeps the save; a
// reader and then a writer, the same.
TEST(CommitGuards, AnOpenOfAFileBeingCopiedWaitsForTheWholeCopy) {
    struct Open {
        TCommitStep at;
        bool saves;
    };
    const struct {
        const char* what;
        std::vector<Open> opens;
    } cases[] = {
        {"a reader as the file is made", {{TCommitStep::CopyMade, false}}},
        {"a reader at the mark", {{TCommitStep::CopyMarked, false}}},
        {"a reader at the half", {{TCommitStep::CopyHalf, false}}},
        {"a reader before the rest", {{TCommitStep::Copy, false}}},
        {"a writer at the mark", {{TCommitStep::CopyMarked, true}}},
        {"a writer before the rest", {{TCommitStep::Copy, true}}},
        {"a reader, then a writer", {{TCommitStep::CopyMarked, false}, {TCommitStep::CopyHalf, true}}},
    };
    // What the open found once it returned; a writer then saves in place.
    using TOpens = std::vector<std::shared_future<std::string>>;
    auto open = [](const std::string& path, bool saves, TOpens before) {
        const int fd = ::open(path.c_str(), (saves ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd < 0) return std::string("not opened");
        char buf[256];
        const ssize_t n = pread(fd, buf, sizeof buf, 0);
        // After the earlier opens' reads: all of them return as the copy ends.
        for (auto& b : before) b.wait();
        if (saves && (ftruncate(fd, 0) != 0 || pwrite(fd, "the user's", 10, 0) != 10)) ADD_FAILURE() << "not saved";
        close(fd);
        return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
    };
    for (const auto& c : cases) {
        for (const char* target : {"new/c.txt", "b.txt"}) {
            SCOPED_TRACE(Format("%s, %s", c.what, target));
            Project p;
            const std::string path = p.d + target;
            testing_support::FileSeams seams;
            seams.Limits(kFatLike);
            TOpens opens;
            seams.Fault([&](TCommitStep step, const std::string& at) {
                // Past the copy, each open has returned: whatever it saves lands before the last read.
                if (!CopyStep(step) || at != path) {
                    for (auto& o : opens) o.wait();
                    return 0;
                }
                for (const Open& o : c.opens) {
                    if (o.at != step || opens.size() == c.opens.size()) continue;
                    opens.push_back(std::async(std::launch::async, open, path, o.saves, opens).share());
                    testing_support::WaitReturnedOrHeld(opens.back(), path);
                    EXPECT_EQ(opens.back().wait_for(std::chrono::seconds(0)), std::future_status::timeout)
                        << "the open waits on the copy";
                }
                return 0;
            });
            const TCommitOutcome outcome = p.Commit();
            ASSERT_EQ(opens.size(), c.opens.size()) << "the copy of the file was not reached";
            for (auto& o : opens) EXPECT_EQ(o.get(), "new " + std::string(target));
            if (c.opens.back().saves) {
                EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
                EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
                EXPECT_EQ(ReadFile(path), "the user's");
                continue;
            }
            EXPECT_TRUE(outcome.Ok()) << outcome.error;
            for (const char* name : {"a.txt", "b.txt", "new/c.txt"})
                EXPECT_EQ(ReadFile(p.d + name), "new " + std::string(name));
            EXPECT_EQ(FilesIn(p.d), (std::vector<std::string>{"a.txt", "b.txt", "new"}));
        }
    }
}

// Whether signal `sig` waits, sent to this process and not yet taken by
// any of its threads.
bool SignalPending(int sig) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("ShdPnd:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

// The kernel holds an open that breaks a copy's lease back for its
// lease-break time only: a copy that finds that time passed stops before its
// next write, whether the signal that tells the break has come or is still
// on its way, and leaves the file to the program that opened it, which finds
// only what the copy wrote before; the box names the file. A second, the
// least it takes, has passed as soon as the break is seen. Of two seconds
// the copy counts one from the signal, the other kept for the signal's way:
// held a second and a half after the signal came, it stops, while the
// kernel here holds the open far longer, so that only the copy's own count
// of the time stops it.
TEST(CommitGuards, ACopyWhoseLeaseIsTakenBackStopsBeforeItsNextWrite) {
    sigset_t leaseSignal;
    sigemptyset(&leaseSignal);
    sigaddset(&leaseSignal, SIGRTMIN + 4);
    const struct {
        int breakTime;  // seconds
        bool signalHeld;
        std::chrono::milliseconds heldAfterBreak;
    } rows[] = {
        {1, false, {}},
        {1, true, {}},
        {2, false, std::chrono::milliseconds(1500)},
    };
    for (const auto& row : rows) {
        TFileSystemLimits limits = kFatLike;
        limits.leaseBreakTime = row.breakTime;
        for (const TCommitStep at : {TCommitStep::CopyMarked, TCommitStep::CopyHalf}) {
            for (const char* target : {"new/c.txt", "b.txt"}) {
                SCOPED_TRACE(Format("%s at step %d, break time %d s%s", target, static_cast<int>(at), row.breakTime,
                                    row.signalHeld ? ", signal held" : ""));
                Project p;
                const std::string path = p.d + target, text = std::string("new ") + target;
                const std::string holds = at == TCommitStep::CopyHalf ? text.substr(0, text.size() / 2) : "";
                testing_support::FileSeams seams;
                seams.Limits(limits);
                std::future<std::string> opened;
                seams.Fault([&](TCommitStep step, const std::string& where) {
                    if (step != at || where != path || opened.valid()) return 0;
                    opened = std::async(std::launch::async, [path] { return ReadFile(path); });
                    EXPECT_TRUE(testing_support::WaitLeaseBreaking(path)) << "the open did not break the copy's lease";
                    if (row.heldAfterBreak.count() == 0) return 0;
                    // The signal is sent as the break shows: once it is taken, the copy has noted the break.
                    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(3);
                    while (SignalPending(SIGRTMIN + 4) && std::chrono::steady_clock::now() < end)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    std::this_thread::sleep_for(row.heldAfterBreak);
                    return 0;
                });
                // Held, in this thread and the opener's, until the commit is over.
                if (row.signalHeld) pthread_sigmask(SIG_BLOCK, &leaseSignal, nullptr);
                const TCommitOutcome outcome = p.Commit();
                if (row.signalHeld) pthread_sigmask(SIG_UNBLOCK, &leaseSignal, nullptr);
                ASSERT_TRUE(opened.valid()) << "the copy of the file was not reached";
                EXPECT_EQ(opened.get(), holds);
                EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
                EXPECT_EQ(outcome.error.rfind(OpenedWhileCopied(path), 0), 0u) << outcome.error;
                EXPECT_EQ(ReadFile(path), holds);
                EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
            }
        }
    }
}

// Commits `p` with `saved` written over `path` (fopen's `mode`) by another
// program at the first step `at` takes: the commit stops as Changed, naming
// the file, and the save stays whole at its name.
void ExpectASaveAtAStepToStay(Project& p, const std::string& path, const std::string& saved, const char* mode,
                              const TFileSystemLimits& limits,
                              const std::function<bool(TCommitStep, const std::string&)>& at) {
    testing_support::FileSeams seams;
    seams.Limits(limits);
    bool held = false;
    seams.Fault([&](TCommitStep step, const std::string& where) {
        if (held || !at(step, where)) return 0;
        held = true;
        std::FILE* f = std::fopen(path.c_str(), mode);
        EXPECT_NE(f, nullptr);
        if (f) {
            std::fputs(saved.c_str(), f);
            std::fclose(f);
        }
        return 0;
    });
    const TCommitOutcome outcome = p.Commit();
    ASSERT_TRUE(held) << "the step of the save was not reached";
    EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
    EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
    EXPECT_EQ(ReadFile(path), saved);
}

// Where no lease is granted, a copy looks before each write that the file
// is still its own: a save in place that leaves the file the very size the
// copy has written is told by the mark it takes away. The copy stops, and
// the save stays whole at its name, with nothing of the copy after it.
TEST(CommitGuards, ASaveOfTheSizeTheCopyWroteIsToldByTheMark) {
    for (const char* target : {"new/c.txt", "b.txt"}) {
        SCOPED_TRACE(target);
        Project p;
        const std::string path = p.d + target;
        // The copy's first half of "new " + target, in length.
        const std::string saved((std::string("new ") + target).size() / 2, 'u');
        ExpectASaveAtAStepToStay(
            p, path, saved, "w", {false, false, false, false},
            [&](TCommitStep step, const std::string& at) { return step == TCommitStep::Copy && at == path; });
    }
}

// Where no lease is granted, a save in place that lands in the instant
// between the copy's last look and its second write keeps its bytes whole:
// the copy's second part follows them, never over them, and the commit
// stops, naming the file.
TEST(CommitGuards, ASaveJustBeforeTheCopysSecondWriteKeepsItsBytes) {
    const std::string saved = "the user's save";
    for (const char* target : {"new/c.txt", "b.txt"}) {
        SCOPED_TRACE(target);
        Project p;
        const std::string path = p.d + target, text = std::string("new ") + target;
        testing_support::FileSeams seams;
        seams.Limits({false, false, false, false});
        bool armed = false, done = false;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step != TCommitStep::Copy || at != path || armed) return 0;
            armed = true;
            g_beforeWrite = [&] {
                const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                done = fd >= 0 && pwrite(fd, saved.data(), saved.size(), 0) == static_cast<ssize_t>(saved.size());
                if (fd >= 0) close(fd);
            };
            return 0;
        });
        const TCommitOutcome outcome = p.Commit();
        g_beforeWrite = nullptr;
        ASSERT_TRUE(done) << "the save before the copy's second write was not made";
        EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
        EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
        EXPECT_EQ(ReadFile(path), saved + text.substr(text.size() / 2));
        EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
    }
}

// The commit's last read of its files, once every one is in place, tells a
// file by its bytes, not its size: a save in place that leaves a file the
// very length of the new text stops the commit, and stays whole at its name.
TEST(CommitGuards, ASaveOfTheNewTextsLengthBeforeTheLastReadIsFound) {
    const std::string saved(std::string("new a.txt").size(), 'u');
    for (const TFileSystemLimits& limits : {TFileSystemLimits{}, TFileSystemLimits{false, false, false, true}}) {
        SCOPED_TRACE(limits.renameFlags ? "renamed into place" : "copied into place");
        Project p;
        const std::string path = p.d + "a.txt";
        int renames = 0;
        ExpectASaveAtAStepToStay(p, path, saved, "r+b", limits, [&](TCommitStep step, const std::string& at) {
            renames += step == TCommitStep::Rename;
            return step == TCommitStep::Look && at == path && renames == 3;
        });
    }
}

// Where no lease is granted, a save into a file being copied into place
// that lands between two of the copy's writes is kept, and the copy's next
// part may follow it: one of the very size of the first half, just after
// it, which the mark put on again hides from the copy's look and only the
// copy's read of its bytes before it counts as whole finds (the file is the
// save, then the rest of the new text), or one that changes the size, which
// the look finds before the second write. Either way the copy stops and its
// note stays; the box says the file holds a save, which may be followed by
// part of the new text, and so does every Generate after it.
TEST(CommitGuards, ASaveBetweenACopysWritesIsToldAsASave) {
    const struct {
        TCommitStep at;
        const char* saved;
        bool followed;  // the copy's second part follows the save
    } cases[] = {{TCommitStep::CopyHalf, nullptr, true}, {TCommitStep::Copy, "the user's longer save", false}};
    for (const auto& c : cases) {
        for (const char* target : {"b.txt", "new/c.txt"}) {
            SCOPED_TRACE(Format("%s, %s", target, c.followed ? "the copy's bytes read" : "the look before a write"));
            Project p;
            const std::string path = p.d + target, text = std::string("new ") + target;
            const std::string saved = c.saved ? c.saved : std::string(text.size() / 2, 'u');
            testing_support::FileSeams seams;
            seams.Limits({false, false, false, false});
            bool held = false;
            seams.Fault([&](TCommitStep step, const std::string& at) {
                if (held || step != c.at || at != path) return 0;
                held = true;
                std::FILE* f = std::fopen(path.c_str(), c.followed ? "r+b" : "wb");
                EXPECT_NE(f, nullptr);
                if (f) {
                    std::fputs(saved.c_str(), f);
                    std::fclose(f);
                }
                return 0;
            });
            const TCommitOutcome outcome = p.Commit();
            ASSERT_TRUE(held) << "the step of the save was not reached";
            const std::string whole = c.followed ? saved + text.substr(text.size() / 2) : saved;
            EXPECT_EQ(ReadFile(path), whole);
            // A save that stops the copy is told as a save.
            const std::string message = OpenedWhileCopied(path, "", 0, true);
            // A file that replaced none stays, and nothing else is left.
            if (target == std::string("new/c.txt")) {
                EXPECT_EQ(outcome.error, message + " " + WrittenIntoMeanwhile());
                EXPECT_EQ(FilesIn(p.d), (std::vector<std::string>{"a.txt", "b.txt", "new"}));
                continue;
            }
            const TJournalEntry e = p.Entry(target);
            const std::string hidden = ", and " + Quoted(p.d + e.kept) + " holds its earlier version, and " +
                                       Quoted(p.d + CopyNoteName(e.temporary)) +
                                       " notes that a copy into it was under way";
            const std::string left =
                "This file is left as it stands: " + Quoted(path) +
                " holds a save of yours, which may be followed by part of the interrupted Generate's text" + hidden +
                ". Keep the version of this file that you want under its own name and remove the hidden files " +
                Quoted(p.d + e.kept) + ", " + Quoted(p.d + CopyNoteName(e.temporary)) + ", then remove the journal " +
                Quoted(p.d + kJournal) + " to generate into this folder again.";
            EXPECT_EQ(outcome.error, message + " " + left);
            EXPECT_EQ(p.Recover(), "An earlier Generate into the folder \"" + WithoutTrailingSeparator(p.d) +
                                       "\" did not finish. " + left);
            EXPECT_EQ(ReadFile(path), whole);
        }
    }
}

// Where no lease is granted, a save of the very size the copy has written,
// between the two halves of a copy into place, then a kill before the
// copy's second part: the next Generate names the file with what it holds
// and keeps the journal, never says the project is as it was, and the save
// stays; so does the Generate after it. A file that replaced none (in a
// folder the commit made) is named as one that had an earlier version is.
// Then a failure of a later file: its box names the file too.
TEST(CommitGuards, ASameSizeSaveIntoACopyThenAKillIsNamedByTheNextGenerate) {
    for (const char* target : {"new/c.txt", "b.txt"}) {
        SCOPED_TRACE(target);
        Project p;
        const std::string path = p.d + target;
        const std::string saved((std::string("new ") + target).size() / 2, 'u');
        ASSERT_TRUE(p.CommitKilledAt(TCommitStep::Done, 1, {false, false, false, false},
                                     [&](TCommitStep step, const std::string& at) {
                                         if (at != path) return;
                                         if (step == TCommitStep::CopyHalf) {
                                             std::FILE* f = std::fopen(path.c_str(), "wb");
                                             if (f) std::fputs(saved.c_str(), f);
                                             if (f) std::fclose(f);
                                         }
                                         if (step == TCommitStep::Copy) raise(SIGKILL);
                                     }));
        ASSERT_EQ(ReadFile(path), saved);
        const std::string told = p.Recover();
        EXPECT_NE(told.find(Quoted(path) + " holds a version changed since"), std::string::npos) << told;
        EXPECT_EQ(told.find("as they were before"), std::string::npos) << told;
        EXPECT_TRUE(PathExists(p.d + kJournal));
        EXPECT_EQ(ReadFile(path), saved);
        const std::string again = p.Recover();
        auto left = [](const std::string& box) { return box.substr(std::min(box.find(" left as"), box.size())); };
        EXPECT_EQ(left(again), left(told));
        EXPECT_EQ(ReadFile(path), saved);
    }
    // The same save, then the next file's copy failing for want of room:
    // the box names the file, and never says that nothing of the project
    // has been changed.
    for (const char* target : {"new/c.txt", "b.txt"}) {
        SCOPED_TRACE(Format("%s, then a full disk", target));
        Project p;
        const std::string path = p.d + target, text = std::string("new ") + target;
        const std::string saved(text.size() / 2, 'u');
        testing_support::FileSeams seams;
        seams.Limits({false, false, false, false});
        bool made = false;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (at == path && step == TCommitStep::CopyHalf) {
                std::FILE* f = std::fopen(path.c_str(), "wb");
                made = f && std::fputs(saved.c_str(), f) >= 0;
                if (f) std::fclose(f);
            }
            if (made && at == p.d + "a.txt" && step == TCommitStep::CopyMade) g_writeError = ENOSPC;
            return 0;
        });
        const TCommitOutcome outcome = p.Commit();
        g_writeError = 0;
        ASSERT_TRUE(made) << "the save was not made";
        EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
        EXPECT_EQ(outcome.error.find("nothing of the project has been changed"), std::string::npos) << outcome.error;
        EXPECT_EQ(ReadFile(path), saved + text.substr(text.size() / 2));
    }
}

// Where a lease is granted, a program that opens a file being copied into
// place to save it (truncating it) waits on the lease, and writes once the
// copy lets go, which may come after the commit's last read: a copy that
// ends with such a writer waiting leaves the file to it, the commit stops
// naming the file, and no box says the project was generated while the
// file holds only that program's line.
TEST(CommitGuards, AWriterWaitingOnACopysLeaseHasTheFile) {
    const std::string line = "the user's line\n";
    for (const TCommitStep at : {TCommitStep::CopyMarked, TCommitStep::CopyHalf, TCommitStep::Copy}) {
        for (const char* target : {"new/c.txt", "b.txt"}) {
            SCOPED_TRACE(Format("%s at step %d", target, static_cast<int>(at)));
            Project p;
            const std::string path = p.d + target;
            testing_support::FileSeams seams;
            seams.Limits(kFatLike);
            std::promise<void> over;
            const std::shared_future<void> commitOver = over.get_future().share();
            std::future<bool> saved;
            seams.Fault([&](TCommitStep step, const std::string& where) {
                if (step != at || where != path || saved.valid()) return 0;
                // Slow to write once its open returns: only after the commit is over.
                saved = std::async(std::launch::async, [&path, &line, commitOver] {
                    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                    if (fd < 0) return false;
                    commitOver.wait();
                    const bool wrote = pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
                    close(fd);
                    return wrote;
                });
                EXPECT_TRUE(testing_support::WaitLeaseBreaking(path)) << "the open did not wait on the copy";
                return 0;
            });
            const TCommitOutcome outcome = p.Commit();
            over.set_value();
            ASSERT_TRUE(saved.valid()) << "the copy of the file was not reached";
            EXPECT_TRUE(saved.get());
            EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
            EXPECT_EQ(outcome.error.rfind(OpenedWhileCopied(path), 0), 0u) << outcome.error;
            EXPECT_EQ(ReadFile(path), line);
            EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
        }
    }
}

// A copy that fails takes its file away only where the file is still its
// own; where another program writes into it in the very step that moves it
// aside, it goes back to its name as every placement puts a file there,
// never by a look and then a rename: a save by rename landing inside that
// put-back stays at the name. Where it cannot go back, the box names the
// hidden file that holds what the other program left.
TEST(CommitGuards, ACopysFileWrittenIntoAsItIsTakenAwayIsPutBackOrNamed) {
    for (const bool backFails : {false, true}) {
        for (const char* target : {"new/c.txt", "b.txt"}) {
            SCOPED_TRACE(Format("%s%s", target, backFails ? ", the put-back failing" : ""));
            Project p;
            const std::string path = p.d + target;
            const std::string leaf = ExtractFileName(path);
            testing_support::FileSeams seams;
            seams.Limits({false, false, false, false});
            int copies = 0;
            bool armed = false, written = false, saved = false;
            seams.Fault([&](TCommitStep step, const std::string& at) {
                if (at != path) return 0;
                copies += step == TCommitStep::CopyMade;
                // The put-back is a copy of its own, into the same name.
                if (step == TCommitStep::CopyMade && copies == 2 && backFails) return EIO;
                if (step != TCommitStep::Copy || copies != 1) return 0;
                armed = true;
                return EIO;
            });
            g_beforeRenameAt = [&](const std::string& to) {
                if (!armed) return;
                if (IsHiddenName(to) && !written) {
                    // Just before the move aside, another program appends to the file.
                    written = true;
                    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
                    EXPECT_EQ(write(fd, "theirs", 6), 6);
                    close(fd);
                } else if (to == leaf && written && !saved) {
                    saved = true;
                    SaveByRename(path, "the user's save");
                }
            };
            const TCommitOutcome outcome = p.Commit();
            g_beforeRenameAt = nullptr;
            ASSERT_TRUE(written) << "the move aside was not reached";
            EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
            EXPECT_NE(outcome.error.find(Quoted(path)), std::string::npos) << outcome.error;
            // What the other program left: the copy's first half and its bytes.
            const std::string theirs = std::string("new ") + target;
            const std::string left = theirs.substr(0, theirs.size() / 2) + "theirs";
            std::vector<std::string> hidden;
            for (const std::string& name : FilesIn(ExtractFilePath(path)))
                if (IsHiddenName(name) && ReadFile(ExtractFilePath(path) + name) == left)
                    hidden.push_back(ExtractFilePath(path) + name);
            if (saved || !backFails) {
                EXPECT_EQ(ReadFile(path), saved ? "the user's save" : left);
            }
            if (saved || backFails) {
                ASSERT_EQ(hidden.size(), 1u) << outcome.error;
                EXPECT_NE(outcome.error.find(Quoted(hidden[0]) + " holds it as that program left it"),
                          std::string::npos)
                    << outcome.error;
            } else {
                EXPECT_TRUE(hidden.empty()) << outcome.error;
            }
            EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
        }
    }
}

// A copy into place that fails takes the file it made away, and the earlier
// version is copied back to its name: two removals in one placing, each of
// a file another program writes into just before its removal. Each write is
// kept in a file of its own and named, or, with no room to keep them, told
// lost in one sentence that names both.
TEST(CommitGuards, EachRemovalOfAFailedPlacingKeepsOrTellsItsOwnWrite) {
    const mode_t umasked = umask(022);
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "room to keep them" : "no room to keep them");
        Project p;
        const std::string path = p.d + "b.txt";
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        bool failed = false;
        // Keeping a file of mode 0666 under the umask takes a step of its own: the full disk stands there.
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step == TCommitStep::Mode) return room ? 0 : ENOSPC;
            if (step != TCommitStep::Copy || at != path || failed) return 0;
            failed = true;
            return EIO;
        });
        std::vector<std::string> names;
        g_beforeUnlinkAt = [&](int dir, const std::string& name) {
            // Not a file that could not be kept, removed again.
            if (!failed || names.size() == 2 || !IsHiddenName(name) ||
                ReadFile(p.d + name).find("written into ") != std::string::npos)
                return;
            const int fd = openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) return;
            names.push_back(name);
            const std::string line = "written into " + name;
            EXPECT_EQ(fchmod(fd, 0666), 0);
            EXPECT_EQ(write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
            close(fd);
        };
        const TCommitOutcome outcome = p.Commit();
        g_beforeUnlinkAt = nullptr;
        ASSERT_EQ(names.size(), 2u) << outcome.error;
        EXPECT_FALSE(outcome.Ok());
        EXPECT_EQ(ReadFile(path), "old b");
        if (!room) {
            EXPECT_NE(
                outcome.error.find(Quoted(p.d + names[0]) + " (a version of \"b.txt\"), " + Quoted(p.d + names[1]) +
                                   " (a version of \"b.txt\") were changed while they were removed, and their "
                                   "new bytes could not be kept (the disk is full)."),
                std::string::npos)
                << outcome.error;
            continue;
        }
        int kept = 0;
        for (const auto& [name, bytes] : Snapshot(p.d)) {
            if (bytes.find("written into ") == std::string::npos) continue;
            ++kept;
            const std::string told = Quoted(p.d + name) + " holds a version of \"b.txt\" saved during the Generate";
            EXPECT_NE(outcome.error.find(told), std::string::npos) << name << ": " << outcome.error;
            EXPECT_EQ(outcome.error.find(told), outcome.error.rfind(told)) << "told twice: " << outcome.error;
        }
        EXPECT_EQ(kept, 2) << outcome.error;
    }
    umask(umasked);
}

// A copy that fails finds its file written into by another program just
// before it moves it aside, and copies it back to its name; a write into
// the name it had moved it to, just before that name's removal, finds no
// room to be kept: the box says so of that file.
TEST(CommitGuards, AWriteLostInTheCopyBackOfACopysFileIsTold) {
    const mode_t umasked = umask(022);
    Project p;
    const std::string path = p.d + "b.txt";
    testing_support::FileSeams seams;
    seams.Limits({false, false, false, false});
    bool armed = false, appended = false;
    seams.Fault([&](TCommitStep step, const std::string& at) {
        if (step == TCommitStep::Mode) return ENOSPC;
        if (step != TCommitStep::Copy || at != path || armed) return 0;
        armed = true;
        return EIO;
    });
    // Just before the move aside, another program appends to the file.
    g_beforeRenameAt = [&](const std::string& to) {
        if (!armed || appended || !IsHiddenName(to)) return;
        appended = true;
        const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        EXPECT_EQ(write(fd, "theirs", 6), 6);
        close(fd);
    };
    std::string lost;
    g_beforeUnlinkAt = [&](int dir, const std::string& name) {
        if (!appended || !lost.empty() || !IsHiddenName(name)) return;
        const int fd = openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        lost = name;
        EXPECT_EQ(fchmod(fd, 0666), 0);
        EXPECT_EQ(write(fd, " and more", 9), 9);
        close(fd);
    };
    const TCommitOutcome outcome = p.Commit();
    g_beforeRenameAt = nullptr;
    g_beforeUnlinkAt = nullptr;
    umask(umasked);
    ASSERT_FALSE(lost.empty()) << "the copy back was not reached: " << outcome.error;
    EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
    EXPECT_NE(outcome.error.find(Quoted(p.d + lost) +
                                 " was changed while it was removed, and its new bytes, a version of \"b.txt\", "
                                 "could not be kept (the disk is full)."),
              std::string::npos)
        << outcome.error;
}

// A copy into place that stops where the file holds only the bytes it
// copied (another program took the copy's mark away: empty, or the first
// half) is told by what it holds, never as changed since nor as nothing
// written: the file stays with its note and the earlier version, and each
// Generate after it tells it the same way, until the user settles it. So
// too the recovery's own copy back of the earlier version.
TEST(CommitGuards, ACopyThatStopsIsToldByWhatItHolds) {
    const struct {
        const char* target;
        TCommitStep step;  // the moment the mark is taken away
        const char* holds;
        bool back;  // the recovery's copy back, after a kill once b.txt was in place
    } cases[] = {
        {"b.txt", TCommitStep::CopyMarked, "", false},     {"b.txt", TCommitStep::Copy, "new ", false},
        {"new/c.txt", TCommitStep::CopyMarked, "", false}, {"new/c.txt", TCommitStep::Copy, "new ne", false},
        {"b.txt", TCommitStep::CopyMarked, "", true},      {"b.txt", TCommitStep::Copy, "ol", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%s at step %d%s", c.target, static_cast<int>(c.step), c.back ? ", copied back" : ""));
        Project p;
        const std::string path = p.d + c.target;
        if (c.back) {
            ASSERT_TRUE(p.CommitKilledAt(TCommitStep::Rename, 2, kFatLike));
        }
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        bool touched = false;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step != c.step || at != path || touched) return 0;
            touched = true;
            EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0);
            return 0;
        });
        const TCommitOutcome outcome = c.back ? TCommitOutcome{} : p.Commit();
        const std::string recovered = c.back ? p.Recover() : std::string();
        seams.Fault(nullptr);
        ASSERT_TRUE(touched) << "the copy was not reached";
        const TJournalEntry e = p.Entry(c.target);
        const std::string beside = ExtractFilePath(path), note = beside + CopyNoteName(c.back ? e.kept : e.temporary);
        const std::string left =
            "This file is left as it stands: " + Quoted(path) + " holds the start of " +
            (c.back ? "its earlier version" : "the interrupted Generate's text") + ", or a save of yours" +
            (e.kept.empty() ? "" : ", and " + Quoted(beside + e.kept) + " holds its earlier version") + ", and " +
            Quoted(note) +
            " notes that a copy into it was under way. Keep the version of this file that you want under its own "
            "name and remove the hidden " +
            (e.kept.empty() ? "file " : "files " + Quoted(beside + e.kept) + ", ") + Quoted(note) +
            ", then remove the journal " + Quoted(p.d + kJournal) + " to generate into this folder again.";
        const std::string again =
            "An earlier Generate into the folder \"" + WithoutTrailingSeparator(p.d) + "\" did not finish. " + left;
        if (c.back) {
            EXPECT_EQ(recovered, again);
        } else {
            EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed);
            EXPECT_EQ(outcome.error, OpenedWhileCopied(path) + " " + left);
            EXPECT_FALSE(outcome.nothingWritten);
        }
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(p.Recover(), again);
            EXPECT_EQ(ReadFile(path), c.holds);
            EXPECT_EQ(ReadFile(p.d + "b.txt"), c.target == std::string("b.txt") ? c.holds : "old b");
            EXPECT_TRUE(PathExists(note));
            if (!e.kept.empty()) {
                EXPECT_EQ(ReadFile(beside + e.kept), "old b");
            }
        }
    }
}

// A copy stopped as another program took its file leaves the file to that
// program for every later Generate, whatever it comes to hold: also the
// whole new text, which no later recovery takes for the commit's own to
// remove, with its folder.
TEST(CommitGuards, AFileAnotherProgramTookFromACopyStaysForEveryLaterGenerate) {
    // That program writes the whole new text in its turn, or a save of its own.
    const struct {
        const char* target;
        bool save;
    } cases[] = {{"b.txt", false}, {"new/c.txt", false}, {"b.txt", true}, {"new/c.txt", true}};
    for (const auto& [target, ownSave] : cases) {
        SCOPED_TRACE(Format("%s%s", target, ownSave ? ", saved" : ""));
        Project p;
        const std::string path = p.d + target;
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        bool taken = false;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step != TCommitStep::Copy || at != path || taken) return 0;
            taken = true;
            EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0);
            return 0;
        });
        EXPECT_EQ(p.Commit().kind, TCommitOutcome::TKind::Changed);
        seams.Fault(nullptr);
        ASSERT_TRUE(taken) << "the copy was not reached";
        const std::string text = ownSave ? std::string("a save of mine") : std::string("new ") + target;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
        const std::string note = ExtractFilePath(path) + CopyNoteName(p.Entry(target).temporary);
        for (int n = 0; n < 2; ++n) {
            const std::string box = p.Recover();
            EXPECT_NE(box.find(Quoted(path) + (ownSave ? " holds a save of yours, which may be followed by part of the "
                                                         "interrupted Generate's text"
                                                       : " holds the interrupted Generate's text")),
                      std::string::npos)
                << box;
            EXPECT_NE(box.find(Quoted(note) + " notes that a copy into it was under way"), std::string::npos) << box;
            EXPECT_EQ(ReadFile(path), text);
        }
    }
}

// A file a copy made whole at its name that another program opened before
// the copy counted stays that program's: the take-back names it as the
// Generate's text and never takes it away.
TEST(CommitGuards, AWholeCopyAnotherProgramOpenedStays) {
    Project p;
    testing_support::FileSeams seams;
    seams.Limits(kFatLike);
    ASSERT_TRUE(p.CommitKilledAt(TCommitStep::Rename, 2, kFatLike));  // b.txt whole in place
    TJournal journal;
    ASSERT_TRUE(ParseJournal(ReadFile(p.d + kJournal), nullptr, journal));
    TTouched touched;
    for (const TJournalEntry& e : journal.entries)
        touched.push_back(e.target == "b.txt" ? TTouch::Opened : TTouch::None);
    TFolderSet folders;
    ASSERT_EQ(folders.Open(p.d), 0);
    const TCommitRecovery back = TakeBack(folders, kJournal, journal, TCommitStep::Recovery, touched);
    EXPECT_EQ(ReadFile(p.d + "b.txt"), "new b.txt");
    EXPECT_EQ(ReadFile(p.KeptOf("b.txt")), "old b");
    EXPECT_EQ(RecoveryFailure(p.d, back),
              "An earlier Generate into the folder \"" + WithoutTrailingSeparator(p.d) +
                  "\" did not finish. This file is left as it stands: " + Quoted(p.d + "b.txt") +
                  " holds the interrupted Generate's text, and " + Quoted(p.KeptOf("b.txt")) +
                  " holds its earlier version. The project is now partly the earlier one and partly the interrupted "
                  "Generate's. Keep the version of this file that you want under its own name and remove the hidden "
                  "file " +
                  Quoted(p.KeptOf("b.txt")) + ", then remove the journal " + Quoted(p.d + kJournal) +
                  " to generate into this folder again.");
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
    g_beforeUnlinkAt = [&](int, const std::string& name) {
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
                  Quoted(c) + " could not be moved or removed. The disk holding the folder " +
                  Quoted(WithoutTrailingSeparator(p.d)) +
                  " is full: free room on it, then generate again to put the project right; the journal " +
                  Quoted(p.d + kJournal) + " keeps the way back.");
}

// A program that holds a hidden file of the commit open (one that stood at
// a name others save at, or a temporary it found) and writes into it just
// before its removal, whichever removal that is (the take-back's after a
// kill while files were put in place or before the done-mark, the finish's
// after a kill among its removals; without rename flags, a copy cut short
// taken away, and the earlier version a copy put back, which once stood at
// the user's name): what it wrote stays in a file of the folder, which the next
// Generate's box names. Where the disk has no room to keep it, the box says
// so of each file, and never that it could not be read.
TEST(CommitGuards, AWriteIntoAHiddenFileJustBeforeItsRemovalStays) {
    // Written into every hidden name, only into the first one the journal does not give (a target taken
    // away), or only into those it gives (a copy back fails to keep into a fresh name of its own).
    enum class TInto { Every, FirstFresh, Journal };
    const struct {
        TCommitStep step;
        int n;
        TFileSystemLimits limits;
        TInto into;
    } kills[] = {{TCommitStep::Rename, 2, {}, TInto::Every},
                 {TCommitStep::Rename, 3, {}, TInto::Every},
                 {TCommitStep::Done, 1, {}, TInto::Every},
                 {TCommitStep::Removal, 2, {}, TInto::Every},
                 {TCommitStep::Copy, 1, kFatLike, TInto::FirstFresh},
                 {TCommitStep::Rename, 2, kFatLike, TInto::Journal}};
    const mode_t umasked = umask(022);
    for (const auto& k : kills)
        for (const bool room : {true, false}) {
            SCOPED_TRACE(Format("killed at step %d, %d, room %d", static_cast<int>(k.step), k.n, room));
            Project p;
            ASSERT_TRUE(p.CommitKilledAt(k.step, k.n, k.limits));
            std::vector<std::string> journal;
            for (const char* target : {"a.txt", "b.txt", "new/c.txt"})
                if (k.into != TInto::Every)
                    journal.insert(journal.end(), {p.Entry(target).kept, p.Entry(target).temporary});
            testing_support::FileSeams seams;
            seams.Limits(k.limits);
            // Keeping a file of mode 0666 under the umask takes a step of its own: the full disk stands there.
            seams.Fault(
                [&](TCommitStep step, const std::string&) { return !room && step == TCommitStep::Mode ? ENOSPC : 0; });
            std::vector<std::string> written, names;
            g_beforeUnlinkAt = [&](int dir, const std::string& name) {
                const bool named = std::find(journal.begin(), journal.end(), name) != journal.end();
                if (!IsHiddenName(name) || (k.into == TInto::FirstFresh && (named || !written.empty())) ||
                    (k.into == TInto::Journal && !named))
                    return;
                const int fd = openat(dir, name.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0) return;
                names.push_back(name);
                written.push_back("written into " + name + " as it went\n");
                EXPECT_EQ(fchmod(fd, 0666), 0);
                EXPECT_EQ(write(fd, written.back().data(), written.back().size()),
                          static_cast<ssize_t>(written.back().size()));
                close(fd);
            };
            const TFolderHold hold(p.d, nullptr);
            g_beforeUnlinkAt = nullptr;
            ASSERT_TRUE(hold.Held());
            EXPECT_EQ(RecoveredInformation(p.d, hold.Recovery()), "");
            const std::string box = hold.Recovery().Failed() ? RecoveryFailure(p.d, hold.Recovery())
                                                             : RecoveredWarning(p.d, hold.Recovery());
            EXPECT_FALSE(written.empty()) << "no hidden file was removed";
            EXPECT_EQ(box.find("could not be read"), std::string::npos) << box;
            const std::map<std::string, std::string> now = Snapshot(p.d);
            for (size_t i = 0; i < written.size(); ++i) {
                const auto at =
                    std::find_if(now.begin(), now.end(), [&](const auto& f) { return f.second == written[i]; });
                if (!room) {
                    // Said once for all of them: one sentence with a list where there are several.
                    EXPECT_EQ(at, now.end());
                    const bool one = written.size() == 1;
                    const size_t clause =
                        box.find("/" + names[i] +
                                 (one ? "\" was changed while it was removed, and its new bytes, a version of \""
                                      : "\" (a version of \""));
                    ASSERT_NE(clause, std::string::npos) << box;
                    EXPECT_NE(box.find(one ? "\", could not be kept (the disk is full)."
                                           : " were changed while they were removed, and their new bytes could not be "
                                             "kept (the disk is full).",
                                       clause),
                              std::string::npos)
                        << box;
                    EXPECT_EQ(box.find("could not be kept"), box.rfind("could not be kept")) << box;
                    continue;
                }
                ASSERT_NE(at, now.end()) << written[i] << " is lost";
                EXPECT_NE(box.find(Quoted(p.d + at->first) + " holds a version of "), std::string::npos) << box;
                // The recovery cannot tell when it was written.
                EXPECT_EQ(box.find("saved during the Generate"), std::string::npos) << box;
                EXPECT_NE(box.find("\" written into it by another program"), std::string::npos) << box;
            }
        }
    umask(umasked);
}

// The finish of a commit killed once it has kept what another program
// wrote into a previous file it removed (at a later removal of the finish,
// or once the commit is over, before any box is shown): the next Generate
// names every file that holds such a write, whichever Generate kept it, and
// the one after it names none of them again but finds them where they are.
TEST(CommitGuards, AWriteKeptByAFinishKilledLaterIsNamedByTheNextGenerate) {
    const struct {
        int n;  // killed just before the finish's `n`th removal; 0: not killed, its boxes never shown
        TFileSystemLimits limits;
    } kills[] = {{2, {}}, {0, {}}, {2, kFatLike}, {0, kFatLike}};
    for (const auto& k : kills) {
        SCOPED_TRACE(Format("killed at removal %d, rename flags %d", k.n, k.limits.renameFlags));
        Project p;
        // Another program writes into each previous file just before the finish removes it.
        const auto write = [](TCommitStep step, const std::string& path) {
            if (step != TCommitStep::Removal || !IsHiddenName(ExtractFileName(path))) return;
            std::FILE* f = std::fopen(path.c_str(), "ab");
            if (f) std::fprintf(f, " and written into %s", ExtractFileName(path).c_str());
            if (f) std::fclose(f);
        };
        const bool killed = testing_support::RunKilledAt([&p] { p.Commit(); }, TCommitStep::Removal,
                                                         k.n > 0 ? k.n : 1000, k.limits, write);
        ASSERT_EQ(killed, k.n > 0);
        ASSERT_EQ(ReadFile(p.d + "a.txt"), "new a.txt");
        testing_support::FileSeams seams;
        seams.Limits(k.limits);
        seams.Fault([&](TCommitStep step, const std::string& path) {
            write(step, path);
            return 0;
        });
        std::string box;
        {
            const TFolderHold hold(p.d, nullptr);
            ASSERT_TRUE(hold.Held());
            EXPECT_FALSE(hold.Recovery().Failed()) << RecoveryFailure(p.d, hold.Recovery());
            box = RecoveredWarning(p.d, hold.Recovery());
        }
        const std::map<std::string, std::string> kept = Snapshot(p.d);
        int written = 0;
        for (const auto& [name, bytes] : kept) {
            if (bytes.find(" and written into ") == std::string::npos) continue;
            ++written;
            EXPECT_NE(box.find(Quoted(p.d + name) + " holds a version of "), std::string::npos) << name << "\n" << box;
        }
        EXPECT_GE(written, 2) << box;  // the previous a.txt and b.txt
        // A finish that ended left its done-mark only to name what it kept:
        // its clean-up is not told unfinished.
        const std::string ended = "An earlier Generate into the folder " + Quoted(p.d.substr(0, p.d.size() - 1)) +
                                  " put the project's files in place and kept versions of files it replaced: ";
        EXPECT_EQ(box.rfind(ended, 0) == 0, k.n == 0) << box;
        EXPECT_EQ(box.find("did not finish") == std::string::npos, k.n == 0) << box;
        EXPECT_EQ(kept.count(kJournalDone), 0u);
        seams.Fault(nullptr);
        const TFolderHold again(p.d, nullptr);
        EXPECT_EQ(RecoveredWarning(p.d, again.Recovery()), "");
        EXPECT_EQ(Snapshot(p.d), kept);
    }
}

// Another program writes a line into each hidden file just before its
// removal (with the bits 0666, which a file kept under the umask 022 takes
// a step of its own to get: the Mode step stands at the kept file's own
// write, once its bytes are at its name). What the removals keep is named
// in the journal before it is written, whichever removal keeps it: the
// placing's copies into place, the finish's, a recovery's. After a kill at
// any moment from that write on, or a Generate whose box was never shown,
// the next Generate names every file holding such a line, and the one after
// it names none again.
TEST(CommitGuards, EveryWriteKeptIsRecordedBeforeItCounts) {
    enum class TBy { Commit, Recovery };
    constexpr int kNever = 1000;
    const struct {
        TBy by;
        TCommitStep step;
        int n;  // kNever: not killed, its box never shown
        TFileSystemLimits limits;
        TCommitStep before = TCommitStep::Rename;  // a recovery's: where the commit before it was killed
        int at = 3;
    } kills[] = {
        // Each copy into place removes the temporary it copied.
        {TBy::Commit, TCommitStep::Mode, 1, kFatLike},
        {TBy::Commit, TCommitStep::Copy, 2, kFatLike},
        {TBy::Commit, TCommitStep::Done, 1, kFatLike},
        {TBy::Commit, TCommitStep::Removal, kNever, kFatLike},
        // A recovery after a commit killed once two files were in place.
        {TBy::Recovery, TCommitStep::Mode, 1, kFatLike},
        {TBy::Recovery, TCommitStep::Recovery, 4, kFatLike},
        {TBy::Recovery, TCommitStep::Recovery, kNever, kFatLike},
        {TBy::Recovery, TCommitStep::Recovery, kNever, {}},
        // A recovery that finishes a commit killed once it had removed one previous file.
        {TBy::Recovery, TCommitStep::Recovery, kNever, kFatLike, TCommitStep::Removal, 2},
    };
    const mode_t umasked = umask(022);
    for (const auto& k : kills) {
        SCOPED_TRACE(Format("%s killed at step %d, %d, rename flags %d, after a kill at step %d, %d",
                            k.by == TBy::Commit ? "commit" : "recovery", static_cast<int>(k.step), k.n,
                            k.limits.renameFlags, static_cast<int>(k.before), k.at));
        Project p;
        if (k.by == TBy::Recovery) {
            ASSERT_TRUE(p.CommitKilledAt(k.before, k.at, k.limits));
        }
        g_beforeUnlinkAt = [](int dir, const std::string& name) {
            if (!IsHiddenName(name)) return;
            const int fd = openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) return;
            const std::string line = "written into " + name + "\n";
            EXPECT_EQ(fchmod(fd, 0666), 0);
            EXPECT_EQ(write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
            close(fd);
        };
        const bool killed = testing_support::RunKilledAt(
            [&p, &k] {
                if (k.by == TBy::Commit) p.Commit();
                if (k.by == TBy::Recovery) {
                    const TFolderHold hold(p.d, nullptr);
                }
            },
            k.step, k.n, k.limits);
        g_beforeUnlinkAt = nullptr;
        ASSERT_EQ(killed, k.n != kNever);
        testing_support::FileSeams seams;
        seams.Limits(k.limits);
        std::string box;
        {
            const TFolderHold hold(p.d, nullptr);
            ASSERT_TRUE(hold.Held());
            const TCommitRecovery& r = hold.Recovery();
            box = r.Failed() ? RecoveryFailure(p.d, r) : RecoveredInformation(p.d, r) + RecoveredWarning(p.d, r);
        }
        const std::map<std::string, std::string> now = Snapshot(p.d);
        int written = 0;
        for (const auto& [name, bytes] : now) {
            if (!IsHiddenName(ExtractFileName(name)) || bytes.find("written into ") == std::string::npos) continue;
            ++written;
            EXPECT_NE(box.find(Quoted(p.d + name) + " holds a version of "), std::string::npos) << name << "\n" << box;
        }
        EXPECT_GT(written, 0) << box;
        EXPECT_EQ(now.count(kJournal) + now.count(kJournalDone), 0u) << box;
        const TFolderHold again(p.d, nullptr);
        EXPECT_EQ(RecoveredInformation(p.d, again.Recovery()) + RecoveredWarning(p.d, again.Recovery()), "");
        EXPECT_EQ(Snapshot(p.d), now);
    }
    umask(umasked);
}

// Another program writes into each hidden file, growing it, just before the
// step that removes it (the finish's, or a recovery's after a kill once two
// files were in place). That file itself is kept, moved to a fresh hidden
// name named in the journal first: no moment leaves the write without a
// name, not even where a copy of it would have none until it is whole (a
// file system that makes files without a name, the process killed at the
// copy's own write), nor a kill at the journal write that names it, just
// before the move. The next Generate names every one.
TEST(CommitGuards, AFileWrittenIntoBeforeItsRemovalIsKeptItself) {
    const mode_t umasked = umask(022);
    // Killed at a copy's own write, where one is made; or at the journal
    // write that first names a kept file, which always comes.
    for (const TCommitStep killedAt : {TCommitStep::Mode, TCommitStep::Journal})
        for (const TCommitStep removal : {TCommitStep::Removal, TCommitStep::Recovery})
            for (const TFileSystemLimits& limits : {TFileSystemLimits{}, kFatLike}) {
                SCOPED_TRACE(Format("%s, rename flags %d, killed at step %d",
                                    removal == TCommitStep::Removal ? "the finish" : "a recovery", limits.renameFlags,
                                    static_cast<int>(killedAt)));
                Project p;
                if (removal == TCommitStep::Recovery) {
                    ASSERT_TRUE(p.CommitKilledAt(TCommitStep::Rename, 3, limits));
                }
                bool written = false;
                const auto writeInto = [&](TCommitStep step, const std::string& path) {
                    if (step == TCommitStep::Journal && killedAt == TCommitStep::Journal && written) {
                        std::string text;
                        if (ReadRegularFile(p.d + kJournalNew, kJournalBound, text) == TFileRead::Read &&
                            text.find("\nsaved\t") != std::string::npos)
                            raise(SIGKILL);
                    }
                    if (step != removal || !IsHiddenName(ExtractFileName(path))) return;
                    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
                    if (fd < 0) return;
                    const std::string line = "written into " + ExtractFileName(path) + "\n";
                    EXPECT_EQ(fchmod(fd, 0666), 0);  // a copy of it takes the Mode step
                    EXPECT_EQ(write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
                    close(fd);
                    written = true;
                };
                const bool killed = testing_support::RunKilledAt(
                    [&] {
                        if (removal == TCommitStep::Removal) p.Commit();
                        if (removal == TCommitStep::Recovery) {
                            const TFolderHold hold(p.d, nullptr);
                        }
                    },
                    TCommitStep::Mode, killedAt == TCommitStep::Mode ? 1 : 0, limits, writeInto);
                if (killedAt == TCommitStep::Journal) {
                    EXPECT_TRUE(killed);
                }
                testing_support::FileSeams seams;
                seams.Limits(limits);
                std::string box;
                {
                    const TFolderHold hold(p.d, nullptr);
                    const TCommitRecovery& r = hold.Recovery();
                    box = r.Failed() ? RecoveryFailure(p.d, r) : RecoveredWarning(p.d, r);
                }
                int kept = 0;
                for (const auto& [name, bytes] : Snapshot(p.d)) {
                    if (bytes.find("written into ") == std::string::npos) continue;
                    ++kept;
                    // "a version of", or, left at a hidden name of the journal, "another version of it"
                    EXPECT_NE(box.find(Quoted(p.d + name) + " holds a"), std::string::npos) << name << "\n" << box;
                }
                // The finish removes the two earlier versions, or is killed at
                // the first; the recovery at least one hidden file.
                EXPECT_GE(kept, removal == TCommitStep::Removal && killedAt == TCommitStep::Mode ? 2 : 1) << box;
            }
    umask(umasked);
}

// A recovery that kept writes leaves its journal naming them, told once
// by this program: a second recovery in it says nothing of them and lets
// the journal go, and a commit whose own hold's recovery kept them writes
// its journal in that one's place and succeeds. Over a commit killed before
// it put any file in place, or among its removals once it had.
TEST(CommitGuards, WritesARecoveryKeptAreToldOnceByTheProgramThatKeptThem) {
    for (const bool finished : {false, true})
        for (const bool commit : {false, true}) {
            SCOPED_TRACE(Format("%s, %s", commit ? "kept by the hold of a commit" : "kept by a recovery alone",
                                finished ? "finishing a commit" : "taking a commit back"));
            Project p;
            ASSERT_TRUE(p.CommitKilledAt(finished ? TCommitStep::Removal : TCommitStep::Rename, finished ? 2 : 1, {}));
            bool recovering = true;
            testing_support::FileSeams seams;
            // The commit's own removals come after its first new text.
            seams.Fault([&](TCommitStep step, const std::string&) {
                recovering = recovering && step != TCommitStep::Temporary;
                return 0;
            });
            std::vector<std::string> lines;
            g_beforeUnlinkAt = [&](int dir, const std::string& name) {
                if (!recovering || !IsHiddenName(name)) return;
                const int fd = openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0) return;
                lines.push_back("written into " + name + "\n");
                EXPECT_EQ(write(fd, lines.back().data(), lines.back().size()),
                          static_cast<ssize_t>(lines.back().size()));
                close(fd);
            };
            TCommitRecovery first;
            if (commit) {
                const TCommitOutcome outcome = p.Commit();
                EXPECT_TRUE(outcome.Ok()) << outcome.error;
                first = outcome.recovery;
            } else {
                const TFolderHold hold(p.d, nullptr);
                first = hold.Recovery();
            }
            g_beforeUnlinkAt = nullptr;
            ASSERT_FALSE(lines.empty()) << "no hidden file was removed";
            const std::string box = RecoveredWarning(p.d, first);
            int kept = 0;
            for (const auto& [name, bytes] : Snapshot(p.d)) {
                if (bytes.find("written into ") == std::string::npos) continue;
                ++kept;
                EXPECT_NE(box.find(Quoted(p.d + name) + " holds a version of "), std::string::npos) << name << "\n"
                                                                                                    << box;
            }
            EXPECT_EQ(kept, static_cast<int>(lines.size())) << box;
            EXPECT_EQ(ReadFile(p.d + "a.txt"), commit || finished ? "new a.txt" : "old a");
            EXPECT_EQ(PathExists(p.d + (finished ? kJournalDone : kJournal)), !commit);
            EXPECT_EQ(PathExists(p.d + (finished ? kJournal : kJournalDone)), false);
            // The user removes a file of the project meanwhile: the journal left
            // never acts on the project's files again.
            ASSERT_EQ(std::remove((p.d + "b.txt").c_str()), 0);
            const std::map<std::string, std::string> told = Snapshot(p.d);
            const TFolderHold again(p.d, nullptr);
            EXPECT_FALSE(again.Recovery().Failed()) << RecoveryFailure(p.d, again.Recovery());
            EXPECT_EQ(RecoveredInformation(p.d, again.Recovery()) + RecoveredWarning(p.d, again.Recovery()), "");
            std::map<std::string, std::string> left = told;
            left.erase(kJournal);
            left.erase(kJournalDone);
            EXPECT_EQ(Snapshot(p.d), left);
        }
}

// On a file system without rename flags nor hard links, a commit that
// finds a target saved meanwhile copies the user's file back to its name
// and removes the name it was moved aside to: what the user's program
// writes into it through the descriptor it holds, up to that very removal,
// stays in a file of the folder, named in the box.
TEST(CommitGuards, AWriteIntoAUsersFileCopiedBackStays) {
    Project p;
    const std::string b = p.d + "b.txt", later = "the user's, saved again through the open file";
    testing_support::FileSeams seams;
    seams.Limits(kFatLike);
    int fd = -1;
    seams.Fault([&](TCommitStep step, const std::string&) {
        // The first file moved aside is b.txt's, the last planned.
        if (step != TCommitStep::Keep || fd >= 0) return 0;
        SaveByRename(b, "the user's");
        fd = open(b.c_str(), O_WRONLY | O_CLOEXEC);
        return 0;
    });
    bool written = false;
    g_beforeUnlinkAt = [&](int dir, const std::string& name) {
        struct stat held, there;
        if (written || fd < 0 || !IsHiddenName(name) || fstat(fd, &held) != 0 ||
            fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(held, there))
            return;
        written = true;
        EXPECT_EQ(pwrite(fd, later.data(), later.size(), 0), static_cast<ssize_t>(later.size()));
    };
    const TCommitOutcome outcome = p.Commit();
    g_beforeUnlinkAt = nullptr;
    if (fd >= 0) close(fd);
    ASSERT_TRUE(written) << "the name the user's file was moved aside to was not removed";
    EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed) << outcome.error;
    EXPECT_EQ(ReadFile(b), "the user's");
    std::vector<std::string> kept;
    for (const std::string& name : FilesIn(p.d))
        if (IsHiddenName(name) && ReadFile(p.d + name) == later) kept.push_back(p.d + name);
    ASSERT_EQ(kept.size(), 1u) << outcome.error;
    EXPECT_NE(outcome.error.find(Quoted(kept[0]) + " holds a version of \"b.txt\" saved during the Generate"),
              std::string::npos)
        << outcome.error;
}

// A recovery on a full disk of a file system without rename flags, after a
// kill while files were copied into place or put there: every move to a
// hidden name fails for want of room. Every hidden file left in the folder
// is named in the box, with what it holds, and the box says the disk is
// full, not that anything is to be made writable; once there is room, the
// next Generate puts the project right. A quota used up counts as a full
// disk.
TEST(CommitGuards, ARecoveryOnAFullDiskNamesEveryHiddenFileAndSaysSo) {
    const struct {
        TCommitStep step;
        int n;
        int err = ENOSPC;
    } kills[] = {
        {TCommitStep::Copy, 1}, {TCommitStep::Copy, 3}, {TCommitStep::Rename, 3}, {TCommitStep::Copy, 1, EDQUOT}};
    for (const auto& k : kills) {
        SCOPED_TRACE(Format("killed at step %d, %d, then %s", static_cast<int>(k.step), k.n, std::strerror(k.err)));
        Project p;
        ASSERT_TRUE(p.CommitKilledAt(k.step, k.n, kFatLike));
        testing_support::FileSeams seams;
        seams.Limits(kFatLike);
        seams.Fault([&](TCommitStep step, const std::string& at) {
            return step == TCommitStep::Recovery && IsHiddenName(ExtractFileName(at)) && !PathExists(at) ? k.err : 0;
        });
        std::string box;
        {
            const TFolderHold hold(p.d, nullptr);
            ASSERT_TRUE(hold.Held());
            EXPECT_TRUE(hold.Recovery().Failed());
            box = RecoveryFailure(p.d, hold.Recovery());
        }
        EXPECT_NE(box.find("The disk holding the folder " + Quoted(WithoutTrailingSeparator(p.d)) +
                           " is full: free room on it, then generate again to put the project right"),
                  std::string::npos)
            << box;
        EXPECT_EQ(box.find("writable"), std::string::npos) << box;
        for (const auto& [name, bytes] : Snapshot(p.d)) {
            const std::string leaf = ExtractFileName(name);
            const bool hidden = leaf.rfind(".quorrel-", 0) == 0 && leaf.find("journal") == std::string::npos;
            EXPECT_TRUE(!hidden || box.find(Quoted(p.d + name)) != std::string::npos) << name << "\n" << box;
        }
        // Room again: the next Generate puts the project right.
        seams.Fault(nullptr);
        const TFolderHold again(p.d, nullptr);
        EXPECT_FALSE(again.Recovery().Failed()) << RecoveryFailure(p.d, again.Recovery());
        EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
        EXPECT_EQ(ReadFile(p.d + "b.txt"), "old b");
    }
}

// A copy into place that fails for want of room while another program's
// open waits on its lease leaves the file to that program, and says the
// disk is full: the cause, not the open that merely waited.
TEST(CommitGuards, ACopyThatFindsNoRoomWhileAnOpenWaitsSaysTheDiskIsFull) {
    Project p;
    const std::string path = p.d + "b.txt";
    testing_support::FileSeams seams;
    seams.Limits(kFatLike);
    std::future<std::string> reader;
    seams.Fault([&](TCommitStep step, const std::string& at) {
        if (step != TCommitStep::CopyHalf || at != path || reader.valid()) return 0;
        reader = std::async(std::launch::async, [&] { return ReadFile(path); });
        // The open is held back once it has broken the copy's lease, which the kernel's table of locks shows.
        EXPECT_TRUE(testing_support::WaitLeaseBreaking(path)) << "the open never waited on the lease";
        return ENOSPC;
    });
    const TCommitOutcome outcome = p.Commit();
    ASSERT_TRUE(reader.valid()) << "the copy was not reached";
    EXPECT_EQ(reader.get(), "new ");  // the half written
    EXPECT_EQ(outcome.error.find("The disk holding the folder " + Quoted(WithoutTrailingSeparator(p.d)) +
                                 " is full: the new text could not all be copied into the file " + Quoted(path) +
                                 ", which another program has opened meanwhile."),
              0u)
        << outcome.error;
    EXPECT_EQ(outcome.error.find("opened by another program"), std::string::npos) << outcome.error;
    EXPECT_EQ(ReadFile(path), "new ");
}

// A project of seven files, two of them in a sub-folder, generated into an
// empty folder or over its earlier version.
struct SevenFiles {
    testing_support::TempDir dir;
    const std::string d = dir.path() + "p/";
    static constexpr const char* kFiles[] = {"t.qpf", "t.qsf", "t.v", "t.sdc", "t.htm", "ctl/a.v", "ctl/b.v"};

    explicit SevenFiles(bool over) {
        EXPECT_TRUE(CreateDir(d));
        if (!over) return;
        EXPECT_TRUE(CreateDir(d + "ctl"));
        for (const char* f : kFiles) EXPECT_TRUE(WriteWholeFile(d + f, Format("earlier %s\n", f)));
    }
    TCommitOutcome Commit() {
        TStagedFiles staged;
        staged.Open(d, nullptr);
        {
            const TPlanScope scope(staged);
            CreateDir(d + "ctl");
            for (const char* f : kFiles) WriteWholeFile(d + f, Format("new %s\n", f));
        }
        staged.Seal();
        return staged.Commit();
    }
};

// Another program appends a line to each project file just before the
// take-back moves it to a hidden name (it still holds it open), and, where
// there are no rename flags, writes into each hidden file just before its
// removal. After a kill while files were put in place or before the
// done-mark, into an empty folder or over a project: no line is lost, and
// every file that holds one, at a project file's name or a hidden one, is
// named in the box, which never says that the project's files are as they
// were before it while one of them holds such a line.
TEST(CommitGuards, EveryWriteMetByATakeBackIsKeptAndNamed) {
    constexpr TFileSystemLimits kFatNoLease = {false, false, false, false};
    const struct {
        TCommitStep step;
        int n;
    } kills[] = {{TCommitStep::Rename, 3}, {TCommitStep::Rename, 6}, {TCommitStep::Done, 1}, {TCommitStep::Copy, 1}};
    for (const auto& k : kills)
        for (const bool over : {false, true})
            for (const bool flags : {true, false}) {
                // Only a copy into place, without rename flags, has a copy step.
                if (k.step == TCommitStep::Copy && flags) continue;
                SCOPED_TRACE(Format("killed at step %d, %d, %s, rename flags %d", static_cast<int>(k.step), k.n,
                                    over ? "over a project" : "into an empty folder", flags));
                SevenFiles p(over);
                const TFileSystemLimits limits = flags ? TFileSystemLimits{} : kFatNoLease;
                ASSERT_TRUE(testing_support::RunKilledAt([&] { p.Commit(); }, k.step, k.n, limits));
                testing_support::FileSeams seams;
                seams.Limits(limits);
                std::vector<std::string> lines;
                auto writeInto = [&](int dir, const std::string& name) {
                    const int fd = openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
                    if (fd < 0) return;
                    lines.push_back(Format("line %zu of another program, into %s\n", lines.size(), name.c_str()));
                    EXPECT_EQ(write(fd, lines.back().data(), lines.back().size()),
                              static_cast<ssize_t>(lines.back().size()));
                    close(fd);
                };
                g_beforeMove = [&](int dir, const std::string& from, const std::string& to, unsigned how) {
                    if (!IsHiddenName(from) && IsHiddenName(to)) writeInto(dir, from);
                    if ((how & RENAME_EXCHANGE) != 0 && IsHiddenName(from) && !IsHiddenName(to)) writeInto(dir, to);
                };
                g_beforeUnlinkAt = [&](int dir, const std::string& name) {
                    if (!flags && IsHiddenName(name)) writeInto(dir, name);
                };
                std::string box;
                {
                    const TFolderHold hold(p.d, nullptr);
                    g_beforeMove = nullptr;
                    g_beforeUnlinkAt = nullptr;
                    ASSERT_TRUE(hold.Held());
                    const TCommitRecovery& r = hold.Recovery();
                    box =
                        r.Failed() ? RecoveryFailure(p.d, r) : RecoveredInformation(p.d, r) + RecoveredWarning(p.d, r);
                }
                EXPECT_FALSE(lines.empty()) << "no file was moved or removed";
                const std::map<std::string, std::string> now = Snapshot(p.d);
                bool atAProjectName = false;
                for (const std::string& line : lines) {
                    bool found = false;
                    for (const auto& [name, bytes] : now) {
                        if (bytes.find(line) == std::string::npos) continue;
                        found = true;
                        atAProjectName = atAProjectName || !IsHiddenName(ExtractFileName(name));
                        EXPECT_NE(box.find(Quoted(p.d + name)), std::string::npos)
                            << name << " holds " << line << "unnamed in: " << box;
                    }
                    EXPECT_TRUE(found) << line << "is lost";
                }
                EXPECT_TRUE(!atAProjectName || box.find("as they were before it") == std::string::npos) << box;
            }
}

// The copy of a new text into a file made at its name finds the disk full
// at its second write. Without a write lease, another program may have
// saved into that file bytes of the very size the copy had written (which
// the copy's look does not see), or written into it just before its
// removal: the save is kept, with room to keep it apart or without, in a
// file its box names, never lost behind "No space left on device.". With
// nothing saved, under a lease or not, the file made goes and the project
// is as it was, the box saying only that.
TEST(CommitGuards, ASaveIntoACopyThatFindsTheDiskFullIsKept) {
    constexpr TFileSystemLimits kFatNoLease = {false, false, false, false};
    enum class TSave { None, AtHalf, BeforeRemoval };
    const struct {
        const char* target;
        const char* save;  // the size of the first half of "new " + target
        TSave when;
        bool room, lease;
    } cases[] = {{"b.txt", "MINE", TSave::AtHalf, true, false},
                 {"b.txt", "MINE", TSave::AtHalf, false, false},
                 {"new/c.txt", "MINE!!", TSave::AtHalf, true, false},
                 {"new/c.txt", "MINE!!", TSave::AtHalf, false, false},
                 {"b.txt", "LATE", TSave::BeforeRemoval, true, false},
                 {"new/c.txt", "LATE", TSave::BeforeRemoval, true, false},
                 {"b.txt", "", TSave::None, true, false},
                 {"b.txt", "", TSave::None, true, true},
                 {"new/c.txt", "", TSave::None, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%s, save %d, room %d, lease %d", c.target, static_cast<int>(c.when), c.room, c.lease));
        Project p;
        const std::string path = p.d + c.target;
        testing_support::FileSeams seams;
        seams.Limits(c.lease ? kFatLike : kFatNoLease);
        auto save = [&](int fd) {
            EXPECT_GE(fd, 0);
            EXPECT_EQ(write(fd, c.save, strlen(c.save)), static_cast<ssize_t>(strlen(c.save)));
            close(fd);
        };
        bool full = false, saved = false;
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (at != path || full) return 0;
            if (step == TCommitStep::CopyHalf && c.when == TSave::AtHalf) {
                save(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
                saved = true;
            }
            if (step != TCommitStep::Copy) return 0;
            full = true;
            if (!c.room) g_writeError = ENOSPC;
            return ENOSPC;
        });
        // The file made, still carrying the copy's mark, as it goes.
        g_beforeUnlinkAt = [&](int dir, const std::string& name) {
            struct stat st;
            if (c.when != TSave::BeforeRemoval || saved || fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !IsCopyMark(st))
                return;
            saved = true;
            save(openat(dir, name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
        };
        const TCommitOutcome outcome = p.Commit();
        g_beforeUnlinkAt = nullptr;
        g_writeError = 0;
        ASSERT_TRUE(full && saved == (c.when != TSave::None)) << "the moment was not reached";
        EXPECT_FALSE(outcome.Ok());
        if (c.when == TSave::None) {
            EXPECT_EQ(outcome.error, FileError(c.target[0] == 'b' ? "replace" : "create", path, ENOSPC) + " " +
                                         DiskFullNothingChanged(ENOSPC, p.d));
            EXPECT_EQ(Snapshot(p.d), (std::map<std::string, std::string>{{"a.txt", "old a"}, {"b.txt", "old b"}}));
            continue;
        }
        // A save told as a save, not as an open.
        EXPECT_EQ(outcome.error.find("opened"), std::string::npos) << outcome.error;
        if (c.when == TSave::AtHalf) {
            EXPECT_EQ(outcome.error.find("The disk holding the folder " +
                                         Quoted(WithoutTrailingSeparator(ExtractFilePath(path))) +
                                         " is full: the new text could not all be copied into the file " +
                                         Quoted(path) + ", which another program has saved meanwhile"),
                      0u)
                << outcome.error;
        }
        bool kept = false;
        for (const auto& [name, bytes] : Snapshot(p.d)) {
            if (bytes != c.save) continue;
            kept = true;
            EXPECT_NE(outcome.error.find(Quoted(p.d + name)), std::string::npos) << name << ": " << outcome.error;
        }
        EXPECT_TRUE(kept) << "the save is lost: " << outcome.error;
    }
}

// A look that finds a file other than expected looks again: a change is told
// where both reads agree, or where the file moved between them (another file
// at its name, its size or its times changed), as a save or another
// Generate's rename makes it; where the file system returns differing bytes
// of one file with nothing else moved (a driver's read gone wrong), that is
// what the box says. The look before the question, which a change is
// measured from, is read twice too; so are the look before the files are
// written and the one after they are in place. After that last one the
// take-back puts the file back, and the box says nothing stays written,
// where it was copied into place too.
TEST(CommitGuards, AChangeIsToldOnlyWhereTwoReadsAgree) {
    enum TAt { Question, Check, Placed };
    enum THow {
        WrongRead,   // the first read's bytes zeroed, the file untouched
        Lasting,     // other bytes saved at the name before the first read, there for the second
        Replaced,    // other bytes saved at the name by a rename before each read
        SizeMoved,   // other bytes written into the file before each read, of another size each time
        TimesMoved,  // bytes of the file's size written into it before each read, with another time each time
        WrongTwice,  // the first two reads' bytes zeroed alike, the file untouched
        // Bytes of the file's size saved into it while the first read, or
        // the second, reads it, with another time; the second read finds them.
        DuringFirst,
        DuringSecond,
    };
    const struct {
        TAt at;
        THow how;
        bool copied = false;  // a.txt copied into place
    } cases[] = {{Question, WrongRead},      {Question, Replaced},      {Question, SizeMoved},
                 {Question, TimesMoved},     {Check, WrongRead},        {Check, Lasting},
                 {Check, Replaced},          {Check, TimesMoved},       {Placed, WrongRead},
                 {Placed, Lasting},          {Placed, Replaced},        {Placed, SizeMoved},
                 {Placed, TimesMoved},       {Placed, WrongRead, true}, {Placed, Replaced, true},
                 {Question, WrongTwice},     {Check, WrongTwice},       {Placed, WrongTwice},
                 {Placed, WrongTwice, true}, {Question, DuringFirst},   {Question, DuringSecond}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("at %d, how %d, copied %d", c.at, c.how, c.copied));
        Project p;
        const std::string path = p.d + "a.txt";
        testing_support::FileSeams seams;
        if (c.copied) seams.Limits({false, false, false, false});
        bool armed = c.at != Placed;
        int looks = 0, zero = 0, saving = 0;
        // What another program (or the file system) does just before the `n`th read.
        const auto before = [&](int n) {
            const std::string other = Format("other %d", n);
            if (c.how == WrongRead && n == 1) zero = 1;
            if (c.how == WrongTwice && n == 1) zero = 2;
            if ((c.how == DuringFirst || c.how == DuringSecond) && n == 1) saving = 1;
            if (c.how == Replaced || (c.how == Lasting && n == 1)) SaveByRename(path, other);
            if (c.how == SizeMoved || c.how == TimesMoved) {
                const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | (c.how == SizeMoved ? O_TRUNC : 0));
                ASSERT_GE(fd, 0);
                struct stat st;
                ASSERT_EQ(fstat(fd, &st), 0);
                const std::string bytes = c.how == SizeMoved ? other + std::string(static_cast<size_t>(n), '.')
                                                             : std::string(static_cast<size_t>(st.st_size), 'A' + n);
                EXPECT_EQ(pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
                const struct timespec at[2] = {{1000000000 + n, 0}, {1000000000 + n, 0}};
                if (c.how == TimesMoved) {
                    EXPECT_EQ(futimens(fd, at), 0);
                }
                close(fd);
            }
        };
        const auto reads = [&](TCommitStep step, const std::string& at) {
            if (at != path) return 0;
            if (step == TCommitStep::Rename) armed = true;
            if (step == TCommitStep::Look && armed && looks < 2) before(++looks);
            return 0;
        };
        g_afterRead = [&](int fd, char* data, size_t size) {
            char link[4096];
            const ssize_t n = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (n <= 0 || std::string(link, static_cast<size_t>(n)) != path) return;
            // The save lands within the read: the second read reads it.
            if (saving > 0 && saving++ == (c.how == DuringFirst ? 1 : 2)) {
                const std::string saved(size, 'S');
                const int w = open(path.c_str(), O_WRONLY | O_CLOEXEC);
                ASSERT_GE(w, 0);
                EXPECT_EQ(pwrite(w, saved.data(), size, 0), static_cast<ssize_t>(size));
                const struct timespec at[2] = {{1000000000, 0}, {1000000000, 0}};
                EXPECT_EQ(futimens(w, at), 0);
                close(w);
                if (c.how == DuringSecond) std::memcpy(data, saved.data(), size);
            }
            if (zero == 0) return;
            --zero;
            std::memset(data, 0, size);
        };
        TStagedFiles staged;
        if (c.at == Question) seams.Fault(reads);
        p.Plan(staged);
        if (c.at != Question) looks = 0;
        seams.Fault(reads);
        const TCommitOutcome outcome = staged.Commit();
        seams.Fault(nullptr);
        g_afterRead = nullptr;
        ASSERT_EQ(looks, 2) << "the second read was not reached";
        const std::string differing =
            "The file system returned differing bytes of the file " + Quoted(path) + " in two reads.";
        const bool wrong = c.how == WrongRead || c.how == WrongTwice;
        const std::string told =
            wrong            ? differing
            : c.at == Placed ? SavedWhileGenerated(path)
                             : "The file " + Quoted(path) + " has changed since the project's files were checked.";
        EXPECT_EQ(outcome.error.find(told), 0u) << outcome.error;
        EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed);
        if (c.at == Placed && wrong) {
            EXPECT_EQ(outcome.error, differing + " Nothing has been written; generate again to be asked about it.");
            EXPECT_EQ(ReadFile(path), "old a");
            EXPECT_EQ(FilesIn(p.d), (std::vector<std::string>{"a.txt", "b.txt"}));
        }
    }
}

// A file system whose read of a file returns other bytes once, with no
// writer anywhere (a driver's read gone wrong), never has a change or a save
// told: where the look before the question reads it so, its second read
// tells it; where a copy's read back reads it so, the copy is whole all the
// same; where the last read reads it so, the box says the two reads differ,
// and the take-back puts the file back and says nothing stays written. A
// new text that the copy into place reads wrong alike twice is read until
// a read gives its own bytes: the file is whole all the same.
TEST(CommitGuards, AReadGoneWrongOnceTellsNoChange) {
    enum TAt { Question, CopyReadBack, LastRead, TemporaryTwice };
    for (const TAt at : {Question, CopyReadBack, LastRead, TemporaryTwice}) {
        SCOPED_TRACE(at);
        Project p;
        const std::string path = p.d + "a.txt";
        testing_support::FileSeams seams;
        seams.Limits({false, false, false, false});
        bool armed = false, wrong = false, renamed = false;
        seams.Fault([&](TCommitStep step, const std::string& where) {
            renamed = renamed || (step == TCommitStep::Rename && where == path);
            armed = armed || (where == path && !wrong &&
                              (at == Question   ? step == TCommitStep::Look
                               : at == LastRead ? step == TCommitStep::Look && renamed
                                                : step == TCommitStep::Copy));
            return 0;
        });
        int temporaryReads = 0;  // of a.txt's new text under its hidden name
        g_afterRead = [&](int fd, char* data, size_t size) {
            char link[4096];
            const ssize_t n = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (at == TemporaryTwice && n > 0 && IsHiddenName(ExtractFileName(std::string(link, size_t(n)))) &&
                std::string_view(data, size) == "new a.txt" && ++temporaryReads <= 2) {
                wrong = true;
                std::memset(data, 0, size);
            }
            if (!armed || wrong || n <= 0 || std::string(link, static_cast<size_t>(n)) != path) return;
            wrong = true;
            std::memset(data, 0, size);
        };
        TStagedFiles staged;
        p.Plan(staged);
        const TCommitOutcome outcome = staged.Commit();
        g_afterRead = nullptr;
        ASSERT_TRUE(wrong) << "the read was not reached";
        if (at == CopyReadBack || at == TemporaryTwice) {
            EXPECT_TRUE(outcome.Ok()) << outcome.error;
            EXPECT_EQ(ReadFile(path), "new a.txt");
            continue;
        }
        const std::string differing = DifferingReads(path);
        EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed);
        EXPECT_EQ(outcome.error, differing + " " + NothingWritten(TFileState{TKind::File, {}})) << outcome.error;
        EXPECT_EQ(ReadFile(path), "old a");
        EXPECT_EQ(FilesIn(p.d), (std::vector<std::string>{"a.txt", "b.txt"}));
    }
}

// One read of a hidden file gone wrong, whichever read of the commit it is
// (the placing's look at a file under its hidden name, a copy's read of the
// new text, the look at a copy's own file taken away, a removal's read):
// the commit comes to what it comes to where none goes wrong. No change is
// told, no wrong byte goes into a project file, nothing is kept or named.
TEST(CommitGuards, AHiddenFilesReadGoneWrongOnceChangesNothing) {
    const struct {
        const char* what;
        bool copied;
        bool full;  // the copy of a.txt finds the disk full half-way, and takes its file away
    } cases[] = {{"renamed", false, false}, {"copied", true, false}, {"copied, the disk full", true, true}};
    for (const auto& c : cases) {
        int reads = 0;  // of hidden files, where none goes wrong
        std::string error;
        std::map<std::string, std::string> files;
        for (int k = 0; k <= reads; ++k) {
            SCOPED_TRACE(Format("%s, read %d of %d", c.what, k, reads));
            Project p;
            testing_support::FileSeams seams;
            if (c.copied) seams.Limits({false, false, false, false});
            bool full = c.full;
            seams.Fault([&](TCommitStep step, const std::string& at) {
                return step == TCommitStep::Copy && at == p.d + "a.txt" && std::exchange(full, false) ? ENOSPC : 0;
            });
            int n = 0;
            g_afterRead = [&](int fd, char* data, size_t size) {
                char link[4096];
                const ssize_t m = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
                std::string name = ExtractFileName(std::string(link, static_cast<size_t>(std::max<ssize_t>(m, 0))));
                // Read after its removal too.
                if (const size_t at = name.rfind(" (deleted)"); at != std::string::npos) name.resize(at);
                if (IsHiddenName(name) && ++n == k) std::memset(data, 0, size);
            };
            const TCommitOutcome outcome = p.Commit();
            g_afterRead = nullptr;
            std::string told = outcome.error;
            const std::string root = WithoutTrailingSeparator(p.d);
            for (size_t at; (at = told.find(root)) != std::string::npos;) told.replace(at, root.size(), "<d>");
            if (k == 0) {
                reads = n;
                error = told;
                files = Snapshot(p.d);
                EXPECT_EQ(outcome.Ok(), !c.full) << outcome.error;
                EXPECT_EQ(ReadFile(p.d + "a.txt"), c.full ? "old a" : "new a.txt");
            }
            EXPECT_EQ(told, error);
            EXPECT_TRUE(outcome.finish.saved.empty() && outcome.finish.unkept.empty());
            EXPECT_EQ(Snapshot(p.d), files);
        }
        EXPECT_GE(reads, c.full ? 20 : c.copied ? 12 : 6);
    }
}

// Where the placing's two reads of a file under its hidden name differ,
// nothing else moved, the file goes back and the box says so of that file,
// as at every other look: no change is told, and nothing stays written.
TEST(CommitGuards, TwoReadsThatDifferAtAHiddenNameAreToldSo) {
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "copied" : "renamed");
        Project p;
        testing_support::FileSeams seams;
        if (copied) seams.Limits({false, false, false, false});
        int n = 0;  // the first two reads of a hidden file are b.txt's, placed first
        g_afterRead = [&](int fd, char* data, size_t) {
            char link[4096];
            const ssize_t m = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (m > 0 && IsHiddenName(ExtractFileName(std::string(link, static_cast<size_t>(m)))) && ++n <= 2)
                data[0] ^= static_cast<char>(n);
        };
        const TCommitOutcome outcome = p.Commit();
        g_afterRead = nullptr;
        EXPECT_EQ(outcome.kind, TCommitOutcome::TKind::Changed);
        EXPECT_EQ(outcome.error, DifferingReads(p.d + "b.txt") + " " + NothingWritten(TFileState{TKind::File, {}}));
        EXPECT_EQ(Snapshot(p.d), (std::map<std::string, std::string>{{"a.txt", "old a"}, {"b.txt", "old b"}}));
    }
}

// The reads that prove a file's bytes stop where the comparison is told,
// and one read gone wrong decides nothing. The read that tells a save from
// an open in a file taken from a copy stops one byte past the new text, and
// tells a save only where two reads agree. A copy's read of the file it
// copies stops at the size of what that file holds, and copies only those
// bytes; where it is not told what the file holds, two reads that agree.
TEST(CommitGuards, AReadThatProvesBytesStopsWhereTheComparisonIsTold) {
    const std::string text = "new a.txt", big(1 << 20, 'x');
    const struct {
        const char* what;
        std::string bytes;  // in the file read
        bool wrong;         // its first read zeroed
        bool saved;         // told a save
    } saves[] = {{"the start of the text", "new a", false, false},
                 {"the start, one read wrong", "new a", true, false},
                 {"the whole text", text, false, false},
                 {"a save", "saved", false, true},
                 {"a save, one read wrong", "saved", true, false},
                 {"one byte more", text + "!", false, true},
                 {"a large save", big, false, true}};
    // A copy into a file made at the name, as on a file system without
    // rename flags nor hard links, of a file that holds `bytes`.
    const struct {
        const char* what;
        std::string bytes;
        bool told;   // the copy is told what the file holds: the text
        bool wrong;  // the first read of it zeroed
        int err;     // what the copy comes to
    } copies[] = {{"the text", text, true, false, 0},
                  {"the text, one read wrong", text, true, true, 0},
                  {"the text, untold, one read wrong", text, false, true, 0},
                  {"a large file for the text", big, true, false, kWrittenInto},
                  {"another text", "other a.txt", true, false, kWrittenInto}};
    testing_support::TempDir dir;
    TFolder folder;
    ASSERT_EQ(folder.Open(dir.path()), 0);
    size_t read = 0;
    bool wrong = false;
    const auto of = [&](const std::string& name) {
        g_afterRead = [&, path = dir.path() + name](int fd, char* data, size_t size) {
            char link[4096];
            const ssize_t n = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (n <= 0 || std::string(link, static_cast<size_t>(n)) != path) return;
            read += size;
            if (std::exchange(wrong, false)) std::memset(data, 0, size);
        };
    };
    for (const auto& c : saves) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteWholeFile(dir.path() + "a.txt", c.bytes));
        read = 0;
        wrong = c.wrong;
        of("a.txt");
        EXPECT_EQ(HoldsOtherThanStartOf(folder, "a.txt", text), c.saved);
        g_afterRead = nullptr;
        EXPECT_LE(read, 2 * (text.size() + 1));
    }
    testing_support::FileSeams seams;
    seams.Limits({false, false, false, false});
    for (const auto& c : copies) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteWholeFile(dir.path() + "from", c.bytes));
        std::remove((dir.path() + "to").c_str());
        read = 0;
        wrong = c.wrong;
        of("from");
        const TDigest holds = DigestOf(text);
        struct : TKeptNaming {
            void Name(const std::string&) const override {}
        } naming;
        EXPECT_EQ(MoveIntoPlace(folder, "from", "to", nullptr, naming, c.told ? &holds : nullptr), c.err);
        g_afterRead = nullptr;
        EXPECT_EQ(ReadFile(dir.path() + "to"), c.err == 0 ? text : "");
        EXPECT_EQ(PathExists(dir.path() + "from"), c.err != 0);
        if (c.told) {
            EXPECT_LE(read, 3 * (text.size() + 1));
        }
    }
}

// What a recovery says of the hidden files: removed only where each was
// found and removed. A folder the commit made that a file has taken the
// place of is named as not found, its hidden files with it; a folder an
// earlier recovery removed itself, named in the journal before, is never
// told not found; and one whose line the journal could not take stays
// until the journal goes, so that no later recovery tells it not found.
TEST(CommitGuards, HiddenFilesAreToldRemovedOnlyWhereEachWasFound) {
    enum TCase { FileInItsPlace, RemovedByARecovery, LineUnwritten };
    for (const TCase c : {FileInItsPlace, RemovedByARecovery, LineUnwritten}) {
        SCOPED_TRACE(c == FileInItsPlace       ? "a file where new/ was"
                     : c == RemovedByARecovery ? "new/ removed by a recovery"
                                               : "new/ emptied by a recovery that could not write the journal");
        Project p;
        // b.txt and new/c.txt in place, a.txt not.
        ASSERT_TRUE(p.CommitKilledAt(TCommitStep::Rename, 3, {}));
        const std::string temporary = p.TemporaryOf("a.txt");
        const std::string notFound = "were not found";
        std::string info;
        if (c == FileInItsPlace) {
            ASSERT_EQ(std::rename((p.d + "new").c_str(), (p.dir.path() + "away").c_str()), 0);
            ASSERT_TRUE(WriteWholeFile(p.d + "new", "a file"));
            const TFolderHold hold(p.d, nullptr);
            ASSERT_FALSE(hold.Recovery().Failed()) << RecoveryFailure(p.d, hold.Recovery());
            info = RecoveredInformation(p.d, hold.Recovery());
            EXPECT_NE(info.find("the hidden files it left that were found have been removed. Hidden files it may have "
                                "left in " +
                                Quoted(p.d + "new") + " were not found: that folder is no longer there."),
                      std::string::npos)
                << info;
            continue;
        }
        // Another version in a.txt's hidden file: that entry stays, and the journal with it.
        ASSERT_TRUE(WriteWholeFile(temporary, "mine"));
        {
            testing_support::FileSeams seams;
            if (c == LineUnwritten)
                seams.Fault(
                    [&](TCommitStep step, const std::string&) { return step == TCommitStep::Journal ? ENOSPC : 0; });
            EXPECT_NE(p.Recover().find(Quoted(temporary)), std::string::npos);
        }
        EXPECT_EQ(PathExists(p.d + "new"), c == LineUnwritten);
        // The user removes that hidden file, and generates again.
        ASSERT_EQ(std::remove(temporary.c_str()), 0);
        const TFolderHold hold(p.d, nullptr);
        ASSERT_FALSE(hold.Recovery().Failed()) << RecoveryFailure(p.d, hold.Recovery());
        info = RecoveredInformation(p.d, hold.Recovery());
        EXPECT_EQ(info.find(notFound), std::string::npos) << info;
        EXPECT_FALSE(PathExists(p.d + kJournal));
        EXPECT_FALSE(PathExists(p.d + "new"));
    }
}

// A read the file system gets wrong is not taken for a change: not in the
// take-back's look at a file before it acts (a file changed since is left),
// nor where it reads each file it put back again before its box says
// nothing of the project has changed. Only where two reads agree is a file
// left, and, put back, only where a fresh look still finds it changed; two
// reads that differ are told so, with what became of the file (left with its
// hidden files, or put right but unchecked), and the journal stays for the
// next Generate to read it again. So is a read again that fails.
TEST(CommitGuards, OneReadGoneWrongLeavesNoFilePutBack) {
    const struct {
        const char* what;
        std::map<int, char> wrong;  // the reads of b.txt, from the take-back's first, and what each flips
        const char* says;           // after the failure's sentence; <d> the folder
        const char* b = "old b";    // what b.txt holds after
        int fails = 0;              // the errno value each look at b.txt once it is put back fails with
    } cases[] = {
        {"the take-back's look",
         {{1, 1}},
         " The file system returned differing bytes of the file \"<d>b.txt\" in two reads: it has not been moved or "
         "removed, nor have its hidden files. Generate again; the journal \"<d>.quorrel-commit.journal\" keeps the "
         "way back.",
         "new b.txt"},
        {"the take-back's look, twice alike",
         {{1, 1}, {2, 1}},
         " This file is left as it stands: \"<d>b.txt\" holds a version changed since, and \"<hidden>\" holds its "
         "earlier version. Keep the version of this file that you want under its own name and remove the hidden "
         "file \"<hidden>\", then remove the journal \"<d>.quorrel-commit.journal\" to generate into this folder "
         "again.",
         "new b.txt"},
        {"the first read again", {{2, 1}}, ""},
        {"both reads again, the last look right", {{2, 1}, {3, 1}}, ""},
        {"both reads again, differing",
         {{2, 1}, {3, 2}},
         " The file system returned differing bytes of the file \"<d>b.txt\" in two reads once it was put right: what "
         "it holds could not be checked. Generate again; the journal \"<d>.quorrel-commit.journal\" keeps the way "
         "back."},
        {"every read again",
         {{2, 1}, {3, 1}, {4, 1}},
         " This file is left as it stands: \"<d>b.txt\" holds a version changed since, and its earlier version is "
         "kept nowhere. Keep the version of this file that you want under its own name, then remove the journal "
         "\"<d>.quorrel-commit.journal\" to generate into this folder again."},
        {"the read again fails",
         {},
         " This file was put right, but could not be read again to check what it holds: \"<d>b.txt\" (Permission "
         "denied). Make it readable and generate again; the journal \"<d>.quorrel-commit.journal\" keeps the way "
         "back.",
         "old b",
         EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        const std::string path = p.d + "b.txt";
        testing_support::FileSeams seams;
        int placed = 0;  // moves to b.txt: the commit's, then the take-back's
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step == TCommitStep::Look && at == path && placed == 2) return c.fails;
            return step == TCommitStep::Rename && at == p.d + "a.txt" ? EIO : 0;
        });
        int reads = 0;
        g_beforeMove = [&](int, const std::string&, const std::string& to, unsigned) { placed += to == "b.txt"; };
        g_afterRead = [&](int fd, char* data, size_t) {
            char link[4096];
            const ssize_t k = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (!placed || k <= 0 || std::string(link, static_cast<size_t>(k)) != path) return;
            if (const auto it = c.wrong.find(++reads); it != c.wrong.end()) data[0] ^= it->second;
        };
        const TCommitOutcome outcome = p.Commit();
        g_afterRead = nullptr;
        g_beforeMove = nullptr;
        std::string says = "Cannot replace file \"<d>a.txt\". Input/output error." + std::string(c.says);
        for (size_t at; (at = says.find("<d>")) != std::string::npos;) says.replace(at, 3, p.d);
        std::string text;
        TJournal journal;
        if (ReadRegularFile(p.d + kJournal, kJournalBound, text) == TFileRead::Read &&
            ParseJournal(text, nullptr, journal) && says.find("<hidden>") != std::string::npos)
            for (const TJournalEntry& e : journal.entries)
                if (e.target == "b.txt")
                    for (size_t at; (at = says.find("<hidden>")) != std::string::npos;)
                        says.replace(at, 8, p.d + e.kept);
        EXPECT_EQ(outcome.error, says);
        EXPECT_EQ(ReadFile(path), c.b);
        EXPECT_EQ(PathExists(p.d + kJournal), *c.says != 0);
    }
}

// A done-mark is followed as a finish only where each file it names holds
// its new text; one read gone wrong of a file that does is read again, not
// taken for a finish that never was: nothing is taken back. Two reads alike
// and wrong are read a third time, and a third that gives what was expected
// tells both wrong: at a done-mark's target, the finished Generate is not
// taken back; at an interrupted entry's hidden name holding its earlier
// version, that version is put back, never told another one kept nowhere.
TEST(CommitGuards, ReadsGoneWrongTakeNoFinishedGenerateBackNorHideAnEarlierVersion) {
    const std::string finished =
                          "put the project's files in place, but its clean-up did not finish; the hidden files "
                          "it left have been removed.",
                      interrupted =
                          "was interrupted. The project's files have been put back as they were before it, "
                          "and the hidden files it left have been removed.";
    const struct {
        const char* what;
        const char* record;  // kJournalDone or kJournal
        bool atKept;         // the reads gone wrong are of the hidden name keeping a.txt's earlier version
        int wrong;           // the first reads of that file gone wrong, alike
        const std::string& says;
        const char* a;  // what a.txt holds after
    } cases[] = {
        {"a done-mark's target, read wrong once", kJournalDone, false, 1, finished, "new a"},
        {"a done-mark's target, read wrong alike twice", kJournalDone, false, 2, finished, "new a"},
        {"an interrupted entry's earlier version, read wrong alike twice", kJournal, true, 2, interrupted, "old a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        const std::string path = p.d + "a.txt", kept = p.d + ".quorrel-0000000000000002.tmp";
        ASSERT_TRUE(WriteWholeFile(path, "new a"));
        ASSERT_TRUE(WriteWholeFile(kept, "old a"));
        ASSERT_TRUE(WriteWholeFile(p.d + c.record,
                                   std::string(kJournalHeader) + "\nfile\ta.txt\tf\t" + DigestText(DigestOf("old a")) +
                                       "\t.quorrel-0000000000000002.tmp\t.quorrel-0000000000000001.tmp\t" +
                                       DigestText(DigestOf("new a")) + "\n" + kJournalEnd + "\n"));
        const std::string& read = c.atKept ? kept : path;
        int reads = 0;
        g_afterRead = [&](int fd, char* data, size_t) {
            char link[4096];
            const ssize_t k = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (k > 0 && std::string(link, static_cast<size_t>(k)) == read && ++reads <= c.wrong) data[0] ^= 1;
        };
        const TFolderHold hold(p.d, nullptr);
        g_afterRead = nullptr;
        const TCommitRecovery& r = hold.Recovery();
        EXPECT_GT(reads, c.wrong);
        EXPECT_EQ(r.Failed() ? RecoveryFailure(p.d, r) : RecoveredInformation(p.d, r) + RecoveredWarning(p.d, r),
                  "An earlier Generate into the folder \"" + WithoutTrailingSeparator(p.d) + "\" " + c.says);
        EXPECT_EQ(ReadFile(path), c.a);
        EXPECT_FALSE(PathExists(kept));
        EXPECT_FALSE(PathExists(p.d + c.record));
    }
}

// A journal, a done-mark, the two standing with the same bytes, or the
// start of a journal, read wrong once: a read whose bytes would refuse it
// (zeroed, so not in the form this program writes; its last line cut; a
// target's name changed, so naming files this program does not write; one
// of the two records, so standing beside another) is read again, and the
// folder is put right just as without the wrong read. Where two reads
// differ, neither decides: the box says so, nothing is changed, and the
// next look decides as it would have, a refusal included.
TEST(CommitGuards, ARecordIsRefusedOnlyWhereTwoReadsAgree) {
    enum TRecord { Journal, Done, Both, Start, NotOurs };
    enum TWrong { Zeroed, Cut, Renamed, Differing, SecondZeroed };
    const struct {
        const char* what;
        TRecord record;
        const char* file;  // the one read wrong
        TWrong wrong;
    } cases[] = {
        {"a journal, zeroed", Journal, kJournal, Zeroed},
        {"a journal, its last line cut", Journal, kJournal, Cut},
        {"a journal, a target renamed", Journal, kJournal, Renamed},
        {"a journal, two reads differing", Journal, kJournal, Differing},
        {"a done-mark, zeroed", Done, kJournalDone, Zeroed},
        {"a done-mark, its last line cut", Done, kJournalDone, Cut},
        {"a done-mark, a target renamed", Done, kJournalDone, Renamed},
        {"a done-mark, two reads differing", Done, kJournalDone, Differing},
        {"both, the journal zeroed", Both, kJournal, Zeroed},
        {"both, the done-mark zeroed", Both, kJournalDone, Zeroed},
        {"both, the done-mark's two reads differing", Both, kJournalDone, Differing},
        {"the start of a journal, zeroed", Start, kJournalNew, Zeroed},
        {"a journal not in form, its second read zeroed", NotOurs, kJournal, SecondZeroed},
    };
    const TTargetRule ours = [](const std::vector<std::string>& targets) {
        return std::all_of(targets.begin(), targets.end(),
                           [](const std::string& t) { return t == "a.txt" || t == "b.txt" || t == "new/c.txt"; });
    };
    // The folder as the record leaves it: a commit killed with b.txt and
    // new/c.txt in place, or once all are in place and marked done.
    const auto prepare = [](Project& p, TRecord record) {
        const bool killed = record == Journal                  ? p.CommitKilledAt(TCommitStep::Rename, 3, {})
                            : record == Done || record == Both ? p.CommitKilledAt(TCommitStep::Removal, 1, {})
                                                               : true;
        ASSERT_TRUE(killed);
        const std::string written = record == Both    ? ReadFile(p.d + kJournalDone)
                                    : record == Start ? std::string(kJournalHeader) + "\n"
                                                      : "not a journal\n";
        const bool planted = record == Both || record == Start || record == NotOurs;
        ASSERT_TRUE(!planted || WriteWholeFile(p.d + (record == Start ? kJournalNew : kJournal), written));
    };
    const auto recover = [&ours](const Project& p) {
        const TFolderHold hold(p.d, ours);
        const TCommitRecovery& r = hold.Recovery();
        return r.Failed() ? RecoveryFailure(p.d, r) : RecoveredInformation(p.d, r) + RecoveredWarning(p.d, r);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project clean, p;
        prepare(clean, c.record);
        std::string told = recover(clean);
        const std::string cleanDir = clean.dir.path(), dir = p.dir.path();
        for (size_t at; (at = told.find(cleanDir)) != std::string::npos;) told.replace(at, cleanDir.size(), dir);
        const auto after = Snapshot(clean.d);
        prepare(p, c.record);
        const auto before = Snapshot(p.d);
        int reads = 0;
        g_afterRead = [&](int fd, char* data, size_t size) {
            char link[4096];
            const ssize_t k = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (k <= 0 || std::string(link, static_cast<size_t>(k)) != p.d + c.file) return;
            const int n = ++reads;
            if ((n == 1 && (c.wrong == Zeroed || c.wrong == Differing)) || (n == 2 && c.wrong == SecondZeroed))
                std::memset(data, 0, size);
            if (n == 2 && c.wrong == Differing) data[0] ^= 1;
            if (n == 1 && c.wrong == Cut) data[size - 1] = 'x';
            if (const size_t at = std::string_view(data, size).find("\ta.txt\t");
                n == 1 && c.wrong == Renamed && at != std::string::npos)
                data[at + 1] = 'z';
        };
        const std::string box = recover(p);
        g_afterRead = nullptr;
        EXPECT_GE(reads, 2) << "not read again";
        if (c.wrong == Differing || c.wrong == SecondZeroed) {
            EXPECT_EQ(box, DifferingReads(p.d + c.file) + " Nothing has been changed; generate again.");
            EXPECT_EQ(Snapshot(p.d), before);
            EXPECT_EQ(recover(p), told);
        } else {
            EXPECT_EQ(box, told);
        }
        EXPECT_EQ(Snapshot(p.d), after);
    }
}

// A take-back that copies an earlier version back into place (on a file
// system without rename flags nor hard links) copies only that version's
// bytes: two reads of it that the file system gets wrong alike are read
// past, never copied into the project's file. Where another program wrote
// into it before it was copied back, that is told, and the entry is left as
// it stands, what that program wrote named.
TEST(CommitGuards, ACopyBackCopiesOnlyTheEarlierVersion) {
    for (const bool writtenInto : {false, true}) {
        SCOPED_TRACE(writtenInto ? "written into before its copy back" : "read wrong alike twice");
        Project p;
        testing_support::FileSeams seams;
        seams.Limits({false, false, false, false});
        bool back = false;  // the take-back has begun
        std::string kept;   // b.txt's, once the take-back is about to copy it back
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (back && writtenInto && kept.empty() && step != TCommitStep::Look && at == p.d + "b.txt") {
                kept = p.KeptOf("b.txt");
                EXPECT_TRUE(WriteWholeFile(kept, "another program's"));
            }
            back = back || (step == TCommitStep::Rename && at == p.d + "a.txt");
            return step == TCommitStep::Rename && at == p.d + "a.txt" ? EIO : 0;
        });
        int reads = 0;  // of b.txt's earlier version under its hidden name: the take-back's look, then the copy's
        g_afterRead = [&](int fd, char* data, size_t size) {
            char link[4096];
            const ssize_t k = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            if (back && !writtenInto && k > 0 && IsHiddenName(ExtractFileName(std::string(link, size_t(k)))) &&
                std::string_view(data, size) == "old b" && ++reads >= 2 && reads <= 3)
                std::memset(data, 0, size);
        };
        const TCommitOutcome outcome = p.Commit();
        g_afterRead = nullptr;
        const std::string failure = "Cannot replace file " + Quoted(p.d + "a.txt") + ". Input/output error.";
        if (!writtenInto) {
            EXPECT_GE(reads, 3);
            EXPECT_EQ(outcome.error, failure);
            EXPECT_EQ(Snapshot(p.d), (std::map<std::string, std::string>{{"a.txt", "old a"}, {"b.txt", "old b"}}));
            continue;
        }
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(outcome.error,
                  failure + " " + HiddenWrittenInto(p.d + "b.txt", kept, true) + " This file is left as it stands: " +
                      Quoted(p.d + "b.txt") + " holds the interrupted Generate's text, and " + Quoted(kept) +
                      " holds another version of it, and its earlier version is kept nowhere. The project is now "
                      "partly the earlier one and partly the interrupted Generate's. Keep the version of "
                      "this file that you want under its own name and remove the hidden file " +
                      Quoted(kept) + ", then remove the journal " + Quoted(p.d + kJournal) +
                      " to generate into this folder again.");
        EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
        EXPECT_EQ(ReadFile(p.d + "b.txt"), "new b.txt");
        EXPECT_EQ(ReadFile(kept), "another program's");
    }
}

// A new text that another program writes into under its hidden name before
// it is copied into place is told as such, not as a read that failed; the
// take-back leaves what that program wrote, named.
TEST(CommitGuards, ANewTextWrittenIntoBeforeItsCopyIsToldSo) {
    Project p;
    testing_support::FileSeams seams;
    seams.Limits({false, false, false, false});
    std::string temporary;
    seams.Fault([&](TCommitStep step, const std::string& at) {
        if (step != TCommitStep::Rename || at != p.d + "a.txt" || !temporary.empty()) return 0;
        temporary = p.TemporaryOf("a.txt");
        const int fd = open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, "another program's", 17), 17);
        close(fd);
        return 0;
    });
    const TCommitOutcome outcome = p.Commit();
    ASSERT_FALSE(temporary.empty());
    EXPECT_EQ(outcome.error,
              HiddenWrittenInto(p.d + "a.txt", temporary, false) + " This file is left as it stands: " +
                  Quoted(p.d + "a.txt") + " holds its earlier version, and " + Quoted(temporary) +
                  " holds another version of it. Keep the version of this file that you want under its own name and "
                  "remove the hidden file " +
                  Quoted(temporary) + ", then remove the journal " + Quoted(p.d + kJournal) +
                  " to generate into this folder again.");
    EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
    EXPECT_EQ(ReadFile(p.d + "b.txt"), "old b");
    EXPECT_EQ(ReadFile(temporary), "another program's");
}

// Every look of a take-back tells two reads of a file that differ with
// nothing else moved in the same words, whichever look reads them: its look
// at an entry's hidden names, its placing's look at a file moved, as its
// look at a target and its read again do. A file it did not move whose read
// again fails is told unread, never put right. What the words say of the
// file's hidden files is true of them: "nor have its hidden files" only
// where the way back has removed none, and each one it leaves, once it has
// begun on the entry, named with what it holds. A hidden file is told by
// its entry: the file it belongs to, with what that holds, and each other
// hidden file of it.
TEST(CommitGuards, EveryLookOfATakeBackTellsDifferingReadsAlike) {
    const struct {
        const char* what;
        const char* bytes;       // the start of what the file read holds: two of its reads differ
        const char* says;        // after the failure's sentence; <d> the folder, <kept> b.txt's kept name
        const char* b;           // what b.txt holds after
        int fails = 0;           // the errno value a.txt's read again fails with
        bool duplicate = false;  // b.txt's temporary holds a copy of its new text as the take-back begins
        bool hidden = true;      // the file read is at a hidden name (else a.txt)
        int first = 1;           // the first of the two reads of it that differ
    } cases[] = {
        {"an entry's hidden name", "old b",
         " The file system returned differing bytes of the file \"<kept>\", a hidden file of \"<d>b.txt\", in two "
         "reads: \"<d>b.txt\" has not been moved or removed, nor have its hidden files; it holds the interrupted "
         "Generate's text. The project is now partly the earlier one and partly the interrupted Generate's. Generate "
         "again; the journal \"<d>.quorrel-commit.journal\" keeps the way back.",
         "new b.txt"},
        {"an entry's hidden name, beside another", "old b",
         " The file system returned differing bytes of the file \"<kept>\", a hidden file of \"<d>b.txt\", in two "
         "reads: \"<d>b.txt\" has not been moved or removed, nor have its hidden files; it holds the interrupted "
         "Generate's text, and \"<temporary>\" holds the interrupted Generate's text. The project is now partly the "
         "earlier one and partly the interrupted Generate's. Generate again; the journal "
         "\"<d>.quorrel-commit.journal\" keeps the way back.",
         "new b.txt", 0, true},
        {"the placing's look", "new b",
         " The file system returned differing bytes of the file \"<d>b.txt\" in two reads: it has not been moved or "
         "removed, and \"<kept>\" holds its earlier version. Generate again; the journal "
         "\"<d>.quorrel-commit.journal\" keeps the way back.",
         "new b.txt"},
        {"the placing's look, once the new text's second copy is removed", "new b",
         " The file system returned differing bytes of the file \"<d>b.txt\" in two reads: it has not been moved or "
         "removed, and \"<kept>\" holds its earlier version. Generate again; the journal "
         "\"<d>.quorrel-commit.journal\" keeps the way back.",
         "new b.txt", 0, true},
        {"a file never moved, its read again failing", nullptr,
         " This file cannot be read: \"<d>a.txt\" (Permission denied). What cannot be read has not been moved or "
         "removed. Make it readable and generate again; the journal \"<d>.quorrel-commit.journal\" keeps the way "
         "back.",
         "old b", EACCES},
        {"a file never moved, its read again differing once its hidden file is removed", "old a",
         " The file system returned differing bytes of the file \"<d>a.txt\" in two reads: it has not been moved or "
         "removed. Generate again; the journal \"<d>.quorrel-commit.journal\" keeps the way back.",
         "old b", 0, false, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        testing_support::FileSeams seams;
        bool back = false;      // the take-back has begun
        int looks = 0;          // at a.txt by the take-back
        std::string duplicate;  // of b.txt's new text, whose reads are not the ones that differ
        seams.Fault([&](TCommitStep step, const std::string& at) {
            if (step == TCommitStep::Look && at == p.d + "a.txt" && back && ++looks == 2) return c.fails;
            if (step != TCommitStep::Rename || at != p.d + "a.txt") return 0;
            if (c.duplicate && !back) {
                duplicate = p.TemporaryOf("b.txt");
                EXPECT_TRUE(WriteWholeFile(duplicate, "new b.txt"));
            }
            back = true;
            return EIO;
        });
        int reads = 0;
        g_afterRead = [&](int fd, char* data, size_t size) {
            char link[4096];
            const ssize_t k = readlink(Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
            const std::string path(link, size_t(std::max<ssize_t>(k, 0)));
            if (!back || !c.bytes || k <= 0 || path == duplicate || IsHiddenName(ExtractFileName(path)) != c.hidden ||
                std::string_view(data, size).rfind(c.bytes, 0) != 0 || ++reads < c.first || reads > c.first + 1)
                return;
            data[0] ^= static_cast<char>(reads - c.first + 1);
        };
        const TCommitOutcome outcome = p.Commit();
        g_afterRead = nullptr;
        std::string says = "Cannot replace file \"<d>a.txt\". Input/output error." + std::string(c.says);
        for (size_t at; (at = says.find("<d>")) != std::string::npos;) says.replace(at, 3, p.d);
        std::string text;
        TJournal journal;
        ASSERT_EQ(ReadRegularFile(p.d + kJournal, kJournalBound, text), TFileRead::Read);
        ASSERT_TRUE(ParseJournal(text, nullptr, journal));
        for (const TJournalEntry& e : journal.entries)
            for (const auto& [name, hidden] : {std::pair{"<kept>", e.kept}, {"<temporary>", e.temporary}})
                for (size_t at; e.target == "b.txt" && (at = says.find(name)) != std::string::npos;)
                    says.replace(at, strlen(name), p.d + hidden);
        EXPECT_EQ(outcome.error, says);
        EXPECT_EQ(ReadFile(p.d + "a.txt"), "old a");
        EXPECT_EQ(ReadFile(p.d + "b.txt"), c.b);
        EXPECT_EQ(ReadFile(p.KeptOf("b.txt")), *c.b == 'n' ? "old b" : "");
    }
}

// A take-back that keeps a write leaves its journal to name it. A folder the
// commit made whose `removed` line could not be written is named in the
// journal's last write and removed then: no later Generate removes it.
TEST(CommitGuards, AFolderUnnamedGoesWhereTheJournalStaysToNameAKeptWrite) {
    Project p;
    const std::string root = WithoutTrailingSeparator(p.d);
    testing_support::FileSeams seams;
    bool wrote = false;
    int writes = 0;  // of the journal, once the write is kept
    seams.Fault([&](TCommitStep step, const std::string& at) {
        if (step == TCommitStep::Rename && at == p.d + "a.txt") return EIO;
        return step == TCommitStep::Journal && wrote && ++writes == 2 ? ENOSPC : 0;  // the `removed` line
    });
    // Another program writes into a hidden file of the root as it is removed.
    g_beforeUnlinkAt = [&](int dir, const std::string& name) {
        char link[4096];
        const ssize_t k = readlink(Format("/proc/self/fd/%d", dir).c_str(), link, sizeof link);
        if (wrote || !IsHiddenName(name) || k <= 0 || std::string(link, static_cast<size_t>(k)) != root) return;
        const int fd = openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        wrote = true;
        EXPECT_EQ(write(fd, "xx", 2), 2);
        close(fd);
    };
    const TCommitOutcome outcome = p.Commit();
    g_beforeUnlinkAt = nullptr;
    ASSERT_TRUE(wrote);
    ASSERT_EQ(writes, 3) << outcome.error;
    EXPECT_FALSE(PathExists(p.d + "new"));
    std::string journal;
    ASSERT_EQ(ReadRegularFile(p.d + kJournal, kJournalBound, journal), TFileRead::Read);
    EXPECT_NE(journal.find("\nremoved\tnew\nback\n"), std::string::npos) << journal;
    const TFolderHold hold(p.d, nullptr);
    const TCommitRecovery& r = hold.Recovery();
    ASSERT_EQ(r.saved.size(), 1u);
    EXPECT_EQ(RecoveredInformation(p.d, r) + RecoveredWarning(p.d, r),
              "An earlier Generate into the folder \"" + root +
                  "\" was taken back and kept a version of one of the project's files: \"" + r.saved[0].path +
                  "\" holds a version of \"" + r.saved[0].target +
                  "\" written into it by another program. It stays "
                  "in the folder.");
    EXPECT_FALSE(PathExists(p.d + kJournal));
    EXPECT_FALSE(PathExists(p.d + "new"));
}

namespace {

// The quoted texts of `box` from `from` to `to`.
std::vector<std::string> QuotedIn(const std::string& box, size_t from, size_t to = std::string::npos) {
    std::vector<std::string> out;
    const std::string part = box.substr(from, to == std::string::npos ? to : to - from);
    for (size_t at = part.find('"'); at != std::string::npos; at = part.find('"', at + 1)) {
        const size_t end = part.find('"', at + 1);
        if (end == std::string::npos) break;
        out.push_back(part.substr(at + 1, end - at - 1));
        at = end;
    }
    return out;
}

// Whether `box` says `words`.
bool BoxSays(const std::string& box, const std::string& words) { return box.find(words) != std::string::npos; }

// Does what `box` says to get out of the folder `root`, word for word, as a
// user who wants each file's earlier version: moves each folder it says no
// Generate removes to `elsewhere` (a box that asks more says that first),
// keeps the earlier version it names of a file under the file's own name,
// removes each hidden file it says to remove and the journal; what it says
// stays is left. The number of acts.
int FollowWayOut(const std::string& box, const std::string& root, const std::string& elsewhere) {
    int acts = 0;
    const auto copy = [&](const std::string& from, const std::string& to) {
        ASSERT_TRUE(PathExists(from)) << from;
        std::filesystem::remove(to);
        ASSERT_TRUE(WriteWholeFile(to, ReadFile(from)));
        ++acts;
    };
    const auto remove = [&](const std::string& path) {
        EXPECT_EQ(path.rfind(root, 0), 0u) << path << " is not in the folder";
        // A folder told to be removed goes with what is in it: the user did as told.
        acts += std::filesystem::remove_all(path) > 0;
    };
    // "move that folder elsewhere"
    if (BoxSays(box, "ove that folder elsewhere") || BoxSays(box, "ove those folders elsewhere"))
        for (const char* told : {"\" is a folder, at a name", "\" are folders, at a name"})
            if (const size_t at = box.find(told); at != std::string::npos)
                for (const std::string& folder : QuotedIn(box, box.rfind(". ", at) + 1, at + 1)) {
                    std::filesystem::rename(folder, elsewhere + ExtractFileName(folder));
                    ++acts;
                }
    // "keep the version of each of these files that you want under the file's own name"
    if (BoxSays(box, "eep the version of")) {
        for (size_t at = 0; (at = box.find("\" holds the earlier version of \"", at)) != std::string::npos; ++at) {
            const std::vector<std::string> names = QuotedIn(box, box.rfind('"', at - 1), box.find('"', at + 32) + 1);
            copy(names[0], root + names[1]);
        }
        // "This file is left as it stands: "…" holds …, and "…" holds its earlier version"
        for (size_t at = 0; (at = box.find("\" holds its earlier version", at)) != std::string::npos; ++at) {
            size_t clause = box.rfind(": ", at);
            if (const size_t next = box.rfind("; ", at); next != std::string::npos && next > clause) clause = next;
            copy(QuotedIn(box, box.rfind('"', at - 1), at + 1)[0], QuotedIn(box, clause)[0]);
        }
    }
    // "and remove the hidden files "…", then remove the journal"
    for (const char* list : {" and remove the hidden file ", " and remove the hidden files "})
        if (const size_t at = box.find(list); at != std::string::npos)
            for (const std::string& hidden : QuotedIn(box, at, box.find(", then remove the journal", at)))
                remove(hidden);
    // "remove each hidden file named here": each one the box quotes, whatever it says of it
    if (BoxSays(box, "remove each hidden file named here"))
        for (const std::string& named : QuotedIn(box, 0))
            if (const std::string name = ExtractFileName(named);
                IsHiddenName(name) ||
                (name.size() > 5 && CopyNoteName(name.substr(0, name.size() - 5) + ".tmp") == name))
                remove(named);
    // "then remove the journal "…"", or the journal the refusal names: "remove the file"
    if (const size_t at = box.find("remove the journal \""); at != std::string::npos) {
        remove(QuotedIn(box, at)[0]);
    } else if (BoxSays(box, "then remove the journal to generate") || BoxSays(box, "remove the file to generate")) {
        remove(QuotedIn(box, box.find("Cannot put right an earlier Generate into this folder: "))[0]);
    }
    return acts;
}

// What a test's table row plants in a folder after the kill.
using TPlant = std::function<void(SevenFiles&, const TJournal&)>;

// The journal of `p`, read.
TJournal JournalOf(const SevenFiles& p) {
    TJournal j;
    EXPECT_TRUE(ParseJournal(ReadFile(p.d + kJournal), nullptr, j));
    return j;
}

// A folder of the user's, with a file in it, at the first hidden name of
// `j`'s entries with nothing at it: a temporary's, or a kept name (`kept`).
void FolderAtFreeHiddenName(const SevenFiles& p, const TJournal& j, bool kept) {
    std::string free;
    for (const TJournalEntry& e : j.entries)
        if (const std::string& name = kept ? e.kept : e.temporary; !name.empty() && free.empty())
            if (const std::string path = p.d + ExtractFilePath(e.target) + name; !PathExists(path)) free = path;
    ASSERT_FALSE(free.empty());
    ASSERT_TRUE(CreateDir(free) && WriteWholeFile(free + "/inside", "the user's own\n"));
}

}  // namespace

// Every refusal and warning that gives a way out, followed word for word
// by a user who wants each file's earlier version: the user gets out (the
// next Generate puts the project right and writes it), and every earlier
// version and every write kept for the user is still in a file of the
// folder that the box named, or under its file's own name, before the way
// out as after it; a folder of the user's at a hidden name is still there,
// moved elsewhere. A box that names what stays never asks to remove it, and
// a folder at a hidden name is told as one wherever it is met: after a copy
// into place cut short whose recovery kept writes, a journal refused as not
// in form, naming others, or with two entries of one folder sharing a hidden
// name, a folder put at a hidden name as the finish looks at it, at an
// interrupted entry's temporary or kept name (the entry it holds back told
// with what its names hold), or at a name a refused journal gives.
// A journal that cannot be read names nothing: its versions are in files of
// the folder all the same.
TEST(CommitGuards, EveryWayOutFollowedWordForWordLosesNothing) {
    constexpr TFileSystemLimits kFatNoLease = {false, false, false, false};
    const auto rewrite = [](SevenFiles& p, const std::function<void(TJournal&, std::string&)>& change) {
        TJournal j = JournalOf(p);
        std::string text;
        change(j, text);
        ASSERT_TRUE(WriteWholeFile(p.d + kJournal, text.empty() ? JournalText(j) : text));
    };
    const struct {
        const char* what;
        TFileSystemLimits limits;
        TCommitStep step;  // the kill; Look: none, the commit runs whole and a folder is put at the first
                           // hidden name its finish opens
        int n;
        TPlant plant;
        bool writes;       // another program writes into each file the first recovery moves or removes
        bool othersOnly;   // the first Generate's journal names files other than its own
        bool unreadable;   // the journal cannot be read: nothing names what it kept
        const char* says;  // words of the first box
    } cases[] = {
        {"a copy into place cut short, writes kept", kFatNoLease, TCommitStep::CopyHalf, 1, nullptr, true, false, false,
         "Keep the version of this file that you want under its own name and remove the hidden file"},
        {"a file left as it stands",
         {},
         TCommitStep::Rename,
         3,
         [](SevenFiles& p, const TJournal&) { ASSERT_TRUE(WriteWholeFile(p.d + "ctl/b.v", "the user's b\n")); },
         false,
         false,
         false,
         "and remove the hidden file \""},
        {"a journal not in form",
         {},
         TCommitStep::Rename,
         3,
         [&](SevenFiles& p, const TJournal&) {
             rewrite(p, [](TJournal& j, std::string& text) {
                 text = JournalText(j);
                 text.insert(text.rfind("end\n"), "junk\n");
             });
         },
         false,
         false,
         false,
         "It is not in the form this program writes. The hidden files it names"},
        {"a journal naming others",
         {},
         TCommitStep::Rename,
         3,
         nullptr,
         false,
         true,
         false,
         "It names files this program does not write. The hidden files it names"},
        {"two entries of one folder sharing a hidden name",
         {},
         TCommitStep::Rename,
         3,
         [&](SevenFiles& p, const TJournal&) {
             // An entry's free hidden name given the name of another entry's hidden file beside it.
             rewrite(p, [&](TJournal& j, std::string&) {
                 const auto there = [&](const TJournalEntry& e, const std::string& name) {
                     return !name.empty() && PathExists(p.d + ExtractFilePath(e.target) + name);
                 };
                 for (TJournalEntry& entry : j.entries)
                     for (std::string* name : {&entry.temporary, &entry.kept})
                         for (const TJournalEntry& e : j.entries)
                             for (const std::string& other : {e.kept, e.temporary})
                                 if (!name->empty() && !there(entry, *name) && &e != &entry &&
                                     FolderOf(e.target) == FolderOf(entry.target) && there(e, other)) {
                                     *name = other;
                                     return;
                                 }
                 FAIL() << "no hidden file beside a free hidden name";
             });
         },
         false,
         false,
         false,
         "It is not in the form this program writes. The hidden files it names"},
        {"a folder at an interrupted entry's temporary name",
         {},
         TCommitStep::Rename,
         3,
         [](SevenFiles& p, const TJournal& j) { FolderAtFreeHiddenName(p, j, false); },
         false,
         false,
         false,
         "is a folder, at a name that Generate chose for a hidden file; no Generate removes it. Until that folder is "
         "moved, this file is left as it stands: "},
        {"a folder at an interrupted entry's kept name",
         {},
         TCommitStep::Rename,
         3,
         [](SevenFiles& p, const TJournal& j) { FolderAtFreeHiddenName(p, j, true); },
         false,
         false,
         false,
         "is a folder, at a name that Generate chose for a hidden file; no Generate removes it. Until that folder is "
         "moved, this file is left as it stands: "},
        {"a journal not in form, a folder at a hidden name it gives",
         {},
         TCommitStep::Rename,
         3,
         [&](SevenFiles& p, const TJournal& j) {
             FolderAtFreeHiddenName(p, j, false);
             rewrite(p, [](TJournal& j, std::string& text) {
                 text = JournalText(j);
                 text.insert(text.rfind("end\n"), "junk\n");
             });
         },
         false,
         false,
         false,
         "is a folder, at a name that Generate chose for a hidden file; no Generate removes it. Nothing has been "
         "changed; move that folder elsewhere, keep the version of each of these files"},
        {"a folder at a hidden name as the finish looks",
         {},
         TCommitStep::Look,
         0,
         nullptr,
         false,
         false,
         false,
         "is a folder, at a name that Generate chose for a hidden file; no Generate removes it. Move that folder "
         "elsewhere"},
        {"a journal that is a link",
         {},
         TCommitStep::Rename,
         3,
         [](SevenFiles& p, const TJournal&) {
             std::filesystem::rename(p.d + kJournal, p.dir.path() + "journal");
             std::filesystem::create_symlink(p.dir.path() + "journal", p.d + kJournal);
         },
         false,
         false,
         true,
         "remove the file to generate into this folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SevenFiles p(true);
        const std::string elsewhere = p.dir.path() + "elsewhere/";
        ASSERT_TRUE(CreateDir(elsewhere));
        std::string box;
        std::vector<std::string> lines;  // written by another program
        bool finished = false;
        if (c.n == 0) {
            // A folder of the user's put at the first hidden name the finish opens, just as it opens it.
            testing_support::FileSeams seams;
            bool put = false;
            seams.Fault([&](TCommitStep step, const std::string&) {
                if (step != TCommitStep::Done) return 0;
                g_beforeOpenAt = [&](int dir, const std::string& name) {
                    if (put || !IsHiddenName(name)) return;
                    put = true;
                    ASSERT_EQ(unlinkat(dir, name.c_str(), 0), 0);
                    ASSERT_EQ(mkdirat(dir, name.c_str(), 0777), 0);
                    char at[4096];
                    const ssize_t k = readlink(Format("/proc/self/fd/%d", dir).c_str(), at, sizeof at);
                    ASSERT_GT(k, 0);
                    ASSERT_TRUE(WriteWholeFile(std::string(at, static_cast<size_t>(k)) + "/" + name + "/inside",
                                               "the user's own\n"));
                };
                return 0;
            });
            const TCommitOutcome outcome = p.Commit();
            g_beforeOpenAt = nullptr;
            ASSERT_TRUE(put);
            ASSERT_TRUE(outcome.Ok()) << outcome.error;
            for (const std::string& warning : FinishWarnings(outcome.finish)) box += warning;
            finished = true;
        } else {
            ASSERT_TRUE(testing_support::RunKilledAt([&] { p.Commit(); }, c.step, c.n, c.limits));
            if (c.plant) c.plant(p, JournalOf(p));
            testing_support::FileSeams seams;
            seams.Limits(c.limits);
            // Another program writes into each file just before the recovery moves it to a hidden name, and
            // into each hidden file just before its removal.
            const auto writeInto = [&](int dir, const std::string& name) {
                const int fd = openat(dir, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0) return;
                lines.push_back(Format("line %zu of another program\n", lines.size()));
                EXPECT_EQ(write(fd, lines.back().data(), lines.back().size()),
                          static_cast<ssize_t>(lines.back().size()));
                close(fd);
            };
            if (c.writes) {
                g_beforeMove = [&](int dir, const std::string& from, const std::string& to, unsigned) {
                    if (!IsHiddenName(from) && IsHiddenName(to)) writeInto(dir, from);
                };
                g_beforeUnlinkAt = [&](int dir, const std::string& name) {
                    if (IsHiddenName(name)) writeInto(dir, name);
                };
            }
            const TFolderHold hold(
                p.d, c.othersOnly ? TTargetRule([](const std::vector<std::string>&) { return false; }) : nullptr);
            g_beforeMove = nullptr;
            g_beforeUnlinkAt = nullptr;
            ASSERT_TRUE(hold.Held());
            ASSERT_TRUE(hold.Recovery().Failed());
            box = RecoveryFailure(p.d, hold.Recovery());
        }
        EXPECT_TRUE(BoxSays(box, c.says)) << box;
        EXPECT_EQ(c.writes, !lines.empty()) << box;
        // Every write kept is named.
        for (const auto& [name, bytes] : Snapshot(p.d))
            for (const std::string& line : lines)
                if (BoxSays(bytes, line)) {
                    EXPECT_TRUE(BoxSays(box, Quoted(p.d + name))) << name << ": " << box;
                }
        // Whether a file of the folder, at a project file's name or a hidden one the box names, holds `text`.
        std::map<std::string, std::string> now = Snapshot(p.d);
        const auto holding = [&](const std::string& text, bool whole) {
            return std::find_if(now.begin(), now.end(), [&](const auto& f) {
                       const bool named =
                           !IsHiddenName(ExtractFileName(f.first)) || BoxSays(box, Quoted(p.d + f.first));
                       return (c.unreadable || named) && (whole ? f.second == text : BoxSays(f.second, text));
                   }) != now.end();
        };
        const auto earlierVersionsThere = [&] {
            if (!finished)
                for (const char* f : SevenFiles::kFiles) {
                    EXPECT_TRUE(holding(Format("earlier %s\n", f), true)) << f << "'s earlier version is lost";
                }
        };
        // The box says where each earlier version is, before the way out too.
        earlierVersionsThere();
        ASSERT_GT(FollowWayOut(box, p.d, elsewhere), 0) << box;
        // The next Generate: its recovery puts the folder right, every version still there to be had ...
        {
            const TFolderHold hold(p.d, nullptr);
            ASSERT_TRUE(hold.Held());
            EXPECT_FALSE(hold.Recovery().Failed()) << RecoveryFailure(p.d, hold.Recovery());
        }
        now = Snapshot(p.d);
        earlierVersionsThere();
        for (const std::string& line : lines) EXPECT_TRUE(holding(line, false)) << line << "is lost";
        // A folder of the user's at a hidden name: moved elsewhere, with what is in it.
        if (BoxSays(c.says, "is a folder")) {
            const std::map<std::string, std::string> moved = Snapshot(elsewhere);
            EXPECT_EQ(moved.size(), 2u);
            EXPECT_TRUE(
                std::any_of(moved.begin(), moved.end(), [](const auto& f) { return f.second == "the user's own\n"; }));
        }
        // ... and it writes the project.
        const TCommitOutcome again = p.Commit();
        EXPECT_TRUE(again.Ok()) << again.error;
    }
}
