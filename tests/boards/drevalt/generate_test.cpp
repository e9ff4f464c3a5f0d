// Whole Drevalt projects: golden files made by quorrel-gen for the default
// record, every group with a transceiver card, and a card at each other
// voltage, read back by tclsh and verilator. Every card of every voltage's
// list: the kit's card sweep.
#include <string>

#include "boards/drevalt/DrevaltFixture.h"
#include "platform/Files.h"
#include "support/GoldenProject.h"

using namespace drevalt_test;
using namespace testing_support;

namespace {

// Every group ticked and the HSMC Default card with transceivers without a
// prefix: it takes "HSMC_", and the reference clock and its termination
// come in.
Record Everything() {
    Record c = DefaultRecord();
    SetFieldText(c.szProjectName, "drevalt_all");
    c.nHsmcDaughterId = DAUGHTER_HSMC_DEFAULT_XCVR;
    return c;
}

Record AtVoltage(const char* name, int voltage, uint8_t card) {
    Record c = DefaultRecord();
    SetFieldText(c.szProjectName, name);
    c.nHsmcIoVoltage = voltage;
    c.nHsmcDaughterId = static_cast<int8_t>(card);
    SetFieldText(c.szHSMCPrefixName, "CARD_");
    return c;
}
Record V3V3() { return AtVoltage("drevalt_3v3", 0, 56); }
Record V1V8() { return AtVoltage("drevalt_1v8", 2, 17); }
Record V1V5() { return AtVoltage("drevalt_1v5", 3, 17); }

}  // namespace

TEST(DrevaltProjects, GoldenProjectsPassTheToolChecks) {
    struct GoldenCase {
        const char* name;
        Record (*record)();
    } cases[] = {{"default", nullptr}, {"everything", Everything}, {"v3v3", V3V3}, {"v1v8", V1V8}, {"v1v5", V1V5}};
    // Each has its boxes.txt: the boxes shown are compared too.
    for (const GoldenCase& gc : cases) {
        const Record c = gc.record ? gc.record() : Record{};
        const std::string project = gc.record ? FieldText(c.szProjectName) : "Drevalt";
        ExpectGoldenProject(MAINBOARD_DREVALT, std::string("drevalt/") + gc.name, project,
                            gc.record ? RecordBytes(c) : "", [&](const std::string& folder) {
                                EXPECT_EQ(FilesIn(folder).size(), 5u);
                                // The termination of the reference clock comes with the clock.
                                const std::string qsf = ReadFile(folder + project + ".qsf");
                                EXPECT_EQ(qsf.find("XCVR_REFCLK_PIN_TERMINATION") != std::string::npos,
                                          std::string(gc.name) == "everything");
                            });
    }
}
