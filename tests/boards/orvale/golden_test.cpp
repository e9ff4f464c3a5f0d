// The golden projects of the Orvale, made by quorrel-gen from its default
// record and its record with everything, compared byte for
// byte and read back by tclsh and verilator.
#include <string>

#include "boards/orvale/OrvaleFixture.h"
#include "support/GoldenProject.h"
#include "support/ToolChecks.h"

using namespace testing_support;

TEST(OrvaleProjects, GoldenProjectsPassTheToolChecks) {
    const struct {
        const char* board;  // golden folder and --board
        int id;
        const char* folder;  // default or everything
        std::string project;
        std::string record;  // empty: the board's first start
    } cases[] = {
        {"orvale", MAINBOARD_ORVALE, "default", "ORVALE", ""},
        {"orvale", MAINBOARD_ORVALE, "everything", "orvale_all", RecordBytes(orvale_test::EverythingRecord())},
    };
    // No boxes.txt beside them: no box after a successful Generate.
    for (const auto& gc : cases)
        ExpectGoldenProject(
            gc.id, std::string(gc.board) + "/" + gc.folder, gc.project, gc.record, [&](const std::string& folder) {
                EXPECT_EQ(FilesIn(folder).size(), 5u);
                // The Orvale's pin count of -1 writes no device-filter line.
                EXPECT_EQ(ReadFile(folder + gc.project + ".qsf").find("DEVICE_FILTER_PIN_COUNT") == std::string::npos,
                          gc.id == MAINBOARD_ORVALE);
            });
}
