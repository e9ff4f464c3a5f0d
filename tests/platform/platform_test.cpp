#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/Assert.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

using namespace platform;

TEST(Format, UsesADotUnderACommaLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    // The build installs every locale; a Qt program adopts the user's one.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5");
    EXPECT_EQ(Format("%f MHz", 50.0), "50.000000 MHz");
    EXPECT_EQ(Format("%.3fns|%.5f|%.2f", 20.0, 322.265, 312.5), "20.000ns|322.26500|312.50");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Format, LongOutputIsNotCut) {
    std::string big(3000, 'x');
    EXPECT_EQ(Format("<%s>", big.c_str()).size(), 3002u);
}

TEST(Text, CaseAndIntegers) {
    EXPECT_TRUE(SameText("ab34", "AB34"));
    EXPECT_FALSE(SameText("ab3", "AB34"));
    int v = 0;
    EXPECT_TRUE(TryStrToInt("12", v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(TryStrToInt("-7", v));
    EXPECT_EQ(v, -7);
    for (const char* bad : {"", "x", "1x", "3]", "99999999999"}) EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
    EXPECT_THROW(StrToInt("x"), EConvertError);
    for (const char* good : {"a", "_", "GALLOWYN", "HSM_", "x9_y"}) EXPECT_TRUE(IsPlainIdentifier(good)) << good;
    for (const char* bad : {"", "9a", "a-b", "a b", "a[0]", "a$", "\xe4"}) EXPECT_FALSE(IsPlainIdentifier(bad)) << bad;
}

TEST(DateTime, EnglishNamesAndCodes) {
    std::tm t{};
    ASSERT_TRUE(ParseDateTime("2017-02-06 14:05:09", t));
    EXPECT_EQ(FormatDateTime("hh:nn:ss mmmm dd, yyyy", t), "14:05:09 February 06, 2017");
    EXPECT_EQ(FormatDateTime("hh:mm:ss mmmm dd,yyyy", t), "14:05:09 February 06,2017");
    EXPECT_FALSE(ParseDateTime("2017-13-06 14:05:09", t));
}

TEST(Paths, Parts) {
    EXPECT_EQ(ExtractFilePath("/a/b/top.qpf"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/top.qpf"), "top.qpf");
    EXPECT_EQ(ChangeFileExt("/a/b/top.qpf", ".qsf"), "/a/b/top.qsf");
    EXPECT_EQ(ChangeFileExt("/a.b/top", ".v"), "/a.b/top.v");
    EXPECT_EQ(FileStem("/a/b/top.txt"), "top");
}

TEST(Files, WriteIsAtomicAndReportsFailure) {
    testing_support::TempDir dir;
    std::string f = dir.path() + "x.txt";
    ASSERT_TRUE(WriteWholeFile(f, "hello"));
    std::string back;
    ASSERT_TRUE(ReadWholeFile(f, back));
    EXPECT_EQ(back, "hello");
    std::string err;
    EXPECT_FALSE(WriteWholeFile(dir.path() + "missing/y.txt", "x", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(ForceDirectories(dir.path() + "p/q/r"));
    EXPECT_TRUE(DirectoryExists(dir.path() + "p/q/r"));
    EXPECT_FALSE(CreateDir(dir.path() + "s/t"));
}

// A group of files comes into place together: nothing is visible before the
// commit; without one, the temporary files and the folders made go.
TEST(Files, StagedFilesAppearTogetherOrNotAtAll) {
    testing_support::TempDir dir;
    const std::string d = dir.path();
    ASSERT_TRUE(WriteWholeFile(d + "a.txt", "old a"));
    {
        TStagedFiles staged;
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "new a"));
        EXPECT_TRUE(CreateDir(d + "sub"));
        EXPECT_TRUE(WriteWholeFile(d + "sub/b.txt", "b"));
        EXPECT_EQ(testing_support::ReadFile(d + "a.txt"), "old a");
        EXPECT_FALSE(FileExists(d + "sub/b.txt"));
    }
    EXPECT_EQ(testing_support::FilesIn(d), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(testing_support::ReadFile(d + "a.txt"), "old a");
    {
        TStagedFiles staged;
        EXPECT_TRUE(CreateDir(d + "sub"));
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "new a"));
        EXPECT_TRUE(WriteWholeFile(d + "sub/b.txt", "b"));
        std::string error;
        EXPECT_TRUE(staged.Commit(&error)) << error;
    }
    EXPECT_EQ(testing_support::FilesIn(d), (std::vector<std::string>{"a.txt", "sub"}));
    EXPECT_EQ(testing_support::FilesIn(d + "sub"), std::vector<std::string>{"b.txt"});
    EXPECT_EQ(testing_support::ReadFile(d + "a.txt"), "new a");
    // A folder in a file's place fails that file's write, before any rename.
    ASSERT_TRUE(ForceDirectories(d + "c.txt/full"));
    {
        TStagedFiles staged;
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "newer a"));
        std::string error;
        EXPECT_FALSE(WriteWholeFile(d + "c.txt", "c", &error));
        EXPECT_EQ(error.rfind("Cannot write file \"" + d + "c.txt\". ", 0), 0u) << error;
    }
    EXPECT_EQ(testing_support::ReadFile(d + "a.txt"), "new a");
    // A rename that fails midway (the last written comes first): the files
    // already renamed go back, the others' temporary files go.
    {
        TStagedFiles staged;
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "newer a"));
        EXPECT_TRUE(WriteWholeFile(d + "d.txt", "d"));
        EXPECT_TRUE(WriteWholeFile(d + "sub/b.txt", "newer b"));
        ASSERT_TRUE(std::filesystem::create_directories(d + "d.txt/full"));  // not the group's
        std::string error, failed;
        EXPECT_FALSE(staged.Commit(&error, &failed));
        EXPECT_EQ(failed, d + "d.txt");
        EXPECT_EQ(error.rfind("Cannot write file \"" + d + "d.txt\". ", 0), 0u) << error;
    }
    EXPECT_EQ(testing_support::FilesIn(d), (std::vector<std::string>{"a.txt", "c.txt", "d.txt", "sub"}));
    EXPECT_EQ(testing_support::ReadFile(d + "a.txt"), "new a");
    EXPECT_EQ(testing_support::ReadFile(d + "sub/b.txt"), "b");
}

namespace {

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

// A folder with an earlier group's files: two replaced, one a link that is
// replaced (not written through), and a group that adds a file in a new
// sub-folder.
struct GroupFolder {
    testing_support::TempDir dir;
    const std::string d = dir.path() + "p/";
    const std::string outside = dir.path() + "outside.txt";
    const std::vector<std::string> written = {"a.txt", "link.txt", "new/c.txt", "b.txt"};

    GroupFolder() {
        EXPECT_TRUE(CreateDir(d));
        EXPECT_TRUE(WriteWholeFile(d + "a.txt", "old a"));
        EXPECT_TRUE(WriteWholeFile(d + "b.txt", "old b"));
        EXPECT_TRUE(WriteWholeFile(outside, "outside"));
        std::filesystem::create_symlink(outside, d + "link.txt");
    }
    // Writes the group; `commit` false leaves it to its destructor.
    bool Write(std::string* error = nullptr, std::string* failed = nullptr) {
        TStagedFiles staged;
        staged.SetRootFolder(d);
        for (const std::string& f : written) {
            if (f.find('/') != std::string::npos && !DirectoryExists(d + "new") && !CreateDir(d + "new")) return false;
            if (!WriteWholeFile(d + f, "new " + f, error)) return false;
        }
        return staged.Commit(error, failed);
    }
};

}  // namespace

// A rename failing at any position of the group puts back every file it
// replaced, removes the ones it added and the folder it made, and leaves no
// temporary file or second name; also where the file system has no hard
// links and the previous files are kept as copies.
class FilesWithoutHardLinks : public ::testing::TestWithParam<bool> {};

TEST_P(FilesWithoutHardLinks, ARenameFailingAnywhereLeavesThePreviousFilesWhole) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    testing_support::FileSeams seams;
    // Such a file system (a FAT stick) makes no file without a name either.
    if (GetParam()) {
        seams.LinkFault([](const std::string&) { return EPERM; });
        seams.NamedFilesOnly();
    }
    for (const std::string& f : g.written) {
        SCOPED_TRACE(f);
        const std::string failing = g.d + f;
        seams.RenameFault([&](const std::string& target) { return target == failing ? EIO : 0; });
        std::string error, failed;
        EXPECT_FALSE(g.Write(&error, &failed));
        EXPECT_EQ(failed, failing);
        EXPECT_EQ(error, "Cannot replace file \"" + failing + "\". " + std::strerror(EIO));
        EXPECT_EQ(Snapshot(g.dir.path()), before);
    }
    seams.RenameFault(nullptr);
    std::string error;
    ASSERT_TRUE(g.Write(&error)) << error;
    const auto after = Snapshot(g.dir.path());
    EXPECT_EQ(after.size(), before.size() + 2) << "the new folder and its file, nothing more";
    for (const std::string& f : g.written) EXPECT_EQ(testing_support::ReadFile(g.d + f), "new " + f);
    EXPECT_FALSE(std::filesystem::is_symlink(g.d + "link.txt"));
    EXPECT_EQ(after.at("outside.txt"), before.at("outside.txt"));
}

INSTANTIATE_TEST_SUITE_P(Files, FilesWithoutHardLinks, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "copies" : "links"; });

// A journal that cannot be marked done once every file is in place takes the
// group back whole, as a rename of a file does: a journal left unmarked would
// send the next group back over previous files that are gone.
TEST(CommitJournal, OneThatCannotBeMarkedDoneTakesTheGroupBack) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    testing_support::FileSeams seams;
    const std::string done = g.d + ".quorrel-commit.done", journal = g.d + ".quorrel-commit.journal";
    seams.RenameFault([&](const std::string& target) { return target == done ? ENOSPC : 0; });
    std::string error, failed;
    EXPECT_FALSE(g.Write(&error, &failed));
    EXPECT_EQ(failed, journal);
    EXPECT_EQ(error, "Cannot write file \"" + journal + "\". " + std::strerror(ENOSPC));
    EXPECT_EQ(Snapshot(g.dir.path()), before);
}

// A target that cannot be replaced fails the group before anything moves:
// a read-only file (at the write, and at the commit when it became so
// meanwhile) and an immutable one where the machine can make one.
TEST(Files, ATargetThatCannotBeReplacedFailsBeforeAnythingMoves) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    const std::string b = g.d + "b.txt";
    ASSERT_EQ(chmod(b.c_str(), 0444), 0);
    std::string error, failed;
    EXPECT_FALSE(g.Write(&error, &failed));
    EXPECT_EQ(error, "Cannot replace file \"" + b + "\". The file is read-only.");
    auto readOnly = before;
    readOnly["p/b.txt"] = "444 old b";
    EXPECT_EQ(Snapshot(g.dir.path()), readOnly);
    // Without a group too: the settings files are written so.
    EXPECT_FALSE(WriteWholeFile(b, "x", &error));
    EXPECT_EQ(error, "Cannot replace file \"" + b + "\". The file is read-only.");
    EXPECT_EQ(Snapshot(g.dir.path()), readOnly);
    {
        TStagedFiles staged;
        ASSERT_EQ(chmod(b.c_str(), 0644), 0);
        EXPECT_TRUE(WriteWholeFile(g.d + "a.txt", "new a"));
        EXPECT_TRUE(WriteWholeFile(b, "new b"));
        ASSERT_EQ(chmod(b.c_str(), 0444), 0);
        EXPECT_FALSE(staged.Commit(&error, &failed));
        EXPECT_EQ(failed, b);
    }
    EXPECT_EQ(Snapshot(g.dir.path()), readOnly);
    ASSERT_EQ(chmod(b.c_str(), 0644), 0);

    const std::string command = "chattr +i '" + b + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "chattr +i is not possible here";
    struct Unfreeze {
        std::string path;
        ~Unfreeze() { (void)std::system(("chattr -i '" + path + "'").c_str()); }
    } unfreeze{b};
    EXPECT_FALSE(g.Write(&error, &failed));
    EXPECT_EQ(error, "Cannot replace file \"" + b + "\". The file is read-only.");
    EXPECT_EQ(Snapshot(g.dir.path()), before);
}

// The group's own folders are never reached through a link: a link where
// its sub-folder belongs is refused with nothing written through it; the
// root folder is the caller's and may be one.
TEST(Files, AGroupFollowsNoLinkBelowItsRoot) {
    GroupFolder g;
    const std::string elsewhere = g.dir.path() + "elsewhere/";
    ASSERT_TRUE(CreateDir(elsewhere));
    std::filesystem::create_directory_symlink(elsewhere, g.d + "new");
    const auto before = Snapshot(g.dir.path());
    std::string error;
    EXPECT_FALSE(g.Write(&error));
    EXPECT_EQ(error, "Cannot create file \"" + g.d + "new/c.txt\": its folder \"" + g.d + "new\" is a symbolic link.");
    EXPECT_EQ(Snapshot(g.dir.path()), before);

    // Replaced by a link after the write, before the commit: refused as well.
    std::filesystem::remove(g.d + "new");
    {
        TStagedFiles staged;
        staged.SetRootFolder(g.d);
        EXPECT_TRUE(CreateDir(g.d + "new"));
        EXPECT_TRUE(WriteWholeFile(g.d + "new/c.txt", "c"));
        std::filesystem::rename(g.d + "new", g.dir.path() + "moved");
        std::filesystem::create_directory_symlink(elsewhere, g.d + "new");
        EXPECT_FALSE(staged.Commit(&error));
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
    staged.SetRootFolder(root + "/");
    EXPECT_TRUE(WriteWholeFile(root + "/a.txt", "through the root"));
    EXPECT_TRUE(staged.Commit(&error)) << error;
    EXPECT_EQ(testing_support::ReadFile(g.d + "a.txt"), "through the root");
}

// Two texts for one file in one group is the program's fault: the second
// write is refused and the group puts nothing in place.
TEST(Files, ASecondWriteToOneTargetFailsTheGroup) {
    GroupFolder g;
    const auto before = Snapshot(g.dir.path());
    TStagedFiles staged;
    EXPECT_TRUE(WriteWholeFile(g.d + "a.txt", "first"));
    EXPECT_TRUE(WriteWholeFile(g.d + "b.txt", "b"));
    std::string error;
    EXPECT_FALSE(WriteWholeFile(g.d + "./a.txt", "second", &error));
    EXPECT_EQ(error, "Cannot write file \"" + g.d + "./a.txt\". The file is written twice.");
    std::string commitError, failed;
    EXPECT_FALSE(staged.Commit(&commitError, &failed));
    EXPECT_EQ(commitError, error);
    EXPECT_EQ(failed, g.d + "./a.txt");
    EXPECT_EQ(Snapshot(g.dir.path()), before);
}

// One file however its path is spelled, and only that file.
TEST(Files, EverySpellingOfOneTargetIsOneTarget) {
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
        EXPECT_TRUE(WriteWholeFile(g.d + c.first, "first")) << c.first;
        std::string error;
        EXPECT_EQ(WriteWholeFile(g.d + c.second, "second", &error), !c.refused) << c.first << " " << c.second;
        EXPECT_EQ(error.find("written twice") != std::string::npos, c.refused) << c.second << ": " << error;
    }
}

TEST(IniFile, RoundTripAndDefaults) {
    testing_support::TempDir dir;
    std::string f = dir.path() + "q.INI";
    {
        TIniFile ini(f);
        EXPECT_EQ(ini.ReadInteger("Quorrel", "MainBoard", 0), 0);
        ini.WriteInteger("Quorrel", "MainBoard", 12);
        ASSERT_TRUE(ini.UpdateFile());
    }
    TIniFile again(f);
    EXPECT_EQ(again.ReadInteger("quorrel", "mainboard", 0), 12);
    ASSERT_TRUE(WriteWholeFile(f, "[Quorrel]\nMainBoard=abc\n"));
    EXPECT_EQ(TIniFile(f).ReadInteger("Quorrel", "MainBoard", 7), 7);
}

TEST(Resources, OverridesAndCase) {
    SetResourceOverride("My_Thing_VERILOG", "module x; endmodule");
    auto r = FindResource("my_thing_verilog");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "module x; endmodule");
    HideResource("my_thing_verilog");
    EXPECT_FALSE(FindResource("MY_THING_VERILOG"));
    ClearResourceOverrides();
    EXPECT_FALSE(FindResource("no such resource"));
}

TEST(Assert, ReportsConditionFileAndLine) {
    ThrowOnAssert();
    try {
        Q_ASSERT(1 + 1 == 3);
        FAIL();
    } catch (const AssertionFailure& f) {
        EXPECT_EQ(f.condition, "1 + 1 == 3");
        EXPECT_EQ(f.file, "platform_test.cpp");
        EXPECT_GT(f.line, 0);
    }
    SetAssertHandler(nullptr);
}
