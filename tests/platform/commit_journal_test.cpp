// The journal of an interrupted commit is followed only when it is one this
// program wrote, and then only over the files it made: anything else under
// its name is refused whole, quickly and with the file named, and an entry
// whose hidden files or target are not the commit's own is left alone. One
// writer at a time holds a group's folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/CommitJournal.h"
#include "platform/Files.h"
#include "platform/StagedFiles.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;
using testing_support::Snapshot;

namespace {

std::string Id(const std::string& path) {
    struct stat st;
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return Format("%llu:%llu", static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
}

// An identity that names no file here.
std::string OtherId(const std::string& path) {
    struct stat st;
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return Format("%llu:%llu", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino) + 100000);
}

std::string Journal(const std::string& lines) { return std::string(kJournalHeader) + "\n" + lines; }

const char kHidden1[] = ".quorrel-0000000000000001.tmp";
const char kHidden2[] = ".quorrel-0000000000000002.tmp";

// A project folder with the user's files, and a folder beside it.
struct Folder {
    testing_support::TempDir dir;
    const std::string root = dir.path() + "proj/";
    const std::string outside = dir.path() + "outside/";
    const std::string journal = root + kJournal;
    const std::string done = root + kJournalDone;
    Folder() {
        EXPECT_TRUE(CreateDir(root) && CreateDir(outside));
        EXPECT_TRUE(WriteWholeFile(root + "mydesign.v", "precious design\n"));
        EXPECT_TRUE(WriteWholeFile(root + "top.v", "the user's top\n"));
        EXPECT_TRUE(WriteWholeFile(root + ".quorrel-notes", "the user's notes\n"));
        EXPECT_TRUE(WriteWholeFile(outside + "victim.txt", "precious\n"));
    }
    void Write(const std::string& path, const std::string& text) { EXPECT_TRUE(WriteWholeFile(path, text)); }
};

struct Hostile {
    const char* name;
    std::function<void(Folder&)> plant;
    // The file the refusal names; null: the journal is followed, and the
    // entry it names is left alone.
    const char* refused;
};

const Hostile kHostile[] = {
    {"a FIFO as journal", [](Folder& f) { ASSERT_EQ(mkfifo(f.journal.c_str(), 0644), 0); }, kJournal},
    {"a FIFO as done-mark", [](Folder& f) { ASSERT_EQ(mkfifo(f.done.c_str(), 0644), 0); }, kJournalDone},
    {"a link to an endless device as journal", [](Folder& f) { ASSERT_EQ(symlink("/dev/zero", f.journal.c_str()), 0); },
     kJournal},
    {"a link to an endless device as done-mark", [](Folder& f) { ASSERT_EQ(symlink("/dev/zero", f.done.c_str()), 0); },
     kJournalDone},
    {"a sparse journal of a GiB",
     [](Folder& f) {
         const int fd = open(f.journal.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(ftruncate(fd, 1LL << 30), 0);
         close(fd);
     },
     kJournal},
    {"a folder as journal", [](Folder& f) { ASSERT_TRUE(CreateDir(f.journal)); }, kJournal},
    {"junk", [](Folder& f) { f.Write(f.journal, "hello, world\n"); }, kJournal},
    {"an empty journal", [](Folder& f) { f.Write(f.journal, ""); }, kJournal},
    {"a line of an older form naming the user's file",
     [](Folder& f) { f.Write(f.journal, "mydesign.v\t\t.quorrel-gone.tmp\n"); }, kJournal},
    {"a journal with CRLF line ends",
     [](Folder& f) {
         f.Write(f.journal, std::string(kJournalHeader) + "\r\nmydesign.v\t-\t-\t\t-\t" + kHidden1 + "\t" +
                                Id(f.root + "mydesign.v") + "\r\n");
     },
     kJournal},
    {"a target outside the folder",
     [](Folder& f) {
         f.Write(f.journal, Journal("../outside/victim.txt\t-\t-\t\t-\t" + std::string(kHidden1) + "\t" +
                                    Id(f.outside + "victim.txt") + "\n"));
     },
     kJournal},
    {"a target by its absolute name",
     [](Folder& f) {
         f.Write(f.journal, Journal(f.outside + "victim.txt\t-\t-\t\t-\t" + kHidden1 + "\t" +
                                    Id(f.outside + "victim.txt") + "\n"));
     },
     kJournal},
    {"a hidden name the program does not make (the user's notes)",
     [](Folder& f) {
         f.Write(f.journal, Journal("top.v\tf\t" + Id(f.root + "top.v") + "\t.quorrel-notes\t" +
                                    Id(f.root + ".quorrel-notes") + "\t" + kHidden1 + "\t1:1\n"));
     },
     kJournal},
    {"a torn last line",
     [](Folder& f) { f.Write(f.journal, Journal("mydesign.v\t-\t-\t\t-\t" + std::string(kHidden1))); }, kJournal},
    {"a journal beside a done-mark",
     [](Folder& f) {
         f.Write(f.journal, Journal("mydesign.v\t-\t-\t\t-\t" + std::string(kHidden1) + "\t1:1\n"));
         f.Write(f.done, Journal("mydesign.v\t-\t-\t\t-\t" + std::string(kHidden1) + "\t1:1\n"));
     },
     kJournalDone},
    // Well formed, but nothing it names is the commit's own.
    {"a new file whose identity is not the user's file's",
     [](Folder& f) {
         f.Write(f.journal, Journal("mydesign.v\t-\t-\t\t-\t" + std::string(kHidden1) + "\t" +
                                    OtherId(f.root + "mydesign.v") + "\n"));
     },
     nullptr},
    {"a previous file that is a link out of the folder",
     [](Folder& f) {
         ASSERT_EQ(symlink((f.outside + "victim.txt").c_str(), (f.root + kHidden2).c_str()), 0);
         f.Write(f.journal, Journal("top.v\tf\t" + OtherId(f.root + "top.v") + "\t" + kHidden2 + "\t" +
                                    Id(f.root + kHidden2) + "\t" + kHidden1 + "\t1:1\n"));
     },
     nullptr},
    {"a planted previous file of another identity",
     [](Folder& f) {
         f.Write(f.root + kHidden2, "planted over the user's top\n");
         f.Write(f.journal, Journal("top.v\tf\t" + OtherId(f.root + "top.v") + "\t" + kHidden2 + "\t" +
                                    OtherId(f.root + kHidden2) + "\t" + kHidden1 + "\t1:1\n"));
     },
     nullptr},
    {"a planted temporary file of another identity in a done-mark",
     [](Folder& f) {
         f.Write(f.root + kHidden1, "planted\n");
         f.Write(f.done,
                 Journal("mydesign.v\t-\t-\t\t-\t" + std::string(kHidden1) + "\t" + OtherId(f.root + kHidden1) + "\n"));
     },
     nullptr},
    {"a target below a linked sub-folder",
     [](Folder& f) {
         fs::create_directory_symlink(f.outside, f.root + "sub");
         f.Write(f.journal, Journal("sub/victim.txt\t-\t-\t\t-\t" + std::string(kHidden1) + "\t" +
                                    Id(f.outside + "victim.txt") + "\n"));
     },
     nullptr},
};

TEST(CommitJournal, OneTheProgramDidNotWriteMovesNothingOfTheUsers) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        Folder f;
        h.plant(f);
        const auto before = Snapshot(f.dir.path());
        const auto start = std::chrono::steady_clock::now();
        const TCommitRecovery r = RecoverInterruptedCommit(f.root, [](const std::string&) { return true; });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_FALSE(r.undone) << "nothing was put back";
        EXPECT_TRUE(r.left.empty());
        auto after = Snapshot(f.dir.path());
        if (h.refused) {
            EXPECT_NE(r.refusal.find("\"" + f.root + h.refused + "\""), std::string::npos) << r.refusal;
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(r.refusal, "");
            // Only the journal itself went.
            auto kept = before;
            kept.erase("proj/" + std::string(kJournal));
            kept.erase("proj/" + std::string(kJournalDone));
            EXPECT_EQ(after, kept);
        }
    }
}

// A journal this program cannot read is not taken for none: where the user
// can read every file this cannot be shown.
TEST(CommitJournal, AnUnreadableJournalIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    Folder f;
    f.Write(f.journal, Journal("mydesign.v\t-\t-\t\t-\t" + std::string(kHidden1) + "\t1:1\n"));
    ASSERT_EQ(chmod(f.journal.c_str(), 0), 0);
    const TCommitRecovery r = RecoverInterruptedCommit(f.root, nullptr);
    EXPECT_NE(r.refusal.find(f.journal), std::string::npos) << r.refusal;
    EXPECT_TRUE(PathExists(f.journal));
}

// While one writer holds the folder a second commit into it writes nothing
// and says so, naming the folder; once it is free the commit goes through.
TEST(CommitJournal, AHeldFolderTakesNoSecondWriter) {
    Folder f;
    const auto before = Snapshot(f.dir.path());
    auto commit = [&](std::string* error) {
        TStagedFiles staged;
        staged.SetRootFolder(f.root);
        EXPECT_TRUE(WriteWholeFile(f.root + "top.v", "new top\n"));
        staged.StopCollecting();
        const bool ok = staged.Commit(error);
        EXPECT_EQ(staged.Busy(), !ok);
        return ok;
    };
    std::string error;
    {
        TFolderLock held(f.root);
        ASSERT_TRUE(held.Held());
        EXPECT_FALSE(commit(&error));
        EXPECT_EQ(error, FolderBusyError(f.root));
        EXPECT_NE(error.find("Another Generate is writing into the folder " + f.root), std::string::npos);
        EXPECT_EQ(Snapshot(f.dir.path()), before);
    }
    EXPECT_TRUE(commit(&error)) << error;
    EXPECT_EQ(testing_support::ReadFile(f.root + "top.v"), "new top\n");
    EXPECT_EQ(Snapshot(f.root).size(), 3u) << "no hidden file";
}

}  // namespace
