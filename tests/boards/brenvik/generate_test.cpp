// Whole Brenvik projects: golden files of the default record and of both
// nodes of a record with different settings, read back by tclsh and
// verilator. Every card on every HSMC port: the kit's card sweep.
#include "boards/brenvik/BrenvikFixture.h"

#include "platform/DateTime.h"
#include "support/GoldenProject.h"
#include "support/ToolChecks.h"

using namespace brenvik_test;
using namespace testing_support;

namespace {

void ExpectProjectFiles(const std::string& folder, const std::string& project, const std::string& golden) {
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        ExpectGolden(ReadFile(folder + project + ext), "brenvik/" + golden + "/" + project + ext);
    EXPECT_EQ(FilesIn(folder).size(), 5u);
    EXPECT_TRUE(CheckQpfFile(folder + project + ".qpf").ok);
    for (const char* ext : {".qsf", ".sdc"}) {
        const ToolResult r = TclSourceProjectFile(folder + project + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    const ToolResult lint = VerilatorLint(folder + project + ".v", project, {});
    EXPECT_TRUE(lint.ok) << lint.output;
}

}  // namespace

// Node 1 of each record, as quorrel-gen shows a loaded record.
TEST(BrenvikProjects, GoldenProjectsOfNodeOne) {
    const struct {
        const char* name;
        bool everything;
    } cases[] = {{"default", false}, {"everything", true}};
    // No boxes.txt beside them: no box after a successful Generate.
    for (const auto& gc : cases) {
        const BRENVIK_CONFIG c = EverythingRecord();
        const std::string project = gc.everything ? FieldText(c.F[0].szProjectName) : "F1_MORVAST";
        ExpectGoldenProject(MAINBOARD_BRENVIK, std::string("brenvik/") + gc.name, project,
                            gc.everything ? RecordBytes(c) : "",
                            [](const std::string& folder) { EXPECT_EQ(FilesIn(folder).size(), 5u); });
    }
}

// Node 2 of the same record, chosen in the panel's node combo.
TEST_F(BrenvikPanelTest, GoldenProjectOfNodeTwo) {
    std::tm t{};
    ASSERT_TRUE(platform::ParseDateTime("2024-05-06 07:08:09", t));
    platform::SetFixedNow(t);
    Start();
    Load(WriteCfg("in.cfg", RecordBytes(EverythingRecord())));
    ChooseNode(1);
    const bool ok = Generate("node2/node2.qpf");
    platform::SetFixedNow(std::nullopt);
    ASSERT_TRUE(ok) << ::testing::PrintToString(BoxTexts());
    ExpectProjectFiles(dir.path() + "node2/", "node2", "node2");
}
