// The guard of the fuzz targets sees the platform's own file calls: a change
// outside its folder is named, and a full disk staged at each change in turn
// makes the platform's whole-file write fail without leaving a partial file.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/FileGuard.h"
#include "fuzz/FuzzRun.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "tools/PanelDriver.h"

using fuzz_support::FileGuard;
using fuzz_support::FilesUnder;

TEST(FileGuard, NamesEveryChangeOutsideItsFolder) {
    panel_driver::TempFolder root, elsewhere;
    FileGuard guard(root.Path());
    ASSERT_TRUE(platform::WriteWholeFile(root.Path() + "in.txt", "x"));
    ASSERT_TRUE(platform::ForceDirectories(root.Path() + "a/b/"));
    EXPECT_TRUE(guard.Outside().empty());

    ASSERT_TRUE(platform::WriteWholeFile(elsewhere.Path() + "out.txt", "x"));
    // Up from the root and into the other folder, by the path's text alone.
    const std::string other = std::filesystem::path(elsewhere.Path()).parent_path().filename().string();
    platform::CreateDir(root.Path() + "a/../../" + other + "/d");
    testing_support::RemoveFile(elsewhere.Path() + "out.txt");
    ASSERT_GE(guard.Outside().size(), 3u);
    for (const std::string& o : guard.Outside()) EXPECT_NE(o.find(elsewhere.Path()), std::string::npos) << o;
}

TEST(FileGuard, AFullDiskAtAnyChangeLeavesNoPartialFile) {
    panel_driver::TempFolder root;
    FileGuard guard(root.Path());
    const std::string file = root.Path() + "project.qsf";
    const std::string before = "old contents\r\n", after(100000, 'n');
    ASSERT_TRUE(platform::WriteWholeFile(file, before));
    guard.StartCounting();
    ASSERT_TRUE(platform::WriteWholeFile(file, after));
    const int changes = guard.Changes();
    ASSERT_GE(changes, 3) << "create, write, rename";

    for (int failAt = 1; failAt <= changes; ++failAt) {
        ASSERT_TRUE(platform::WriteWholeFile(file, before));
        guard.StartCounting(failAt);
        EXPECT_FALSE(platform::WriteWholeFile(file, after)) << failAt;
        guard.StopCounting();
        const auto files = FilesUnder(root.Path());
        EXPECT_EQ(files.size(), 1u) << failAt;
        EXPECT_EQ(testing_support::ReadFile(file), before) << failAt;
    }

    guard.StartCounting(1);
    EXPECT_FALSE(platform::ForceDirectories(root.Path() + "a/b/"));
    EXPECT_FALSE(std::filesystem::exists(root.Path() + "a"));
}
