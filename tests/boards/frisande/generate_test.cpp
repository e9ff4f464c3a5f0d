// Whole Frisande projects: golden files made by quorrel-gen and read back
// by tclsh and verilator, and a batch run checked folder by folder (every
// card of the header's list: the kit's card sweep).
#include "boards/frisande/FrisandeFixture.h"

#include <algorithm>

#include "platform/Files.h"
#include "support/GoldenProject.h"
#include "support/ToolChecks.h"

using namespace frisande_test;
using namespace testing_support;

namespace {

const char* const kTime = " --time \"2024-05-06 07:08:09\"";

// Every group ticked (as by default) and the camera card, whose pins run
// both ways, with a prefix of its own.
Record Everything() {
    Record c = DefaultRecord();
    SetFieldText(c.szProjectName, "frisande_all");
    c.nGpioDaughterId = DAUGHTER_OVREK;
    SetFieldText(c.szGpioPrefixName, "CAM_");
    return c;
}

void ExpectToolsTakeTheProject(const std::string& folder, const std::string& project) {
    EXPECT_TRUE(CheckQpfFile(folder + project + ".qpf").ok);
    for (const char* ext : {".qsf", ".sdc"}) {
        const ToolResult r = TclSourceProjectFile(folder + project + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    const ToolResult lint = VerilatorLint(folder + project + ".v", project, {});
    EXPECT_TRUE(lint.ok) << lint.output;
}

}  // namespace

TEST(FrisandeProjects, GoldenProjectsPassTheToolChecks) {
    struct GoldenCase {
        const char* name;
        Record (*record)();
    } cases[] = {{"default", nullptr}, {"everything", Everything}};
    // Each has its boxes.txt: the success box naming the project's folder.
    for (const GoldenCase& gc : cases) {
        const Record c = gc.record ? gc.record() : Record{};
        const std::string project = gc.record ? FieldText(c.szProjectName) : "FRISANDE";
        ExpectGoldenProject(MAINBOARD_FRISANDE, std::string("frisande/") + gc.name, project,
                            gc.record ? RecordBytes(c) : "",
                            [](const std::string& folder) { EXPECT_EQ(FilesIn(folder).size(), 5u); });
    }
}

// The batch of quorrel-gen --ctrl: one folder per card of the list (None
// skipped), each holding its whole project; one of them byte for byte.
TEST(FrisandeProjects, ABatchRunWritesOneProjectFolderPerCard) {
    TempDir dir;
    const std::string base = dir.path() + "base/";
    ASSERT_TRUE(platform::ForceDirectories(base));
    const ToolRun run = RunTestTool("quorrel-gen", std::string("--board 30 --ctrl") + kTime + " " + base + "mine.qpf");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "");  // a batch shows no box
    TConfigFrisande lists;
    lists.BuildCardList(CONNECTOR_GPIO40, false, VOLTAGE_2V5);
    std::vector<std::string> expected;
    for (int i = 1; i < lists.m_nCardNum; ++i)
        expected.push_back(BatchProjectName("FRISANDE_GPIO_%s", lists.m_CardIds[i]));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(base), expected);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        const std::string folder = base + name + "/";
        EXPECT_EQ(FilesIn(folder),
                  (std::vector<std::string>{name + ".htm", name + ".qpf", name + ".qsf", name + ".sdc", name + ".v"}));
    }
    const std::string golden = BatchProjectName("FRISANDE_GPIO_%s", DAUGHTER_GPIO_DEFAULT);
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        ExpectGolden(ReadFile(base + golden + "/" + golden + ext), "frisande/batch/" + golden + ext);
    ExpectToolsTakeTheProject(base + golden + "/", golden);
}
