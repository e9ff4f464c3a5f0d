// Before a Generate writes, the user is asked about every file of the
// project that exists already, other projects' controllers in the folder
// too; each such question defaults to No, a batch asks once, and a Generate
// that is cancelled or refused leaves no folder it made.
#include <gtest/gtest.h>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/ProjectDialog.h"
#include "generate/ProjectName.h"
#include "platform/CommitJournal.h"
#include "platform/CommitWords.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/Text.h"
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
        const std::string head = existing.size() == 1
                                     ? "The project mine writes a file that already exists in this folder:\r\n"
                                     : "The project mine writes files that already exist in this folder:\r\n";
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

        // The project itself again: its controllers are named as its own,
        // one in the sentence, more on lines of their own.
        EXPECT_FALSE(session->Generate(folder + "other.qpf"));
        EXPECT_EQ(LastBox().text.find("The project other already exists in this folder, with its controller"), 0u)
            << LastBox().text;
        const std::string named =
            existing.size() == 1 ? "controller " + existing[0] + ", " : "\r\n" + existing[0] + "\r\n";
        EXPECT_NE(LastBox().text.find(named), std::string::npos) << LastBox().text;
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

// A project that exists in the folder and now writes a controller another
// project wrote and the user edited: the question names that controller
// beside the project, and Return keeps it byte for byte.
TEST_F(ReplaceQuestion, AnExistingProjectNamesAnotherProjectsControllerItWouldReplace) {
    Open(29, "malvoro");
    const std::string folder = run + "proj/";
    ASSERT_TRUE(platform::CreateDir(folder));
    ASSERT_TRUE(session->Generate(folder + "RACE.qpf")) << session->BoxLines();
    const std::string edited = "cdcm6208/I2C_CDCM6208_Config.v";
    ASSERT_TRUE(platform::FileExists(folder + edited));
    ASSERT_TRUE(platform::WriteWholeFile(folder + edited, "// tuned by hand\n"));
    session->User().Click(session->Panel()->ButtonDefaultSetting);
    ASSERT_TRUE(session->Generate(folder + "DEF2.qpf")) << session->BoxLines();
    session->LoadSetting(run + "in.cfg");
    const auto before = Snapshot(folder);

    EXPECT_FALSE(session->Generate(folder + "DEF2.qpf"));
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(ReadFile(folder + edited), "// tuned by hand\n");
    const auto& box = LastBox();
    EXPECT_EQ(box.type, platform::MsgType::Confirmation);
    EXPECT_EQ(box.defaultButton, MsgDefault::No);
    EXPECT_EQ(box.text.find("The project DEF2 already exists in this folder, with its controllers, which other "
                            "projects in this folder may share:\r\n"),
              0u)
        << box.text;
    EXPECT_NE(box.text.find("\r\n" + edited + "\r\n"), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("DEF2.qsf"), std::string::npos) << "its own files are not listed";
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
// project, how many of them exist; Return writes nothing. While the
// question is open no project folder has been made for it.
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
    int questions = 0;
    SetQuestionMoment([&] {
        ++questions;
        EXPECT_EQ(Snapshot(base), before);
    });

    EXPECT_FALSE(session->Generate(base + "mine.qpf"));
    SetQuestionMoment(nullptr);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Snapshot(base), before);
    ASSERT_EQ(session->User().boxes.size(), shown + 1);
    EXPECT_EQ(LastBox().text, BatchReplaceQuestion({projects.begin() + 1, projects.end()}, projects.size(), base));
    EXPECT_EQ(LastBox().defaultButton, MsgDefault::No);
}

// A Holvenne batch written once into `base`: its projects, sorted.
std::vector<std::string> WriteBatch(panel_driver::PanelSession& session, const std::string& base) {
    EXPECT_TRUE(platform::CreateDir(base));
    EXPECT_TRUE(session.Generate(base + "mine.qpf")) << session.BoxLines();
    return FilesIn(base);
}

// A batch holds every project's folder and checks it before it writes the
// first: another Generate holding one of them at the question stops the
// batch with nothing written.
TEST_F(ReplaceQuestion, ABatchHeldOffAtTheQuestionWritesNothing) {
    Open(20, "holvenne");
    const std::string base = run + "batch/";
    const std::vector<std::string> projects = WriteBatch(*session, base);
    ASSERT_GT(projects.size(), 3u);
    session->User().PressReturn(false);
    const auto& boxes = session->User().boxes;
    const auto before = Snapshot(base);
    std::unique_ptr<platform::TFolderLock> held;
    SetQuestionMoment([&] {
        platform::TFolder folder;
        if (folder.Open(base + projects[2] + "/") == 0) held = std::make_unique<platform::TFolderLock>(folder);
    });
    const size_t shown = boxes.size();
    EXPECT_FALSE(session->Generate(base + "mine.qpf"));
    SetQuestionMoment(nullptr);
    EXPECT_TRUE(held && held->Held());
    EXPECT_EQ(Snapshot(base), before);
    ASSERT_GE(boxes.size(), shown + 2) << session->BoxLines();
    EXPECT_EQ(boxes.back().text, platform::FolderBusyError(base + projects[2] + "/"));
}

// A batch that a full disk stops part-way, at the rename of its third
// project's first file, says in the box of that project what failed and,
// in a sentence of its own, that nothing of it has been written; then which
// of its projects it has generated and which not.
TEST_F(ReplaceQuestion, ABatchStoppedPartWayNamesWhatItWroteAndWhatNot) {
    Open(20, "holvenne");
    const std::string base = run + "batch/";
    const std::vector<std::string> projects = WriteBatch(*session, base);
    ASSERT_GT(projects.size(), 3u);
    session->User().PressReturn(false);
    const auto& boxes = session->User().boxes;
    auto folderOf = [](const std::string& path) {
        return platform::ExtractFileName(platform::WithoutTrailingSeparator(platform::ExtractFilePath(path)));
    };
    const auto before = Snapshot(base);
    std::vector<std::string> done;
    std::string failing;
    testing_support::FileSeams seams;
    seams.Fault([&](platform::TCommitStep step, const std::string& path) {
        if (step == platform::TCommitStep::Done) done.push_back(folderOf(path));
        if (step != platform::TCommitStep::Rename || done.size() != 2) return 0;
        failing = path;
        return ENOSPC;
    });
    const size_t shown = boxes.size();
    EXPECT_FALSE(session->Generate(base + "mine.qpf"));
    ASSERT_EQ(done.size(), 2u);
    ASSERT_GE(boxes.size(), shown + 3) << session->BoxLines();
    const std::string third = folderOf(failing);
    const auto& failed = boxes[boxes.size() - 2];
    EXPECT_EQ(failed.text, "Failed to create file " + platform::ExtractFileName(failing));
    EXPECT_EQ(failed.detail, "Cannot replace file \"" + failing + "\". " + std::strerror(ENOSPC) +
                                 ". The disk holding the folder \"" +
                                 platform::WithoutTrailingSeparator(platform::ExtractFilePath(failing)) +
                                 "\" is full; nothing of the project has been changed. Nothing of this project has "
                                 "been written.");
    for (const auto& [name, bytes] : Snapshot(base))
        if (name.rfind(third + "/", 0) == 0) {
            EXPECT_EQ(bytes, before.at(name)) << name;
        }
    const auto& stopped = boxes.back();
    EXPECT_EQ(stopped.type, platform::MsgType::Warning);
    EXPECT_EQ(stopped.text.find(platform::Format("The batch stopped part-way: 2 of its %zu projects have been "
                                                 "generated (%s and %s); %zu have not (%s",
                                                 projects.size(), done[0].c_str(), done[1].c_str(), projects.size() - 2,
                                                 third.c_str())),
              0u)
        << stopped.text;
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
    EXPECT_EQ(boxes[shown].text.find("An earlier Generate into the folder \"" + base), 0u) << boxes[shown].text;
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

    // A file where CodeGenerated belongs (its box: frame_test): the dialog
    // proposes the user's home folder, not the program's own.
    ASSERT_TRUE(platform::WriteWholeFile(generated, "a file where the folder belongs"));
    ASSERT_TRUE(platform::CreateDir(run + "home"));
    const char* home = std::getenv("HOME");
    const std::string keptHome = home ? home : "";
    setenv("HOME", (run + "home").c_str(), 1);
    user.CancelFileDialog();
    user.Click(session->Panel()->ButtonGen);
    setenv("HOME", keptHome.c_str(), 1);
    EXPECT_EQ(user.fileDialogs.back().initialDir, run + "home/");
    EXPECT_TRUE(platform::FileExists(generated));
}

// A chosen folder that does not exist, or has a file in the way, is
// refused in the dialog with one box, and the dialog stays for the next
// choice; nothing is planned or written.
TEST_F(ReplaceQuestion, AFolderThatDoesNotExistIsRefusedInTheDialog) {
    Open(12, "gallowyn");
    ASSERT_TRUE(platform::WriteWholeFile(run + "plain", "a file"));
    const std::string proj = run + "proj/";
    ASSERT_TRUE(platform::CreateDir(proj));
    struct Case {
        std::string chosen;
        std::string box;
    };
    const Case cases[] = {
        {run + "nowhere/deep/mine.qpf", "The folder \"" + run + "nowhere/deep\" does not exist."},
        {run + "plain/sub/mine.qpf",
         "There is no folder \"" + run + "plain/sub\": \"" + run + "plain\" is a file, not a folder."},
    };
    forms::ScriptedUser& user = session->User();
    for (const Case& c : cases) {
        user.ClearRecord();
        user.AnswerFileDialog(c.chosen);
        user.AnswerFileDialog(proj + "mine.qpf");
        user.Click(session->Panel()->ButtonGen);
        ASSERT_EQ(user.fileDialogs.size(), 2u) << c.chosen;
        ASSERT_GE(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].type, platform::MsgType::Error);
        EXPECT_EQ(user.boxes[0].text, c.box);
        for (size_t i = 1; i < user.boxes.size(); ++i)
            EXPECT_NE(user.boxes[i].type, platform::MsgType::Error) << user.boxes[i].text;
        EXPECT_TRUE(platform::FileExists(proj + "mine.qsf"));
        EXPECT_FALSE(platform::PathExists(run + "nowhere"));
        fs::remove_all(proj);
        ASSERT_TRUE(platform::CreateDir(proj));
    }
}

// A project name the dialog refuses is told before any folder is made.
TEST(ProjectDialog, RefusesNamesThatAreNoVerilogIdentifier) {
    const char* refused[] = {"",        "1abc",         "a b",    "../up", "a/b",   "..",
                             "abc.qpf", "na\xc3\xafve", "module", "a-b",   "logic", "class"};
    forms::ScriptedUser user;
    TempDir dir;
    platform::SetExeFolder(dir.path());
    forms::TSaveDialog dlg;
    platform::TFolderTrail made;
    for (const char* name : refused) {
        user.ClearRecord();
        EXPECT_EQ(AskQuartusProjectFile(&dlg, "X", name, 0, nullptr, &made), "") << name;
        ASSERT_EQ(user.boxes.size(), 1u) << name;
        EXPECT_EQ(user.boxes[0].type, platform::MsgType::Error);
        EXPECT_EQ(user.boxes[0].text, ProjectNameError(name));
        EXPECT_TRUE(user.fileDialogs.empty()) << name;
    }
    EXPECT_EQ(ProjectNameError(""), "Project Name cannot be empty.");
    EXPECT_FALSE(platform::DirectoryExists(dir.path() + "CodeGenerated"));
    for (const char* name : {"abc", "_x9", "A_B_1", "Module", "Logic"}) EXPECT_EQ(ProjectNameError(name), "") << name;
    platform::SetExeFolder("");
}

// The questions' words: a few files named and the rest counted, in the
// singular for one; the short question for a project that replaces only
// its own files, its controllers named as its own; a batch's naming its one
// existing project.
TEST(ReplaceQuestionText, NamesAFewFilesCountsTheRestAndAgreesInNumber) {
    const std::string qpf = "/p/mine.qpf";
    struct Case {
        std::vector<std::string> existing;
        std::string question;
    };
    const Case cases[] = {
        {{}, ""},
        {{"/p/mine.v", "/p/mine.qpf"}, ProjectReplaceQuestion(qpf)},
        {{"/p/a/x.v", "/p/b.v", "/p/c.v", "/p/d.v", "/p/e.v"},
         "The project mine writes files that already exist in this folder:\r\na/x.v\r\nb.v\r\nc.v\r\nand 2 "
         "more\r\nGenerating it replaces them, your changes to them included.\r\nDo you want to replace them?"},
        {{"/p/b.v"},
         "The project mine writes a file that already exists in this folder:\r\nb.v\r\nGenerating it replaces "
         "it, your changes to it included.\r\nDo you want to replace it?"},
        // A file of the same name in a sub-folder is not the project's own.
        {{"/p/mine.qpf", "/p/mine.v", "/p/c/mine.v"},
         "The project mine already exists in this folder, with its controller c/mine.v, which other projects in "
         "this folder may share.\r\nGenerating it again replaces its files and its controller, your changes to "
         "them included.\r\nDo you want to replace it?"},
        {{"/p/mine.qpf", "/p/x.v", "/p/c/y.v", "/p/z.v", "/p/w.v"},
         "The project mine already exists in this folder, with its controllers, which other projects in this "
         "folder may share:\r\nx.v\r\nc/y.v\r\nz.v\r\nand 1 more\r\nGenerating it again replaces its files and "
         "its controllers, your changes to them included.\r\nDo you want to replace it?"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProjectFilesQuestion(qpf, c.existing), c.question) << c.question;
    EXPECT_EQ(BatchReplaceQuestion({"B_HSMC_NONE"}, 35, "/b/"),
              "1 of the 35 projects of this batch, B_HSMC_NONE, already exists in the folder \"/b\".\r\nGenerating "
              "the batch replaces its files, your changes to them included.\r\nDo you want to replace it?");
    EXPECT_EQ(BatchReplaceQuestion({"B_HSMC_NONE"}, 1, "/b/"),
              "The only project of this batch, B_HSMC_NONE, already exists in the folder \"/b\".\r\nGenerating "
              "the batch replaces its files, your changes to them included.\r\nDo you want to replace it?");
    EXPECT_EQ(BatchReplaceQuestion({"A", "B"}, 35, "/b/"),
              "2 of the 35 projects of this batch already exist in the folder \"/b\".\r\nGenerating the batch "
              "replaces their files, your changes to them included.\r\nDo you want to replace them?");
}

}  // namespace
