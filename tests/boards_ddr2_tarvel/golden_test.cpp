// The golden projects of the Orvale and the Cendrow, made by quorrel-gen from
// their default record and their record with everything, compared byte for
// byte and read back by tclsh and verilator.
#include <string>

#include "boards_ddr2_tarvel/CendrowFixture.h"
#include "boards_ddr2_tarvel/OrvaleFixture.h"
#include "support/ToolChecks.h"

using namespace testing_support;

TEST(Ddr2TarvelProjects, GoldenProjectsPassTheToolChecks) {
    const struct {
        const char* board;   // golden folder and --board
        int id;
        const char* folder;  // default or everything
        std::string project;
        std::string record;  // empty: the board's first start
    } cases[] = {
        {"orvale", MAINBOARD_ORVALE, "default", "ORVALE", ""},
        {"orvale", MAINBOARD_ORVALE, "everything", "orvale_all", RecordBytes(orvale_test::EverythingRecord())},
        {"cendrow", MAINBOARD_CENDROW, "default", "CENDROW", ""},
        {"cendrow", MAINBOARD_CENDROW, "everything", "cendrow_all", RecordBytes(cendrow_test::EverythingRecord())},
    };
    for (const auto& gc : cases) {
        SCOPED_TRACE(std::string(gc.board) + "/" + gc.folder);
        TempDir dir;
        std::string args = "--board " + std::to_string(gc.id) + " --time \"2024-05-06 07:08:09\"";
        if (!gc.record.empty()) {
            ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", gc.record));
            args += " --cfg " + dir.path() + "in.cfg";
        }
        const std::string folder = dir.path() + "out/";
        ASSERT_TRUE(platform::ForceDirectories(folder));
        const ToolRun run = RunTestTool("quorrel-gen", args + " " + folder + gc.project + ".qpf");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "");  // no box after a successful Generate
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            ExpectGolden(ReadFile(folder + gc.project + ext),
                         std::string(gc.board) + "/" + gc.folder + "/" + gc.project + ext);
        EXPECT_EQ(FilesIn(folder).size(), 5u);
        // The Orvale's pin count of -1 writes no device-filter line.
        EXPECT_EQ(ReadFile(folder + gc.project + ".qsf").find("DEVICE_FILTER_PIN_COUNT") == std::string::npos,
                  gc.id == MAINBOARD_ORVALE);

        EXPECT_TRUE(CheckQpfFile(folder + gc.project + ".qpf").ok);
        for (const char* ext : {".qsf", ".sdc"}) {
            const ToolResult r = TclSourceProjectFile(folder + gc.project + ext);
            EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
        }
        const ToolResult lint = VerilatorLint(folder + gc.project + ".v", gc.project, {});
        EXPECT_TRUE(lint.ok) << lint.output;
    }
}
