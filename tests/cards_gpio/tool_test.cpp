// The card-dump tool, run by its path as reviewers run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TestSupport.h"

namespace {

// Runs the built tool through a shell, captures one output stream and the exit status, and
// compares them with golden files or with the expected failure.
struct Result {
    int status;
    std::string out;
};

// Runs the tool with `args`; `redirect` picks which stream is captured.
Result RunTool(const std::string& args, const char* redirect = "2>/dev/null") {
    const std::string cmd = std::string("'") + QUORREL_BINARY_DIR + "/bin/quorrel-card' " + args + " " + redirect;
    Result r{-1, {}};
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    const int st = pclose(f);
    // A tool ended by a signal gives -1, the same as one that could not be started, so it never
    // passes for exit status 0 or 1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

TEST(QuorrelCardTool, PrintsCardsAndSocketsAsTheGoldenFiles) {
    struct Case {
        const char* args;
        const char* golden;
    };
    const Case cases[] = {
        {"--card 12 --board 12", "cards_gpio/ovrek_gallowyn.txt"},
        {"--card 11 --board 29 --iostd 8", "cards_gpio/pomret80_malvoro.txt"},
        {"--socket ddr3-gallowyn --args 1,0,0", "cards_gpio/ddr3_gallowyn_socket.txt"},
    };
    for (const Case& c : cases) {
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        testing_support::ExpectGolden(r.out, c.golden);
    }
}

TEST(QuorrelCardTool, CardWithoutMapExitsWithOne) {
    const Result out = RunTool("--card 5 --board 12");
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.out, "");
    // The order of the redirections matters: stderr is joined to the pipe first, and only then is
    // stdout discarded. The other way round, both would go to /dev/null.
    const Result err = RunTool("--card 5 --board 12", "2>&1 >/dev/null");
    EXPECT_EQ(err.status, 1);
    EXPECT_NE(err.out.find("5"), std::string::npos) << err.out;
}
