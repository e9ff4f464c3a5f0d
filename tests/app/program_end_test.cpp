// Leaving the program: through the Gallowyn panel's Exit button and through
// the host window's close, first in this process with the real front end and
// loop, then with the program binary as a child process. Either way the loop
// ends by itself, the panel's close handler runs once and saves default.cfg,
// and the host leaves the .INI file beside the executable.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <functional>

#include "app/Program.h"
#include "app/UserActions.h"
#include "boards/gallowyn/CONFIG_GALLOWYN.h"
#include "forms/Application.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/BoardPanels.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"

namespace {

using testing_support::LeaveBy;

// Long enough for a machine loaded several times over; the loop ends as soon as the user leaves.
constexpr int kLoopDeadlineMs = 60000;
const char* const kIniText = "[Quorrel]\r\nMainBoard=12\r\n\r\n";

struct LeaveCase {
    const char* name;
    LeaveBy how;
    const char* pluginArgument;  // how the child's scripted user is told
};

const LeaveCase kLeaveCases[] = {
    {"ExitButton", LeaveBy::ExitButton, "exit"},
    {"WindowClose", LeaveBy::WindowClose, "close"},
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; }

class ProgramEndTest : public testing::TestWithParam<LeaveCase> {
protected:
    void SetUp() override {
        ClearBoardPanelOverrides();  // the real Gallowyn panel, whatever an earlier test left
        forms::Application().ResetTerminated();
        platform::SetExeFolder(dir.path());
    }
    void TearDown() override {
        forms::Application().ResetTerminated();
        platform::SetExeFolder("");
    }
    testing_support::TempDir dir;
};

TEST_P(ProgramEndTest, InThisProcessTheLoopEndsAndTheFilesAreWritten) {
    int closeHandlerRuns = 0;
    bool loopHung = false;
    QObject context;  // takes pending timers with it when the test ends
    // Once the host shows the panel: count the panel's close handler, then leave.
    std::function<void()> act = [&] {
        forms::TForm* panel = FormMain ? FormMain->BoardForm() : nullptr;
        if (!panel || !testing_support::FindVisibleButton("Exit")) return QTimer::singleShot(20, &context, act);
        auto handler = panel->OnClose;
        panel->OnClose = [&closeHandlerRuns, handler](forms::TForm* form, forms::TCloseAction& action) {
            ++closeHandlerRuns;
            if (handler) handler(form, action);
        };
        testing_support::Leave(GetParam().how);
    };
    QTimer::singleShot(0, &context, act);
    QTimer::singleShot(kLoopDeadlineMs, &context, [&] {
        loopHung = true;
        QCoreApplication::exit(1);
    });

    EXPECT_EQ(app::RunProgram(), 0);

    EXPECT_FALSE(loopHung) << "the event loop did not end within " << kLoopDeadlineMs << " ms";
    EXPECT_EQ(closeHandlerRuns, 1);
    EXPECT_EQ(testing_support::FileSize(dir.path() + "default.cfg"), static_cast<long long>(sizeof(GALLOWYN_CONFIG)));
    // Named after this test program, the executable of this process.
    EXPECT_EQ(testing_support::ReadFile(dir.path() + "test_app.INI"), kIniText);
}

// The program binary is copied into the temporary folder, since it finds its
// folder from its own file and must keep the .INI file out of the build tree.
// An input plugin built for the tests plays the user inside the child.
TEST_P(ProgramEndTest, TheProgramBinaryEndsWithStatusZero) {
    const QString exe = QString::fromStdString(dir.path()) + "quorrel";
    ASSERT_TRUE(QFile::copy(QUORREL_PROGRAM, exe));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_PLUGIN_PATH", QUORREL_TEST_PLUGINS);
    env.insert("QT_QPA_GENERIC_PLUGINS", QString("quorreluser:") + GetParam().pluginArgument);
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QString::fromStdString(dir.path()));
    child.start(exe, {});
    ASSERT_TRUE(child.waitForStarted(kLoopDeadlineMs)) << child.errorString().toStdString();
    const bool ended = child.waitForFinished(3 * kLoopDeadlineMs);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "the program did not end; its output:\n" << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(testing_support::FileSize(dir.path() + "default.cfg"), static_cast<long long>(sizeof(GALLOWYN_CONFIG)));
    EXPECT_EQ(testing_support::ReadFile(dir.path() + "quorrel.INI"), kIniText);
}

INSTANTIATE_TEST_SUITE_P(Leave, ProgramEndTest, testing::ValuesIn(kLeaveCases), CaseName);

}  // namespace
