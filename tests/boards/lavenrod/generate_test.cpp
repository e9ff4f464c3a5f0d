// Whole Lavenrod projects: golden files made by quorrel-gen and read back
// by tclsh and verilator, and the .sdc clocks by this generation's flags
// (every card of every list on its connector: the kit's card sweep).
#include <string>

#include "boards/kit/TemplateSdcBlocks.h"
#include "boards/lavenrod/LavenrodFixture.h"
#include "platform/Files.h"
#include "support/GoldenProject.h"

using namespace lavenrod_test;
using namespace testing_support;
using namespace templatesdc;

namespace {

// Every group ticked, HPS included, a card on the header and the HSMC
// Default card without a prefix, so it takes "HSMC_".
Record Everything() {
    Record c = DefaultRecord();
    SetFieldText(c.szProjectName, "lavenrod_all");
    c.bHps = 1;
    c.nGpioDaughterId = DAUGHTER_OVREK;
    SetFieldText(c.szGpioPrefixName, "CAM_");
    c.nHsmcDaughterId = DAUGHTER_HSMC_DEFAULT;
    return c;
}

}  // namespace

TEST(LavenrodProjects, GoldenProjectsPassTheToolChecks) {
    struct GoldenCase {
        const char* name;
        Record (*record)();
    } cases[] = {{"default", nullptr}, {"everything", Everything}};
    // Each has its boxes.txt: the boxes shown are compared too.
    for (const GoldenCase& gc : cases) {
        const Record c = gc.record ? gc.record() : Record{};
        const std::string project = gc.record ? FieldText(c.szProjectName) : "Lavenrod";
        ExpectGoldenProject(MAINBOARD_LAVENROD, std::string("lavenrod/") + gc.name, project,
                            gc.record ? RecordBytes(c) : "",
                            [](const std::string& folder) { EXPECT_EQ(FilesIn(folder).size(), 5u); });
    }
}

// The board clocks of the .sdc follow this generation's own VGA, SDRAM,
// audio and video-input boxes; the JTAG clock is always there.
TEST_F(LavenrodPanelTest, TheSdcConstrainsTheClocksOfTheTickedGroups) {
    struct Case {
        forms::TCheckBox* TFormLavenrod::*box;
        const char* text;
    };
    const Case rows[] = {{&TFormLavenrod::CheckBoxVideoIn, kTvClock},
                         {&TFormLavenrod::CheckBoxSDRAM, kSdramClock},
                         {&TFormLavenrod::CheckBoxAudio, kAudioClocks},
                         {&TFormLavenrod::CheckBoxVGA, kVgaClock}};
    Start();
    for (const Case& off : rows) {
        SCOPED_TRACE(off.text);
        user.Click(panel->*off.box);
        ASSERT_TRUE(Generate());
        const std::string sdc = ReadFile(dir.path() + "out/Lavenrod.sdc");
        for (const Case& r : rows) EXPECT_EQ(sdc.find(r.text) != std::string::npos, r.box != off.box) << r.text;
        EXPECT_NE(sdc.find(kJtagClock), std::string::npos);
        user.Click(panel->*off.box);
    }
}
