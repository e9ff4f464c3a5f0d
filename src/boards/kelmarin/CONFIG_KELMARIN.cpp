// The Kelmarin board: its definition, its clock chips' blocks and its
// panel's table.
// Rows that read as the Pastovin's do so only while their locations are "?":
// they stay this board's own, its locations will differ once filled in.
#include "boards/kelmarin/CONFIG_KELMARIN.h"

#include <cstring>

#include "boards/kelmarin/CONFIG_KELMARIN_LOCATIONS.h"
#include "boards/kit/RecordField.h"
#include "boards/stratix_v/EXTRA_S5.h"
#include "boards/stratix_v/StratixVGroups.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "settings/ConfigBase.h"

using namespace s5;

namespace {

constexpr const char* kUnit = "CONFIG_KELMARIN";
using C = KELMARIN_CONFIG;
using panelkit::FieldOf;
constexpr auto kThinDotted = panelkit::TOutlinePen::ThinDotted;

const kit::TDeviceRow kDevice = {"Stratix V", "5SGXEA7N2F45C2", "FBGA", 1932, 0, "2_H2"};

const TOscillator kOscillators[8] = {
    {"OSC_50_B3B", "AW35", V2_5}, {"OSC_50_B3D", "BC28", V1_8}, {"OSC_50_B4A", "AP10", V1_8},
    {"OSC_50_B4D", "AY18", V1_8}, {"OSC_50_B7A", "M8", V1_5},   {"OSC_50_B7D", "J18", V1_5},
    {"OSC_50_B8A", "R36", V1_5},  {"OSC_50_B8D", "R25", V1_8},
};

const TButtonsAndReset kButtons = FourButtonsAndReset("BC37");

void AddSata(TMainBoard* board, const C& config) {
    const char* const names[4][2] = {{"SATA_HOST_RX_p[0]", "SATA_HOST_TX_p[0]"},
                                     {"SATA_HOST_RX_p[1]", "SATA_HOST_TX_p[1]"},
                                     {"SATA_DEVICE_RX_p[0]", "SATA_DEVICE_TX_p[0]"},
                                     {"SATA_DEVICE_RX_p[1]", "SATA_DEVICE_TX_p[1]"}};
    kit::TGroup g("SATA");
    for (int k = 0; k < 4; ++k)
        if (config.bSATA[k]) g.Rows({{names[k][0], "?", IN, PCML1_5}, {names[k][1], "?", OUT, PCML1_5}});
    const double f = CdcmFrequencyMHzShifted(static_cast<int8_t>(config.nCdcm61004Index));
    if (config.bSATA[0] || config.bSATA[1]) AddReferenceClock(g, "SATA_HOST_REFCLK_p", "V6", f, "%.2f MHz");
    if (config.bSATA[2] || config.bSATA[3]) AddReferenceClock(g, "SATA_DEVICE_REFCLK_p", "V39", f, "%.2f MHz");
    g.Add(board);
}

}  // namespace

void BuildKelmarinBoard(TMainBoard* board, const KELMARIN_CONFIG* pConfig) {
    const C& Config = *pConfig;
    std::memcpy(board->m_KelmarinConfig.data(), &Config, sizeof(C));
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_KELMARIN);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(KELMARIN_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, &kDevice, 1, 0);

    const bool anySfp = AnyFlag(Config.bSfp, 4), anySata = AnyFlag(Config.bSATA, 4);
    // Exactly when the clock-chip Verilog writes a block.
    const bool chipsUsed = Config.nCdcm61001Index != 1 || Config.nCdcm61004Index != 1 || Config.nSi570Index != 0;

    AddClockGroup(board, kOscillators, Config.bOSC, chipsUsed);
    if (Config.bSma) AddSma(board, "BB33");
    if (Config.bLED) AddTenLeds(board);
    AddButtonsAndReset(board, kButtons, Config.bButton, chipsUsed);
    if (Config.bSwitch) kit::AddGroup(board, "SWITCH x 4", {{"SW[0..3]", "?*4", IN, V1_8}});
    if (Config.bSeg7)
        kit::AddGroup(board, "7-Segement",
                      {{"HEX0_D[0..6]", "?*7", OUT, V1_5},
                       {"HEX0_DP", "?", OUT, V1_5},
                       {"HEX1_D[0..6]", "?*7", OUT, V1_5},
                       {"HEX1_DP", "?", OUT, V1_5}});
    if (Config.bTemp) AddTemperature(board, "?*4");
    if (Config.bFan) AddFan(board, "?");
    if (Config.bRs422) AddRs422(board, "?*5");
    if (Config.bPCIe) AddPcieGroup(board, "?*8", "?*8", "AK38", "?*4");
    if (Config.bFlash) {
        AddFlashBus(board, "Flash/MAX Address/Data Share Bus", "?*32", "?*27");
        AddFlashControl(board, "?*9");
    }
    if (anySata) AddSata(board, Config);
    if (AnyFlag(Config.bDDR3, 2) || AnyFlag(Config.bQdr, 4))
        kit::AddGroup(
            board, "RZQ",
            {{"RZQ_0", "?", IN, V2_5}, {"RZQ_1", "?", IN, V1_8}, {"RZQ_4", "?", IN, V1_5}, {"RZQ_5", "?", IN, V1_5}});
    for (int i = 0; i < 4; ++i) {
        if (!Config.bQdr[i]) continue;
        kit::TGroup g(platform::Format("QDRII+ SRAM %c", 'A' + i));
        AddQdrPins(g, static_cast<char>('A' + i), kelmarin::kQdrLocations[i]);
        g.Add(board);
    }
    for (int i = 0; i < 2; ++i)
        if (Config.bDDR3[i])
            kit::AddMaster(
                board, {"DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, static_cast<uint8_t>(MASTER_DDR3_SODIMM_A + i), 204},
                platform::Format("DDR3 SODIMM_%c", 'A' + i), kit::ExpandLocations(kelmarin::kDdr3Locations[i], 204));
    for (int i = 0; i < 4; ++i) {
        if (!Config.bSfp[i]) continue;
        kit::TGroup g(platform::Format("SFP+ %c", 'A' + i));
        AddSfpPins(g, static_cast<char>('A' + i), kelmarin::kSfpLocations[i]);
        g.Add(board);
    }
    const bool cdcm61001 = anySfp && Config.nCdcm61001Index != 1;
    if (anySfp && Config.nSi570Index != 0) {
        kit::TGroup g("SFP+ 10G Referece Clock and Programmalbe Oscillator Si570");
        AddReferenceClock(g, "SFP_REFCLK_p", "AK7", Si570FrequencyMHz(static_cast<int8_t>(Config.nSi570Index)),
                          "%.5f MHz");
        g.Rows({{"CLOCK_SCL", "AE15", OUT, V2_5}, {"CLOCK_SDA", "AE16", IO, V2_5}});
        g.Add(board);
    }
    if (cdcm61001) {
        kit::TGroup g("SFP+ 1G Referece Clock");
        AddReferenceClock(g, "SFP1G_REFCLK_p", "AH6",
                          CdcmFrequencyMHzShifted(static_cast<int8_t>(Config.nCdcm61001Index)), "%.2f MHz");
        g.Add(board);
    }
    const bool cdcm61004 = anySata && Config.nCdcm61004Index != 1;
    if (cdcm61001 || cdcm61004) {
        const char* name = cdcm61001 && cdcm61004 ? "Programmalbe Oscillator CDCM61001/CDCM61004 for SPF1G/SATA"
                           : cdcm61001            ? "Programmalbe Oscillator CDCM61001 for SPF1G"
                                                  : "Programmalbe Oscillator CDCM61004 for SATA";
        kit::AddGroup(board, name, {{"PLL_SCL", "AF32", OUT, V2_5}, {"PLL_SDA", "AG32", IO, V2_5}});
    }
}

const TBoardBlocks& KelmarinBlocks() {
    static const TStratixVBlocks blocks(&MakeKelmarinExtraVerilog, &KelmarinVerilogFiles, &KelmarinControllerFiles);
    return blocks;
}

namespace {

// The panel's steps after the definition: the DDR3 map on each ticked socket.
std::string AttachKelmarinSockets(TMainBoard* board, const C& config) {
    if (config.bDDR3[0]) AttachDdr3SodimmKelmarin(board, MASTER_DDR3_SODIMM_A, "DDR3A_", 1, 0, 0);
    if (config.bDDR3[1]) AttachDdr3SodimmKelmarin(board, MASTER_DDR3_SODIMM_B, "DDR3B_", 1, 0, 0);
    return {};
}

}  // namespace

const TStratixVBoard<KELMARIN_CONFIG>& KelmarinBoard() {
    static const TStratixVBoard<C> board = {
        MAINBOARD_KELMARIN,
        &BuildKelmarinBoard,
        "S5",
        "S5",
        "FormKelmarin",
        "Velmora - Kelmarin V2.0.2",
        "KELMARIN_PANEL_BITMAP",
        832,
        499,
        S5Rows<C>({
            {S5Flag<C>(&C::bOSC, "CLOCK ", "OSC", {"OSC"}, {.pen = kThinDotted})},
            S5SharedRows<C>(TS5SharedRows::Led),
            {S5Flag<C>(&C::bSeg7, "7-Segment x 2", "Seg7", {"Seg7"})},
            S5SharedRows<C>(TS5SharedRows::ButtonSwitch),
            {S5Flag<C>({&C::bSATA, 0}, "Sata Host 0", "Sata_0", {"Sata_0"}, {.role = S5_SATA, .ticked = false}),
             S5Flag<C>({&C::bSATA, 1}, "Sata Host 1", "Sata_1", {"Sata_1"}, {.role = S5_SATA, .ticked = false}),
             S5Flag<C>({&C::bSATA, 2}, "Sata Device 0", "Sata_2", {"Sata_2"}, {.role = S5_SATA, .ticked = false}),
             S5Flag<C>({&C::bSATA, 3}, "Sata Device 1", "Sata_3", {"Sata_3"}, {.role = S5_SATA, .ticked = false})},
            S5SharedRows<C>(TS5SharedRows::SmaTemperature),
            {S5Flag<C>({&C::bDDR3, 0}, "DDR3 SODIMM_A", "DDR3_0", {"DDR3_0"}, {.role = S5_DDR3, .ticked = false}),
             S5Flag<C>({&C::bDDR3, 1}, "DDR3 SODIMM_B", "DDR3_1", {"DDR3_1"}, {.role = S5_DDR3, .ticked = false}),
             S5Flag<C>({&C::bQdr, 0}, "QDRII+ SRAM A", "QdrA", {"QDRII_A"}, {.role = S5_QDR, .ticked = false}),
             S5Flag<C>({&C::bQdr, 1}, "QDRII+ SRAM B", "QdrB", {"QDRII_B"}, {.role = S5_QDR, .ticked = false}),
             S5Flag<C>({&C::bQdr, 2}, "QDRII+ SRAM C", "QdrC", {"QDRII_C"}, {.role = S5_QDR, .ticked = false}),
             S5Flag<C>({&C::bQdr, 3}, "QDRII+ SRAM D", "QdrD", {"QDRII_D"}, {.role = S5_QDR, .ticked = false})},
            S5SharedRows<C>(TS5SharedRows::SfpToFlash),
            S5SharedRows<C>(TS5SharedRows::Rs422),
        }),
        {
            {.title = "Si570",
             .control = "Si570",
             .field = FieldOf(&C::nSi570Index),
             .list = TS5List::Si570,
             .offText = "Not Use",
             .labels = {"SFP_REFCLK_p/n:"},
             .enabledBy = S5_SFP,
             .dotted = true},
            {.title = "CDCM61001",
             .control = "Cdcm61001",
             .field = FieldOf(&C::nCdcm61001Index),
             .list = TS5List::CdcmUnchanged,
             .offText = "Not Use",
             .labels = {"SFP1G_REFCLK_p/n:"},
             .enabledBy = S5_SFP,
             .dotted = true},
            {.title = "CDCM61004",
             .control = "Cdcm61004",
             .field = FieldOf(&C::nCdcm61004Index),
             .list = TS5List::CdcmUnchanged,
             .offText = "Not Use",
             .labels = {"SATA_HOST_REFCLK_p/n:", "SATA_DEVICE_REFCLK_p/n:"},
             .enabledBy = S5_SATA},
        },
        "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61001 is not "
        "enalbed.\r\n",
        1,
        2,
        false,
        true,
        {{S5_SATA, "SATA"}, {S5_PCIE, "PCIe"}, {S5_SFP, "SFP+"}},
        {},
        {},
        nullptr,
        nullptr,
        &AttachKelmarinSockets,
    };
    return board;
}
