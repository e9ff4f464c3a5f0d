// The whole project of one board model, byte for byte.
#include <gtest/gtest.h>

#include <clocale>

#include "Fixture.h"
#include "generate/Quorrel.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using namespace testing_support;

namespace {

// Generates the golden board's project into a temporary folder and compares the five top.* files
// with the stored texts under generate/. GoogleTest builds a new fixture for each test, so no test
// sees another's folder or recorded boxes. The first test also runs the output through the
// project, Tcl and Verilog checks; the other two repeat the comparison under a German locale and
// over files already there.
class ProjectGolden : public gen_fixture::FixedGeneration {
protected:
    RecordingSink sink;
    TempDir dir;
};

// EXT_PLL_CTRL.v is left out because its expected text is the fixture's stub, not a golden file.
const char* const kFiles[] = {"top.qpf", "top.qsf", "top.v", "top.sdc", "top.htm"};

TEST_F(ProjectGolden, WholeProjectMatchesGoldenFilesAndReadsInTheTools) {
    auto board = gen_fixture::GoldenBoard();
    TQuorrel q;
    // Another extension on the chosen name changes nothing.
    ASSERT_TRUE(q.Generate(*board, dir.path() + "top.txt"));
    EXPECT_TRUE(sink.boxes.empty());
    EXPECT_EQ(sink.beeps, 0);

    for (const char* f : kFiles) ExpectGolden(ReadFile(dir.path() + f), std::string("generate/") + f);
    EXPECT_EQ(ReadFile(dir.path() + "EXT_PLL_CTRL.v"), gen_fixture::kExtPllCtrlStub);
    EXPECT_FALSE(platform::FileExists(dir.path() + "top.txt"));

    auto qpf = CheckQpfFile(dir.path() + "top.qpf");
    EXPECT_TRUE(qpf.ok) << qpf.output;
    for (const char* f : {"top.qsf", "top.sdc"}) {
        auto r = TclSourceProjectFile(dir.path() + f);
        EXPECT_TRUE(r.ok) << f << "\n" << r.output;
    }
    auto lint = VerilatorLint(dir.path() + "top.v", "top", {dir.path() + "EXT_PLL_CTRL.v"});
    EXPECT_TRUE(lint.ok) << lint.output;
}

TEST_F(ProjectGolden, NumbersAndDatesDoNotFollowTheProcessLocale) {
    // On failure setlocale returns null and changes nothing, so the skip has no locale to restore.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    auto board = gen_fixture::GoldenBoard();
    TQuorrel q;
    // The result is kept until the locale is back: an ASSERT failing here would return early and
    // leave later tests in this process under German rules, where 1.5 prints as 1,5.
    const bool ok = q.Generate(*board, dir.path() + "top.qpf");
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(ok);
    for (const char* f : kFiles) ExpectGolden(ReadFile(dir.path() + f), std::string("generate/") + f);
}

TEST_F(ProjectGolden, RegeneratingReplacesEveryFile) {
    // A file that Generate failed to rewrite would keep this text and fail its comparison below.
    for (const char* f : kFiles)
        ASSERT_TRUE(platform::WriteWholeFile(dir.path() + f, "old contents, long enough to outlast\n"));
    auto board = gen_fixture::GoldenBoard();
    TQuorrel q;
    ASSERT_TRUE(q.Generate(*board, dir.path() + "top.qpf"));
    for (const char* f : kFiles) ExpectGolden(ReadFile(dir.path() + f), std::string("generate/") + f);
}

}  // namespace
