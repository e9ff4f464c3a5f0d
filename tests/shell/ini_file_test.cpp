// The .INI beside the program is read and replaced only when it is a
// regular file within the bound: a FIFO (whose open waits for a writer), a
// link (to an endless device or to a file) or a larger file under its name
// is left alone, and the program still ends.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"

namespace {

// Runs `body` in a child process that is ended after `seconds`; true when it
// returned in time.
bool EndsInTime(const std::function<void()>& body, unsigned seconds = 20) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(seconds);
        body();
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Planted {
    const char* name;
    std::function<bool(const std::string& path)> make;
    std::function<bool(const std::string& path)> stillThere;
};

bool IsFifo(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A settings text that would set the board read, and a file past the bound
// that begins with it.
const std::string kSettings = "[Quorrel]\r\nMainBoard=5\r\n";
const std::string kLarge = kSettings + std::string(1 << 20, ';');

bool HasBytes(const std::string& path, const std::string& bytes) {
    std::string now;
    return testing_support::ReadBytes(path, now) && now == bytes;
}

const Planted kPlanted[] = {
    {"fifo", [](const std::string& p) { return mkfifo(p.c_str(), 0644) == 0; }, IsFifo},
    {"link to an endless device", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; },
     [](const std::string& p) { return std::filesystem::read_symlink(p) == "/dev/zero"; }},
    // Neither read nor written through, nor replaced.
    {"link to a settings file",
     [](const std::string& p) {
         return platform::WriteWholeFile(p + ".real", kSettings) && symlink((p + ".real").c_str(), p.c_str()) == 0;
     },
     [](const std::string& p) { return std::filesystem::is_symlink(p) && HasBytes(p + ".real", kSettings); }},
    // Not cut to its first MiB and written back: left whole.
    {"file past the bound", [](const std::string& p) { return platform::WriteWholeFile(p, kLarge); },
     [](const std::string& p) { return HasBytes(p, kLarge); }},
};

TEST(IniFile, AnythingButARegularFileIsLeftAloneAndTheProgramEnds) {
    for (const Planted& planted : kPlanted) {
        SCOPED_TRACE(planted.name);
        testing_support::TempDir dir;
        const std::string path = dir.path() + "q.INI";
        ASSERT_TRUE(planted.make(path));
        EXPECT_TRUE(EndsInTime([&] {
            platform::TIniFile ini(path);
            if (ini.ReadInteger("Quorrel", "MainBoard", 7) != 7) _exit(1);
            ini.WriteInteger("Quorrel", "MainBoard", 12);
            if (ini.UpdateFile()) _exit(2);
        }));
        EXPECT_TRUE(planted.stillThere(path));

        // The host reads it at its start and writes it at its end.
        platform::SetExeFolder(dir.path());
        std::filesystem::remove(path);
        ASSERT_TRUE(planted.make(TFormMain::IniFileName()));
        EXPECT_TRUE(EndsInTime([] {
            forms::ScriptedUser user;
            auto host = std::make_unique<TFormMain>();
            host.reset();
        }));
        EXPECT_TRUE(planted.stillThere(TFormMain::IniFileName()));
        platform::SetExeFolder("");
    }
}

}  // namespace
