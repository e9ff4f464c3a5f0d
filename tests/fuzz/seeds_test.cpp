// The settings target's seeds: every panel board has its default and its
// largest record there, and the seeds named after golden projects give
// those projects byte for byte. The first byte's choice of board.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/Seeds.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "tools/PanelDriver.h"

namespace fs = std::filesystem;
using namespace fuzz_support;

// The default seed is compared byte for byte with what an untouched panel saves. For the largest
// record only the golden folder's existence is checked here; the test below generates from it and
// compares the files.
TEST(FuzzSeeds, EveryPanelBoardHasItsDefaultAndLargestRecord) {
    const auto boards = panel_driver::PanelBoardIds();
    ASSERT_FALSE(boards.empty());
    for (uint8_t id : boards) {
        SCOPED_TRACE(int(id));
        panel_driver::TempFolder folder;
        {
            panel_driver::PanelSession session(id, folder.Path());
            session.SaveSetting(folder.Path() + "first-start.cfg");
        }
        const auto seed = FindSeed(id, "default");
        ASSERT_TRUE(seed) << "no seed <board>-default";
        EXPECT_EQ(seed->record, testing_support::ReadFile(folder.Path() + "first-start.cfg"));
        const auto largest = FindSeed(id, "everything");
        ASSERT_TRUE(largest) << "no seed <board>-everything";
        // Cuts at the last dash, so a board name may itself hold one.
        const std::string board = largest->name.substr(0, largest->name.rfind('-'));
        EXPECT_TRUE(fs::is_directory(std::string(QUORREL_TESTS_DIR) + "/golden/" + board + "/everything"))
            << "the largest record is the golden one";
    }
}

TEST(FuzzSeeds, SeedsNamedAfterGoldenProjectsGiveThem) {
    std::tm t{};
    ASSERT_TRUE(platform::ParseDateTime("2024-05-06 07:08:09", t));
    // With the clock held still, a time written into the output is the same on every run.
    platform::SetFixedNow(t);
    int compared = 0;
    for (const Seed& seed : SettingsSeeds()) {
        // Splits at the first dash, so the project part may hold more: "b-two-clocks" gives
        // b/two-clocks. Without a dash, npos + 1 wraps to 0 and substr stays valid; the check
        // below then skips the seed.
        const size_t dash = seed.name.find('-');
        const fs::path golden =
            fs::path(QUORREL_TESTS_DIR) / "golden" / seed.name.substr(0, dash) / seed.name.substr(dash + 1);
        if (dash == std::string::npos || !fs::is_directory(golden)) continue;
        SCOPED_TRACE(seed.name);
        std::string stem;
        for (const auto& e : fs::directory_iterator(golden))
            if (e.path().extension() == ".qpf") stem = e.path().stem().string();
        // The project must be generated under the golden stem, as the files are looked up by their
        // golden names.
        ASSERT_FALSE(stem.empty());
        panel_driver::TempFolder folder;
        ASSERT_TRUE(platform::WriteWholeFile(folder.Path() + "in.cfg", seed.record));
        ASSERT_TRUE(platform::ForceDirectories(folder.Path() + "out/"));
        std::string boxes;
        {
            panel_driver::PanelSession session(seed.boardId, folder.Path() + "prog/");
            session.LoadSetting(folder.Path() + "in.cfg");
            ASSERT_TRUE(session.Generate(folder.Path() + "out/" + stem + ".qpf")) << session.BoxLines();
            boxes = session.BoxLines();
        }
        // The temporary folder differs from run to run, so its path is replaced before the
        // comparison. The 4 is the length of "out/": "/tmp/x/out/p.qpf" becomes "<folder>/p.qpf".
        // The loop ends once no such path is left.
        for (size_t at; (at = boxes.find(folder.Path() + "out/")) != std::string::npos;)
            boxes.replace(at, folder.Path().size() + 4, "<folder>/");
        for (const auto& e : fs::directory_iterator(golden)) {
            const std::string name = e.path().filename().string();
            const std::string expected = testing_support::ReadFile(e.path().string());
            EXPECT_EQ(name == "boxes.txt" ? boxes : testing_support::ReadFile(folder.Path() + "out/" + name), expected)
                << name;
            ++compared;
        }
    }
    platform::SetFixedNow(std::nullopt);
    // Counts compared files, not seeds, and fails if too many seeds were skipped for want of a
    // golden folder.
    EXPECT_GE(compared, 6);
}

// A byte that is a listed board wins over counting: 12 stays 12, though 12 % 3 = 0 would pick 3.
// Others index the list by remainder: 4 % 3 = 1 gives 12, 255 % 3 = 0 gives 3. An empty list
// returns the byte itself, with no division by zero.
TEST(FuzzSeeds, TheFirstByteKeepsItsBoardOrCountsRoundTheList) {
    const std::vector<uint8_t> boards = {3, 12, 20};
    EXPECT_EQ(PickBoard(12, boards), 12);
    EXPECT_EQ(PickBoard(20, boards), 20);
    EXPECT_EQ(PickBoard(0, boards), 3);
    EXPECT_EQ(PickBoard(4, boards), 12);
    EXPECT_EQ(PickBoard(255, boards), 3);
    EXPECT_EQ(PickBoard(7, {}), 7);
}
