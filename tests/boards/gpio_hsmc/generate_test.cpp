// Whole projects of the family: golden files made by quorrel-gen (the
// Skellan at each bank voltage, with its warning box) and read back by tclsh
// and verilator, and every listed card of every list on its connector.
#include <functional>

#include "boards/gpio_hsmc/GpioHsmcFixture.h"
#include "support/GoldenProject.h"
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
    // Each has its boxes.txt: the boxes shown are compared too.
    for (const GoldenCase& gc : kGoldens) {
        const std::string record = gc.record ? gc.record() : std::string();
        std::string project = Folder(gc.boardId);
        for (char& ch : project) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (gc.record) project = std::string(record.c_str() + 8);
        ExpectGoldenProject(gc.boardId, Folder(gc.boardId) + "/" + gc.name, project, record,
                            [](const std::string& folder) { EXPECT_EQ(FilesIn(folder).size(), 5u); });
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
