// Whole Holvenne projects: golden files with and without a GPIO card, a
// batch run through quorrel-gen checked folder by folder, and a sweep of
// every listed card on each connector.
#include <filesystem>
#include <set>

#include "boards/holvenne/HolvenneBoard.h"
#include "platform/Files.h"
#include "support/GoldenProject.h"
#include "support/LocationChecks.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace holvenne_board;
using namespace testing_support;
namespace fs = std::filesystem;

// The default project has all four digits; "everything" has a GPIO card,
// so HEX2 and HEX3 give way to the header, and the note follows the box.
TEST(HolvenneProjects, GoldenProjectsWithAndWithoutAGpioCard) {
    ExpectGoldenProject(MAINBOARD_HOLVENNE, "holvenne/default/", "HOLVENNE");
    ExpectGoldenProject(MAINBOARD_HOLVENNE, "holvenne/everything/", "everything", RecordBytes(Everything()));
}

// Left Control: the HSMC pass from None, then the GPIO pass from entry 1,
// one folder each beside the chosen file; one box, for the pins without a
// location. The first project of each pass is compared byte for byte.
TEST(HolvenneProjects, ABatchRunWritesOneFolderPerCardOfBothPasses) {
    TempDir dir;
    HOLVENNE_CONFIG r = Defaults();
    r.nGpioDaughterId = DAUGHTER_PAVLET;
    SetFieldText(r.szGpioPrefixName, "TOUCH_");
    const std::string cfg = dir.path() + "in.cfg";
    ASSERT_TRUE(platform::WriteWholeFile(cfg, RecordBytes(r)));
    const std::string base = dir.path() + "out/";
    ASSERT_TRUE(platform::ForceDirectories(base));
    const ToolRun run = RunTestTool(
        "quorrel-gen", "--board 20 --time \"2024-05-06 07:08:09\" --cfg " + cfg + " --ctrl " + base + "mine.qpf");
    ASSERT_EQ(run.status, 0) << run.out;

    uint8_t hsmc[256], gpio[256];
    const int nHsmc = BuildCardIdList(CONNECTOR_HSMC, true, VOLTAGE_2V5, hsmc);
    const int nGpio = BuildCardIdList(CONNECTOR_GPIO40, false, VOLTAGE_2V5, gpio);
    ASSERT_EQ(nHsmc, 26);
    ASSERT_EQ(nGpio, 10);
    std::set<std::string> expected, found;
    for (int i = 0; i < nHsmc; ++i) expected.insert(BatchProjectName("HOLVENNE_HSMC_%s", hsmc[i]));
    for (int i = 1; i < nGpio; ++i) expected.insert(BatchProjectName("HOLVENNE_GPIO_%s", gpio[i]));
    EXPECT_EQ(expected.size(), 35u);
    for (const auto& e : fs::directory_iterator(base)) found.insert(e.path().filename().string());
    EXPECT_EQ(found, expected);
    // The batch's one box: the projects whose pins the HSMC table leaves unplaced.
    ExpectBatchLocationWarning(run.out, base, expected);

    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        const std::string folder = base + name + "/";
        for (const char* ext : {".qpf", ".v", ".sdc", ".htm"})
            EXPECT_TRUE(platform::FileExists(folder + name + ext)) << ext;
        const std::string qsf = ReadFile(folder + name + ".qsf");
        const bool hsmcPass = name.rfind("HOLVENNE_HSMC_", 0) == 0;
        // HSMC pass: the user's GPIO card and prefix stay; GPIO pass: no HSMC card.
        if (hsmcPass) {
            EXPECT_NE(qsf.find("-to TOUCH_"), std::string::npos);
        } else {
            EXPECT_EQ(qsf.find("# HSMC, "), std::string::npos);
        }
        EXPECT_NE(qsf.find("set_global_assignment -name DEVICE 5CGXFC5C6F27C7"), std::string::npos);
    }
    for (const std::string& name :
         {BatchProjectName("HOLVENNE_HSMC_%s", 0), BatchProjectName("HOLVENNE_HSMC_%s", DAUGHTER_HSMC_DEFAULT_XCVR),
          BatchProjectName("HOLVENNE_GPIO_%s", DAUGHTER_GPIO_DEFAULT)}) {
        SCOPED_TRACE(name);
        const std::string folder = base + name + "/";
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            ExpectGolden(ReadFile(folder + name + ext), "holvenne/batch/" + name + "/" + name + ext);
        for (const char* ext : {".qsf", ".sdc"}) {
            const ToolResult t = TclSourceProjectFile(folder + name + ext);
            EXPECT_TRUE(t.ok) << ext << "\n" << t.output;
        }
        const ToolResult lint = VerilatorLint(folder + name + ".v", name);
        EXPECT_TRUE(lint.ok) << lint.output;
    }
}

// Every card of each list, with every group ticked and a card on the other
// connector: the model keeps its invariants (no two active pins on one
// location) and the project is written.
class HolvenneSweep : public PanelTest {};

TEST_F(HolvenneSweep, EveryListedCardGeneratesOnEachConnector) {
    Open(MAINBOARD_HOLVENNE);
    Load(WriteCfg("all.cfg", RecordBytes(Everything())));
    int generated = 0;
    for (forms::TComboBox* combo : {panel->ComboBoxHSMC, panel->ComboBoxGpio})
        for (int e = 1; e < combo->ItemCount(); ++e) {
            user.Choose(combo, e);
            SCOPED_TRACE(combo->Name() + " " + combo->Text());
            TMainBoard board;
            ASSERT_EQ(panel->BuildModel(&board), "");
            ExpectModelInvariants(board);
            user.ClearRecord();
            EXPECT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
    EXPECT_EQ(generated, 25 + 9);
}
