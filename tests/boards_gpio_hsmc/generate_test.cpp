// Whole projects of the family: golden files made by quorrel-gen (the
// Skellan at each bank voltage, with its warning box) and read back by tclsh
// and verilator, and every listed card of every list on its connector.
#include <functional>

#include "boards_gpio_hsmc/GpioHsmcFixture.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace gpio_hsmc;
using namespace testing_support;

namespace {

struct GoldenCase {
    int boardId;
    const char* name;
    std::function<std::string()> record;  // null: the start-up settings
};

// At each voltage a card of that voltage's HSMC list; away from 3.3 V the
// header takes the GPIO Default card of its voltage.
std::string SkellanAtVoltages(const char* name, int gpio, int hsmc, uint8_t hsmcCard, const char* hsmcPrefix) {
    SKELLAN_CONFIG c = SkellanDefaults();
    SetFieldText(c.szProjectName, name);
    c.nGpioVoltage = gpio;
    c.nHsmcVoltage = hsmc;
    c.nHSMCDaughterId = static_cast<int8_t>(hsmcCard);
    SetFieldText(c.szHSMCPrefixName, hsmcPrefix);
    return RecordBytes(c);
}

const GoldenCase kGoldens[] = {
    {MAINBOARD_SKELLAN, "default", nullptr},
    // Every group and a card on each connector, the HSMC Default card with
    // the default prefix.
    {MAINBOARD_SKELLAN, "everything",
     [] {
         SKELLAN_CONFIG c = SkellanDefaults();
         SetFieldText(c.szProjectName, "skellan_all");
         c.nGpioDaughterId = DAUGHTER_OVREK;
         SetFieldText(c.szGpioPrefixName, "CAM_");
         c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
         return RecordBytes(c);
     }},
    {MAINBOARD_SKELLAN, "gpio25_hsmc33", [] { return SkellanAtVoltages("skellan_v1", 1, 0, 56, "J2_"); }},
    {MAINBOARD_SKELLAN, "gpio18_hsmc18", [] { return SkellanAtVoltages("skellan_v2", 2, 2, 17, "PIO_"); }},
    {MAINBOARD_SKELLAN, "gpio15_hsmc15", [] { return SkellanAtVoltages("skellan_v3", 3, 3, 17, "PIO_"); }},
    {MAINBOARD_RESSIK, "default", nullptr},
    {MAINBOARD_RESSIK, "everything",
     [] {
         RESSIK_CONFIG c = RessikDefaults();
         SetFieldText(c.szProjectName, "ressik_all");
         c.bLCD = 1;
         c.nGpioDaughterId = DAUGHTER_GRISK;
         SetFieldText(c.szGpioPrefixName, "SERVO_");
         c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
         return RecordBytes(c);
     }},
    {MAINBOARD_WENDARO, "default", nullptr},
    // The PCIe items add their reminder; any HSMC card takes "HSMC_".
    {MAINBOARD_WENDARO, "everything",
     [] {
         WENDARO_CONFIG c = WendaroDefaults();
         SetFieldText(c.szProjectName, "wendaro_all");
         c.bPCIeHardIP = c.bPCIeSoftIP = 1;
         c.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
         SetFieldText(c.szGpioPrefixName, "GPIO_");
         c.nHSMCDaughterId = DAUGHTER_HSMC_LOOPBACK;
         return RecordBytes(c);
     }},
};

std::string Folder(int boardId) {
    return boardId == MAINBOARD_SKELLAN ? "skellan" : boardId == MAINBOARD_RESSIK ? "ressik" : "wendaro";
}

}  // namespace

TEST(GpioHsmcProjects, GoldenProjectsPassTheToolChecks) {
    for (const GoldenCase& gc : kGoldens) {
        const std::string golden = Folder(gc.boardId) + "/" + gc.name + "/";
        SCOPED_TRACE(golden);
        TempDir dir;
        std::string args = "--board " + std::to_string(gc.boardId) + " --time \"2024-05-06 07:08:09\"";
        std::string project = Folder(gc.boardId);
        for (char& ch : project) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (gc.record) {
            const std::string record = gc.record();
            project = std::string(record.c_str() + 8);
            ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", record));
            args += " --cfg " + dir.path() + "in.cfg";
        }
        const std::string folder = dir.path() + "out/";
        ASSERT_TRUE(platform::ForceDirectories(folder));
        const ToolRun run = RunTestTool("quorrel-gen", args + " " + folder + project + ".qpf");
        ASSERT_EQ(run.status, 0) << run.out;
        std::string boxes = run.out;
        for (size_t at; (at = boxes.find(folder)) != std::string::npos;) boxes.replace(at, folder.size(), "<folder>/");
        ExpectGolden(boxes, golden + "boxes.txt");
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            ExpectGolden(ReadFile(folder + project + ext), golden + project + ext);
        EXPECT_EQ(FilesIn(folder).size(), 5u);
        EXPECT_TRUE(CheckQpfFile(folder + project + ".qpf").ok);
        for (const char* ext : {".qsf", ".sdc"}) {
            const ToolResult r = TclSourceProjectFile(folder + project + ext);
            EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
        }
        const ToolResult lint = VerilatorLint(folder + project + ".v", project, {});
        EXPECT_TRUE(lint.ok) << lint.output;
    }
}

// Every card of every list on its connector (on the Skellan at each HSMC
// voltage): the project is written and its model keeps the board's
// invariants, no location twice among them.
TEST_P(FamilyTest, EveryListedCardGeneratesOnItsConnector) {
    Start();
    const bool voltages = GetParam() == MAINBOARD_SKELLAN;
    int generated = 0;
    auto sweep = [&](const std::string& combo) {
        for (int e = 1; e < Combo(combo)->ItemCount(); ++e) {
            user.Choose(Combo(combo), e);
            SCOPED_TRACE(combo + ": " + Combo(combo)->Text());
            TMainBoard board;
            ASSERT_EQ(panel->BuildModel(&board), "");
            ExpectModelInvariants(board);
            user.ClearRecord();
            ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
        user.Choose(Combo(combo), 0);
    };
    sweep("Gpio");
    for (int v = 0; v < (voltages ? 4 : 1); ++v) {
        if (voltages) ChooseVoltage("Hsmc", v);
        sweep("HSMC");
    }
    // The GPIO Default cards of the other GPIO voltages.
    for (int v = 1; v < (voltages ? 4 : 1); ++v) {
        ChooseVoltage("Gpio", v);
        TMainBoard board;
        ASSERT_EQ(panel->BuildModel(&board), "");
        ExpectModelInvariants(board);
        ASSERT_TRUE(Generate());
        ++generated;
    }
    EXPECT_EQ(generated, voltages ? 9 + 19 + 4 + 1 + 1 + 3 : 9 + 19);
}
