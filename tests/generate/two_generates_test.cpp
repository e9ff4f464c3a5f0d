// Two Generates into one folder at once, as two windows or a double start
// make them: one writer holds the folder at a time, so a Generate that says
// it succeeded leaves its whole project there, the other says the folder was
// held (or, once the first is done, that its files changed since its
// question) and that it wrote nothing, nothing is mixed and no hidden file is left; also when an earlier
// Generate was killed there and both race to put it right.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::Snapshot;

bool HasHiddenFile(const std::map<std::string, std::string>& snapshot) {
    for (const auto& [name, bytes] : snapshot)
        if (platform::ExtractFileName(name).rfind(".quorrel-", 0) == 0) return true;
    return false;
}

// quorrel-gen started with `args`, its standard output into `out`.
pid_t StartGen(const std::vector<std::string>& args, const std::string& out) {
    const std::string exe = std::string(QUORREL_BINARY_DIR) + "/bin/quorrel-gen";
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit code, or -1 for a process that did not exit by itself.
int Wait(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The Gallowyn's default project at a creation time of its own.
std::vector<std::string> GenArgs(const std::string& time, const std::string& qpf) {
    return {"--board", "12", "--yes", "--time", time, qpf};
}

TEST(TwoGenerates, EverySuccessIsTrueAndNothingIsMixed) {
    testing_support::TempDir dir;
    const std::string d = dir.path();
    const char* const kTimes[] = {"2024-01-01 00:00:00", "2024-02-02 02:02:02", "2024-03-03 03:03:03"};
    // Each project as a Generate into an empty folder writes it.
    std::vector<std::map<std::string, std::string>> whole;
    for (int i = 0; i < 3; ++i) {
        const std::string folder = d + platform::Format("clean%d/", i);
        fs::create_directories(folder);
        ASSERT_EQ(Wait(StartGen(GenArgs(kTimes[i], folder + "top.qpf"), d + "clean.out")), 0)
            << ReadFile(d + "clean.out");
        whole.push_back(Snapshot(folder));
    }
    const std::string project = d + "proj/";
    const std::string qpf = project + "top.qpf";
    int both = 0, one = 0, interrupted = 0;
    constexpr int kPairs = 60;
    for (int pair = 0; pair < kPairs; ++pair) {
        SCOPED_TRACE(pair);
        fs::remove_all(project);
        fs::create_directories(project);
        // The previous project (the third), and every fifth time an earlier
        // Generate killed among its renames over it.
        ASSERT_EQ(Wait(StartGen(GenArgs(kTimes[2], qpf), d + "c.out")), 0);
        if (pair % 5 == 4) {
            std::vector<std::string> killed = GenArgs(kTimes[0], qpf);
            killed.insert(killed.begin(), {"--kill-at", "rename:3"});
            EXPECT_EQ(Wait(StartGen(killed, d + "c.out")), -1);
            ++interrupted;
        }
        const pid_t a = StartGen(GenArgs(kTimes[0], qpf), d + "a.out");
        const pid_t b = StartGen(GenArgs(kTimes[1], qpf), d + "b.out");
        const int ra = Wait(a), rb = Wait(b);
        const std::string outA = ReadFile(d + "a.out"), outB = ReadFile(d + "b.out");
        const auto now = Snapshot(project);
        EXPECT_FALSE(HasHiddenFile(now));
        const bool isA = now == whole[0], isB = now == whole[1], isPrevious = now == whole[2];
        EXPECT_TRUE(isA || isB || isPrevious) << "a mixed project";
        for (const auto& [code, out] : {std::make_pair(ra, outA), std::make_pair(rb, outB)}) {
            if (code == 0) {
                EXPECT_NE(out.find("Generate Quartus Project successfully"), std::string::npos) << out;
            } else {
                // Either true answer of one that writes nothing: the folder
                // was held, or the other had written it since the question.
                EXPECT_EQ(code, 1) << out;
                const bool busy = out.find("Another Generate is writing into the folder \"" +
                                           project.substr(0, project.size() - 1) + "\". Nothing") != std::string::npos;
                const bool changed =
                    out.find("has changed since the project's files were checked.") != std::string::npos;
                EXPECT_TRUE(busy || changed) << out;
                EXPECT_NE(out.find("Nothing has been written"), std::string::npos) << out;
                EXPECT_EQ(out.find("successfully"), std::string::npos) << out;
            }
        }
        // A success alone is the project in the folder; after two, one of them is.
        if (ra == 0 && rb != 0) {
            EXPECT_TRUE(isA);
        } else if (rb == 0 && ra != 0) {
            EXPECT_TRUE(isB);
        } else if (ra == 0 && rb == 0) {
            EXPECT_TRUE(isA || isB);
        }
        EXPECT_TRUE(ra == 0 || rb == 0) << "one of the two writes";
        both += ra == 0 && rb == 0;
        one += (ra == 0) != (rb == 0);
    }
    std::printf("%d pairs (%d after a killed Generate): both written one after the other %d, one held off %d\n", kPairs,
                interrupted, both, one);
}

}  // namespace

namespace {

// On a file system without unnamed files, hard links or rename flags (FAT,
// exFAT, a FUSE mount) a Generate writes, and overwrites, the very project
// it writes elsewhere, and leaves no hidden file.
TEST(FatLikeFolder, AGenerateAndAnOverwriteWriteTheSameProject) {
    testing_support::TempDir dir;
    const std::string d = dir.path();
    const std::string seed = ReadFile(std::string(QUORREL_TESTS_DIR) + "/fuzz/corpus/settings/malvoro-everything");
    ASSERT_GT(seed.size(), 1u);
    std::ofstream(d + "malvoro.cfg", std::ios::binary) << seed.substr(1);
    for (const auto& board :
         std::vector<std::vector<std::string>>{{"--board", "12"}, {"--board", "29", "--cfg", d + "malvoro.cfg"}}) {
        SCOPED_TRACE(board[1]);
        std::map<std::string, std::string> expected[2];
        for (const bool fat : {false, true}) {
            const std::string folder = d + board[1] + (fat ? "fat/" : "ext4/");
            fs::create_directories(folder);
            for (int run = 0; run < 2; ++run) {
                std::vector<std::string> args = board;
                if (fat) args.push_back("--like-fat");
                for (const std::string& a :
                     {std::string("--yes"), std::string("--time"),
                      std::string(run == 0 ? "2024-01-01 00:00:00" : "2024-02-02 02:02:02"), folder + "top.qpf"})
                    args.push_back(a);
                ASSERT_EQ(Wait(StartGen(args, d + "gen.out")), 0) << ReadFile(d + "gen.out");
                const auto written = Snapshot(folder);
                EXPECT_FALSE(HasHiddenFile(written));
                if (fat) {
                    EXPECT_EQ(written, expected[run]) << "run " << run;
                } else {
                    expected[run] = written;
                }
            }
        }
    }
}

}  // namespace
