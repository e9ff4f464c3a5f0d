// Hostile settings and names through the panels, as a user or a settings
// file gives them: the kept findings end in one box with nothing written,
// every panel family refuses a prefix that would break the project's files
// (at its own checks or at Generate's check of the pin names), and a
// project that fails to be written over leaves the previous one untouched.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/StdCtrls.h"
#include "fuzz/FuzzRun.h"
#include "fuzz/Seeds.h"
#include "model/MainBoard.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"
#include "tools/PanelDriver.h"

namespace fs = std::filesystem;
using namespace fuzz_support;
using testing_support::ReadFile;

namespace {

const std::string kRegressions = std::string(QUORREL_TESTS_DIR) + "/fuzz/regressions/";

// The files that differ between two snapshots, by name; "" when none.
std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
    std::string out;
    for (const auto& [name, bytes] : after) {
        const auto it = before.find(name);
        if (it == before.end())
            out += " added " + name;
        else if (it->second != bytes)
            out += " changed " + name;
    }
    for (const auto& [name, bytes] : before)
        if (!after.count(name)) out += " removed " + name;
    return out;
}

// The boxes a session showed after the first `skip` characters of its log, one per line.
std::vector<std::string> BoxesSince(const panel_driver::PanelSession& session, size_t skip) {
    std::vector<std::string> lines;
    const std::string log = session.BoxLines().substr(skip);
    for (size_t at = 0; at < log.size();) {
        size_t end = log.find('\n', at);
        if (end == std::string::npos) end = log.size();
        lines.push_back(log.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

// The settings records of the probe that found the faults: an HSMC prefix
// with brackets (the model's bus-name parser threw), one with "$" (a Tcl
// variable in the .qsf) and a GPIO prefix that is a Verilog keyword (the
// GPIO Default card's bus named "module"). Each ends at the panel's checks.
TEST(HostileRecords, TheProbesRecordsEndInOneBoxWithNothingWritten) {
    const struct {
        const char* file;
        const char* prefix;
        const char* connector;
    } cases[] = {
        {"skellan-hsmc-prefix-brackets", "a[b]", "HSMC"},
        {"ressik-gpio-prefix-dollar", "a$b", "GPIO"},
        {"fennick-gpio-prefix-keyword", "module", "GPIO-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string input = ReadFile(kRegressions + "settings/" + c.file);
        ASSERT_GT(input.size(), 1u);
        panel_driver::TempFolder folder;
        ASSERT_TRUE(platform::WriteWholeFile(folder.Path() + "f.cfg", input.substr(1)));
        const auto run = testing_support::RunTestTool(
            "quorrel-gen", "--board " + std::to_string(int(uint8_t(input[0]))) + " --cfg " + folder.Path() + "f.cfg " +
                               folder.Path() + "o/p.qpf");
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one box: " << run.out;
        EXPECT_EQ(run.out.rfind("Error: Prefix Name \"" + std::string(c.prefix) + "\" of " + c.connector, 0), 0u)
            << run.out;
        EXPECT_FALSE(fs::exists(folder.Path() + "o"));
    }
}

// One board of each panel family, from its largest record (a card on every
// connector): each hostile prefix typed into each prefix edit in turn is
// refused, by the panel's own prefix rule (one box, before the project
// dialog) or by Generate's check of the pin names (its box naming the pin,
// then the failure box), and no file is written.
TEST(HostileRecords, EveryPanelFamilyRefusesHostilePrefixes) {
    const struct {
        uint8_t board;
        const char* family;
    } boards[] = {
        {MAINBOARD_VORNEL, "two headers"},
        {MAINBOARD_SKELLAN, "GPIO and HSMC"},
        {MAINBOARD_RESSIK, "GPIO and HSMC"},
        {MAINBOARD_WENDARO, "GPIO and HSMC"},
        {MAINBOARD_PASTOVIN, "Stratix V with its HSMC port"},
        {MAINBOARD_SPINDRA, "template"},
        {MAINBOARD_THRENVIK, "MAX 10 header"},
        {MAINBOARD_MALVORO, "settings class, with the FMC ports"},
    };
    const char* const hostile[] = {"a[b]", "a$b",    "a{b}", "a\"b",  "a\\b",  "a;b",
                                   "a b",  "module", "wire", "logic", "class", "9a"};
    int refusals = 0;
    for (const auto& b : boards) {
        SCOPED_TRACE(std::string(b.family) + ", board " + std::to_string(b.board));
        const auto seed = FindSeed(b.board, "everything");
        ASSERT_TRUE(seed);
        const std::string run = FreshRunFolder();
        ASSERT_TRUE(platform::WriteWholeFile(run + "in.cfg", seed->record));
        panel_driver::PanelSession session(b.board, run + "prog/");
        ASSERT_TRUE(session.Panel());
        session.LoadSetting(run + "in.cfg");
        // The prefix edits: every edit but the project name.
        std::vector<forms::TEdit*> edits = NameEdits(session.Panel());
        if (!edits.empty() && edits[0] == session.Panel()->EditProjectName) edits.erase(edits.begin());
        ASSERT_FALSE(edits.empty());
        for (forms::TEdit* edit : edits) {
            const std::string kept = edit->Text();
            for (const char* prefix : hostile) {
                SCOPED_TRACE(edit->Name() + " = " + prefix);
                session.User().Type(edit, prefix);
                const auto before = FilesUnder(run);
                const size_t logged = session.BoxLines().size();
                EXPECT_FALSE(session.Generate());
                EXPECT_EQ(Differences(before, FilesUnder(run)), "");
                const std::vector<std::string> boxes = BoxesSince(session, logged);
                ASSERT_FALSE(boxes.empty());
                const bool atPanel = boxes[0].rfind("Error: Prefix Name \"" + std::string(prefix) + "\"", 0) == 0;
                const bool atGenerate = boxes[0].rfind("Error: Pin name \"", 0) == 0 &&
                                        boxes[0].find(prefix) != std::string::npos && boxes.size() == 2 &&
                                        boxes[1].rfind("Error: Failed to generate Quartus project: ", 0) == 0;
                EXPECT_TRUE((atPanel && boxes.size() == 1) || atGenerate) << session.BoxLines().substr(logged);
                ++refusals;
            }
            session.User().Type(edit, kept);
        }
        // The edits as they were give the project again.
        EXPECT_TRUE(session.Generate()) << session.BoxLines();
    }
    EXPECT_GE(refusals, int(std::size(boards) * std::size(hostile)));
}

// Generate over an existing project, the write of each of its files failing
// in turn as on a full disk: each time the previous project stays as it
// was, byte for byte, with no file added (no temporary file, no folder).
TEST(HostileRecords, AFailedOverwriteLeavesThePreviousProjectWhole) {
    for (const uint8_t board : {uint8_t(MAINBOARD_MALVORO), uint8_t(MAINBOARD_VORNEL)}) {
        SCOPED_TRACE(int(board));
        const auto seed = FindSeed(board, "everything");
        ASSERT_TRUE(seed);
        const std::string run = FreshRunFolder();
        const std::string project = run + "proj/";
        ASSERT_TRUE(platform::WriteWholeFile(run + "in.cfg", seed->record));
        ASSERT_TRUE(platform::ForceDirectories(project));
        panel_driver::PanelSession session(board, run + "prog/");
        session.LoadSetting(run + "in.cfg");
        ASSERT_TRUE(session.Generate(project + "top.qpf")) << session.BoxLines();
        // The previous project: every file with a text of its own.
        std::map<std::string, std::string> previous = FilesUnder(project);
        for (auto& [name, bytes] : previous) {
            bytes = "previous " + name + "\n";
            ASSERT_TRUE(platform::WriteWholeFile(project + name, bytes));
        }
        if (board == MAINBOARD_MALVORO) {
            int folders = 0;
            for (const auto& e : fs::directory_iterator(project)) folders += e.is_directory() ? 1 : 0;
            EXPECT_EQ(folders, 2) << "the two clock chips' controller folders";
        }
        ASSERT_GE(previous.size(), 5u);
        for (const auto& [failing, bytes] : previous) {
            SCOPED_TRACE(failing);
            const std::string path = project + failing;
            testing_support::FileSeams seams;
            seams.WriteFault([path](const std::string& target) { return target == path ? ENOSPC : 0; });
            EXPECT_FALSE(session.Generate(project + "top.qpf"));
            EXPECT_EQ(Differences(previous, FilesUnder(project)), "");
            std::vector<std::string> entries;
            for (const auto& e : fs::recursive_directory_iterator(project)) entries.push_back(e.path().string());
            EXPECT_EQ(entries.size(), previous.size() + (board == MAINBOARD_MALVORO ? 2u : 0u));
        }
        // Without a fault the new project replaces every file.
        ASSERT_TRUE(session.Generate(project + "top.qpf")) << session.BoxLines();
        const auto now = FilesUnder(project);
        ASSERT_EQ(now.size(), previous.size());
        for (const auto& [name, bytes] : now) EXPECT_NE(bytes, previous.at(name)) << name;
    }
}
