// Whole Tindrel projects: golden files made by quorrel-gen and read back by
// tclsh and verilator, and every listed card on each connector.
#include <set>

#include "boards/tindrel/TindrelFixture.h"
#include "support/GoldenProject.h"
#include "support/ModelChecks.h"
#include "support/ToolChecks.h"

using namespace tindrel_test;
using namespace testing_support;

namespace {

struct GoldenCase {
    const char* name;
    TINDREL_CONFIG (*record)();
};

// Every group ticked, GPIO mode with a 40-pin card on each header, the DDR2
// socket, and cards on the two Tarvel connectors left.
TINDREL_CONFIG Everything() {
    TINDREL_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "everything");
    c.bGPIO = c.bDDR2 = 1;
    const auto g40 = static_cast<int8_t>(GpioCardOfType(CONNECTOR_GPIO40));
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = g40;
    SetFieldText(c.szGpioPrefixName[GPIO_0], "G0_");
    SetFieldText(c.szGpioPrefixName[GPIO_1], "G1_");
    c.nTarvelDaughterId[2] = static_cast<int8_t>(TarvelCardWithMap(0));
    c.nTarvelDaughterId[3] = static_cast<int8_t>(TarvelCardWithMap(1));
    SetFieldText(c.szTarvelPrefixName[3], "TD_");
    return c;
}
// A card on each of the four Tarvel connectors.
TINDREL_CONFIG FourTarvels() {
    TINDREL_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "tarvels");
    for (int n = 0; n < 4; ++n) {
        c.nTarvelDaughterId[n] = static_cast<int8_t>(TarvelCardWithMap(n % 2));
        SetFieldText(c.szTarvelPrefixName[n], std::string(1, char('A' + n)) + "_");
    }
    return c;
}
// GPIO mode with one 80-pin card on both headers.
TINDREL_CONFIG Gpio80() {
    TINDREL_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "gpio80");
    c.bGPIO = 1;
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = static_cast<int8_t>(GpioCardOfType(CONNECTOR_GPIO80));
    return c;
}
TINDREL_CONFIG Ddr2() {
    TINDREL_CONFIG c = DefaultRecord();
    SetFieldText(c.szProjectName, "ddr2");
    c.bDDR2 = 1;
    return c;
}

struct GenRun {
    std::string folder, project;
    int status;
    std::string out;
};
GenRun Generate(TempDir& dir, const TINDREL_CONFIG* record) {
    std::string args = "--board 6 --time \"2024-05-06 07:08:09\"";
    std::string project = "TINDREL";
    if (record) {
        project = FieldText(record->szProjectName);
        EXPECT_TRUE(platform::WriteWholeFile(dir.path() + "in.cfg", RecordBytes(*record)));
        args += " --cfg " + dir.path() + "in.cfg";
    }
    const std::string folder = dir.path() + "out/";
    platform::ForceDirectories(folder);
    const ToolRun run = RunTestTool("quorrel-gen", args + " " + folder + project + ".qpf");
    return {folder, project, run.status, run.out};
}

}  // namespace

TEST(TindrelProjects, GoldenProjectsPassTheToolChecks) {
    const GoldenCase cases[] = {
        {"default", nullptr}, {"everything", Everything}, {"tarvels", FourTarvels}, {"gpio80", Gpio80}, {"ddr2", Ddr2}};
    // No boxes.txt beside them: no box after a successful Generate.
    for (const GoldenCase& gc : cases) {
        const TINDREL_CONFIG c = gc.record ? gc.record() : TINDREL_CONFIG{};
        ExpectGoldenProject(MAINBOARD_TINDREL, std::string("tindrel/") + gc.name,
                            gc.record ? FieldText(c.szProjectName) : "TINDREL", gc.record ? RecordBytes(c) : "");
    }
}

// Each board type's device lines; the .qsf is the whole difference.
TEST(TindrelProjects, EveryBoardTypeHasItsDeviceLines) {
    for (uint8_t type = 0; type < TINDREL_BOARD_TYPES; ++type) {
        SCOPED_TRACE(int(type));
        TempDir dir;
        TINDREL_CONFIG c = DefaultRecord();
        c.nBoardType = type;
        SetFieldText(c.szProjectName, "type" + std::to_string(type));
        const GenRun run = Generate(dir, &c);
        ASSERT_EQ(run.status, 0) << run.out;
        ExpectGolden(ReadFile(run.folder + run.project + ".qsf"), "tindrel/types/" + run.project + ".qsf");
    }
}

// Every card the lists offer on every connector that offers it: the project
// is written (or, for a card without a pin map, refused with its message)
// and its model keeps the board's invariants.
TEST_F(TindrelPanelTest, EveryListedCardGeneratesOnEachConnector) {
    Start();
    const auto& tl = panel->TarvelList();
    int generated = 0;
    for (int e = 1; e < tl.m_nCardNum; ++e) {
        const uint8_t card = tl.m_CardIds[e];
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(BoardName(card) + " on TARVEL " + std::to_string(n));
            for (int k = 0; k < 4; ++k) user.Choose(panel->ComboBoxTarvel[k], k == n ? e : 0);
            TMainBoard board;
            const std::string failure = panel->BuildModel(&board);
            if (!HasCardMap(card)) {
                EXPECT_EQ(failure, NoPinMapMessage(std::string("TARVEL-") + char('A' + n), card));
                continue;
            }
            ASSERT_EQ(failure, "");
            ExpectModelInvariants(board);
            ++generated;
        }
    }
    for (int k = 0; k < 4; ++k) user.Choose(panel->ComboBoxTarvel[k], 0);
    user.Click(panel->CheckBoxGPIO);
    user.Click(panel->CheckBoxDDR2);
    const auto& gl = panel->GpioList();
    for (int e = 1; e < gl.m_nCardNum; ++e) {
        for (int header = 0; header < 2; ++header) {
            SCOPED_TRACE(BoardName(gl.m_CardIds[e]) + " on GPIO " + std::to_string(header));
            // The header an 80-pin card locked is freed by the other.
            if (panel->ComboBoxGPIO_0->Enabled()) user.Choose(panel->ComboBoxGPIO_0, 0);
            if (panel->ComboBoxGPIO_1->Enabled()) user.Choose(panel->ComboBoxGPIO_1, 0);
            if (panel->ComboBoxGPIO_0->Enabled()) user.Choose(panel->ComboBoxGPIO_0, 0);
            user.Choose(header == 0 ? panel->ComboBoxGPIO_0 : panel->ComboBoxGPIO_1, e);
            TMainBoard board;
            ASSERT_EQ(panel->BuildModel(&board), "");
            ExpectModelInvariants(board);
            ++generated;
        }
    }
    EXPECT_GT(generated, 10);
}
