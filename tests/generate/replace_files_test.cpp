// Regenerating over an existing project: the writers replace files through
// temporary files that nothing planted in the folder can redirect, and a
// writer or a rename that fails leaves the previous project as it was and
// names the file; a link where one of the project's folders belongs and a
// file the user made read-only are refused before anything is written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "Fixture.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/ProjectDialog.h"
#include "generate/Quorrel.h"
#include "platform/CommitJournal.h"
#include "platform/CommitSteps.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/KilledCommit.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"
#include "tools/PanelDriver.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Every file the golden board's project has, in the order Generate writes them.
const char* const kWritten[] = {"top.qpf", "top.qsf", "top.v", "EXT_PLL_CTRL.v", "top.sdc", "top.htm"};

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
        const std::string name = platform::Format(".quorrel-%016x.tmp", next++);
        if (next % 3 != 0) {
            Plant(name, next % 2 ? outside + "victim.txt" : outside + "created-" + name);
            planted.push_back(name);
        }
        return name;
    });

    ASSERT_TRUE(Regenerate());
    EXPECT_TRUE(sink.boxes.empty());
    EXPECT_EQ(Snapshot(outside), outsideBefore);
    // Names for each file's temporary file and for its previous file's
    // second name (the journal has no temporary name).
    EXPECT_EQ(planted.size(), 2 * (2 * std::size(kWritten)));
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
    EXPECT_EQ(sink.boxes[0].detail, "Cannot create file \"" + project + "top.qpf\". File exists.");
    EXPECT_TRUE(sink.exceptions.empty());
}

// The project is replaced whole or not at all: a file whose text cannot be
// written at the commit leaves every previous file as it was, the ones
// written before it too, and the box names it.
TEST_F(ReplaceFiles, AFailedWriteLeavesThePreviousProjectWholeAndNamesTheFile) {
    const std::string noSpace = platform::Sentence(std::strerror(ENOSPC));
    for (const char* written : kWritten) {
        const std::string failing = project + written;
        seams.WriteFault(nullptr);
        // Back to the previous project before each try.
        for (const auto& [name, bytes] : previous) ASSERT_TRUE(platform::WriteWholeFile(project + name, bytes));
        ASSERT_EQ(Snapshot(project), previous);
        RecordingSink s;
        seams.WriteFault([failing](const std::string& path) { return path == failing ? ENOSPC : 0; });

        std::string failure;
        EXPECT_FALSE(Regenerate(&failure)) << written;
        const auto now = Snapshot(project);
        ASSERT_EQ(now.size(), previous.size()) << "a temporary file was left behind by " << written;
        EXPECT_EQ(now, previous) << written << " failed";
        EXPECT_EQ(BoxTexts(s), std::vector<std::string>{std::string("Failed to create file ") + written});
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].detail, "Cannot write file \"" + failing + "\". " + noSpace +
                                         " The disk holding the folder \"" +
                                         platform::WithoutTrailingSeparator(project) +
                                         "\" is full; nothing of the project has been changed.")
            << written;
        EXPECT_EQ(failure, "");
        EXPECT_TRUE(s.exceptions.empty()) << written;
    }
}

// A rename failing at any file of the project: every file goes back to its
// previous bytes, and the boxes name the file.
TEST_F(ReplaceFiles, ARenameFailingAtAnyFileLeavesThePreviousProjectWhole) {
    for (const char* f : kWritten) {
        SCOPED_TRACE(f);
        const std::string failing = project + f;
        RecordingSink s;
        seams.RenameFault([failing](const std::string& target) { return target == failing ? EIO : 0; });
        EXPECT_FALSE(Regenerate());
        EXPECT_EQ(Snapshot(project), previous);
        EXPECT_EQ(BoxTexts(s), std::vector<std::string>{std::string("Failed to create file ") + f});
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].detail, "Cannot replace file \"" + failing + "\". " + std::strerror(EIO) + ".");
        EXPECT_TRUE(s.exceptions.empty());
    }
}

// A file the user made read-only is not replaced: nothing of the project is.
TEST_F(ReplaceFiles, AReadOnlyFileIsNotReplaced) {
    const std::string qsf = project + "top.qsf";
    ASSERT_EQ(chmod(qsf.c_str(), 0444), 0);
    EXPECT_FALSE(Regenerate());
    EXPECT_EQ(Snapshot(project), previous);
    struct stat st;
    ASSERT_EQ(stat(qsf.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(BoxTexts(sink), std::vector<std::string>{"Failed to create file top.qsf"});
    ASSERT_EQ(sink.boxes.size(), 1u);
    EXPECT_EQ(sink.boxes[0].detail, "Cannot replace file \"" + qsf + "\". The file is read-only.");
    EXPECT_TRUE(sink.exceptions.empty());
}

// Whole boards generated through their panels, as a person does, over a
// project of their own: the Gallowyn (files beside the .qpf) and the Malvoro
// (controllers in sub-folders of the project).
class ReplaceBoardProject : public ::testing::Test {
protected:
    explicit ReplaceBoardProject(TempDir::TWhere where = TempDir::InMemory) : dir(where) {}

    // The record "<board>-everything" of the settings seeds (its first byte
    // is the board's id).
    static std::string EverythingRecord(const char* board) {
        const std::string seed =
            ReadFile(std::string(QUORREL_TESTS_DIR) + "/fuzz/corpus/settings/" + board + "-everything");
        EXPECT_GT(seed.size(), 1u);
        return seed.substr(1);
    }

    // Generates `board` into proj/top.qpf with the record, once as the
    // previous project; true when the panel wrote it.
    bool Start(uint8_t board, const char* name) {
        EXPECT_TRUE(platform::CreateDir(run + "prog"));
        EXPECT_TRUE(platform::CreateDir(project));
        EXPECT_TRUE(platform::CreateDir(outside));
        EXPECT_TRUE(platform::WriteWholeFile(run + "in.cfg", EverythingRecord(name)));
        session = std::make_unique<panel_driver::PanelSession>(board, run + "prog/");
        if (!session->Panel()) return false;
        session->LoadSetting(run + "in.cfg");
        return Generate();
    }
    bool Generate() { return session->Generate(project + "top.qpf"); }
    // The project's files, each with a text of its own, as the previous project.
    void MarkPrevious() {
        for (const auto& [name, bytes] : Snapshot(project)) {
            if (bytes == "folder") continue;
            ASSERT_TRUE(platform::WriteWholeFile(project + name, "previous " + name + "\n"));
        }
        previous = Snapshot(project);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& [name, bytes] : previous)
            if (bytes != "folder") files.push_back(name);
        return files;
    }
    std::string BoxesSince(size_t at) const { return session->BoxLines().substr(at); }
    const std::vector<std::string>& Exceptions() const { return session->User().exceptions; }
    // The question asked before the project is generated over itself.
    std::string Replacing() const { return "Confirmation: " + ProjectReplaceQuestion(project + "top.qpf") + "\n"; }

    TempDir dir;
    const std::string run = dir.path();
    const std::string project = run + "proj/";
    const std::string outside = run + "outside/";
    FileSeams seams;
    std::unique_ptr<panel_driver::PanelSession> session;
    std::map<std::string, std::string> previous;
};

// A rename fault at each file of an overwrite: every previous file as it
// was, no file or folder added (the Malvoro's controller folders made anew
// by the failed Generate go again).
TEST_F(ReplaceBoardProject, ARenameFaultAtEachFileLeavesThePreviousProject) {
    struct Board {
        uint8_t id;
        const char* name;
        size_t files;  // of the project
    };
    for (const Board& b : {Board{12, "gallowyn", 6}, Board{29, "malvoro", 8}}) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(Start(b.id, b.name)) << session->BoxLines();
        MarkPrevious();
        const std::vector<std::string> files = Files();
        ASSERT_EQ(files.size(), b.files);
        for (const std::string& f : files) {
            SCOPED_TRACE(f);
            const std::string failing = project + f;
            seams.RenameFault([failing](const std::string& target) { return target == failing ? EIO : 0; });
            const size_t at = session->BoxLines().size();
            EXPECT_FALSE(Generate());
            EXPECT_EQ(Snapshot(project), previous);
            EXPECT_NE(BoxesSince(at).find("Failed to generate Quartus project: top.qpf."), std::string::npos);
        }
        // The controller folders of a Generate into an empty project folder
        // are the group's: a fault removes them too.
        if (b.id == 29) {
            std::filesystem::remove_all(project);
            ASSERT_TRUE(platform::CreateDir(project));
            const std::string failing = project + "top.qpf";
            seams.RenameFault([failing](const std::string& target) { return target == failing ? EIO : 0; });
            EXPECT_FALSE(Generate());
            EXPECT_TRUE(FilesIn(project).empty());
        }
        seams.RenameFault(nullptr);
        ASSERT_TRUE(Generate()) << session->BoxLines();
        EXPECT_EQ(Snapshot(project).size(), previous.size());
        session.reset();
        std::filesystem::remove_all(run + "prog");
        std::filesystem::remove_all(project);
        std::filesystem::remove_all(outside);
        previous.clear();
    }
}

// The same on a disk: a file system in memory may take no mark of chattr.
class ReplaceBoardProjectOnDisk : public ReplaceBoardProject {
protected:
    ReplaceBoardProjectOnDisk() : ReplaceBoardProject(TempDir::OnDisk) {}
};

// The reproducer of an immutable .sdc: the new project is refused whole,
// the old one stays byte for byte; skipped where chattr cannot mark files.
TEST_F(ReplaceBoardProjectOnDisk, AnImmutableFileFailsTheOverwriteBeforeAnythingMoves) {
    ASSERT_TRUE(Start(12, "gallowyn")) << session->BoxLines();
    MarkPrevious();
    const std::string sdc = project + "top.sdc";
    if (std::system(("chattr +i '" + sdc + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr +i is not possible here";
    const size_t at = session->BoxLines().size();
    const bool generated = Generate();
    const auto now = Snapshot(project);
    (void)std::system(("chattr -i '" + sdc + "'").c_str());
    EXPECT_FALSE(generated);
    EXPECT_EQ(now, previous);
    // Refused before the question: nothing is asked that cannot be done.
    EXPECT_EQ(BoxesSince(at), "Error: Failed to create file top.sdc\n  Cannot replace file \"" + sdc +
                                  "\". The file is read-only.\nError: Failed to generate Quartus project: top.qpf.\n");
    EXPECT_TRUE(Exceptions().empty());
}

// A link where the Malvoro's controller folder belongs is refused with a
// message naming it; nothing is written there or anywhere else.
TEST_F(ReplaceBoardProject, ALinkInPlaceOfAControllerFolderIsRefused) {
    ASSERT_TRUE(Start(29, "malvoro")) << session->BoxLines();
    MarkPrevious();
    std::filesystem::remove_all(project + "cdcm6208");
    std::filesystem::create_directory_symlink(outside, project + "cdcm6208");
    const auto before = Snapshot(run);
    const size_t at = session->BoxLines().size();
    EXPECT_FALSE(Generate());
    EXPECT_EQ(Snapshot(run), before);
    EXPECT_TRUE(FilesIn(outside).empty());
    EXPECT_EQ(BoxesSince(at),
              "Error: Failed to export verilog IP\n  Cannot create file \"" + project +
                  "cdcm6208/I2C_CDCM6208_Config.v\": its folder \"" + project +
                  "cdcm6208\" is a symbolic link.\nError: Failed to generate Quartus project: top.qpf.\n");
    EXPECT_TRUE(Exceptions().empty());
}

// A batch makes one project folder per card below the chosen file's folder
// and generates into it, over an earlier batch's projects too; a link in
// place of such a folder is refused and stops the batch, with nothing
// written through it.
TEST_F(ReplaceBoardProject, ABatchFollowsNoLinkInPlaceOfItsProjectFolder) {
    ASSERT_TRUE(platform::CreateDir(run + "prog"));
    ASSERT_TRUE(platform::CreateDir(outside));
    const std::string first = run + "first/", second = run + "second/";
    ASSERT_TRUE(platform::CreateDir(first));
    ASSERT_TRUE(platform::CreateDir(second));
    panel_driver::PanelSession batch(22, run + "prog/", true);
    ASSERT_TRUE(batch.Panel());
    ASSERT_TRUE(batch.Generate(first + "mine.qpf")) << batch.BoxLines();
    const std::vector<std::string> folders = FilesIn(first);
    ASSERT_GT(folders.size(), 2u);
    // Again over the same folders: each project replaced, after one question.
    ASSERT_TRUE(batch.Generate(first + "mine.qpf")) << batch.BoxLines();
    EXPECT_EQ(FilesIn(first), folders);
    const std::string asked = "Confirmation: " + BatchReplaceQuestion(folders, folders.size(), first) + "\n";
    EXPECT_EQ(batch.BoxLines(), asked);

    for (const std::string& name : folders) std::filesystem::create_directory_symlink(outside, second + name);
    EXPECT_FALSE(batch.Generate(second + "mine.qpf"));
    EXPECT_TRUE(FilesIn(outside).empty());
    EXPECT_EQ(FilesIn(second), folders);
    ASSERT_EQ(batch.User().exceptions.size(), 1u);
    EXPECT_NE(batch.User().exceptions[0].find(": its folder \"" + second), std::string::npos);
    EXPECT_NE(batch.User().exceptions[0].find("\" is a symbolic link."), std::string::npos);
    EXPECT_EQ(batch.BoxLines(), asked + "Exception: " + batch.User().exceptions[0] + "\n");
}

// Runs a Generate in a child process that is killed (SIGKILL, as a crash or
// a power cut ends it) just before the `n`th step of kind `step` of its
// commit; true when it died there.
bool GenerateKilledAt(panel_driver::PanelSession& session, const std::string& qpf, platform::TCommitStep step, int n,
                      const platform::TFileSystemLimits& limits = {}) {
    return testing_support::RunKilledAt([&] { session.Generate(qpf); }, step, n, limits);
}

// Hidden files (temporaries, second names, the journal) in the project's
// folder or its sub-folders.
std::vector<std::string> HiddenFiles(const std::map<std::string, std::string>& snapshot) {
    std::vector<std::string> hidden;
    for (const auto& [name, bytes] : snapshot)
        if (platform::ExtractFileName(name).rfind(".quorrel-", 0) == 0) hidden.push_back(name);
    return hidden;
}

const char kInterruptedBox[] = "Information: An earlier Generate into the folder \"";

// A Generate killed at any step of an overwrite (the journal, each new
// file's text, each hidden second name, each rename, the done-mark, each
// removal, and each step of the put-right of an earlier one) leaves a folder
// the next Generate puts right first: no hidden file is left, and the
// project is whole. Answered No, it is the previous project byte for byte
// (or, after a commit killed among its last removals, the one that commit
// wrote); answered Yes, the new one, as a Generate into an empty folder
// writes it. The same on a file system without unnamed files, hard links or
// rename flags (FAT, exFAT, a FUSE mount).
class ReplaceBoardProjectOn : public ReplaceBoardProject, public ::testing::WithParamInterface<bool> {};

TEST_P(ReplaceBoardProjectOn, AGenerateKilledAtAnyStepIsPutRightByTheNext) {
    const platform::TFileSystemLimits limits =
        GetParam() ? platform::TFileSystemLimits{false, false, false} : platform::TFileSystemLimits{};
    seams.Limits(limits);
    platform::SetFixedNow(gen_fixture::FixedTime());
    using platform::TCommitStep;
    const struct {
        TCommitStep step;
        const char* name;
    } kSteps[] = {
        {TCommitStep::Journal, "journal"},   {TCommitStep::Temporary, "temporary"}, {TCommitStep::Keep, "keep"},
        {TCommitStep::Rename, "rename"},     {TCommitStep::Done, "done"},           {TCommitStep::Removal, "removal"},
        {TCommitStep::Recovery, "recovery"},
    };
    struct Board {
        uint8_t id;
        const char* name;
    };
    // On the FAT-like file system the Malvoro alone (its controllers in
    // sub-folders); the file layer's own table covers every step there.
    std::vector<Board> boards = {Board{29, "malvoro"}};
    if (!GetParam()) boards.insert(boards.begin(), Board{12, "gallowyn"});
    for (const Board& b : boards) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(Start(b.id, b.name)) << session->BoxLines();
        const auto fresh = Snapshot(project);
        MarkPrevious();
        for (size_t k = 0; k < std::size(kSteps); ++k) {
            const auto& s = kSteps[k];
            for (int n = 1;; ++n) {
                SCOPED_TRACE(platform::Format("killed at %s %d", s.name, n));
                // A put-right killed part-way: of a commit killed at its third rename.
                if (s.step == TCommitStep::Recovery) {
                    ASSERT_TRUE(GenerateKilledAt(*session, project + "top.qpf", TCommitStep::Rename, 3, limits));
                }
                // No step of that kind is left: the child wrote the project whole.
                if (!GenerateKilledAt(*session, project + "top.qpf", s.step, n, limits)) {
                    EXPECT_GT(n, 1);
                    EXPECT_EQ(Snapshot(project), fresh);
                    MarkPrevious();
                    break;
                }
                const bool yes = (n + k) % 2 == 1;
                const bool committed = s.step == TCommitStep::Removal;

                const size_t at = session->BoxLines().size();
                session->User().PressReturn(!yes);
                const bool generated = Generate();
                session->User().PressReturn(false);
                const auto now = Snapshot(project);
                EXPECT_EQ(HiddenFiles(now), std::vector<std::string>{}) << BoxesSince(at);
                EXPECT_EQ(generated, yes) << BoxesSince(at);
                EXPECT_TRUE(now == (yes || committed ? fresh : previous)) << BoxesSince(at);
                // At most one box says what was put back, before the question.
                const std::string boxes = BoxesSince(at);
                const size_t told = boxes.find(kInterruptedBox);
                if (s.step == TCommitStep::Rename) {
                    EXPECT_NE(told, std::string::npos) << boxes;
                }
                if (told != std::string::npos) {
                    EXPECT_EQ(boxes.find(kInterruptedBox, told + 1), std::string::npos) << boxes;
                    EXPECT_LT(told, boxes.find("Confirmation: ")) << boxes;
                }
                MarkPrevious();
            }
        }
        session.reset();
        std::filesystem::remove_all(run + "prog");
        std::filesystem::remove_all(project);
        std::filesystem::remove_all(outside);
        previous.clear();
    }
    platform::SetFixedNow(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Files, ReplaceBoardProjectOn, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FatLike" : "Ext4Like"; });

// After a Generate killed part-way the user goes on working: edits a new
// file in place, puts a file of their own in another's place. The next
// Generate puts back every file it can prove, moves nothing of the user's,
// names each file it leaves with every hidden file and what it holds, and so
// does every Generate after it until the user chooses.
TEST_F(ReplaceBoardProject, AfterAKilledGenerateTheUsersLaterWorkSurvives) {
    ASSERT_TRUE(Start(12, "gallowyn")) << session->BoxLines();
    MarkPrevious();
    const auto previous = Snapshot(project);
    // The last two files (the pin table and the constraints) are in place.
    ASSERT_TRUE(GenerateKilledAt(*session, project + "top.qpf", platform::TCommitStep::Rename, 3));
    {
        std::ofstream sdc(project + "top.sdc", std::ios::app);
        sdc << "# my own constraint\n";
    }
    ASSERT_TRUE(platform::WriteWholeFile(project + "top.htm", "<p>my own notes</p>\n"));
    const auto edited = Snapshot(project);
    std::map<std::string, std::string> left;
    for (int again = 0; again < 2; ++again) {
        const size_t at = session->BoxLines().size();
        EXPECT_FALSE(Generate());
        const auto now = Snapshot(project);
        const std::string boxes = BoxesSince(at);
        EXPECT_EQ(boxes.find("Error: Failed to generate Quartus project: top.qpf.\n  An earlier Generate into the "
                             "folder \"" +
                             project.substr(0, project.size() - 1) +
                             "\" did not finish. These files are left as they stand: "),
                  0u)
            << boxes;
        // The files it did not replace are the earlier project's; the two the user changed stay.
        for (const auto& [name, bytes] : previous)
            if (name != "top.sdc" && name != "top.htm") {
                EXPECT_EQ(now.at(name), bytes) << name;
            }
        for (const char* f : {"top.sdc", "top.htm"}) {
            EXPECT_EQ(now.at(f), edited.at(f));
            EXPECT_NE(
                boxes.find("\"" + project + f + "\" holds a version changed since, and \"" + project + ".quorrel-"),
                std::string::npos)
                << boxes;
        }
        // Two earlier versions, each named, and nothing hidden besides.
        const std::vector<std::string> hidden = HiddenFiles(now);
        EXPECT_EQ(hidden.size(), 3u) << "the journal and two earlier versions";
        for (const std::string& h : hidden) EXPECT_NE(boxes.find(project + h), std::string::npos) << h << boxes;
        EXPECT_NE(boxes.find("then remove the journal \"" + project + ".quorrel-commit.journal\""), std::string::npos)
            << boxes;
        EXPECT_EQ(boxes.find("partly"), std::string::npos) << boxes;
        EXPECT_EQ(boxes.find("Confirmation: "), std::string::npos) << boxes;
        if (again == 1) {
            EXPECT_TRUE(now == left);
        }
        left = now;
    }
}

// The question holds until the commit: a file saved into the folder after
// the project was planned (while the question box is open, or in an empty
// folder where no question comes) is never replaced; nothing is written and
// the box names it.
TEST_F(ReplaceBoardProject, AFileSavedAfterThePlanIsNeverReplaced) {
    ASSERT_TRUE(Start(12, "gallowyn")) << session->BoxLines();
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty folder" : "over the project, answered Yes");
        if (empty) {
            fs::remove_all(project);
            ASSERT_TRUE(platform::CreateDir(project));
        }
        const std::string mine = project + "top.v";
        int looks = 0;
        // The plan looks at top.v (twice where it is there), then the commit does.
        seams.Fault([&](platform::TCommitStep step, const std::string& path) {
            if (step == platform::TCommitStep::Look && path == mine && ++looks == (empty ? 2 : 3)) {
                std::ofstream(mine) << "// saved by the user meanwhile\n";
            }
            return 0;
        });
        session->User().PressReturn(false);
        const size_t at = session->BoxLines().size();
        EXPECT_FALSE(Generate());
        seams.Fault(nullptr);
        session->User().PressReturn(true);
        EXPECT_EQ(ReadFile(mine), "// saved by the user meanwhile\n");
        const std::string boxes = BoxesSince(at);
        EXPECT_NE(boxes.find("Error: Failed to generate Quartus project: top.qpf.\n  The file \"" + mine + "\" has " +
                             (empty ? "appeared" : "changed") +
                             " since the project's files were checked. Nothing has been written; generate again to be "
                             "asked about it.\n"),
                  std::string::npos)
            << boxes;
        EXPECT_TRUE(HiddenFiles(Snapshot(project)).empty());
        if (empty) {
            EXPECT_EQ(Snapshot(project).size(), 1u);
        }
    }
}

// The project's folder moved aside and a symbolic link to a copy of it put
// in its place at any look of the plan before the question: the commit
// writes only into the folder the plan looked at, which the path no longer
// leads to. Nothing is written into either folder, and the box says why.
TEST_F(ReplaceBoardProject, AProjectFolderSwappedBeforeTheQuestionIsNeverWrittenThrough) {
    ASSERT_TRUE(Start(12, "gallowyn")) << session->BoxLines();
    MarkPrevious();
    const std::string folder = platform::WithoutTrailingSeparator(project);
    const std::string moved = run + "moved/", copy = run + "copy/";
    bool asked = false;
    SetQuestionMoment([&] { asked = true; });
    session->User().PressReturn(false);  // Yes
    int swapped = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(platform::Format("swapped at the plan's look %d", n));
        int looks = 0;
        bool before = false;
        seams.Fault([&](platform::TCommitStep step, const std::string& path) {
            // The plan's looks are at the project's files; the recovery's at the journal's names.
            if (step != platform::TCommitStep::Look || path.rfind(project, 0) != 0 ||
                platform::ExtractFileName(path).rfind(".quorrel-", 0) == 0 || ++looks != n)
                return 0;
            before = !asked;
            EXPECT_EQ(rename(folder.c_str(), moved.c_str()), 0);
            fs::copy(moved, copy, fs::copy_options::recursive);
            EXPECT_EQ(symlink(copy.c_str(), folder.c_str()), 0);
            return 0;
        });
        asked = false;
        const size_t at = session->BoxLines().size();
        const bool generated = Generate();
        seams.Fault(nullptr);
        if (!fs::is_symlink(folder)) {
            ASSERT_TRUE(generated);  // no look left: the project generated again, as it was before
            break;
        }
        if (!before) {
            EXPECT_GT(swapped, 0);
            break;
        }
        ++swapped;
        EXPECT_FALSE(generated);
        EXPECT_EQ(Snapshot(moved), previous);
        EXPECT_EQ(Snapshot(copy), previous);
        const std::string boxes = BoxesSince(at);
        EXPECT_NE(
            boxes.find("Error: Failed to generate Quartus project: top.qpf.\n  The folder \"" + folder +
                       "\" is not the one whose files were checked: it has been moved, or replaced by a "
                       "symbolic link or another folder, since then. Nothing has been written; generate again.\n"),
            std::string::npos)
            << boxes;
        EXPECT_EQ(boxes.find("successfully"), std::string::npos) << boxes;
        ASSERT_EQ(unlink(folder.c_str()), 0);
        fs::remove_all(copy);
        ASSERT_EQ(rename(moved.c_str(), folder.c_str()), 0);
    }
    SetQuestionMoment(nullptr);
    session->User().PressReturn(true);
    // Two looks at each file the project had (a second read confirms the first).
    EXPECT_EQ(swapped, 2 * static_cast<int>(Files().size()));
}

// quorrel-gen --at-question: a proj.v saved into an empty folder while the
// question would be open (none is asked there) is kept with its bytes, and
// nothing else is written or told as done.
TEST(AtTheQuestion, AFileSavedIntoAnEmptyFolderIsKept) {
    TempDir dir;
    const std::string folder = dir.path() + "proj/";
    ASSERT_TRUE(platform::CreateDir(folder));
    const ToolRun run = RunTestTool("quorrel-gen", "--board 12 --at-question \"printf 'my own\\n' > '" + folder +
                                                       "proj.v'\" " + folder + "proj.qpf");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Snapshot(folder), (std::map<std::string, std::string>{{"proj.v", "my own\n"}}));
    EXPECT_NE(run.out.find("The file \"" + folder + "proj.v\" has appeared since"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("successfully"), std::string::npos) << run.out;
}

// The journal names only the files of one Generate: the project's five files
// of one name and the boards' controllers, in the one spelling its reader
// takes.
TEST(GeneratedProject, TheJournalsTargetsAreOneProjectsFiles) {
    const std::vector<std::string> five = {"top.qpf", "top.qsf", "top.v", "top.sdc", "top.htm"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> t = five;
        t.insert(t.end(), more.begin(), more.end());
        return t;
    };
    EXPECT_TRUE(TQuorrel::IsGeneratedProject(five));
    EXPECT_TRUE(TQuorrel::IsGeneratedProject(with({"EXT_PLL_CTRL.v"})));
    EXPECT_TRUE(TQuorrel::IsGeneratedProject(with({"cdcm6208/I2C_CDCM6208_Config.v"})));
    // A project may bear the name of some board's controller.
    EXPECT_TRUE(TQuorrel::IsGeneratedProject(
        {"clock_divider.qpf", "clock_divider.qsf", "clock_divider.v", "clock_divider.sdc", "clock_divider.htm"}));
    EXPECT_FALSE(TQuorrel::IsGeneratedProject({"mydesign.v"}));
    EXPECT_FALSE(TQuorrel::IsGeneratedProject(with({"mydesign.v"})));
    EXPECT_FALSE(TQuorrel::IsGeneratedProject({"top.qpf", "top.qsf", "top.v", "top.sdc", "other.htm"}));
    EXPECT_FALSE(TQuorrel::IsGeneratedProject(with({"sub/a.txt"})));
    EXPECT_FALSE(TQuorrel::IsGeneratedProject(with({"cdcm6208//I2C_CDCM6208_Config.v"})));
}

// Hidden files that cannot be removed (a folder that forbids it) are named
// in the failure box, and nothing is written; skipped where chattr cannot
// mark the folder.
TEST_F(ReplaceBoardProjectOnDisk, HiddenFilesThatCannotBeRemovedAreNamed) {
    ASSERT_TRUE(Start(12, "gallowyn")) << session->BoxLines();
    MarkPrevious();
    ASSERT_TRUE(GenerateKilledAt(*session, project + "top.qpf", platform::TCommitStep::Rename, 3));
    const auto killed = Snapshot(project);
    const std::vector<std::string> hidden = HiddenFiles(killed);
    ASSERT_FALSE(hidden.empty());
    const std::string folder = project.substr(0, project.size() - 1);
    if (std::system(("chattr +i '" + folder + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr +i is not possible here";
    const size_t at = session->BoxLines().size();
    const bool generated = Generate();
    std::system(("chattr -i '" + folder + "'").c_str());
    EXPECT_FALSE(generated);
    EXPECT_EQ(Snapshot(project), killed);
    const std::string boxes = BoxesSince(at);
    EXPECT_EQ(
        boxes.find("Error: Failed to generate Quartus project: top.qpf.\n  An earlier Generate into the folder \"" +
                   project.substr(0, project.size() - 1) + "\" did not finish. \"" + project + ".quorrel-"),
        0u)
        << boxes;
    EXPECT_NE(boxes.find("make the folder and these files writable, then generate again."), std::string::npos) << boxes;
    for (const std::string& h : hidden) EXPECT_NE(boxes.find("\"" + project + h + "\""), std::string::npos) << h;
    ASSERT_TRUE(Generate()) << BoxesSince(at);
    EXPECT_TRUE(HiddenFiles(Snapshot(project)).empty());
}

// A folder that takes new names but lets none go (append-only): the commit
// can neither put its files in place nor take its hidden files away again.
// The failure box names every hidden file left, the user's files are as they
// were, and once the folder is free the next Generate puts it right with
// nothing left; skipped where chattr cannot mark the folder.
TEST_F(ReplaceBoardProjectOnDisk, AnAppendOnlyFolderNamesEveryHiddenFileLeft) {
    ASSERT_TRUE(Start(12, "gallowyn")) << session->BoxLines();
    MarkPrevious();
    const std::string folder = project.substr(0, project.size() - 1);
    if (std::system(("chattr +a '" + folder + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr +a is not possible here";
    const size_t at = session->BoxLines().size();
    const bool generated = Generate();
    const auto now = Snapshot(project);
    (void)std::system(("chattr -a '" + folder + "'").c_str());
    EXPECT_FALSE(generated);
    const std::vector<std::string> hidden = HiddenFiles(now);
    EXPECT_GT(hidden.size(), 2u);
    const std::string boxes = BoxesSince(at);
    for (const std::string& h : hidden) EXPECT_NE(boxes.find("\"" + project + h + "\""), std::string::npos) << h;
    for (const auto& [name, bytes] : previous) EXPECT_EQ(now.at(name), bytes) << name;
    ASSERT_TRUE(Generate()) << BoxesSince(at);
    EXPECT_TRUE(HiddenFiles(Snapshot(project)).empty());

    // The new files in place, the previous ones cannot go: the project is
    // written, a warning names them, and the done-mark stays for the next
    // Generate, which removes them.
    MarkPrevious();
    bool frozen = false;
    seams.Fault([&](platform::TCommitStep step, const std::string&) {
        if (step == platform::TCommitStep::Removal && !frozen)
            frozen = std::system(("chattr +a '" + folder + "'").c_str()) == 0;
        return 0;
    });
    const size_t done = session->BoxLines().size();
    const bool written = Generate();
    seams.Fault(nullptr);
    (void)std::system(("chattr -a '" + folder + "'").c_str());
    ASSERT_TRUE(frozen);
    EXPECT_TRUE(written);
    const std::string warned = BoxesSince(done);
    const std::vector<std::string> kept = HiddenFiles(Snapshot(project));
    EXPECT_NE(std::find(kept.begin(), kept.end(), ".quorrel-commit.done"), kept.end());
    for (const std::string& h : kept) {
        if (h != ".quorrel-commit.done") {
            EXPECT_NE(warned.find("Warning: The project has been generated, but"), std::string::npos) << warned;
            EXPECT_NE(warned.find("\"" + project + h + "\""), std::string::npos) << h;
        }
    }
    ASSERT_TRUE(Generate()) << BoxesSince(done);
    EXPECT_TRUE(HiddenFiles(Snapshot(project)).empty());
}

}  // namespace
