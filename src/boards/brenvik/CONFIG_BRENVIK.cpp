/*
 * Turns one FPGA node's block of the settings record into connectors and pin groups on a
 * TMainBoard. BuildBrenvikBoard checks the record, clears the board, sets the device and then goes
 * through the node's flags in a fixed order, adding a group for what is switched on. Simple groups
 * go straight to the board, while those with loops or choices are first collected in a TGroup and
 * added when complete. The DDR2 socket and the HSMC ports become master connectors instead, to
 * which cards can be attached later. Nothing is kept between calls: the result depends only on the
 * record and the node index.
 */
#include "boards/brenvik/CONFIG_BRENVIK.h"

#include <string>
#include <utility>

#include "boards/brenvik/CONFIG_BRENVIK_LOCATIONS.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "cards/SocketMaps.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr const char* kUnit = "CONFIG_BRENVIK";

using namespace iostd;

// A device byte beyond the two variants leaves the device text empty.
const kit::TDeviceRow kDevices[] = {
    {"Stratix IV", "EP4SGX230KF40C2", "FBGA", 1517, 2},
    {"Stratix IV", "EP4SGX530KH40C2", "FBGA", 1517, 2},
    {"Stratix IV", "", "FBGA", 1517, 2},
};

// The shared I2C bus is named after the parts that use it.
std::string I2cBusName(const BRENVIK_NODE_CONFIG& n) {
    // The order of this table is the order in the name: LCD and EEPROM without the sensor give
    // "LCD+EEPROM I2C Shared Bus". With no flag set the name would start with a blank, so the
    // caller asks only when at least one is on.
    const std::pair<uint8_t, const char*> parts[] = {{n.bLCD, "LCD"}, {n.bTemp, "Temperatur"}, {n.bEEPROM, "EEPROM"}};
    std::string name;
    for (const auto& [on, part] : parts) {
        if (!on) continue;
        if (!name.empty()) name += '+';
        name += part;
    }
    return name + " I2C Shared Bus";
}

// Transceiver lanes: only the positive halves of each pair are ports.
void AddLanes(kit::TGroup& g, const char* rx, const char* tx) {
    // Each pass adds the receive row and then the transmit row of one lane, so eight passes give
    // 16 rows. The strings from Format are temporaries that live until the end of the Rows call,
    // which keeps their c_str() pointers valid during it but not afterwards.
    for (int lane = 0; lane < 8; ++lane)
        g.Rows({{Format("%s[%d]", rx, lane).c_str(), "?", IN, PCML1_4},
                {Format("%s[%d]", tx, lane).c_str(), "?", OUT, PCML1_4}});
}

// Builds the DDR2 socket from two sources: the socket map says which positions carry a signal, the
// location string says where they go. The map is a scratch connector that never joins the board;
// only the slots worked out from it do.
void AddDdr2Socket(TMainBoard* board) {
    TConnector map("", "", CONNECTOR_NONE, -1);
    LoadSodimmDdr2Pins(map, 1, 3, 3);
    // The 200 here, the one in kDdr2Locations ("=*200") and the pin count given to AddMaster
    // describe the same socket and must change together.
    kit::TLocations slots = kit::ExpandLocations(brenvik::kDdr2Locations, 200);
    kit::FollowSocketMap(slots, map);
    TConnector* pCon =
        kit::AddMaster(board, {"DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM, 200}, "DDR2 SODIMM", slots);
    // Of the 200 positions 124 must end up active. A change to the socket map or the location
    // string that gains or loses a pin shows up here.
    BOARD_ASSERT(kUnit, pCon->ActivePinCount() == 124);
}

}  // namespace

// Defines node f of the record on the board. The record is only read; whatever the board held
// before is replaced.
void BuildBrenvikBoard(TMainBoard* board, const BRENVIK_CONFIG* pConfig, int f) {
    const BRENVIK_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_BRENVIK;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_BRENVIK);
    // The size stored in the record must equal the packed layout: 8 bytes of header plus two nodes
    // of 664 make 1336.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(BRENVIK_CONFIG));
    // Checked before f is used as an index, since F has just two elements.
    BOARD_ASSERT(kUnit, f == 0 || f == 1);
    const BRENVIK_NODE_CONFIG& n = Config.F[f];
    // Everything below adds to the board, so the clearing has to come before the first group.
    board->ClearConnectors();
    // Types 0 and 1 pick their own row; a larger byte, say 7, is brought down to row 2 so that the
    // index stays inside the table.
    kit::SetDevice(board, kDevices, Config.nBoardType < 2 ? Config.nBoardType : 2);

    // Names and locations pair up by position: OSC_B[0] and OSC_B[1] meet the two "-" entries,
    // OSC_B[2] gets AC35 and OSC_B[7] gets A19. The reset input has no flag of its own and comes
    // with the clocks.
    if (n.bOSC)
        kit::AddGroup(board, "CLOCK",
                      {{"OSC_B[0..7]", brenvik::kOscLocations, IN, LVTTL}, {"CPU_RESET_n", "V34", IN, LVTTL}});
    if (n.bSma)
        kit::AddGroup(board, "SMA",
                      {{"SMA_CLKIN_p", "B23", IN, LVDS},
                       {"SMA_CLKIN_n", "A22", IN, LVDS},
                       {"SMA_CLKOUT_p", "M20", OUT, LVDS},
                       {"SMA_CLKOUT_n", "L20", OUT, LVDS},
                       {"SMA_GXBCLK_p[0]", "G38", IN, LVDS},
                       {"SMA_GXBCLK_n[0]", "G39", IN, LVDS},
                       {"SMA_GXBCLK_p[1]", "W2", IN, LVDS},
                       {"SMA_GXBCLK_n[1]", "W1", IN, LVDS}});
    // The count after the star has to match the range in the name: eight LEDs, eight open
    // locations.
    if (n.bLED) kit::AddGroup(board, "LED x 8", {{"LED[0..7]", "?*8", OUT, LVTTL}});
    // Push buttons drive the FPGA.
    if (n.bButton) kit::AddGroup(board, "BUTTON x 8", {{"BUTTON[0..7]", "?*8", IN, LVTTL}});
    if (n.bSwitch) kit::AddGroup(board, "SWITCH x 8", {{"SW[0..7]", "?*8", IN, LVTTL, 0, 20}});
    // TEMP_CLK, LCD_PWR_ON, LCD_BL_ON and the I2C pair share no single FPGA
    // pin: their locations wait for the board's documentation.
    if (n.bTemp)
        kit::AddGroup(board, "Temperature",
                      {{"TEMP_CLK", "?", OUT, LVTTL}, {"TEMP_DATA", "P1", IO, LVTTL}, {"TEMP_INT_n", "N2", IN, LVTTL}});
    if (n.bFan) kit::AddGroup(board, "Fan", {{"FAN_PWR_ON", "AP20", OUT, LVTTL}});
    if (n.bLCD || n.bEEPROM)
        kit::AddGroup(board, "16x2 Character LCD", {{"LCD_PWR_ON", "?", OUT, LVTTL}, {"LCD_BL_ON", "?", OUT, LVTTL}});
    // One group serves all three parts, so the I2C pair is defined once however many of them are
    // on.
    if (n.bLCD || n.bTemp || n.bEEPROM)
        kit::AddGroup(board, I2cBusName(n), {{"I2C_SDA", "?", IO, LVTTL}, {"I2C_SCL", "?", OUT, LVTTL}});
    if (n.bUSB)
        kit::AddGroup(board, "High-Speed USB-FIFO",
                      {{"USB_D[0..7]", "?*8", IO, LVTTL},
                       {"USB_RXF_n", "AE19", IN, LVTTL},
                       {"USB_TXE_n", "AF19", IN, LVTTL},
                       {"USB_CLKOUT", "AV19", IN, LVTTL},
                       {"USB_RD_n", "AU17", OUT, LVTTL},
                       {"USB_WR_n", "AV17", OUT, LVTTL},
                       {"USB_OE_n", "AN19", OUT, LVTTL},
                       {"USB_SIWU_n", "AM19", OUT, LVTTL},
                       {"USB_RESET_n", "?", OUT, LVTTL}});
    // The four data locations follow the index: SD_DAT[0] is AR20 and SD_DAT[3] is AU20.
    if (n.bSDCARD)
        kit::AddGroup(board, "SDCARD",
                      {{"SD_CMD", "AV20", IO, LVTTL},
                       {"SD_CLK", "AT19", OUT, LVTTL},
                       {"SD_WP_n", "AH18", IN, LVTTL},
                       {"SD_DAT[0..3]", "AR20 AT20 AU19 AU20", IO, LVTTL}});
    if (n.bEthernet) {
        kit::TGroup g("Ethernet x 4");
        // Each port adds four rows, so 16 rows precede the shared ones.
        for (int port = 0; port < 4; ++port)
            g.Rows({{Format("ETH_RX_p[%d]", port).c_str(), "?", IN, LVTTL},
                    {Format("ETH_RX_n[%d]", port).c_str(), "?", IN, LVTTL},
                    {Format("ETH_TX_p[%d]", port).c_str(), "?", OUT, LVTTL},
                    {Format("ETH_TX_n[%d]", port).c_str(), "?", OUT, LVTTL}});
        // These four pins serve all ports together and therefore stay outside the loop.
        g.Rows({{"ETH_INT", "M34", IN, LVTTL},
                {"ETH_MDIO", "M33", IO, LVTTL},
                {"ETH_MDC", "R30", OUT, LVTTL},
                {"ETH_RST_n", "?", OUT, LVTTL}});
        // The rows reach the board only with this call, so it must follow the last of them.
        g.Add(board);
    }
    if (n.bPCIe) {
        kit::TGroup g("PCIe x 8");
        AddLanes(g, "PCIE_RX_p", "PCIE_TX_p");
        g.Rows({{"PCIE_REFCLKI_p", "AN38", IN, HCSL},
                {"PCIE_REFCLKI_n", "AN39", IN, HCSL},
                {"PCIE_RESET_n", "?", OUT, LVTTL},
                {"PCIE_PREST_n", "?", IN, LVTTL},
                {"PCIE_PWRON", "?", IN, LVTTL},
                {"PCIE_WAKE_n", "?", OUT, LVTTL}});
        g.Add(board);
    }
    if (n.bFPGABridge) {
        kit::TGroup g("FPGA Bridge (Transceiver x 8)");
        AddLanes(g, "FPGA_RX_p", "FPGA_TX_p");
        g.Row({"FPGA_REFCLK_p", "AA22", IN, HCSL});
        g.Add(board);
    }
    // Flash and SSRAM sit on the same data and address lines. Either flag creates the bus, and
    // both together still create it once; their control pins follow in separate groups.
    if (n.bFlash || n.bSSRAM) {
        kit::TGroup g("Flash and SRAM Address/Data Share Bus");
        g.Row({"FSM_D[0..15]", "?*16", IO, LVTTL});
        // The SSRAM alone uses the lower 20 address lines.
        g.Row(n.bFlash ? kit::TPinRow{"FSM_A[1..25]", "?*25", OUT, LVTTL}
                       : kit::TPinRow{"FSM_A[1..20]", "?*20", OUT, LVTTL});
        g.Add(board);
    }
    if (n.bFlash)
        kit::AddGroup(board, "Flash Control",
                      {{"FLASH_RYBY_n", "L35", IN, LVTTL},
                       {"FLASH_CLK", "A26", OUT, LVTTL},
                       {"FLASH_RST_n", "W28", OUT, LVTTL},
                       {"FLASH_OE_n", "?", OUT, LVTTL},
                       {"FLASH_WE_n", "?", OUT, LVTTL},
                       {"FLASH_ADV_n", "L34", OUT, LVTTL},
                       {"FLASH_CS_n", "V28", OUT, LVTTL}});
    if (n.bSSRAM)
        kit::AddGroup(board, "SSRAM Control",
                      {{"SSRAM_BWA_n", "?", OUT, LVTTL},
                       {"SSRAM_BWB_n", "?", OUT, LVTTL},
                       {"SSRAM_CLK", "N20", OUT, LVTTL},
                       {"SSRAM_OE_n", "P20", OUT, LVTTL},
                       {"SSRAM_WE_n", "?", OUT, LVTTL},
                       {"SSRAM_CKE_n", "?", OUT, LVTTL},
                       {"SSRAM_CE_n", "?", OUT, LVTTL},
                       {"SSRAM_ADV", "E25", OUT, LVTTL}});
    // The panel has no box for this flag and clears it in both nodes when a file is loaded, so a
    // record loaded there passes.
    BOARD_ASSERT(kUnit, !Config.F[f].bMax2);
    // The 32 data lines form four bytes, each with its own dm line and dqs/dqsn pair. Strobes and
    // clock use the differential standard, the other signals the single-ended one.
    if (n.bDDR3)
        kit::AddGroup(board, "DDR3",
                      {{"DDR3_ba[0..2]", "J18 L14 K14", OUT, SSTL15},
                       {"DDR3_dm[0..3]", "H13 B11 N16 G16", OUT, SSTL15},
                       {"DDR3_dqs[0]", "F13", IO, DIFF_SSTL15},
                       {"DDR3_dqsn[0]", "E13", IO, DIFF_SSTL15},
                       {"DDR3_dqs[1]", "D14", IO, DIFF_SSTL15},
                       {"DDR3_dqsn[1]", "C14", IO, DIFF_SSTL15},
                       {"DDR3_dqs[2]", "K16", IO, DIFF_SSTL15},
                       {"DDR3_dqsn[2]", "J16", IO, DIFF_SSTL15},
                       {"DDR3_dqs[3]", "D15", IO, DIFF_SSTL15},
                       {"DDR3_dqsn[3]", "C15", IO, DIFF_SSTL15},
                       {"DDR3_cke[0]", "A16", OUT, SSTL15},
                       {"DDR3_clk[0]", "L13", IO, DIFF_SSTL15},
                       {"DDR3_clk_n[0]", "K13", IO, DIFF_SSTL15},
                       {"DDR3_cs_n", "F17", OUT, SSTL15},
                       {"DDR3_we_n", "C17", OUT, SSTL15},
                       {"DDR3_ras_n", "D18", OUT, SSTL15},
                       {"DDR3_cas_n", "C18", OUT, SSTL15},
                       {"DDR3_reset_n", "F20", OUT, SSTL15},
                       {"DDR3_odt", "G20", OUT, SSTL15},
                       {"DDR3_dq[0..31]", "?*32", IO, SSTL15},
                       {"DDR3_addr[0..14]", "?*15", OUT, SSTL15}});

    if (n.bDDR2) AddDdr2Socket(board);
    bool anyHsmc = false;
    for (int p = 0; p < BRENVIK_HSMC_PORTS; ++p) {
        // Zero means no card, and the port then gets no connector at all. Any other value counts
        // as a card; a negative one becomes its unsigned byte below, so -1 is passed on as 255.
        const int8_t id = n.nHSMCDaughterId[p];
        if (id == 0) continue;
        anyHsmc = true;
        // Port 0 is "HSMC-A" and port 3 "HSMC-D". The master index from MasterHsmc(p) is also the
        // one the panel's Port() names, so the two must stay in step.
        const std::string name = Format("HSMC-%c", 'A' + p);
        kit::AddMaster(board, {name, CONNECTOR_HSMC, MasterHsmc(p), 160},
                       kit::ConnectorDescription(name, static_cast<uint8_t>(id)),
                       kit::ExpandLocations(brenvik::kHsmcLocations[p], 160));
    }
    // The ports share a single I2C pair, so it is added once after the loop, and only if some port
    // holds a card.
    if (anyHsmc) kit::AddGroup(board, "HSMC I2C", {{"HSMC_SCL", "G26", OUT, V2_5}, {"HSMC_SDA", "F26", IO, V2_5}});
}
