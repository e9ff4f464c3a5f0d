// Whole Calvenna projects: golden files made by quorrel-gen, read back by
// tclsh and verilator (every listed card on every port is a row of the kit's
// card sweep).
#include "boards/calvenna/CalvennaFixture.h"

#include "support/GoldenProject.h"

using namespace calvenna_test;
using namespace testing_support;

// No success box: the DDR3 reminder alone, when the socket is ticked.
TEST(CalvennaProjects, GoldenProjectsPassTheToolChecks) {
    ExpectGoldenProject(MAINBOARD_CALVENNA, "calvenna/default", "CALVENNA");
    ExpectGoldenProject(MAINBOARD_CALVENNA, "calvenna/everything", "everything", RecordBytes(EverythingRecord()));
}
