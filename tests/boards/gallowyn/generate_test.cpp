// Whole Gallowyn projects: golden files made by quorrel-gen, read back by
// tclsh and verilator; every listed card on every port; the records that
// only a file edited elsewhere can hold.
#include "boards/gallowyn/GallowynFixture.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/GoldenProject.h"
#include "support/ToolChecks.h"

using namespace gallowyn_test;
using namespace testing_support;

namespace {

struct GoldenCase {
    const char* name;
    GALLOWYN_CONFIG (*record)();
};

GALLOWYN_CONFIG EverythingTicked() {
    GALLOWYN_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "gallowyn_all");
    c.nBoardType = 1;
    c.bSma = c.bDDR3 = c.bPCIe0 = c.bPCIe1 = c.bExtPLL = 1;
    c.nPLLIndex[0] = 7;
    c.nPLLIndex[1] = 12;
    c.nPLLIndex[2] = 1;
    const struct {
        uint8_t card;
        const char* prefix;
    } ports[6] = {
        {DAUGHTER_HSMC_DEFAULT_XCVR, "HSMA_"}, {DAUGHTER_HSMC_DEFAULT, ""}, {DAUGHTER_DVI, "DVI_"},
        {DAUGHTER_HSMC_DEFAULT_1V8, "HSMD_"},  {DAUGHTER_SATA, "SATA_"},    {DAUGHTER_HSMC_DEFAULT_1V5, "HSMF_"}};
    for (int p = 0; p < 6; ++p) {
        c.nHSMCDaughterId[p] = static_cast<int8_t>(ports[p].card);
        SetFieldText(c.szHSMCPrefixName[p], ports[p].prefix);
    }
    return c;
}

GALLOWYN_CONFIG GpioModeWithEightyPinCard() {
    GALLOWYN_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "gallowyn_gpio80");
    c.bHsmcCGpio = 1;
    c.nHSMCDaughterId[2] = DAUGHTER_DVI;  // stored, not generated in GPIO mode
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_POMRET_GPIO;
    SetFieldText(c.szGpioPrefixName[GPIO_0], "ADA_");
    SetFieldText(c.szGpioPrefixName[GPIO_1], "ADA_");
    c.nHSMCDaughterId[4] = DAUGHTER_HSMC_LOOPBACK;  // HSMC-E alone adds the D/E/F I2C group
    SetFieldText(c.szHSMCPrefixName[4], "LB_");
    return c;
}

}  // namespace

TEST(GallowynProjects, GoldenProjectsPassTheToolChecks) {
    const GoldenCase cases[] = {
        {"default", nullptr}, {"everything", EverythingTicked}, {"gpio80", GpioModeWithEightyPinCard}};
    // Each has its boxes.txt; the top level is linted with EXT_PLL_CTRL.v
    // beside it.
    for (const GoldenCase& gc : cases) {
        const GALLOWYN_CONFIG c = gc.record ? gc.record() : GALLOWYN_CONFIG{};
        const std::string project = gc.record ? FieldText(c.szProjectName) : "GALLOWYN";
        ExpectGoldenProject(
            MAINBOARD_GALLOWYN, std::string("gallowyn/") + gc.name, project, gc.record ? RecordBytes(c) : "",
            [&](const std::string& folder) { EXPECT_TRUE(platform::FileExists(folder + "EXT_PLL_CTRL.v")); });
    }
}

TEST(GallowynProjects, ToolReportsAFailedGenerate) {
    TempDir dir;
    GALLOWYN_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "");
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", RecordBytes(c)));
    const ToolRun run = RunTestTool("quorrel-gen", "--board 12 --cfg " + dir.path() + "in.cfg " + dir.path() + "x.qpf");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Error: Project Name cannot be empty.\n");
}

// A write that fails: each box the run raised, its detail (the file and the
// system's reason) indented under it.
TEST(GallowynProjects, ToolPrintsTheDetailOfAFailedWrite) {
    TempDir dir;
    ASSERT_TRUE(platform::CreateDir(dir.path() + "x.qpf"));
    const ToolRun run = RunTestTool("quorrel-gen", "--board 12 " + dir.path() + "x.qpf");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "Error: Failed to create file x.qpf\n"
              "  Cannot write file \"" +
                  dir.path() + "x.qpf\". " + std::strerror(EISDIR) +
                  ".\n"
                  "Error: Failed to generate Quartus project: x.qpf.\n");
}

// --save-setting saves what --cfg loaded as Save Setting does, its question
// answered Yes, and generates nothing; a name that is a link is saved
// through it: the linked file gets the record and keeps its bits, the link stays.
TEST(GallowynProjects, ToolSavesSettingsThroughALink) {
    TempDir dir;
    GALLOWYN_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "THROUGH_LINK");
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", RecordBytes(c)));
    ASSERT_TRUE(platform::CreateDir(dir.path() + "real") && platform::CreateDir(dir.path() + "mine"));
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "real/board.cfg", RecordBytes(DefaultRecord())));
    ASSERT_EQ(chmod((dir.path() + "real/board.cfg").c_str(), 0600), 0);
    std::filesystem::create_symlink("../real/board.cfg", dir.path() + "mine/board.cfg");

    const ToolRun run = RunTestTool(
        "quorrel-gen", "--board 12 --cfg " + dir.path() + "in.cfg --save-setting " + dir.path() + "mine/board.cfg");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Confirmation: board.cfg already exists.\r\nDo you want to replace it?\n");
    EXPECT_EQ(FieldText(ReadRecord(dir.path() + "real/board.cfg").szProjectName), "THROUGH_LINK");
    EXPECT_EQ(std::filesystem::status(dir.path() + "real/board.cfg").permissions(), std::filesystem::perms(0600));
    ASSERT_TRUE(std::filesystem::is_symlink(dir.path() + "mine/board.cfg"));
    EXPECT_EQ(std::filesystem::read_symlink(dir.path() + "mine/board.cfg"), "../real/board.cfg");
    EXPECT_EQ(FilesIn(dir.path() + "real"), std::vector<std::string>{"board.cfg"});
    EXPECT_EQ(FilesIn(dir.path() + "mine"), std::vector<std::string>{"board.cfg"});
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"in.cfg", "mine", "real"}));
}

// A link that ends at a FIFO is no settings file to replace: the save is
// refused in words, with no question, and the FIFO stays.
TEST(GallowynProjects, ToolLeavesAFifoBehindASettingsLink) {
    TempDir dir;
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", RecordBytes(DefaultRecord())));
    ASSERT_TRUE(platform::CreateDir(dir.path() + "real") && platform::CreateDir(dir.path() + "mine"));
    const std::string fifo = dir.path() + "real/board.cfg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("../real/board.cfg", dir.path() + "mine/board.cfg");
    struct stat was;
    ASSERT_EQ(lstat(fifo.c_str(), &was), 0);

    const ToolRun run = RunTestTool(
        "quorrel-gen", "--board 12 --cfg " + dir.path() + "in.cfg --save-setting " + dir.path() + "mine/board.cfg");
    EXPECT_EQ(run.status, 1) << run.out;
    const std::string real = std::filesystem::canonical(dir.path() + "real").string() + "/board.cfg";
    EXPECT_EQ(run.out,
              "Error: Failed to write file.\n  Cannot write file \"" + real + "\". It is not a regular file.\n");
    struct stat now;
    ASSERT_EQ(lstat(fifo.c_str(), &now), 0);
    EXPECT_TRUE(S_ISFIFO(now.st_mode));
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(std::filesystem::read_symlink(dir.path() + "mine/board.cfg"), "../real/board.cfg");
    EXPECT_EQ(FilesIn(dir.path() + "real"), std::vector<std::string>{"board.cfg"});
    EXPECT_EQ(FilesIn(dir.path() + "mine"), std::vector<std::string>{"board.cfg"});
}

// Every card that a Gallowyn list offers, on every port that offers it.
TEST_F(GallowynPanelTest, EveryListedCardGeneratesOnEveryPortThatOffersIt) {
    Start();
    user.Click(panel->CheckBoxDDR3);
    int generated = 0;
    for (int p = 0; p < 6; ++p) {
        for (int e = 1; e < panel->ComboBoxHSMC[p]->ItemCount(); ++e) {
            user.Choose(panel->ComboBoxHSMC[p], e);
            user.ClearRecord();
            EXPECT_TRUE(Generate()) << "HSMC-" << char('A' + p) << " " << panel->ComboBoxHSMC[p]->Text() << ": "
                                    << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
        user.Choose(panel->ComboBoxHSMC[p], 0);
    }
    user.Choose(panel->ComboBoxHsmcGpio, "GPIO");
    TFormGPIO* dlg = panel->FormGPIO();
    for (int header = 0; header < 2; ++header) {
        for (int e = 1; e < dlg->ComboBoxGpio0->ItemCount(); ++e) {
            dlg->SetGpio0Index(0);  // an 80-pin card left on both headers would lock GPIO-0
            dlg->SetGpio1Index(0);
            user.OnModal([&](forms::TForm&) {
                user.Choose(header == 0 ? dlg->ComboBoxGpio0 : dlg->ComboBoxGpio1, e);
                user.Click(dlg->ButtonOk);
            });
            user.Click(panel->ButtonGpio);
            user.ClearRecord();
            EXPECT_TRUE(Generate()) << "GPIO-" << header << " " << BoardName(dlg->Gpio0Card()) << "/"
                                    << BoardName(dlg->Gpio1Card()) << ": " << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
    }
    EXPECT_GT(generated, 100);
}

// The debug card's LED bus crosses positions that the board fixes as inputs.
TEST_F(GallowynPanelTest, DebugCardOverFixedInputsGivesThemABusOfTheirOwn) {
    Start();
    ChooseCard(0, DAUGHTER_HSMC_DEBUG);
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    const std::string v = ReadFile(dir.path() + "out/GALLOWYN.v");
    EXPECT_NE(v.find("input \t\t   [79:77]\t\tHSM_D_LED_IN,"), std::string::npos);
    EXPECT_NE(v.find("inout \t\t   [78:40]\t\tHSM_D_LED,"), std::string::npos);
    const std::string qsf = ReadFile(dir.path() + "out/GALLOWYN.qsf");
    EXPECT_NE(qsf.find("set_location_assignment PIN_AC6 -to HSM_D_LED_IN[77]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AC5 -to HSM_D_LED_IN[79]\r\n"), std::string::npos);
    const ToolResult lint =
        VerilatorLint(dir.path() + "out/GALLOWYN.v", "GALLOWYN", {dir.path() + "out/EXT_PLL_CTRL.v"});
    EXPECT_TRUE(lint.ok) << lint.output;
}

TEST(GallowynRecordCards, CardsThatDoNotFitTheirConnectorEndTheRequest) {
    struct Case {
        const char* what;
        void (*edit)(GALLOWYN_CONFIG&);
        const char* message;
    } cases[] = {
        {"fits", [](GALLOWYN_CONFIG& c) { c.nHSMCDaughterId[1] = DAUGHTER_DVI; }, ""},
        {"Tarvel card on HSMC-B", [](GALLOWYN_CONFIG& c) { c.nHSMCDaughterId[1] = DAUGHTER_TARVEL_DEFAULT; },
         "The daughter card 5 has no pin map for HSMC-B; no project was generated."},
        {"unnamed id", [](GALLOWYN_CONFIG& c) { c.nHSMCDaughterId[5] = 74; },
         "The daughter card 74 has no pin map for HSMC-F; no project was generated."},
        {"id beyond the catalogue", [](GALLOWYN_CONFIG& c) { c.nHSMCDaughterId[3] = 100; },
         "The daughter card 100 has no pin map for HSMC-D; no project was generated."},
        {"HSMC-C's card in GPIO mode is not used",
         [](GALLOWYN_CONFIG& c) {
             c.bHsmcCGpio = 1;
             c.nHSMCDaughterId[2] = DAUGHTER_TARVEL_DEFAULT;
         },
         ""},
        {"HSMC card on a GPIO header",
         [](GALLOWYN_CONFIG& c) {
             c.bHsmcCGpio = 1;
             c.nGpioDaughterId[GPIO_1] = DAUGHTER_HSMC_DEFAULT;
         },
         "The daughter card 2 has no pin map for GPIO_1; no project was generated."},
        {"80-pin card on one header",
         [](GALLOWYN_CONFIG& c) {
             c.bHsmcCGpio = 1;
             c.nGpioDaughterId[GPIO_0] = DAUGHTER_POMRET_GPIO;
         },
         "The 80-pin daughter card 11 must take both GPIO headers; no project was generated."},
    };
    for (const Case& k : cases) {
        GALLOWYN_CONFIG c = DefaultRecord();
        k.edit(c);
        EXPECT_EQ(TFormGallowyn::GallowynCardsError(c), k.message) << k.what;
        if (*k.message) continue;
        TMainBoard board;
        BuildGallowynBoard(&board, &c);
        EXPECT_EQ(TFormGallowyn::AttachGallowynCards(&board, c), "") << k.what;
    }
}

// A project file in a folder that takes no file (/proc) is answered with the
// project's own first file and the system's reason, never with the name of
// a hidden file the user did not choose.
TEST(GallowynProjects, AFolderThatTakesNoFileIsToldOfTheProjectsFile) {
    const ToolRun run = RunTestTool("quorrel-gen", "--board 12 --yes /proc/top.qpf");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Cannot create file \"/proc/top.qpf\"."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(".quorrel-"), std::string::npos) << run.out;
}
