// Drives a board's panel without a window to generate a whole project, as a
// user would: load a settings file, press Generate, answer every box with
// Return (its default button: No to a question that replaces files), or
// with its first button (Yes to every question) given --yes. Prints each
// box shown as "KIND: text", with the box's detail (the file and the reason
// of a failure) indented on the next line, and an exception box as
// "Exception: text".
//
//   quorrel-gen --board ID [--cfg FILE] [--time "YYYY-MM-DD hh:mm:ss"] [--ctrl] [--yes]
//               [--kill-at STEP:N] [--kill-at-rename N] [--at-step STEP:N CMD [--wait-beside FILE]]
//               [--like-fat] [--at-question CMD] [--wrong-read NAME:N] OUT.qpf
//   quorrel-gen --board ID [--cfg FILE] --save-setting FILE
//
// --kill-at STEP:N ends the process with SIGKILL just before the Nth step of
// that kind of the project's commit, as a crash would: journal (the journal
// written), folder (a folder made), temporary (a new file's text written),
// mode (a replaced file's permission bits copied to its new file, where it
// was given others), keep (a replaced file given its hidden second name),
// rename (a file put in place), done (the journal marked done), removal (a
// previous file removed), recovery (a step putting right an earlier
// Generate), look (a file read to prove what it holds), and the moments of
// a file copied into its place where it cannot be renamed there: copy-made
// (just after the file is made), copy-marked (after its mark), copy-half
// (after its first half) and copy (after the mark again).
// --kill-at-rename N is --kill-at rename:N. --at-step STEP:N CMD runs
// "sh -c CMD" there instead, and the commit goes on: a test saves a file or
// swaps a folder at that moment. With --wait-beside FILE the commit goes on
// only once FILE is there (what CMD started beside it is done) or an open
// waits on the lease of the step's file (the commit then lets it go on), three
// minutes at most; never a fixed time, which a busy machine may overrun.
// --like-fat makes files as a file system without
// unnamed files, hard links or rename flags must (FAT, exFAT, many FUSE
// mounts).
// --wrong-read NAME:N gives the bytes of the Nth read of a file named NAME
// (in any folder) zeroed, as a file system's read gone wrong returns them;
// the file itself is untouched.
// --at-question CMD runs "sh -c CMD" at the moment the window would ask
// its question before replacing files, whether it asks or not (the project
// planned, an earlier Generate put right, nothing held or written yet; for
// a batch, at the batch's one question): a test changes the folder there.
//
// --save-setting FILE saves the panel's settings (those of --cfg when given)
// to FILE as Save Setting does, its replace question answered Yes, and
// generates nothing.
//
// Exits 0 when Generate wrote the project (or the settings were saved), 1
// when it did not, 2 on bad usage.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "platform/CommitSteps.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/LeaseWaits.h"
#include "tools/PanelDriver.h"

namespace {

using platform::TCommitStep;

// Every step of the commit --kill-at and --at-step take, by its name.
const std::pair<const char*, TCommitStep> kSteps[] = {
    {"journal", TCommitStep::Journal},     {"folder", TCommitStep::Folder},
    {"temporary", TCommitStep::Temporary}, {"mode", TCommitStep::Mode},
    {"keep", TCommitStep::Keep},           {"rename", TCommitStep::Rename},
    {"done", TCommitStep::Done},           {"removal", TCommitStep::Removal},
    {"recovery", TCommitStep::Recovery},   {"look", TCommitStep::Look},
    {"copy-made", TCommitStep::CopyMade},  {"copy-marked", TCommitStep::CopyMarked},
    {"copy-half", TCommitStep::CopyHalf},  {"copy", TCommitStep::Copy},
};

std::string StepNames() {
    std::string names;
    for (const auto& k : kSteps) names += (names.empty() ? "" : ", ") + std::string(k.first);
    return names;
}

int Usage(const char* why) {
    std::fprintf(stderr, "quorrel-gen: %s\n", why);
    std::fprintf(stderr,
                 "usage: quorrel-gen --board ID [--cfg FILE] [--time \"YYYY-MM-DD hh:mm:ss\"] [--ctrl] [--yes] "
                 "[--kill-at STEP:N] [--kill-at-rename N] [--at-step STEP:N CMD [--wait-beside FILE]] [--like-fat] "
                 "[--at-question CMD] [--wrong-read NAME:N] OUT.qpf\n"
                 "       quorrel-gen --board ID [--cfg FILE] --save-setting FILE\n"
                 "STEP: %s\n",
                 StepNames().c_str());
    return 2;
}

// --wrong-read: the name of the file, the read of it to go wrong (0: none)
// and the reads of it that returned bytes so far.
struct {
    std::string name;
    int n = 0, seen = 0;
} g_wrongRead;

// Whether the open file `fd` has the name `name`, in whatever folder.
bool Named(int fd, const std::string& name) {
    char link[4096];
    const ssize_t k = readlink(platform::Format("/proc/self/fd/%d", fd).c_str(), link, sizeof link);
    const std::string path(link, k > 0 ? static_cast<size_t>(k) : 0);
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

// A step of the commit, "STEP:N": its kind and its count from 1 (0: none).
struct TAtStep {
    TCommitStep kind = TCommitStep::Look;
    int n = 0;
};

struct TOptions {
    int board = 0;
    std::string cfg, saveSetting, out, atStepCommand, atQuestion, waitBeside;
    bool ctrl = false, yes = false, fat = false;
    TAtStep killAt, runAt;
};

bool ParseStep(const std::string& text, TAtStep& at) {
    const size_t colon = text.find(':');
    const auto* step = std::find_if(std::begin(kSteps), std::end(kSteps),
                                    [&](const auto& k) { return text.substr(0, colon) == k.first; });
    if (colon == std::string::npos || step == std::end(kSteps) ||
        !platform::TryStrToInt(text.substr(colon + 1), at.n) || at.n < 1)
        return false;
    at.kind = step->second;
    return true;
}

// The command line into `o`: 0, or the exit code of a usage error (said).
int ParseOptions(int argc, char** argv, TOptions& o) {
    std::string board, time, kill, atStep, wrongRead;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--ctrl") {
            o.ctrl = true;
        } else if (opt == "--yes") {
            o.yes = true;
        } else if (opt == "--like-fat") {
            o.fat = true;
        } else if (opt == "--at-step") {
            if (i + 2 >= argc) return Usage("--at-step takes STEP:N and a command");
            atStep = argv[++i];
            o.atStepCommand = argv[++i];
        } else if (opt == "--at-question" || opt == "--save-setting" || opt == "--wait-beside" ||
                   opt == "--wrong-read") {
            if (i + 1 >= argc) return Usage(("missing value after " + opt).c_str());
            (opt == "--at-question"    ? o.atQuestion
             : opt == "--save-setting" ? o.saveSetting
             : opt == "--wrong-read"   ? wrongRead
                                       : o.waitBeside) = argv[++i];
        } else if (opt == "--board" || opt == "--cfg" || opt == "--time" || opt == "--kill-at-rename" ||
                   opt == "--kill-at") {
            if (i + 1 >= argc) return Usage(("missing value after " + opt).c_str());
            const std::string value = argv[++i];
            if (opt == "--board")
                board = value;
            else if (opt == "--cfg")
                o.cfg = value;
            else if (opt == "--time")
                time = value;
            else
                kill = opt == "--kill-at-rename" ? "rename:" + value : value;
        } else if (opt.rfind("--", 0) == 0 || !o.out.empty()) {
            return Usage(("unexpected " + opt).c_str());
        } else {
            o.out = opt;
        }
    }
    if (!platform::TryStrToInt(board, o.board) || o.board < 1 || o.board > 255)
        return Usage("--board takes a board id");
    if (o.saveSetting.empty() && o.out.empty()) return Usage("no .qpf file given");
    if (!o.saveSetting.empty() && !o.out.empty())
        return Usage("--save-setting generates nothing: no .qpf file is taken");
    if (!time.empty()) {
        std::tm t{};
        if (!platform::ParseDateTime(time, t)) return Usage("--time takes \"YYYY-MM-DD hh:mm:ss\"");
        platform::SetFixedNow(t);
    }
    if (!kill.empty() && !ParseStep(kill, o.killAt))
        return Usage("--kill-at takes STEP:N, a step of the commit and a number from 1");
    if (!atStep.empty() && !ParseStep(atStep, o.runAt))
        return Usage("--at-step takes STEP:N, a step of the commit and a number from 1, and a command");
    if (!o.waitBeside.empty() && atStep.empty()) return Usage("--wait-beside waits after --at-step's command only");
    if (const size_t colon = wrongRead.rfind(':'); !wrongRead.empty()) {
        g_wrongRead.name = wrongRead.substr(0, colon == std::string::npos ? 0 : colon);
        if (colon == std::string::npos || g_wrongRead.name.empty() ||
            !platform::TryStrToInt(wrongRead.substr(colon + 1), g_wrongRead.n) || g_wrongRead.n < 1)
            return Usage("--wrong-read takes NAME:N, a file's name and a number from 1");
    }
    return 0;
}

// Runs "sh -c `command`", its output after ours; a status other than 0 is said.
void RunCommand(const std::string& command, const char* option) {
    std::fflush(nullptr);
    if (const int status = std::system(command.c_str()); status != 0)
        std::fprintf(stderr, "quorrel-gen: %s command ended with status %d\n", option, status);
}

// The seams the options ask for: the kill, the command at a step or at the
// question, the file system's limits.
void SetSeams(const TOptions& o) {
    if (o.killAt.n > 0 || o.runAt.n > 0)
        platform::SetCommitFault([killAt = o.killAt, runAt = o.runAt, command = o.atStepCommand,
                                  waitBeside = o.waitBeside,
                                  seen = std::map<TCommitStep, int>()](TCommitStep s, const std::string& path) mutable {
            const int count = ++seen[s];
            if (s == runAt.kind && count == runAt.n) {
                RunCommand(command, "--at-step");
                if (!waitBeside.empty())
                    testing_support::WaitLeaseBreaking(path, [&] { return platform::FileExists(waitBeside); });
            }
            if (s == killAt.kind && count == killAt.n) std::raise(SIGKILL);
            return 0;
        });
    if (o.fat) platform::SetFileSystemLimits({false, false, false});
    if (!o.atQuestion.empty()) SetQuestionMoment([command = o.atQuestion] { RunCommand(command, "--at-question"); });
}

// The panel driven: the settings saved, or the project generated; each box printed.
int Run(const TOptions& o) {
    // The program's folder for one run: no default.cfg, no .INI file.
    panel_driver::TempFolder folder("quorrel-gen");
    if (folder.Path().empty()) return Usage("cannot create a temporary program folder");

    panel_driver::PanelSession session(static_cast<uint8_t>(o.board), folder.Path(), o.ctrl);
    if (!session.Panel()) {
        std::fprintf(stderr, "quorrel-gen: board %d has no settings panel in this build\n", o.board);
        return 1;
    }
    session.EchoBoxes(stdout);  // each box as it is shown: a kill right after one keeps it
    session.User().PressReturn(!o.yes);
    if (!o.cfg.empty()) session.LoadSetting(o.cfg);
    if (!o.saveSetting.empty()) {
        // Save Setting's question before replacing a file is answered Yes.
        session.User().PressReturn(false);
        return session.SaveSetting(o.saveSetting) ? 0 : 1;
    }
    return session.Generate(o.out) ? 0 : 1;
}

}  // namespace

// The C library's own read, under the name it also gives it.
extern "C" ssize_t __read(int fd, void* data, size_t size);

// Every read of the program, that --wrong-read may make go wrong.
extern "C" ssize_t read(int fd, void* data, size_t size) {
    const ssize_t n = __read(fd, data, size);
    if (n > 0 && g_wrongRead.n > 0 && Named(fd, g_wrongRead.name) && ++g_wrongRead.seen == g_wrongRead.n)
        std::memset(data, 0, static_cast<size_t>(n));
    return n;
}

int main(int argc, char** argv) {
    TOptions options;
    if (const int usage = ParseOptions(argc, argv, options); usage != 0) return usage;
    SetSeams(options);
    return Run(options);
}
