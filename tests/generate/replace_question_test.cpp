// Before a Generate writes, the user is asked about every file of the
// project that exists already, other projects' controllers in the folder
// too; each such question defaults to No, a batch asks once, and a Generate
// that is cancelled or refused leaves no folder it made.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/ProjectDialog.h"
#include "platform/CommitJournal.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/SettingsDialogs.h"
#include "support/TestSupport.h"
#include "tools/PanelDriver.h"

using namespace testing_support;
namespace fs = std::filesystem;
using platform::MsgDefault;
using platform::MsgResult;

namespace {

// The record "<board>-everything" of the settings seeds, as a .cfg file.
std::string EverythingCfg(const char* board) {
    const std::string seed =
        ReadFile(std::string(QUORREL_TESTS_DIR) + "/fuzz/corpus/settings/" + board + "-everything");
    EXPECT_GT(seed.size(), 1u);
    return seed.substr(1);
}

class ReplaceQuestion : public ::testing::Test {
protected:
    // A panel of `board` with its everything record; the user presses Return
    // on every box.
    void Open(uint8_t board, const char* name) {
        ASSERT_TRUE(platform::CreateDir(run + "prog"));
        ASSERT_TRUE(platform::WriteWholeFile(run + "in.cfg", EverythingCfg(name)));
        session = std::make_unique<panel_driver::PanelSession>(board, run + "prog/", board == 20);
        ASSERT_NE(session->Panel(), nullptr);
        session->LoadSetting(run + "in.cfg");
        session->User().PressReturn(true);
    }
    const forms::ScriptedUser::Box& LastBox() { return session->User().boxes.back(); }

    TempDir dir;
    const std::string run = dir.path();
    std::unique_ptr<panel_driver::PanelSession> session;
};

// The controller files another project left in `folder`: every file but
// that project's own five.
std::vector<std::string> ControllersOf(const std::string& folder, const std::string& project) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : Snapshot(folder))
        if (bytes != "folder" && platform::FileStem(name) != project) out.push_back(name);
    return out;
}

// Another project in the chosen folder, its first controller edited: the
// question names the files the new project would replace, Return answers
// No, and every byte stays. Generating that project again asks the
// project's own question.
TEST_F(ReplaceQuestion, AnotherProjectsEditedControllerIsNamedAndReturnKeepsEveryByte) {
    struct Board {
        uint8_t id;
        const char* name;
        const char* firstController;
    };
    for (const Board& b : {Board{12, "gallowyn", "EXT_PLL_CTRL.v"}, Board{29, "malvoro", nullptr}}) {
        SCOPED_TRACE(b.name);
        Open(b.id, b.name);
        const std::string folder = run + "proj/";
        ASSERT_TRUE(platform::CreateDir(folder));
        ASSERT_TRUE(session->Generate(folder + "other.qpf")) << session->BoxLines();
        const std::vector<std::string> existing = ControllersOf(folder, "other");
        ASSERT_FALSE(existing.empty());
        if (b.firstController) {
            EXPECT_EQ(existing, std::vector<std::string>{b.firstController});
        } else {
            EXPECT_GT(existing.size(), 1u);
            EXPECT_NE(existing[0].find(platform::kPathSep), std::string::npos) << "in a sub-folder";
        }
        ASSERT_TRUE(platform::WriteWholeFile(folder + existing[0], "// my own edit\n"));
        const auto before = Snapshot(folder);

        EXPECT_FALSE(session->Generate(folder + "mine.qpf"));
        EXPECT_EQ(Snapshot(folder), before);
        const auto& box = LastBox();
        EXPECT_EQ(box.type, platform::MsgType::Confirmation);
        EXPECT_EQ(box.defaultButton, MsgDefault::No);
        const std::string head = "The project mine writes files that already exist in this folder:\r\n";
        ASSERT_EQ(box.text.find(head), 0u) << box.text;
        // Each file named is one the new project writes, and the rest are counted.
        size_t at = head.size();
        for (size_t i = 0; i < existing.size() && i < 3; ++i) {
            const size_t end = box.text.find("\r\n", at);
            const std::string named = box.text.substr(at, end - at);
            EXPECT_NE(std::find(existing.begin(), existing.end(), named), existing.end()) << named;
            at = end + 2;
        }
        if (existing.size() > 3) {
            EXPECT_EQ(box.text.find(platform::Format("and %zu more\r\n", existing.size() - 3)), at) << box.text;
        }

        EXPECT_FALSE(session->Generate(folder + "other.qpf"));
        EXPECT_EQ(LastBox().text, ProjectReplaceQuestion(folder + "other.qpf"));
        EXPECT_EQ(LastBox().defaultButton, MsgDefault::No);
        EXPECT_EQ(Snapshot(folder), before);
        session.reset();
        fs::remove_all(run + "prog");
        fs::remove_all(folder);
    }
}

// The Malvoro's default project has no clock chip and writes no controller:
// beside another project's controllers it asks nothing and leaves their
// bytes as they are.
TEST_F(ReplaceQuestion, AProjectIsAskedOnlyAboutTheFilesItWrites) {
    Open(29, "malvoro");
    const std::string folder = run + "proj/";
    ASSERT_TRUE(platform::CreateDir(folder));
    ASSERT_TRUE(session->Generate(folder + "other.qpf")) << session->BoxLines();
    const std::vector<std::string> controllers = ControllersOf(folder, "other");
    ASSERT_GT(controllers.size(), 1u);
    ASSERT_TRUE(platform::WriteWholeFile(folder + controllers[0], "// my own edit\n"));
    const auto before = Snapshot(folder);

    session->User().Click(session->Panel()->ButtonDefaultSetting);
    const size_t shown = session->User().boxes.size();
    ASSERT_TRUE(session->Generate(folder + "b.qpf")) << session->BoxLines();
    for (size_t i = shown; i < session->User().boxes.size(); ++i)
        EXPECT_NE(session->User().boxes[i].type, platform::MsgType::Confirmation) << session->User().boxes[i].text;
    const auto after = Snapshot(folder);
    for (const auto& [name, bytes] : before) EXPECT_EQ(after.at(name), bytes) << name;
    EXPECT_TRUE(platform::FileExists(folder + "b.qsf"));
}

// A settings file's replace question defaults to No too; a question that
// replaces nothing keeps its first button.
TEST_F(ReplaceQuestion, TheSettingsFilesQuestionDefaultsToNo) {
    Open(12, "gallowyn");
    ASSERT_TRUE(platform::WriteWholeFile(run + "mine.cfg", "mine"));
    session->SaveSetting(run + "mine.cfg");
    EXPECT_EQ(LastBox().text, "mine.cfg already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(LastBox().defaultButton, MsgDefault::No);
    EXPECT_EQ(ReadFile(run + "mine.cfg"), "mine");
    EXPECT_EQ(platform::DefaultAnswer(platform::MsgButtons::YesNo, MsgDefault::First), MsgResult::Yes);
    EXPECT_EQ(platform::DefaultAnswer(platform::MsgButtons::YesNo, MsgDefault::No), MsgResult::No);
    EXPECT_EQ(platform::DefaultAnswer(platform::MsgButtons::Ok, MsgDefault::No), MsgResult::Ok);
}

// A batch over its own earlier projects asks once, before its first
// project, how many of them exist; Return writes nothing.
TEST_F(ReplaceQuestion, ABatchOverExistingProjectsAsksOnce) {
    Open(20, "holvenne");
    const std::string base = run + "batch/";
    ASSERT_TRUE(platform::CreateDir(base));
    ASSERT_TRUE(session->Generate(base + "mine.qpf")) << session->BoxLines();
    const std::vector<std::string> projects = FilesIn(base);
    ASSERT_GT(projects.size(), 2u);
    const size_t shown = session->User().boxes.size();
    fs::remove_all(base + projects[0]);
    ASSERT_TRUE(platform::WriteWholeFile(base + projects[1] + "/" + projects[1] + ".v", "// my own edit\n"));
    const auto before = Snapshot(base);

    EXPECT_FALSE(session->Generate(base + "mine.qpf"));
    EXPECT_EQ(Snapshot(base), before);
    ASSERT_EQ(session->User().boxes.size(), shown + 1);
    EXPECT_EQ(LastBox().text, BatchReplaceQuestion(projects.size() - 1, projects.size(), base));
    EXPECT_EQ(LastBox().defaultButton, MsgDefault::No);
}

// A batch that another Generate stops part-way says which of its projects
// it has generated and which not, after the box of the project it stopped at.
TEST_F(ReplaceQuestion, ABatchStoppedPartWayNamesWhatItWroteAndWhatNot) {
    Open(20, "holvenne");
    const std::string base = run + "batch/";
    ASSERT_TRUE(platform::CreateDir(base));
    ASSERT_TRUE(session->Generate(base + "mine.qpf")) << session->BoxLines();
    const std::vector<std::string> projects = FilesIn(base);
    ASSERT_GT(projects.size(), 3u);
    // Once two projects are in place, another Generate holds the rest.
    std::vector<std::string> done;
    std::vector<std::unique_ptr<platform::TFolderLock>> held;
    testing_support::FileSeams seams;
    seams.Fault([&](platform::TCommitStep step, const std::string& path) {
        if (step != platform::TCommitStep::Done) return 0;
        done.push_back(platform::ExtractFileName(platform::WithoutTrailingSeparator(platform::ExtractFilePath(path))));
        if (done.size() == 2)
            for (const std::string& p : projects)
                if (std::find(done.begin(), done.end(), p) == done.end())
                    held.push_back(std::make_unique<platform::TFolderLock>(base + p + "/"));
        return 0;
    });
    session->User().PressReturn(false);
    const size_t shown = session->User().boxes.size();
    EXPECT_FALSE(session->Generate(base + "mine.qpf"));
    const auto& boxes = session->User().boxes;
    ASSERT_GE(boxes.size(), shown + 3) << session->BoxLines();
    const auto& stopped = boxes.back();
    EXPECT_EQ(stopped.type, platform::MsgType::Warning);
    EXPECT_EQ(
        stopped.text.find(platform::Format("The batch stopped part-way: 2 of its %zu projects have been "
                                           "generated (%s and %s); %zu have not (",
                                           projects.size(), done[0].c_str(), done[1].c_str(), projects.size() - 2)),
        0u)
        << stopped.text;
    EXPECT_EQ(boxes[boxes.size() - 2].text.find("Another Generate is writing into the folder"), 0u);
}

TEST(BatchStoppedText, NamesTheProjectsAndAgreesInNumber) {
    EXPECT_EQ(BatchStoppedText({"A", "B"}, 1),
              "The batch stopped part-way: 1 of its 2 projects has been generated (A); 1 has not (B).");
    EXPECT_EQ(BatchStoppedText({"A", "B", "C", "D"}, 2),
              "The batch stopped part-way: 2 of its 4 projects have been generated (A and B); 2 have not (C and D).");
    EXPECT_EQ(BatchStoppedText({"A", "B", "C", "D", "E"}, 3),
              "The batch stopped part-way: 3 of its 5 projects have "
              "been generated (A, B and C); 2 have not (D and E).");
}

// A batch killed in the middle of its first project's commit: the next
// batch puts that project back before it asks its question (one box says
// so, then the question), and No leaves every project as it was before the
// killed batch.
TEST_F(ReplaceQuestion, ABatchPutsRightAnInterruptedProjectBeforeItsQuestion) {
    Open(20, "holvenne");
    const std::string base = run + "batch/";
    ASSERT_TRUE(platform::CreateDir(base));
    ASSERT_TRUE(session->Generate(base + "mine.qpf")) << session->BoxLines();
    const auto before = Snapshot(base);
    const pid_t child = fork();
    if (child == 0) {
        int renames = 0;
        platform::SetCommitFault([&](platform::TCommitStep step, const std::string&) {
            if (step == platform::TCommitStep::Rename && ++renames == 3) raise(SIGKILL);
            return 0;
        });
        session->User().PressReturn(false);
        session->Generate(base + "mine.qpf");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    bool hidden = false;
    for (const auto& [name, bytes] : Snapshot(base))
        hidden = hidden || platform::ExtractFileName(name).rfind(".quorrel-", 0) == 0;
    ASSERT_TRUE(hidden) << "the killed batch left its commit's hidden files";

    const size_t shown = session->User().boxes.size();
    EXPECT_FALSE(session->Generate(base + "mine.qpf"));
    EXPECT_EQ(Snapshot(base), before);
    const auto& boxes = session->User().boxes;
    ASSERT_EQ(boxes.size(), shown + 2);
    EXPECT_EQ(boxes[shown].type, platform::MsgType::Information);
    EXPECT_EQ(boxes[shown].text.find("An earlier Generate into the folder " + base), 0u) << boxes[shown].text;
    EXPECT_EQ(boxes[shown + 1].type, platform::MsgType::Confirmation);
}

// A Generate killed after it made a controllers' folder and before its
// files: the next Generate takes that folder away with the rest before its
// question, and after No no empty folder is left.
TEST_F(ReplaceQuestion, AKilledGenerateAndANoLeaveNoEmptyControllerFolder) {
    Open(29, "malvoro");
    const std::string folder = run + "proj/";
    ASSERT_TRUE(platform::CreateDir(folder));
    ASSERT_TRUE(platform::WriteWholeFile(folder + "mine.qpf", "the user's own project file\n"));
    const auto before = Snapshot(folder);
    const pid_t child = fork();
    if (child == 0) {
        platform::SetCommitFault([](platform::TCommitStep step, const std::string&) {
            if (step == platform::TCommitStep::Temporary) raise(SIGKILL);
            return 0;
        });
        session->User().PressReturn(false);
        session->Generate(folder + "mine.qpf");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    size_t folders = 0;
    for (const auto& [name, bytes] : Snapshot(folder)) folders += bytes == "folder";
    ASSERT_GT(folders, 0u) << "the killed Generate made its controllers' folders";

    EXPECT_FALSE(session->Generate(folder + "mine.qpf"));
    EXPECT_EQ(LastBox().type, platform::MsgType::Confirmation);
    EXPECT_EQ(Snapshot(folder), before);
}

// The project's folder is made for the dialog: a Generate cancelled there,
// or refused afterwards, leaves none of the folders it made; a folder that
// cannot be made opens the dialog in the nearest one on its path.
TEST_F(ReplaceQuestion, NoFolderIsLeftAndTheDialogStaysOnThePathProposed) {
    Open(12, "gallowyn");
    const std::string generated = run + "prog/CodeGenerated";
    forms::ScriptedUser& user = session->User();
    user.ClearRecord();
    user.CancelFileDialog();
    user.Click(session->Panel()->ButtonGen);
    ASSERT_EQ(user.fileDialogs.size(), 1u);
    const std::string proposed = user.fileDialogs[0].initialDir;
    EXPECT_EQ(proposed.rfind(generated + "/GALLOWYN/", 0), 0u);
    EXPECT_FALSE(platform::DirectoryExists(generated));

    // A name the project rule refuses, chosen in the folder proposed.
    EXPECT_FALSE(session->Generate(proposed + "1st.qpf"));
    EXPECT_EQ(session->ProjectFile(), proposed + "1st.qpf");
    EXPECT_FALSE(platform::DirectoryExists(generated));

    ASSERT_TRUE(platform::WriteWholeFile(generated, "a file where the folder belongs"));
    user.CancelFileDialog();
    user.Click(session->Panel()->ButtonGen);
    EXPECT_EQ(LastBox().text.find("Cannot create folder \"" + generated + "/GALLOWYN/"), 0u) << LastBox().text;
    EXPECT_EQ(user.fileDialogs.back().initialDir, run + "prog/");
    EXPECT_TRUE(platform::FileExists(generated));
}

// The questions' words: a few files named and the rest counted, the
// project's own question when its .qpf is among them, and a batch's in the
// singular for one project.
TEST(ReplaceQuestionText, NamesAFewFilesCountsTheRestAndAgreesInNumber) {
    const std::string qpf = "/p/mine.qpf";
    EXPECT_EQ(ProjectFilesQuestion(qpf, {}), "");
    EXPECT_EQ(ProjectFilesQuestion(qpf, {"/p/mine.v", "/p/mine.qpf"}), ProjectReplaceQuestion(qpf));
    EXPECT_EQ(ProjectFilesQuestion(qpf, {"/p/a/x.v", "/p/b.v", "/p/c.v", "/p/d.v", "/p/e.v"}),
              "The project mine writes files that already exist in this folder:\r\na/x.v\r\nb.v\r\nc.v\r\nand 2 "
              "more\r\nGenerating it replaces them, your changes to them included.\r\nDo you want to replace them?");
    EXPECT_EQ(BatchReplaceQuestion(1, 35, "/b/"),
              "1 of the 35 projects of this batch already exists in the folder:\r\n/b/\r\nGenerating the batch "
              "replaces its files, your changes to them included.\r\nDo you want to replace it?");
    EXPECT_EQ(BatchReplaceQuestion(2, 35, "/b/"),
              "2 of the 35 projects of this batch already exist in the folder:\r\n/b/\r\nGenerating the batch "
              "replaces their files, your changes to them included.\r\nDo you want to replace them?");
}

}  // namespace
