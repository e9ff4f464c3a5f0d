// Regenerating over an existing project: the writers replace files through
// temporary files that nothing planted in the folder can redirect, and a
// writer that fails leaves the previous project as it was and names the file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "Fixture.h"
#include "generate/Quorrel.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Every file the golden board's project has, in the order Generate writes them.
const char* const kWritten[] = {"top.qpf", "top.qsf", "top.v", "EXT_PLL_CTRL.v", "top.sdc", "top.htm"};

// Each entry below `root`: a file's bytes, a link's target, or a folder mark.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = e.path().string().substr(root.size());
        if (e.is_symlink())
            out[rel] = "link to " + fs::read_symlink(e.path()).string();
        else if (e.is_directory())
            out[rel] = "folder";
        else
            out[rel] = ReadFile(e.path().string());
    }
    return out;
}

std::tm OldTime() {
    std::tm t = gen_fixture::FixedTime();
    t.tm_year = 110;
    return t;
}

class ReplaceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::CreateDir(project));
        ASSERT_TRUE(platform::CreateDir(outside));
        ASSERT_TRUE(platform::WriteWholeFile(outside + "victim.txt", "precious\n"));
        // The previous project: another time stamp and another controller text.
        Generate(project, OldTime(), "// old\n");
        previous = Snapshot(project);
        platform::SetResourceOverride("EXT_PLL_CTRL_VERILOG", gen_fixture::kExtPllCtrlStub);
        platform::SetFixedNow(gen_fixture::FixedTime());
    }
    void TearDown() override {
        platform::SetFixedNow(std::nullopt);
        platform::ClearResourceOverrides();
    }

    static bool Generate(const std::string& folder, std::tm time, const std::string& controller) {
        platform::SetFixedNow(time);
        platform::SetResourceOverride("EXT_PLL_CTRL_VERILOG", controller);
        auto board = gen_fixture::GoldenBoard();
        return TQuorrel().Generate(*board, folder + "top.qpf");
    }

    // The files of a generation that nothing disturbed.
    std::map<std::string, std::string> Expected() {
        TempDir clean;
        EXPECT_TRUE(Generate(clean.path(), gen_fixture::FixedTime(), gen_fixture::kExtPllCtrlStub));
        return Snapshot(clean.path());
    }

    bool Regenerate(std::string* failure = nullptr) {
        auto board = gen_fixture::GoldenBoard();
        return TQuorrel().Generate(*board, project + "top.qpf", failure);
    }

    void Plant(const std::string& name, const std::string& target) {
        ASSERT_EQ(symlink(target.c_str(), (project + name).c_str()), 0) << name << ": " << std::strerror(errno);
    }

    RecordingSink sink;
    FileSeams seams;
    TempDir dir;
    const std::string project = dir.path() + "proj/";
    const std::string outside = dir.path() + "outside/";
    std::map<std::string, std::string> previous;
};

TEST_F(ReplaceFiles, PlantedLinksRedirectNoWrite) {
    const auto outsideBefore = Snapshot(outside);
    const auto expected = Expected();
    // Links at the targets themselves, to a file outside: replaced, not written through.
    for (const char* f : {"top.v", "top.htm"}) {
        fs::remove(project + f);
        Plant(f, outside + "victim.txt");
    }
    // Links at the names a writer might give its temporary file: the old
    // fixed names, and the first two of every three names the generator
    // gives; half lead to the victim, half nowhere (a write through would create it).
    for (const char* f : kWritten) Plant(std::string(f) + ".tmp~", outside + "victim.txt");
    Plant("top.sdc.tmp~~", outside + "created-sdc");
    int next = 0;
    std::vector<std::string> planted;
    seams.TempNames([&] {
        const std::string name = platform::Format("t%d", next++);
        if (next % 3 != 0) {
            Plant(name, next % 2 ? outside + "victim.txt" : outside + "created-" + name);
            planted.push_back(name);
        }
        return name;
    });

    ASSERT_TRUE(Regenerate());
    EXPECT_TRUE(sink.boxes.empty());
    EXPECT_EQ(Snapshot(outside), outsideBefore);
    EXPECT_EQ(planted.size(), 2 * std::size(kWritten));
    auto now = Snapshot(project);
    for (const char* f : kWritten) {
        EXPECT_FALSE(fs::is_symlink(project + f)) << f;
        EXPECT_EQ(now[f], expected.at(f)) << f;
        EXPECT_EQ(now[std::string(f) + ".tmp~"], "link to " + outside + "victim.txt");
        now.erase(f);
        now.erase(std::string(f) + ".tmp~");
    }
    now.erase("top.sdc.tmp~~");
    for (const std::string& name : planted) now.erase(name);
    EXPECT_TRUE(now.empty()) << "left behind: " << now.begin()->first;
    // A new file gets the usual mode, not the temporary file's private one.
    struct stat st;
    ASSERT_EQ(stat((project + "top.qpf").c_str(), &st), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0644u & ~mask);
}

TEST_F(ReplaceFiles, AFolderFullOfPlantedNamesFailsAtTheFirstFile) {
    static const char* const kNames[] = {"a", "b", "c", "d"};
    for (const char* n : kNames) Plant(n, outside + (n[0] == 'a' ? "victim.txt" : n));
    const auto outsideBefore = Snapshot(outside);
    const auto projectBefore = Snapshot(project);
    int next = 0;
    seams.TempNames([&] { return std::string(kNames[next++ % 4]); });

    EXPECT_FALSE(Regenerate());
    EXPECT_EQ(Snapshot(outside), outsideBefore);
    EXPECT_EQ(Snapshot(project), projectBefore);
    EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{"Failed to create file top.qpf"});
    EXPECT_EQ(sink.boxes[0].detail, "Cannot create file \"" + project + "top.qpf\". File exists");
    EXPECT_TRUE(sink.exceptions.empty());
}

// The project is replaced whole or not at all: a writer failing at any file
// leaves every previous file as it was, the ones written before it too.
TEST_F(ReplaceFiles, AFailedWriterLeavesThePreviousProjectWholeAndNamesTheFile) {
    const std::string noSpace = std::strerror(ENOSPC);
    // The one box each writer shows, with the file and the reason as its
    // detail; the page writer leaves its box to the panel.
    const std::vector<std::string> ownBox[] = {
        {"Failed to create file top.qpf"}, {"Failed to create file top.qsf"}, {"Failed to create file top.v"},
        {"Failed to export verilog IP"},   {"Failed to create file top.sdc"}, {},
    };
    for (size_t k = 0; k < std::size(kWritten); ++k) {
        const std::string failing = project + kWritten[k];
        seams.WriteFault(nullptr);
        // Back to the previous project before each try.
        for (const auto& [name, bytes] : previous) ASSERT_TRUE(platform::WriteWholeFile(project + name, bytes));
        ASSERT_EQ(Snapshot(project), previous);
        RecordingSink s;
        seams.WriteFault([failing](const std::string& path) { return path == failing ? ENOSPC : 0; });

        std::string failure;
        EXPECT_FALSE(Regenerate(&failure)) << kWritten[k];
        const auto now = Snapshot(project);
        ASSERT_EQ(now.size(), previous.size()) << "a temporary file was left behind by " << kWritten[k];
        EXPECT_EQ(now, previous) << kWritten[k] << " failed";
        EXPECT_EQ(BoxTexts(s), ownBox[k]);
        const std::string reason = "Cannot write file \"" + failing + "\". " + noSpace;
        if (ownBox[k].empty())
            EXPECT_EQ(failure, reason);
        else
            EXPECT_EQ(s.boxes[0].detail, reason) << kWritten[k];
        EXPECT_TRUE(s.exceptions.empty()) << kWritten[k];
    }
}

}  // namespace
