// Whole Fennick projects: golden files made by quorrel-gen and read back by
// tclsh and verilator (every card on each header: the kit's card sweep).
#include "boards/fennick/FennickFixture.h"

#include "support/GoldenProject.h"

using namespace fennick_test;
using namespace testing_support;

namespace {

struct GoldenCase {
    const char* name;
    FENNICK_CONFIG (*record)();
};

// Every group ticked (as by default) and a card on each header: the GPIO
// Default map with the default prefix, and the servo card whose inout bus
// crosses the header's input-only pins at 1 and 3.
FENNICK_CONFIG EverythingTicked() {
    FENNICK_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "fennick_all");
    c.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    c.nGpioDaughterId[GPIO_1] = DAUGHTER_GRISK;
    SetFieldText(c.szGpioPrefixName[GPIO_1], "SERVO_");
    return c;
}

}  // namespace

TEST(FennickProjects, GoldenProjectsPassTheToolChecks) {
    const GoldenCase cases[] = {{"default", nullptr}, {"everything", EverythingTicked}};
    // No boxes.txt beside them: no box after a successful Generate.
    for (const GoldenCase& gc : cases) {
        const FENNICK_CONFIG c = gc.record ? gc.record() : FENNICK_CONFIG{};
        const std::string project = gc.record ? FieldText(c.szProjectName) : "FENNICK";
        ExpectGoldenProject(MAINBOARD_FENNICK, std::string("fennick/") + gc.name, project,
                            gc.record ? RecordBytes(c) : "",
                            [](const std::string& folder) { EXPECT_EQ(FilesIn(folder).size(), 5u); });
    }
}

TEST(FennickRecordCards, CardsThatDoNotFitAHeaderEndTheRequest) {
    struct Case {
        const char* what;
        int8_t ids[2];
        const char* message;
    } cases[] = {
        {"two 40-pin cards", {DAUGHTER_GPIO_DEFAULT, DAUGHTER_OVREK}, ""},
        {"an 80-pin card on both headers: the board has no pair",
         {DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO},
         "The daughter card 11 has no pin map for GPIO_0; no project was generated."},
        {"an HSMC card",
         {0, DAUGHTER_HSMC_DEFAULT},
         "The daughter card 2 has no pin map for GPIO_1; no project was generated."},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(GpioHeaderCardsError(k.ids, false), k.message) << k.what;
    }
}
