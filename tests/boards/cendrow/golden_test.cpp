// The golden projects of the Cendrow, made by quorrel-gen from its default
// record and its record with everything, compared byte for
// byte and read back by tclsh and verilator.
#include <string>

#include "boards/cendrow/CendrowFixture.h"
#include "support/GoldenProject.h"
#include "support/ToolChecks.h"

using namespace testing_support;

TEST(CendrowProjects, GoldenProjectsPassTheToolChecks) {
    const struct {
        const char* board;  // golden folder and --board
        int id;
        const char* folder;  // default or everything
        std::string project;
        std::string record;  // empty: the board's first start
    } cases[] = {
        {"cendrow", MAINBOARD_CENDROW, "default", "CENDROW", ""},
        {"cendrow", MAINBOARD_CENDROW, "everything", "cendrow_all", RecordBytes(cendrow_test::EverythingRecord())},
    };
    // No boxes.txt beside them: no box after a successful Generate.
    for (const auto& gc : cases)
        ExpectGoldenProject(
            gc.id, std::string(gc.board) + "/" + gc.folder, gc.project, gc.record, [&](const std::string& folder) {
                EXPECT_EQ(FilesIn(folder).size(), 5u);
                // The device-filter line is written (the Orvale's pin count of -1 writes none).
                EXPECT_EQ(ReadFile(folder + gc.project + ".qsf").find("DEVICE_FILTER_PIN_COUNT") == std::string::npos,
                          gc.id == MAINBOARD_ORVALE);
            });
}
