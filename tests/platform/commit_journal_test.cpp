// The journal of an interrupted commit is followed only when it is one this
// program wrote, and then only when the files it names hold the bytes it
// recorded: anything else under its name is refused whole, quickly and with
// the file named, and a journal in form whose files are not as its commit
// left them moves nothing. One writer at a time holds a group's folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/CommitJournal.h"
#include "platform/CommitWords.h"
#include "platform/FileState.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Recovery.h"
#include "platform/StagedFiles.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;
using testing_support::Snapshot;

namespace {

// What the recovery of the folder `root`, held for it, did.
TCommitRecovery Recovered(const std::string& root, const TTargetRule& isTarget) {
    return TFolderHold(root, isTarget).Recovery();
}

std::string Digest(const std::string& bytes) { return DigestText(DigestOf(bytes)); }

std::string Journal(const std::string& lines) {
    return std::string(kJournalHeader) + "\n" + lines + kJournalEnd + "\n";
}

const char kHidden1[] = ".quorrel-0000000000000001.tmp";
const char kHidden2[] = ".quorrel-0000000000000002.tmp";

// A line of a new file `target` whose text is `text`, kept nowhere.
std::string NewFileLine(const std::string& target, const std::string& text) {
    return "file\t" + target + "\t-\t-\t-\t" + kHidden1 + "\t" + Digest(text) + "\n";
}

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
    // The file the box names; none where nothing is refused (the user's files stay all the same).
    const char* named;
};

const Hostile kHostile[] = {
    {"a FIFO as journal", [](Folder& f) { ASSERT_EQ(mkfifo(f.journal.c_str(), 0644), 0); }, kJournal},
    {"a FIFO as done-mark", [](Folder& f) { ASSERT_EQ(mkfifo(f.done.c_str(), 0644), 0); }, kJournalDone},
    {"a FIFO as the start of a journal", [](Folder& f) { ASSERT_EQ(mkfifo((f.root + kJournalNew).c_str(), 0644), 0); },
     kJournalNew},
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
    {"junk as the start of a journal", [](Folder& f) { f.Write(f.root + kJournalNew, "hello, world\n"); }, kJournalNew},
    {"an empty journal", [](Folder& f) { f.Write(f.journal, ""); }, kJournal},
    {"a journal of the older form naming the user's file",
     [](Folder& f) {
         f.Write(f.journal, "quorrel commit journal 1\nmydesign.v\t-\t-\t\t-\t" + std::string(kHidden1) + "\t1:1\n");
     },
     kJournal},
    {"a journal with CRLF line ends",
     [](Folder& f) {
         std::string line = NewFileLine("mydesign.v", "precious design\n");
         line.insert(line.size() - 1, "\r");
         f.Write(f.journal, std::string(kJournalHeader) + "\r\n" + line);
     },
     kJournal},
    {"a target outside the folder",
     [](Folder& f) { f.Write(f.journal, Journal(NewFileLine("../outside/victim.txt", "precious\n"))); }, kJournal},
    {"a target by its absolute name",
     [](Folder& f) { f.Write(f.journal, Journal(NewFileLine(f.outside + "victim.txt", "precious\n"))); }, kJournal},
    {"a target in a doubled spelling", [](Folder& f) { f.Write(f.journal, Journal(NewFileLine("sub//a.txt", "a"))); },
     kJournal},
    {"a hidden name the program does not make (the user's notes)",
     [](Folder& f) {
         f.Write(f.journal, Journal("file\ttop.v\tf\t" + Digest("the user's top\n") + "\t.quorrel-notes\t" + kHidden1 +
                                    "\t" + Digest("x") + "\n"));
     },
     kJournal},
    {"a torn last line",
     [](Folder& f) {
         const std::string line = NewFileLine("mydesign.v", "precious design\n");
         f.Write(f.journal, Journal(line.substr(0, line.size() - 5)));
     },
     kJournal},
    {"a folder line naming no target's folder",
     [](Folder& f) { f.Write(f.journal, Journal("folder\tother\n" + NewFileLine("mydesign.v", "precious design\n"))); },
     kJournal},
    {"an identity naming no target's folder",
     [](Folder& f) {
         f.Write(f.journal, Journal("identity\tother\t1\t2\n" + NewFileLine("mydesign.v", "precious design\n")));
     },
     kJournal},
    {"an identity that is no number",
     [](Folder& f) { f.Write(f.journal, Journal("identity\tsub\t1\t-2\n" + NewFileLine("sub/a.v", "a"))); }, kJournal},
    {"an identity in a journal of the form without them",
     [](Folder& f) {
         f.Write(f.journal, std::string(kJournalHeaderWithoutIdentities) + "\nidentity\tsub\t1\t2\n" +
                                NewFileLine("sub/a.v", "a") + kJournalEnd + "\n");
     },
     kJournal},
    {"a saved line naming no target of it",
     [](Folder& f) { f.Write(f.done, Journal(NewFileLine("mydesign.v", "x") + "saved\tother.v\t" + kHidden2 + "\n")); },
     kJournalDone},
    {"a saved line naming a name the program does not make (the user's notes)",
     [](Folder& f) {
         f.Write(f.done, Journal(NewFileLine("mydesign.v", "x") + "saved\tmydesign.v\t.quorrel-notes\n"));
     },
     kJournalDone},
    {"a line after the line that says its way back was taken",
     [](Folder& f) {
         f.Write(f.journal, Journal(NewFileLine("mydesign.v", "x") + "back\nsaved\tmydesign.v\t" + kHidden2 + "\n"));
     },
     kJournal},
    // Only a take-back's journal of the form naming identities says so.
    {"a line that says its way back was taken, in the form without identities",
     [](Folder& f) {
         f.Write(f.journal, std::string(kJournalHeaderWithoutIdentities) + "\n" + NewFileLine("mydesign.v", "x") +
                                "back\n" + kJournalEnd + "\n");
     },
     kJournal},
    {"a line that says its way back was taken, in a done-mark",
     [](Folder& f) { f.Write(f.done, Journal(NewFileLine("mydesign.v", "x") + "back\n")); }, kJournalDone},
    {"a file line after a saved line",
     [](Folder& f) {
         f.Write(f.done, Journal(NewFileLine("mydesign.v", "x") + "saved\tmydesign.v\t" + kHidden2 + "\n" +
                                 NewFileLine("top.v", "y")));
     },
     kJournalDone},
    {"a removed line naming a folder the commit did not make",
     [](Folder& f) { f.Write(f.journal, Journal(NewFileLine("sub/a.v", "a") + "removed\tsub\n")); }, kJournal},
    // A folder the commit made held nothing before it: an earlier version
    // there is no commit's, whatever stands at the folder's name now.
    {"an earlier version in a folder the commit made, gone since",
     [](Folder& f) {
         f.Write(f.journal, Journal("folder\tsub\nfile\tsub/a.v\tf\t" + Digest("old a") + "\t" + kHidden2 + "\t" +
                                    kHidden1 + "\t" + Digest("a") + "\nremoved\tsub\n"));
     },
     kJournal},
    {"an earlier version in a folder the commit made, a file in its place",
     [](Folder& f) {
         f.Write(f.root + "sub", "a file");
         f.Write(f.journal, Journal("folder\tsub\nfolder\tsub/deep\nfile\tsub/deep/a.v\tf\t" + Digest("old a") + "\t" +
                                    kHidden2 + "\t" + kHidden1 + "\t" + Digest("a") + "\n"));
     },
     kJournal},
    // A version kept for the user has a name of its own.
    {"a saved line naming its entry's temporary",
     [](Folder& f) {
         f.Write(f.root + kHidden1, "x");
         f.Write(f.done, Journal(NewFileLine("mydesign.v", "x") + "saved\tmydesign.v\t" + kHidden1 + "\n"));
     },
     kJournalDone},
    {"a saved line naming its entry's kept name",
     [](Folder& f) {
         f.Write(f.root + kHidden2, "old top\n");
         f.Write(f.done, Journal("file\ttop.v\tf\t" + Digest("old top\n") + "\t" + kHidden2 + "\t" + kHidden1 + "\t" +
                                 Digest("the user's top\n") + "\nsaved\ttop.v\t" + kHidden2 + "\n"));
     },
     kJournalDone},
    {"a journal beside a done-mark of other bytes",
     [](Folder& f) {
         f.Write(f.journal, Journal(NewFileLine("mydesign.v", "x")));
         f.Write(f.done, Journal(NewFileLine("mydesign.v", "y")));
     },
     kJournalDone},
    // In form, but what it names is not what the commit left: nothing of
    // the user's moves. (A file the commit would have added that holds other
    // bytes is the user's, and stays where it is.)
    {"a new file whose bytes are not the user's file's",
     [](Folder& f) { f.Write(f.journal, Journal(NewFileLine("mydesign.v", "another text\n"))); }, nullptr},
    {"a previous file that is a link out of the folder",
     [](Folder& f) {
         ASSERT_EQ(symlink((f.outside + "victim.txt").c_str(), (f.root + kHidden2).c_str()), 0);
         f.Write(f.journal, Journal("file\ttop.v\tf\t" + Digest("precious\n") + "\t" + kHidden2 + "\t" + kHidden1 +
                                    "\t" + Digest("the user's top\n") + "\n"));
     },
     kHidden2},
    {"a planted previous file of other bytes",
     [](Folder& f) {
         f.Write(f.root + kHidden2, "planted over the user's top\n");
         f.Write(f.journal, Journal("file\ttop.v\tf\t" + Digest("old top\n") + "\t" + kHidden2 + "\t" + kHidden1 +
                                    "\t" + Digest("the user's top\n") + "\n"));
     },
     kHidden2},
    {"a planted temporary file of other bytes in a done-mark",
     [](Folder& f) {
         f.Write(f.root + kHidden1, "planted\n");
         f.Write(f.done, Journal(NewFileLine("mydesign.v", "precious design\n")));
     },
     nullptr},
    {"a target below a linked sub-folder",
     [](Folder& f) {
         std::filesystem::create_directory_symlink(f.outside, f.root + "sub");
         f.Write(f.journal, Journal(NewFileLine("sub/victim.txt", "precious\n")));
     },
     "sub/victim.txt"},
};

TEST(CommitJournal, OneTheProgramDidNotWriteMovesNothingOfTheUsers) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        Folder f;
        h.plant(f);
        const auto before = Snapshot(f.dir.path());
        const auto start = std::chrono::steady_clock::now();
        const TCommitRecovery r = Recovered(f.root, nullptr);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_EQ(r.putBack + r.removed, 0) << "nothing was put back";
        auto withoutJournal = [&](std::map<std::string, std::string> files) {
            files.erase("proj/" + std::string(kJournal));
            files.erase("proj/" + std::string(kJournalDone));
            return files;
        };
        EXPECT_EQ(withoutJournal(Snapshot(f.dir.path())), withoutJournal(before));
        if (!h.named) continue;
        EXPECT_TRUE(r.Failed());
        const std::string box = RecoveryFailure(f.root, r);
        EXPECT_NE(box.find("\"" + f.root + h.named + "\""), std::string::npos) << box;
        EXPECT_EQ(Snapshot(f.dir.path()), before);
    }
}

// What a refusal tells the user to do fits what stands there: a folder is
// to be removed as a folder, a journal of another form as a file.
TEST(CommitJournal, ARefusalSaysWhatItIsAndWhatToDo) {
    const struct {
        std::function<void(Folder&)> plant;
        const char* says;
    } cases[] = {
        {[](Folder& f) { ASSERT_TRUE(CreateDir(f.journal)); },
         "It is a folder. Nothing has been changed; remove the folder"},
        {[](Folder& f) { f.Write(f.journal, "junk\n"); },
         "It is not in the form this program writes. Nothing has been changed; remove the file"},
        {[](Folder& f) { f.Write(f.journal, Journal(NewFileLine("mydesign.v", "x"))); },
         "It names files this program does not write."},
        {[](Folder& f) {
             f.Write(f.journal, Journal(NewFileLine("top.v", "x")));
             f.Write(f.done, Journal(NewFileLine("top.v", "y")));
         },
         "It stands beside the journal of a Generate that did not finish."},
        {[](Folder& f) { f.Write(f.journal, std::string(kJournalHeader) + "\n" + NewFileLine("top.v", "x")); },
         "It is cut short: its last line is missing. Hidden files of that Generate that it does not name may be in "
         "the folder. Nothing has been changed; remove the file"},
        // Cut inside its last line, its whole lines naming a hidden file
        // that is there: the words name it and what it holds.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, std::string(kJournalHeader) + "\n" + NewFileLine("top.v", "x") + "file\ttop.q");
         },
         "It is cut short: its last line is missing. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.v\". Hidden files of "
         "that Generate that it does not name may be in the folder. Nothing has been changed; keep the version of each "
         "of these files that you want under the file's own name and remove each hidden file named here, then remove "
         "the journal to generate into this folder."},
        // Cut inside its last line after that entry's kept name: the hidden
        // file holding the only copy of the earlier file is named too.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.root + kHidden2, "earlier");
             f.Write(f.journal, std::string(kJournalHeader) + "\n" + NewFileLine("top.v", "x") + "file\ttop.q\tf\t" +
                                    Digest("earlier") + "\t" + kHidden2 + "\t.quorrel-00");
         },
         "It is cut short: its last line is missing. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.v\"; "
         "\"<root>.quorrel-0000000000000002.tmp\" holds the earlier version of \"top.q\". Hidden files of that "
         "Generate that it does not name may be in the folder. Nothing has been changed; keep the version of each of "
         "these files that you want under the file's own name and remove each hidden file named here, then remove the "
         "journal to generate into this folder."},
        // A done-mark that says its way back was taken: the write it names
        // as kept is named too.
        {[](Folder& f) {
             f.Write(f.root + kHidden2, "kept\n");
             f.Write(f.done,
                     Journal(NewFileLine("top.v", "the user's top\n") + "saved\ttop.v\t" + kHidden2 + "\nback\n"));
         },
         "It is not in the form this program writes. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000002.tmp\" holds another version of \"top.v\". Nothing has been changed; keep "
         "the "
         "version of each of these files that you want under the file's own name and remove each hidden file named "
         "here, then remove the journal to generate into this folder."},
        // Refused for a line not in form, or for naming others, or beside
        // a done-mark of other bytes: the entries it could read name the
        // hidden files there (each once), and a folder at one of their names
        // is told as what it is, which stays.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, Journal(NewFileLine("top.v", "x") + "junk\n"));
         },
         "It is not in the form this program writes. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.v\". Nothing has "
         "been changed; keep the version of each of these files that you want under the file's own name and remove "
         "each hidden file named here, then remove the journal to generate into this folder."},
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, Journal(NewFileLine("mydesign.v", "x")));
         },
         "It names files this program does not write. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"mydesign.v\". Nothing "
         "has been changed; keep the version"},
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, Journal(NewFileLine("top.v", "x")));
             f.Write(f.done, Journal(NewFileLine("top.v", "y")));
         },
         "It stands beside the journal of a Generate that did not finish. The hidden files it names are in the "
         "folder: \"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.v\". "
         "Nothing has been changed; keep the version"},
        {[](Folder& f) {
             ASSERT_TRUE(CreateDir(f.root + kHidden1));
             f.Write(f.journal, Journal(NewFileLine("top.v", "x") + "junk\n"));
         },
         "It is not in the form this program writes. \"<root>.quorrel-0000000000000001.tmp\" is a folder, at a name "
         "that Generate chose for a hidden file; no Generate removes it. Nothing has been changed; move that folder "
         "elsewhere and remove the file to generate into this folder."},
        // Two entries of one folder that share a hidden name: each would
        // tell it as its own, and one remove what the other keeps.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, Journal(NewFileLine("top.v", "x") + NewFileLine("top.q", "y")));
         },
         "It is not in the form this program writes. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.v\". Nothing has "
         "been changed; keep the version"},
        // A saved line naming a hidden name its entry gives: that file is
        // named once, as its entry tells it.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, Journal(NewFileLine("top.v", "x") + "saved\ttop.v\t" + kHidden1 + "\n"));
         },
         "It is not in the form this program writes. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.v\". Nothing has "
         "been changed; keep the version"},
        // ... told by the entry whose text it holds, whichever comes first.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, Journal(NewFileLine("top.q", "y") + NewFileLine("top.v", "x")));
         },
         "The hidden files it names are in the folder: \"<root>.quorrel-0000000000000001.tmp\" holds the "
         "interrupted Generate's text of \"top.v\". Nothing has been changed"},
        // The previous form has no last line: cut at a line end it names
        // only some of a project's files, and says that others may be there.
        {[](Folder& f) {
             f.Write(f.journal, std::string(kJournalHeaderWithoutEnd) + "\n" + NewFileLine("top.q", "x"));
         },
         "It is cut short, or names files this program does not write. Hidden files of that Generate that it does not "
         "name may be in the folder. Nothing has been changed; remove the file"},
        // ... and the hidden files it names that are there are named.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal, std::string(kJournalHeaderWithoutEnd) + "\n" + NewFileLine("top.q", "x"));
         },
         "It is cut short, or names files this program does not write. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.q\". Hidden files of "
         "that Generate that it does not name may be in the folder. Nothing has been changed; keep the version of each "
         "of these files that you want under the file's own name and remove each hidden file named here, then remove "
         "the journal to generate into this folder."},
        // ... and cut inside its last line, as the later forms are.
        {[](Folder& f) {
             f.Write(f.root + kHidden1, "x");
             f.Write(f.journal,
                     std::string(kJournalHeaderWithoutEnd) + "\n" + NewFileLine("top.v", "x") + "file\ttop.q\t-");
         },
         "It is cut short: its last line is missing. The hidden files it names are in the folder: "
         "\"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text of \"top.v\". Hidden files of "
         "that Generate that it does not name may be in the folder. Nothing has been changed; keep the version of each "
         "of these files that you want under the file's own name and remove each hidden file named here, then remove "
         "the journal to generate into this folder."},
    };
    for (const auto& c : cases) {
        Folder f;
        c.plant(f);
        const std::string box = RecoveryFailure(
            f.root, Recovered(f.root, [](const std::vector<std::string>& t) { return t[0] == "top.v"; }));
        std::string says = c.says;
        for (size_t at; (at = says.find("<root>")) != std::string::npos;) says.replace(at, 6, f.root);
        EXPECT_NE(box.find(says), std::string::npos) << box;
    }
}

// A folder at a hidden name of an interrupted file (its temporary's or its
// kept name), or a hidden name that cannot be read, leaves that file
// untouched until the folder is moved or the name made readable: the box
// names the file and each hidden file beside it with what it holds, and
// says where the project is partly the interrupted Generate's until then.
// Done as told, the next Generate puts the project back.
TEST(CommitJournal, AnEntryLeftUntouchedSaysWhatItHoldsBack) {
    const char kHidden3[] = ".quorrel-0000000000000003.tmp";
    const std::string top = "file\ttop.v\tf\t" + Digest("the user's top\n") + "\t" + kHidden2 + "\t" + kHidden1 + "\t" +
                            Digest("new top\n") + "\n";
    const std::string added = "file\ttop.q\t-\t-\t-\t" + std::string(kHidden3) + "\t" + Digest("new q\n") + "\n";
    const struct {
        const char* what;
        std::map<std::string, std::string> files;  // what each name holds; "/": a folder of the user's
        const char* says;
        const char* unreadable = nullptr;  // a name whose look fails with EACCES until it is made readable
    } cases[] = {
        {"a hidden name that cannot be read",
         {{"top.v", "new top\n"}, {kHidden2, "the user's top\n"}, {kHidden1, "new top\n"}, {"top.q", "new q\n"}},
         "The file it could prove has been put back as it was before that Generate. This file cannot be read: "
         "\"<root>.quorrel-0000000000000002.tmp\" (Permission denied), a hidden file of \"<root>top.v\", which holds "
         "the interrupted Generate's text, and \"<root>.quorrel-0000000000000001.tmp\" holds the interrupted "
         "Generate's text. What cannot be read has not been moved or removed. The project is now "
         "partly the earlier one and partly the interrupted Generate's. Make it readable and generate again; the "
         "journal \"<root>.quorrel-commit.journal\" keeps the way back.",
         kHidden2},
        {"at the temporary's name of a file put in place",
         {{"top.v", "new top\n"}, {kHidden2, "the user's top\n"}, {kHidden1, "/"}, {"top.q", "new q\n"}},
         "The file it could prove has been put back as it was before that Generate. "
         "\"<root>.quorrel-0000000000000001.tmp\" is a folder, at a name that Generate chose for a hidden file; no "
         "Generate removes it. Until that folder is moved, this file is left as it stands: \"<root>top.v\" holds the "
         "interrupted Generate's text, and \"<root>.quorrel-0000000000000002.tmp\" holds its earlier version. The "
         "project is now partly the earlier one and partly the interrupted Generate's. The journal "
         "\"<root>.quorrel-commit.journal\" keeps the way back: move that folder elsewhere, then generate again."},
        {"at the kept name of a file not yet put in place",
         {{kHidden1, "new top\n"}, {kHidden2, "/"}, {"top.q", "new q\n"}},
         "The file it could prove has been put back as it was before that Generate. "
         "\"<root>.quorrel-0000000000000002.tmp\" is a folder, at a name that Generate chose for a hidden file; no "
         "Generate removes it. Until that folder is moved, this file is left as it stands: \"<root>top.v\" holds its "
         "earlier version, and \"<root>.quorrel-0000000000000001.tmp\" holds the interrupted Generate's text. The "
         "journal \"<root>.quorrel-commit.journal\" keeps the way back: move that folder elsewhere, then generate "
         "again."},
        {"at a hidden name of each file",
         {{"top.v", "new top\n"},
          {kHidden2, "the user's top\n"},
          {kHidden1, "/"},
          {"top.q", "new q\n"},
          {kHidden3, "/"}},
         "\"<root>.quorrel-0000000000000001.tmp\", \"<root>.quorrel-0000000000000003.tmp\" are folders, at a name that "
         "Generate chose for a hidden file; no Generate removes them. Until those folders are moved, these files are "
         "left as they stand: \"<root>top.v\" holds the interrupted Generate's text, and "
         "\"<root>.quorrel-0000000000000002.tmp\" holds its earlier version; \"<root>top.q\" holds the interrupted "
         "Generate's text. The project is now partly the earlier one and partly the interrupted Generate's. The "
         "journal \"<root>.quorrel-commit.journal\" keeps the way back: move those folders elsewhere, then generate "
         "again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        std::vector<std::string> folders;
        for (const auto& [name, text] : c.files)
            if (text != "/") {
                f.Write(f.root + name, text);
            } else {
                folders.push_back(f.root + name);
                ASSERT_TRUE(CreateDir(folders.back()));
                f.Write(folders.back() + "/inside", "the user's own\n");
            }
        f.Write(f.journal, Journal(top + added));
        std::string says = "An earlier Generate into the folder \"" + WithoutTrailingSeparator(f.root) +
                           "\" did not finish. " + c.says;
        for (size_t at; (at = says.find("<root>")) != std::string::npos;) says.replace(at, 6, f.root);
        {
            testing_support::FileSeams seams;
            seams.Fault([&](TCommitStep step, const std::string& path) {
                return step == TCommitStep::Look && c.unreadable && path == f.root + c.unreadable ? EACCES : 0;
            });
            EXPECT_EQ(RecoveryFailure(f.root, Recovered(f.root, nullptr)), says);
        }
        for (const std::string& folder : folders)
            ASSERT_EQ(std::rename(folder.c_str(), (f.outside + ExtractFileName(folder)).c_str()), 0);
        EXPECT_FALSE(Recovered(f.root, nullptr).Failed());
        EXPECT_EQ(testing_support::ReadFile(f.root + "top.v"), "the user's top\n");
        EXPECT_FALSE(PathExists(f.root + "top.q"));
        for (const std::string& folder : folders)
            EXPECT_EQ(testing_support::ReadFile(f.outside + ExtractFileName(folder) + "/inside"), "the user's own\n");
    }
}

// A hidden name stands once in its folder, whether as an entry's kept name
// or its temporary's; the same name in two folders is two files. Names that
// differ only far from their end are told apart too.
TEST(CommitJournal, AHiddenNameIsOnceInItsFolder) {
    const std::string kept = "\tf\t" + Digest("earlier") + "\t";
    const auto line = [](const std::string& target, const std::string& rest) {
        return "file\t" + target + rest + "\t" + Digest("new") + "\n";
    };
    const std::string other = ".quorrel-0000000000000003.tmp", farOff = ".quorrel-1000000000000001.tmp";
    const struct {
        const char* what;
        std::string lines;
        bool followed;
    } cases[] = {
        {"two temporaries",
         line("a.v", "\t-\t-\t-\t" + std::string(kHidden1)) + line("b.v", "\t-\t-\t-\t" + std::string(kHidden1)),
         false},
        {"a kept name and a temporary",
         line("a.v", kept + kHidden1 + "\t" + kHidden2) + line("b.v", "\t-\t-\t-\t" + std::string(kHidden1)), false},
        {"two kept names", line("a.v", kept + kHidden1 + "\t" + kHidden2) + line("b.v", kept + kHidden1 + "\t" + other),
         false},
        {"in a sub-folder",
         line("sub/a.v", "\t-\t-\t-\t" + std::string(kHidden1)) +
             line("sub/b.v", "\t-\t-\t-\t" + std::string(kHidden1)),
         false},
        {"the root and a sub-folder",
         line("a.v", kept + kHidden1 + "\t" + kHidden2) + line("sub/a.v", kept + kHidden1 + "\t" + kHidden2), true},
        {"two sub-folders",
         line("sub/a.v", "\t-\t-\t-\t" + std::string(kHidden1)) +
             line("sub2/a.v", "\t-\t-\t-\t" + std::string(kHidden1)),
         true},
        {"names alike at their end",
         line("a.v", "\t-\t-\t-\t" + std::string(kHidden1)) + line("b.v", "\t-\t-\t-\t" + farOff), true},
    };
    for (const auto& c : cases) {
        TJournal journal;
        EXPECT_EQ(ParseJournal(Journal(c.lines), nullptr, journal), c.followed) << c.what;
    }
}

// A version kept for the user is named by the finish that keeps it, or by
// a done-mark's saved line, only where a file of its own is there: a link
// at a hidden name holds no text (one the commit's own name goes, one a
// saved line names is left), a second name of another file, the user's in
// the folder or one outside it, is none the program kept (a saved line's is
// left unnamed; one at the commit's own name stays, told as what it is),
// and a folder is no version (one at the commit's own name stays, told,
// with the done-mark).
TEST(CommitJournal, OnlyAFileThereIsNamedAsKept) {
    const auto file = [](Folder& f, const std::string& at) { f.Write(at, "kept\n"); };
    const auto link = [](Folder& f, const std::string& at) {
        ASSERT_EQ(symlink((f.outside + "victim.txt").c_str(), at.c_str()), 0);
    };
    const auto usersSecondName = [](Folder& f, const std::string& at) {
        ASSERT_EQ(::link((f.root + "top.v").c_str(), at.c_str()), 0);
    };
    const auto outsidersSecondName = [](Folder& f, const std::string& at) {
        ASSERT_EQ(::link((f.outside + "victim.txt").c_str(), at.c_str()), 0);
    };
    const auto folder = [](Folder&, const std::string& at) { ASSERT_TRUE(CreateDir(at)); };
    const auto nothing = [](Folder&, const std::string&) {};
    const std::string finished = "An earlier Generate into the folder \"<dir>\" put the project's files in place";
    const struct {
        const char* what;
        std::function<void(Folder&, const std::string&)> plant;
        bool saved;        // at the saved line's name, else at the temporary's
        const char* says;  // after `finished`; the box of a failure where the done-mark stays
        bool stays;        // what was planted
    } cases[] = {
        {"a file, saved", file, true,
         " and kept a version of a file it replaced: \"<root>.quorrel-0000000000000002.tmp\" holds a version of "
         "\"mydesign.v\" written into it by another program. It stays in the folder.",
         true},
        {"a file at the temporary", file, false,
         ", but its clean-up did not finish: \"<root>.quorrel-0000000000000001.tmp\" holds a version of \"mydesign.v\" "
         "written into it by another program. It stays in the folder.",
         true},
        {"a link, saved", link, true, nullptr, true},
        {"a second name of the user's file, saved", usersSecondName, true, nullptr, true},
        {"a second name of a file outside, saved", outsidersSecondName, true, nullptr, true},
        {"a second name of the user's file at the temporary", usersSecondName, false,
         ", but its clean-up did not finish: \"<root>.quorrel-0000000000000001.tmp\" is a second name of another "
         "file, not a file this program wrote; it is left as it stands.",
         true},
        {"a second name of a file outside at the temporary", outsidersSecondName, false,
         ", but its clean-up did not finish: \"<root>.quorrel-0000000000000001.tmp\" is a second name of another "
         "file, not a file this program wrote; it is left as it stands.",
         true},
        {"a link at the temporary", link, false,
         ", but its clean-up did not finish; the hidden files it left have been removed.", false},
        {"a folder, saved", folder, true, nullptr, true},
        {"a folder at the temporary", folder, false,
         ", but the previous versions it kept have not all been removed. \"<root>.quorrel-0000000000000001.tmp\" is a "
         "folder, at a name that Generate chose for a hidden file; no Generate removes it. The journal "
         "\"<root>.quorrel-commit.done\" keeps the way back: move that folder elsewhere, then generate again.",
         true},
        {"nothing, saved", nothing, true, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        const std::string at = f.root + (c.saved ? kHidden2 : kHidden1);
        c.plant(f, at);
        f.Write(f.done, Journal(NewFileLine("mydesign.v", "precious design\n") +
                                (c.saved ? "saved\tmydesign.v\t" + std::string(kHidden2) + "\n" : "")));
        auto after = Snapshot(f.dir.path());
        const TCommitRecovery r = Recovered(f.root, nullptr);
        std::string says = c.says ? finished + c.says : "";
        for (const auto& [from, to] : {std::pair{"<dir>", WithoutTrailingSeparator(f.root)}, {"<root>", f.root}})
            for (size_t i; (i = says.find(from)) != std::string::npos;) says.replace(i, strlen(from), to);
        EXPECT_EQ(
            r.Failed() ? RecoveryFailure(f.root, r) : RecoveredWarning(f.root, r) + RecoveredInformation(f.root, r),
            says);
        if (!r.Failed()) after.erase("proj/" + std::string(kJournalDone));
        if (!c.stays) after.erase(at.substr(f.dir.path().size()));
        EXPECT_EQ(Snapshot(f.dir.path()), after);
        // What the box says to do gets the user out.
        if (!r.Failed()) continue;
        ASSERT_EQ(std::rename(at.c_str(), (f.outside + "moved").c_str()), 0);
        EXPECT_FALSE(Recovered(f.root, nullptr).Failed());
        EXPECT_FALSE(PathExists(f.done));
    }
}

// A take-back's journal left only to name what it kept (its `back` line)
// tells just that, and says that Generate was taken back only where each of
// its targets holds what it held before; where one does not, but nothing
// else of it is left, the project's files were changed since (here a file
// it added is there again, the user's): it names what it kept and goes. Where
// hidden files of it hold the earlier version or the new text, the line
// was added to the journal of an interrupted Generate, which is taken back
// as such. A folder of it that is gone holds nothing to name: the journal
// goes, and no later Generate is stopped by it. The same holds of a
// done-mark left only to name what its finish kept: a folder of it deleted
// since stops no Generate; but one whose finish did not end is put right
// only once the folder is back. A done-mark is told as put in place only
// where each of its targets holds its new text: where one does not but
// nothing else of it is left, only as not finished, and only where it names
// a version kept (else there is nothing to tell: no box); where hidden files of
// it are left, it is the journal of an interrupted Generate, taken back.
TEST(CommitJournal, ATakeBacksRecordNamesOnlyWhatItKept) {
    const char kHidden3[] = ".quorrel-0000000000000003.tmp";
    // top.v replaced, its earlier version kept at kHidden3 and a write kept at kHidden2.
    const std::string top = "file\ttop.v\tf\t" + Digest("the user's top\n") + "\t" + kHidden3 + "\t" + kHidden1 + "\t" +
                            Digest("new top\n") + "\nsaved\ttop.v\t" + kHidden2 + "\n";
    const std::string added = NewFileLine("mydesign.v", "precious design\n") + "saved\tmydesign.v\t" + kHidden2 + "\n";
    const std::string inSub = "identity\tsub\t1\t2\n" + NewFileLine("sub/mydesign.v", "precious design\n") +
                              "saved\tsub/mydesign.v\t" + kHidden2 + "\n";
    // Two files in place, one in a folder since deleted; a write kept beside the other.
    const std::string done = "identity\tsub\t1\t2\n" + NewFileLine("sub/a.v", "a") + added;
    const std::string kept = "\"<root>.quorrel-0000000000000002.tmp\" holds a version of ";
    const std::string stays = "\" written into it by another program. It stays in the folder.";
    const struct {
        const char* what;
        std::string journal;                       // its lines but the last two
        std::map<std::string, std::string> plant;  // below the folder; "/": a folder
        bool done;                                 // a done-mark, without the `back` line
        std::string says;  // the information and the warning, or the failure; `<root>` the folder
        std::map<std::string, const char*> after;  // what changed but the journal: null where it is gone
    } cases[] = {
        {"its target as before, the commit's text left",
         top,
         {{kHidden2, "kept\n"}, {kHidden1, "new top\n"}},
         false,
         "An earlier Generate into the folder \"<dir>\" was taken back and kept a version of one of the project's "
         "files: " +
             kept + "\"top.v" + stays + " The other hidden files it left have been removed.",
         {{kHidden1, nullptr}}},
        {"a file it added there again, nothing else of it left",
         added,
         {{kHidden2, "kept\n"}},
         false,
         "An earlier Generate into the folder \"<dir>\" did not finish and kept a version of one of the project's "
         "files: " +
             kept + "\"mydesign.v" + stays,
         {}},
        {"its earlier version kept, the new text in place",
         top,
         {{kHidden2, "kept\n"}, {kHidden3, "the user's top\n"}, {"top.v", "new top\n"}},
         false,
         "An earlier Generate into the folder \"<dir>\" was interrupted, and the project's files have been put back "
         "as they were before it: " +
             kept + "\"top.v" + stays + " The other hidden files it left have been removed.",
         {{kHidden3, nullptr}, {"top.v", "the user's top\n"}}},
        {"an added file beside the new text",
         added,
         {{kHidden2, "kept\n"}, {kHidden1, "precious design\n"}},
         false,
         "An earlier Generate into the folder \"<dir>\" was interrupted, and the project's files have been put back "
         "as they were before it: " +
             kept + "\"mydesign.v" + stays + " The other hidden files it left have been removed.",
         {{kHidden1, nullptr}, {"mydesign.v", nullptr}}},
        {"its folder moved away", inSub, {{"../outside/sub/", ""}}, false, "", {}},
        {"its folder replaced by a file", inSub, {{"sub", "the user's file\n"}}, false, "", {}},
        {"a folder it made, gone", "folder\tsub\n" + inSub, {}, false, "", {}},
        {"a done-mark, a folder of it deleted",
         done,
         {{kHidden2, "kept\n"}},
         true,
         "An earlier Generate into the folder \"<dir>\" put the project's files in place and kept a version of a file "
         "it replaced: " +
             kept + "\"mydesign.v" + stays,
         {}},
        {"a done-mark, a folder of it deleted, a write kept at a hidden name of its own",
         done,
         {{kHidden2, "kept\n"}, {kHidden1, "another\n"}},
         true,
         "An earlier Generate into the folder \"<dir>\" put the project's files in place, but its clean-up did not "
         "finish: " +
             kept +
             "\"mydesign.v\" written into it by another program; \"<root>.quorrel-0000000000000001.tmp\" holds a "
             "version of \"mydesign.v\" written into it by another program. They stay in the folder.",
         {}},
        {"a done-mark over a Generate that had put nothing in place",
         top,
         {{kHidden2, "kept\n"}, {kHidden3, "the user's top\n"}, {kHidden1, "new top\n"}},
         true,
         "An earlier Generate into the folder \"<dir>\" was interrupted, and the project's files are as they were "
         "before it: " +
             kept + "\"top.v" + stays + " The other hidden files it left have been removed.",
         {{kHidden3, nullptr}, {kHidden1, nullptr}}},
        {"a done-mark, a file it put in place changed since, nothing else of it left",
         added,
         {{kHidden2, "kept\n"}, {"mydesign.v", "the user's since\n"}},
         true,
         "An earlier Generate into the folder \"<dir>\" did not finish and kept a version of one of the project's "
         "files: " +
             kept + "\"mydesign.v" + stays,
         {}},
        {"a done-mark, a file it put in place changed since, nothing of it left, nothing kept",
         NewFileLine("mydesign.v", "precious design\n"),
         {{"mydesign.v", "the user's since\n"}},
         true,
         "",
         {}},
        {"a done-mark whose finish did not end, a folder of it deleted",
         done,
         {{kHidden2, "kept\n"}, {kHidden1, "precious design\n"}},
         true,
         "An earlier Generate into the folder \"<dir>\" put the project's files in place, but the previous versions "
         "it kept have not all been removed. " +
             kept + "\"mydesign.v" +
             "\" written into it by another program. It stays in the folder. The folder \"<root>sub\" has been moved, "
             "removed or replaced by a file, a symbolic link or another folder since the Generate wrote into it: its "
             "files are left as they are. Put the folder back in its place, then generate again; the journal "
             "\"<root>.quorrel-commit.done\" keeps the way back.",
         {{kHidden1, nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        for (const auto& [at, bytes] : c.plant)
            if (at.back() == '/')
                ASSERT_TRUE(CreateDir(f.root + at));
            else
                f.Write(f.root + at, bytes);
        const std::string journal = c.done ? f.done : f.journal;
        f.Write(journal, Journal(c.journal + (c.done ? "" : "back\n")));
        auto after = Snapshot(f.dir.path());
        const TCommitRecovery r = Recovered(f.root, nullptr);
        std::string says = c.says;
        for (const auto& [from, to] : {std::pair{"<dir>", WithoutTrailingSeparator(f.root)}, {"<root>", f.root}})
            for (size_t i; (i = says.find(from)) != std::string::npos;) says.replace(i, strlen(from), to);
        EXPECT_EQ(
            r.Failed() ? RecoveryFailure(f.root, r) : RecoveredInformation(f.root, r) + RecoveredWarning(f.root, r),
            says);
        if (!r.Failed()) after.erase(journal.substr(f.dir.path().size()));
        for (const auto& [at, bytes] : c.after)
            if (bytes)
                after["proj/" + at] = bytes;
            else
                after.erase("proj/" + at);
        EXPECT_EQ(Snapshot(f.dir.path()), after);
    }
}
// A journal this program cannot read is not taken for none, and not to be
// removed: the way back is in it. A done-mark that cannot be read tells
// nothing of how far its Generate went (a done-mark is followed only where
// the folder proves it): the words say only whose journal it is.
TEST(CommitJournal, AnUnreadableJournalIsRefused) {
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "a done-mark" : "a journal");
        Folder f;
        const std::string& journal = done ? f.done : f.journal;
        f.Write(journal, Journal(NewFileLine("mydesign.v", "x")));
        testing_support::FileSeams seams;
        seams.Fault([&](TCommitStep step, const std::string& path) {
            return step == TCommitStep::Look && path == journal ? EACCES : 0;
        });
        const auto before = Snapshot(f.dir.path());
        const TCommitRecovery r = Recovered(f.root, nullptr);
        EXPECT_EQ(RecoveryFailure(f.root, r),
                  "Cannot read \"" + journal + "\", the journal of an earlier Generate into this folder" +
                      (done ? "" : " that did not finish") + ". " + std::strerror(EACCES) +
                      ". Nothing has been changed; make the file readable to put the project right and generate "
                      "into this folder.");
        EXPECT_EQ(Snapshot(f.dir.path()), before);
    }
}

// While one writer holds the folder a second commit into it writes nothing
// and says so, naming the folder; once it is free the commit goes through.
TEST(CommitJournal, AHeldFolderTakesNoSecondWriter) {
    Folder f;
    const auto before = Snapshot(f.dir.path());
    auto commit = [&](std::string* error) {
        TStagedFiles staged;
        staged.Open(f.root, nullptr);
        {
            const TPlanScope scope(staged);
            EXPECT_TRUE(WriteWholeFile(f.root + "top.v", "new top\n"));
        }
        staged.Seal();
        const TCommitOutcome outcome = staged.Commit();
        if (error) *error = outcome.error;
        EXPECT_EQ(outcome.kind == TCommitOutcome::TKind::Busy, !outcome.Ok());
        return outcome.Ok();
    };
    std::string error;
    {
        TFolder root;
        ASSERT_EQ(root.Open(f.root), 0);
        TFolderLock held(root);
        ASSERT_TRUE(held.Held());
        EXPECT_FALSE(commit(&error));
        EXPECT_EQ(error, FolderBusyError(f.root));
        EXPECT_NE(error.find("Another Generate is writing into the folder \"" + f.root.substr(0, f.root.size() - 1) +
                             "\". Nothing"),
                  std::string::npos);
        EXPECT_EQ(Snapshot(f.dir.path()), before);
    }
    EXPECT_TRUE(commit(&error)) << error;
    EXPECT_EQ(testing_support::ReadFile(f.root + "top.v"), "new top\n");
    EXPECT_EQ(Snapshot(f.root).size(), 3u) << "no hidden file";
}

}  // namespace

// A journal of the previous form kept a replaced file as a second name of
// it: a file changed in place since shows through both names, and the
// words say that the hidden one is that very file, not another version.
TEST(CommitJournal, ASecondNameOfTheSameFileIsToldAsSuch) {
    Folder f;
    const std::string earlier = "the user's top\n";
    ASSERT_EQ(link((f.root + "top.v").c_str(), (f.root + kHidden2).c_str()), 0);
    f.Write(f.root + kHidden1, "x");
    f.Write(f.journal, std::string(kJournalHeaderWithoutEnd) + "\nfile\ttop.v\tf\t" + Digest(earlier) + "\t" +
                           kHidden2 + "\t" + kHidden1 + "\t" + Digest("x") + "\n");
    {
        std::FILE* top = std::fopen((f.root + "top.v").c_str(), "r+b");
        ASSERT_NE(top, nullptr);
        std::fputs("THE", top);
        std::fclose(top);
    }
    const TCommitRecovery r = Recovered(f.root, [](const std::vector<std::string>& t) { return t[0] == "top.v"; });
    const std::string box = RecoveryFailure(f.root, r);
    EXPECT_NE(box.find("\"" + f.root + "top.v\" holds a version changed since, and \"" + f.root + kHidden2 +
                       "\" is a second name of that very file, and its earlier version is kept nowhere."),
              std::string::npos)
        << box;
}

// A Generate interrupted before it wrote into a folder, after which
// something else took the names of its new files there: the way back
// removes only its own hidden files, leaves what stands at those names, and
// says so of them rather than that the project's files are as they were
// before it.
TEST(CommitJournal, ATargetMadeSinceIsNotToldAsItWas) {
    const struct {
        const char* what;
        std::vector<const char*> made;  // targets something else took; "/" at the end: a folder
        const char* says;
        const char* holds = "the user's own\n";  // what a file made at a target holds
    } cases[] = {
        {"a file at one",
         {"n.v"},
         "as they were before it, but for \"<root>sub/n.v\", which has been changed since it began and is left as it "
         "stands; the hidden files it left have been removed."},
        {"a file and a folder",
         {"n.v", "m.v/"},
         "as they were before it, but for \"<root>sub/n.v\", \"<root>sub/m.v\", which have been changed since it "
         "began "
         "and are left as they stand; the hidden files it left have been removed."},
        // A copy of the very text that Generate was to write there is no file of its.
        {"a file holding the interrupted Generate's text",
         {"n.v"},
         "as they were before it, but for \"<root>sub/n.v\", which has been changed since it began and is left as it "
         "stands; the hidden files it left have been removed.",
         "new\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        ASSERT_TRUE(CreateDir(f.root + "sub"));
        std::string lines;
        const char* const temporaries[] = {kHidden1, kHidden2};
        for (size_t i = 0; i < c.made.size(); ++i) {
            const std::string made = c.made[i];
            const std::string name = made.back() == '/' ? made.substr(0, made.size() - 1) : made;
            lines += "file\tsub/" + name + "\t-\t-\t-\t" + temporaries[i] + "\t" + Digest("new\n") + "\n";
            f.Write(f.root + "sub/" + temporaries[i], "new\n");
            if (made.back() == '/')
                ASSERT_TRUE(CreateDir(f.root + "sub/" + name));
            else
                f.Write(f.root + "sub/" + name, c.holds);
        }
        f.Write(f.journal, Journal(lines));
        const TCommitRecovery r = Recovered(f.root, nullptr);
        ASSERT_FALSE(r.Failed()) << RecoveryFailure(f.root, r);
        std::string says = c.says;
        for (size_t i; (i = says.find("<root>")) != std::string::npos;) says.replace(i, 6, f.root);
        EXPECT_EQ(RecoveredInformation(f.root, r), "An earlier Generate into the folder \"" +
                                                       WithoutTrailingSeparator(f.root) +
                                                       "\" was interrupted. The project's files are " + says);
        for (const char* temporary : temporaries) EXPECT_FALSE(PathExists(f.root + "sub/" + temporary));
        EXPECT_EQ(testing_support::ReadFile(f.root + "sub/n.v"), c.holds);
        EXPECT_FALSE(PathExists(f.journal));
    }
}
