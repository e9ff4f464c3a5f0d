/*
 * Turns a Malvoro settings record into a board model: the device first, then one pin group per
 * ticked function, then the connectors that carry a daughter card. Several groups depend on more
 * than one flag, because functions share pins or need each other's clocks, so the conditions
 * matter as much as the tables. The reference clocks of the two clock chips appear only when the
 * settings object reports a frequency for the output. The FMC pin lists are assembled from a table
 * of row fragments and checked for overlaps on the way.
 */
#include "boards/malvoro/CONFIG_MALVORO.h"

#include <cstring>
#include <string>

#include "boards/kit/ClockChipBlocks.h"
#include "boards/kit/IoStandards.h"
#include "boards/malvoro/CONFIG_MALVORO_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_MALVORO";

using namespace iostd;

// Variant byte 1 selects the second row; any other value the first.
const kit::TDeviceRow kDevices[] = {{"Stratix V", "5SGXEA7N2F45C2", "FBGA", 1932, 0, "C2"},
                                    {"Stratix V", "5SGXEABN2F45C2", "FBGA", 1932, 0, "C2"}};

// A clock chip's output pin: its output number, name and location.
struct TChipOutput {
    // The number passed to the frequency lookup; the lookup uses this field, not the row's
    // position in the table.
    int8_t output;
    const char* name;
    const char* location;
};
const TChipOutput kLmk04906Outputs[] = {{0, "FMCA_ONBOARD_REFCLK_p[1]", "T38"},
                                        {1, "FMCB_ONBOARD_REFCLK_p[0]", "AD39"},
                                        {2, "FMCC_ONBOARD_REFCLK_p[0]", "AD6"},
                                        {3, "FMCD_ONBOARD_REFCLK_p[1]", "T7"}};
// The SATA, DDR3 and on-board PCIE reference clocks come from this chip, so they enter the model
// through its flag and not through bSataHost, bSataDevice, bDdr3 or bPcie.
const TChipOutput kCdcm6208Outputs[] = {{0, "FMCA_ONBOARD_REFCLK_p[0]", "Y38"}, {1, "FMCD_ONBOARD_REFCLK_p[0]", "Y7"},
                                        {2, "SATA_HOST_REFCLK_p", "AH6"},       {3, "SATA_DEVICE_REFCLK_p", "AK7"},
                                        {4, "PCIE_ONBOARD_REFCLK_p", "AH39"},   {5, "DDR3_REFCLK_p", "BB33"}};

// The outputs running at a frequency, as LVDS clock inputs; an output at
// 0 MHz (off) has no pin.
template <class Frequency>
void AddChipOutputs(kit::TGroup& g, const TChipOutput* outputs, int count, Frequency mhz) {
    // `outputs` arrives as a bare pointer, so `count` must not exceed the table's rows: 4 for the
    // LMK04906, 6 for the CDCM6208.
    for (int k = 0; k < count; ++k) {
        const float f = mhz(outputs[k].output);
        if (f > 0) kit::AddLvdsReferenceClock(g, outputs[k].name, outputs[k].location, f);
    }
}

// Indexed by port like nFmcDaughterId, and parallel to the types below: ports 0 and 3 are HPC, 1
// and 2 are LPC.
const char* const kFmcNames[4] = {"FMCA", "FMCB", "FMCC", "FMCD"};
const uint8_t kFmcTypes[4] = {CONNECTOR_FMC_HPC, CONNECTOR_FMC_LPC, CONNECTOR_FMC_LPC, CONNECTOR_FMC_HPC};
constexpr int kFmcColumns = 40, kFmcPositions = 400;
const char kFmcRows[] = "ABCDEFGHJK";

// The 400 positions of one FMC port, row by row.
kit::TLocations FmcLocations(int port) {
    // Starts with all 400 positions and fills in only those the table names; the overlap check
    // below relies on the fresh ones counting as having no pin.
    kit::TLocations all(kFmcPositions);
    for (int r = 0; r < kMalvoroFmcRowCount; ++r) {
        const TMalvoroFmcRow& row = kMalvoroFmcRows[r];
        if (row.port != port) continue;
        const char* at = std::strchr(kFmcRows, row.row);
        // strchr also finds the terminating zero when asked for character 0, so the pointer alone
        // is not enough; `*at` rejects that case.
        BOARD_ASSERT(kUnit, at && *at);
        const kit::TLocations columns = kit::ExpandRuns(row.columns, kFmcColumns);
        // Row C is index 2 and starts at 2 * 40 = 80, so its fifth column (c = 4) lands at index
        // 84.
        const int first = static_cast<int>(at - kFmcRows) * kFmcColumns;
        for (int c = 0; c < kFmcColumns; ++c)
            if (kit::HasPin(columns[c])) {
                // A row letter may be split over several table entries as long as they fill
                // different columns; two pins for one position stop here instead of the later one
                // silently winning.
                BOARD_ASSERT(kUnit, !kit::HasPin(all[first + c]));
                all[first + c] = columns[c];
            }
    }
    return all;
}

}  // namespace

void BuildMalvoroBoard(TMainBoard* board, TConfigMalvoro* pConfig) {
    const TConfigMalvoro::MALVORO_CONFIG& Config = pConfig->m_Config;
    // The model keeps the pointer, so the settings object has to outlive its use of the model.
    board->m_pConfigBoard = pConfig;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_MALVORO);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(TConfigMalvoro::MALVORO_CONFIG));
    // Has to come before the first group or master is added, or it would remove what this build
    // has put in.
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, Config.nBoardType == 1 ? 1 : 0);

    const int8_t* fmc = Config.nFmcDaughterId;
    // Zero or a negative id means no card, the same test as in the port loop at the end; the two
    // must agree, or RZQ_FMC would be missing or left over.
    const bool anyFmc = fmc[0] > 0 || fmc[1] > 0 || fmc[2] > 0 || fmc[3] > 0;
    // The controllers run on OSC_50_B3B (CDCM6208) and OSC_50_B4A (LMK04906)
    // and restart on CPU_RESET_n, so these stay while a chip is in use.
    const bool chip = Config.bCdcm6208 || Config.bLmk04906;

    // With bClock off and a chip in use the group holds just the two controller clocks; with
    // bClock on it holds all seven.
    if (Config.bClock || chip) {
        kit::TGroup g("CLOCK");
        g.Rows({{"OSC_50_B3B", "AW35", IN, V1_5, 50}, {"OSC_50_B4A", "AP10", IN, V1_5, 50}});
        if (Config.bClock)
            g.Rows({{"OSC_50_B4D", "AY18", IN, V2_5, 50},
                    {"OSC_50_B7A", "M8", IN, V2_5, 50},
                    {"OSC_50_B7D", "J18", IN, V2_5, 50},
                    {"OSC_50_B8A", "R36", IN, V2_5, 50},
                    {"OSC_50_B8D", "R25", IN, V2_5, 50}});
        g.Add(board);
    }
    // A chip alone brings in only CPU_RESET_n; the buttons still need bKey.
    if (Config.bKey || chip) {
        kit::TGroup g("KEY");
        if (Config.bKey) g.Row({"BUTTON[0..3]", "BC7 BD7 BB8 BB9", IN, V1_5});
        g.Row({"CPU_RESET_n", "BC37", IN, V2_5});
        g.Add(board);
    }
    if (Config.bSwitch) kit::AddGroup(board, "SW", {{"SW[0..3]", "AT9 AU8 AK9 AL9", IN, V1_5}});
    if (Config.bLed) kit::AddGroup(board, "LED", {{"LED[0..3]", "AT32 BA31 AN27 AH27", OUT, V1_5}});
    if (Config.bFan) kit::AddGroup(board, "FAN", {{"FAN_ALERT_n", "AM11", IN, V1_5}});
    if (Config.bSsram)
        kit::AddGroup(board, "SSRAM",
                      {{"SSRAM_CLK", "AP13", OUT, V2_5},
                       {"SSRAM_CKE_n", "AW24", OUT, V2_5},
                       {"SSRAM_CE_n", "AP24", OUT, V2_5},
                       {"SSRAM_WE_n", "AV11", OUT, V2_5},
                       {"SSRAM_OE_n", "AU10", OUT, V2_5},
                       {"SSRAM_ADV", "BC26", OUT, V2_5},
                       {"SSRAM_BWA_n", "AY25", OUT, V2_5},
                       {"SSRAM_BWB_n", "BA24", OUT, V2_5}});
    if (Config.bFlash)
        kit::AddGroup(board, "FLASH",
                      {{"FLASH_CLK", "AU11", OUT, V2_5},
                       {"FLASH_CE_n", "AU24", OUT, V2_5},
                       {"FLASH_WE_n", "AT12", OUT, V2_5},
                       {"FLASH_OE_n", "AP12", OUT, V2_5},
                       {"FLASH_ADV_n", "BD26", OUT, V2_5},
                       {"FLASH_RESET_n", "AV25", OUT, V2_5},
                       {"FLASH_RDY_BSY_n", "AU25", IN, V2_5}});
    // Flash and SSRAM use the same address and data pins, so the bus is added once for either or
    // both; adding it in each group would declare the pins twice. The address range starts at 1,
    // so AE11 belongs to FSM_A[1].
    if (Config.bFlash || Config.bSsram)
        kit::AddGroup(board, "Share Bus for Flash and SSRAM",
                      {{"FSM_A[1..26]",
                        "AE11 AD14 AE14 AE10 AF10 AE12 AF11 AG13 AJ10 AF13 AE13 AJ11 BD11 AW10 AF14 AY12 AY10 BD10 "
                        "BB12 BA12 BA10 BC11 AE9 AW11 BC10 BB11",
                        OUT, V2_5},
                       {"FSM_D[0..15]", "AG10 AH10 AG11 AK12 AV10 AR12 AL12 AR13 AG9 AH12 AG12 AL11 AN12 AU9 AM13 AJ12",
                        IO, V2_5}});
    if (Config.bSdCard)
        kit::AddGroup(board, "SD Card",
                      {{"SD_CLK", "BB39", OUT, V2_5},
                       {"SD_DATA[0..3]", "AV37 AY37 BB36 AW37", IO, V2_5},
                       {"SD_CMD", "BA36", IO, V2_5}});
    if (Config.bDdr3)
        kit::AddMaster(board, {"DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, MASTER_DDR3_SODIMM_A, 204}, "DDR3 SODIMM",
                       kit::ExpandRuns(kMalvoroSodimm, 204));
    if (Config.bDdr3 || anyFmc) {
        // The title follows the rows: DDR3 without an FMC card gives "RZQ for DDR3" and only AR8.
        kit::TGroup g(Config.bDdr3 && anyFmc ? "RZQ for FMC and DDR3" : Config.bDdr3 ? "RZQ for DDR3" : "RZQ for FMC");
        if (Config.bDdr3) g.Row({"RZQ_DDR3", "AR8", IN, V1_5});
        if (anyFmc) g.Row({"RZQ_FMC", "H9", IN, V2_5});
        g.Add(board);
    }
    if (Config.bUart2Usb)
        kit::AddGroup(board, "Uart to Usb", {{"UART_TX", "T26", OUT, V2_5}, {"UART_RX", "T25", IN, V2_5}});
    if (Config.bLmk04906) {
        kit::TGroup g("LMK04906B External PLL");
        g.Rows({{"LMK04906_CLK", "AT24", OUT, V2_5},
                {"LMK04906_DATAIN", "BD25", OUT, V2_5},
                {"LMK04906_DATAOUT", "BC29", IN, V1_5},
                {"LMK04906_LE", "AT33", OUT, V1_5}});
        // Asks the settings object for each output's frequency during the build, so the chip
        // settings must be final by now.
        AddChipOutputs(g, kLmk04906Outputs, TConfigMalvoro::kLmk04906Outputs,
                       [&](int8_t n) { return pConfig->Lmk04906OutputMHz(n); });
        g.Add(board);
    }
    if (Config.bCdcm6208) {
        kit::TGroup g("CDCM6208 External PLL");
        g.Rows({{"CLOCK_SCL", "AR25", OUT, V2_5}, {"CLOCK_SDA", "BC25", IO, V2_5}});
        AddChipOutputs(g, kCdcm6208Outputs, TConfigMalvoro::kCdcm6208Outputs,
                       [&](int8_t n) { return pConfig->Cdcm6208OutputMHz(n); });
        g.Add(board);
    }
    // One bus serves all three functions, so any of them adds it, and only once.
    if (Config.bTemp || Config.bFan || Config.bPowerMonitor)
        kit::AddGroup(board, "I2C for Temperature-Sensor or Fan-Control or Power-Monitor",
                      {{"FPGA_I2C_SCL", "AN11", IO, V1_5}, {"FPGA_I2C_SDA", "AP9", IO, V1_5}});
    if (Config.bTemp)
        kit::AddGroup(board, "Temperature", {{"TEMP_INT_n", "AT8", IN, V1_5}, {"TEMP_OVERT_n", "AR9", IN, V1_5}});
    if (Config.bPowerMonitor) kit::AddGroup(board, "POWER Monitor", {{"POWER_MONITOR_ALERT", "AY9", IN, V1_5}});
    if (Config.bPcie)
        kit::AddGroup(board, "PCIE",
                      {{"PCIE_REFCLK_p", "AK38", IN, HCSL},
                       {"PCIE_TX_p[0..3]", "AY39 AV39 AT39 AU41", OUT, PCML1_4},
                       {"PCIE_RX_p[0..3]", "BB43 BA41 AW41 AY43", IN, PCML1_4},
                       {"PCIE_PERST_n", "AU33", IN, V1_5},
                       {"PCIE_WAKE_n", "BD35", OUT, V1_5}});
    if (Config.bSataHost)
        kit::AddGroup(board, "Sata Host",
                      {{"SATA_HOST_TX_p", "AU4", OUT, PCML1_4}, {"SATA_HOST_RX_p", "AY2", IN, PCML1_4}});
    if (Config.bSataDevice)
        kit::AddGroup(board, "Sata Device",
                      {{"SATA_DEVICE_TX_p", "AY6", OUT, PCML1_4}, {"SATA_DEVICE_RX_p", "BB2", IN, PCML1_4}});
    if (Config.bSma)
        kit::AddGroup(board, "SMA",
                      {{"SMA_CLKIN_p", "BC8", IN, DIFF_HSTL15}, {"SMA_CLKOUT_p", "AV8", OUT, DIFF_HSTL15}});
    if (Config.nGpioDaughterId != 0)
        kit::AddMaster(board, {"GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM},
                       kit::ConnectorDescription("GPIO", Config.nGpioDaughterId),
                       kit::ExpandRuns(kMalvoroGpio, GPIO_PIN_NUM));
    for (int port = 0; port < 4; ++port) {
        if (fmc[port] <= 0) continue;
        // The id is above zero here and fits in an int8_t, so 1 to 127 convert unchanged.
        const uint8_t card = static_cast<uint8_t>(fmc[port]);
        // LPC ports also get the full 400 positions; those the table does not name stay without a
        // pin.
        kit::AddMaster(board, {kFmcNames[port], kFmcTypes[port], MasterFmc(port), kFmcPositions, fmc[port]},
                       kit::ConnectorDescription(kFmcNames[port], card), FmcLocations(port));
    }
}
