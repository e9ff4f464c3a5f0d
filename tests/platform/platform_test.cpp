#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "platform/Folder.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// While set, this program's listings of folders fail (EIO) at their first
// entry but "." and "..", as one on a failing disk or mount can.
bool g_listingsFail = false;

}  // namespace

extern "C" struct dirent* readdir(DIR* folder) {
    static const auto next = reinterpret_cast<struct dirent* (*)(DIR*)>(dlsym(RTLD_NEXT, "readdir"));
    struct dirent* e = next(folder);
    if (!g_listingsFail || !e || std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) return e;
    errno = EIO;
    return nullptr;
}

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
    EXPECT_EQ(testing_support::ReadFile(f), "hello");
    std::string err;
    EXPECT_FALSE(WriteWholeFile(dir.path() + "missing/y.txt", "x", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(ForceDirectories(dir.path() + "p/q/r"));
    EXPECT_TRUE(DirectoryExists(dir.path() + "p/q/r"));
    EXPECT_FALSE(CreateDir(dir.path() + "s/t"));
}

// Only a write asked to follow links goes through one: any other replaces a
// link at its name and leaves the file the link leads to alone.
TEST(Files, AWriteFollowsALinkOnlyWhenAsked) {
    testing_support::TempDir dir;
    const std::string file = dir.path() + "file.txt", link = dir.path() + "link.txt";
    ASSERT_TRUE(WriteWholeFile(file, "the file's"));
    std::filesystem::create_symlink("file.txt", link);
    ASSERT_TRUE(WriteWholeFile(link, "through", nullptr, nullptr, TLinks::Follow));
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(testing_support::ReadFile(file), "through");
    ASSERT_TRUE(WriteWholeFile(link, "in its place"));
    EXPECT_FALSE(IsLink(link));
    EXPECT_EQ(testing_support::ReadFile(link), "in its place");
    EXPECT_EQ(testing_support::ReadFile(file), "through");
}

// A file on a read-only mount is told by its file system, not as a file
// made read-only, and a new one there in the same words as a Generate's;
// the mount is made in a child's own mount namespace, where the machine
// lets one be made.
TEST(Files, AFileOnAReadOnlyMountIsToldAsSuch) {
    testing_support::TempDir dir;
    const std::string f = dir.path() + "x.txt";
    ASSERT_TRUE(WriteWholeFile(f, "x"));
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        const char* folder = dir.path().c_str();
        // Without the right to a mount namespace, one inside a user namespace
        // of its own, where the user is root and its files root's.
        const std::string map = Format("0 %u 1", unsigned(getuid()));
        auto mapUser = [&] {
            const int fd = open("/proc/self/uid_map", O_WRONLY | O_CLOEXEC);
            const bool mapped = fd >= 0 && write(fd, map.data(), map.size()) == static_cast<ssize_t>(map.size());
            if (fd >= 0) close(fd);
            return mapped;
        };
        const bool own = unshare(CLONE_NEWNS) == 0 || (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && mapUser());
        const bool mounted = own && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             mount(folder, folder, nullptr, MS_BIND, nullptr) == 0 &&
                             mount(nullptr, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        std::string error = "no mount", made;
        if (mounted) WriteWholeFile(f, "y", &error);
        if (mounted) WriteWholeFile(dir.path() + "new.txt", "y", &made);
        error += "\n" + made;
        _exit(write(out[1], error.data(), error.size()) == static_cast<ssize_t>(error.size()) ? 0 : 1);
    }
    close(out[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (said == "no mount\n") GTEST_SKIP() << "no mount namespace here";
    const std::string folder = "The folder \"" + f.substr(0, f.rfind('/')) + "\" is on a read-only file system.";
    EXPECT_EQ(said, "Cannot replace file \"" + f + "\". " + folder + "\nCannot create file \"" + dir.path() +
                        "new.txt\". " + folder);
    EXPECT_EQ(testing_support::ReadFile(f), "x");
}

// A folder whose listing fails part-way is never taken for an empty one: a
// commit makes a folder that another made meanwhile its own only while it
// is empty, and one whose entries cannot all be read may hold another's.
TEST(Folder, AListingThatFailsPartWayIsNoEmptyFolder) {
    testing_support::TempDir dir;
    ASSERT_TRUE(CreateDir(dir.path() + "empty"));
    ASSERT_TRUE(CreateDir(dir.path() + "full"));
    ASSERT_TRUE(WriteWholeFile(dir.path() + "full/x.txt", "x"));
    TFolderSet folders;
    ASSERT_EQ(folders.Open(dir.path()), 0);
    g_listingsFail = true;
    const int empty = folders.Make("empty"), full = folders.Make("full");
    g_listingsFail = false;
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(full, ENOTEMPTY);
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
    // Written again over a private file, it stays private.
    ASSERT_EQ(chmod(f.c_str(), 0600), 0);
    TIniFile again(f);
    EXPECT_EQ(again.ReadInteger("quorrel", "mainboard", 0), 12);
    again.WriteInteger("Quorrel", "MainBoard", 13);
    ASSERT_TRUE(again.UpdateFile());
    EXPECT_EQ(std::filesystem::status(f).permissions(), std::filesystem::perms(0600));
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
