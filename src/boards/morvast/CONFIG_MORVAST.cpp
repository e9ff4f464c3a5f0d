/*
 * Turns a Morvast settings record into a board definition. BuildMorvastBoard copies the record
 * into the board, sets the device, then adds a pin group for each feature ticked and a connector
 * for each DDR2 socket or HSMC port in use, with the longer groups in helpers of their own.
 * Features that need the same pins, such as the flash and the SSRAM, get them through one group.
 * MorvastBlocks supplies the board's extra project text and reads the PLL settings back from the
 * copy in the board, so the board must be built before its blocks are used.
 */
#include "boards/morvast/CONFIG_MORVAST.h"

#include <cstring>
#include <string>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/RecordField.h"
#include "boards/morvast/CONFIG_MORVAST_LOCATIONS.h"
#include "cards/SocketMaps.h"
#include "model/ExtPllVerilog.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr const char* kUnit = "CONFIG_MORVAST";

using namespace iostd;

// Chosen by nBoardType, so the order is tied to the record's values: 0 is the 230 device and 1 the
// 530. The panel's board type list has to keep the same order.
const kit::TDeviceRow kDevices[] = {
    {"Stratix IV", "EP4SGX230KF40C2", "FBGA", 1517, 2},
    {"Stratix IV", "EP4SGX530KH40C2", "FBGA", 1517, 2},
};

// The DDR2 socket map, whose signals decide which socket positions carry pins.
constexpr int kDdr2ActivePins = 124;

void AddEthernet(TMainBoard* board) {
    kit::TGroup g("Ethernet x 4");
    for (int k = 0; k < 4; ++k) {
        g.Pin(Format("ETH_RX_p[%d]", k), "", IN, LVDS);
        g.Pin(Format("ETH_TX_p[%d]", k), "", OUT, LVDS);
        g.Pin(Format("ETH_MDIO[%d]", k), "", IO, V2_5);
        g.Pin(Format("ETH_MDC[%d]", k), "", OUT, V2_5);
        // Port 0's interrupt is at 1.8 V and the other three are at 2.5 V, so the four cannot
        // share one row with a single IO standard.
        g.Pin(Format("ETH_INT_n[%d]", k), "", IN, k == 0 ? V1_8 : V2_5);
    }
    g.Row({"ETH_RST_n", "V29", OUT, V2_5});
    g.Add(board);
}

// The lanes are added pair by pair, RX then TX, followed by the reference clock and the sideband
// signals, which exist once for the whole slot.
void AddPcie(TMainBoard* board) {
    kit::TGroup g("PCIe x 8");
    for (int k = 0; k < 8; ++k) {
        g.Pin(Format("PCIE_RX_p[%d]", k), "", IN, PCML1_4);
        g.Pin(Format("PCIE_TX_p[%d]", k), "", OUT, PCML1_4);
    }
    g.Rows({{"PCIE_REFCLK_p", "AN38", IN, HCSL},
            {"PCIE_PREST_n", "V30", IN, V2_5},
            {"PCIE_WAKE_n", "U35", OUT, V2_5},
            {"PCIE_SMBCLK", "R31", IN, V2_5},
            {"PCIE_SMBDAT", "W33", IO, V2_5}});
    g.Add(board);
}

// The four channel flags use the order of bSATA in the record, and the same index picks the lane
// pair. With {0, 0, 1, 0} the group holds SATA_DEVICE_RX_p[0] at AU2, SATA_DEVICE_TX_p[0] at AT4
// and the reference clock.
void AddSata(TMainBoard* board, const uint8_t (&channels)[4]) {
    // Host 0, host 1, device 0, device 1: RX and TX locations of each.
    static const kit::TPinRow kLanes[4][2] = {
        {{"SATA_HOST_RX_p[0]", "AR2", IN, PCML1_4}, {"SATA_HOST_TX_p[0]", "AP4", OUT, PCML1_4}},
        {{"SATA_HOST_RX_p[1]", "AG2", IN, PCML1_4}, {"SATA_HOST_TX_p[1]", "AF4", OUT, PCML1_4}},
        {{"SATA_DEVICE_RX_p[0]", "AU2", IN, PCML1_4}, {"SATA_DEVICE_TX_p[0]", "AT4", OUT, PCML1_4}},
        {{"SATA_DEVICE_RX_p[1]", "AJ2", IN, PCML1_4}, {"SATA_DEVICE_TX_p[1]", "AH4", OUT, PCML1_4}},
    };
    kit::TGroup g("SATA");
    for (int c = 0; c < 4; ++c)
        if (channels[c]) g.Row(kLanes[c][0]).Row(kLanes[c][1]);
    // The reference clock serves all four channels and is added whatever the flags say, so the
    // caller has to skip this function when no channel is ticked.
    g.Row({"SATA_REFCLK_p", "AN2", IN, PCML1_4});
    g.Add(board);
}

// Makes socket i (0 or 1) with its 200 positions, then a small group for its two termination pins.
// A socket map loaded into a scratch connector tells which positions carry a signal.
void AddDdr2Socket(TMainBoard* board, int i) {
    // This connector is a local one that serves as a lookup table; the socket that belongs to the
    // board is the one AddMaster returns.
    TConnector map("", "", CONNECTOR_NONE, -1);
    LoadSodimmDdr2Pins(map, 1, V1_8, V1_8);
    kit::TLocations slots = kit::ExpandLocations(morvast::kDdr2Locations[i], 200);
    kit::FollowSocketMap(slots, map);
    // The master index is counted up from socket A, so the index of socket B has to follow it
    // directly. The panel attaches the memory to the sockets by these same two indexes.
    TConnector* socket = kit::AddMaster(
        board, {"DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, static_cast<uint8_t>(MASTER_DDR2_SODIMM_A + i), 200},
        Format("DDR2 SODIMM_%d", i), slots);
    // Catches a location string and a socket map that no longer agree: a lost or an extra active
    // position changes the count from 124.
    BOARD_ASSERT(kUnit, socket->ActivePinCount() == kDdr2ActivePins);
    // Signal names count the sockets from 1 while i counts from 0. The panel passes the same
    // prefixes when it attaches the memory, so both places must change together.
    const std::string prefix = i == 0 ? "M1_DDR2_" : "M2_DDR2_";
    kit::TGroup g(Format("DDR2 SODIMM_%d RUP/RDN", i));
    // Socket 0 uses AF25 and AG25, the same pins that the termination pad lines in MorvastBlocks
    // name.
    g.Pin(prefix + "oct_rup", i == 0 ? "AF25" : "P14", IN, V1_8);
    g.Pin(prefix + "oct_rdn", i == 0 ? "AG25" : "N14", IN, V1_8);
    g.Add(board);
}

}  // namespace

// The blocks object is made on the first call and shared by later ones, so it holds no state of a
// particular board. It gets the record's bytes through the lambda and finds the PLL flag and
// indexes by offset (160 and 162), without needing the record type. The clock, reset and I2C names
// in the list must match the signal names in BuildMorvastBoard.
const TBoardBlocks& MorvastBlocks() {
    static const TExtPllBlocks blocks(
        "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"
        "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n"
        "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n",
        [](const TMainBoard& board) { return board.m_MorvastConfig.data(); },
        panelkit::FieldOf(&MORVAST_CONFIG::bExtPLL).offset, panelkit::FieldOf(&MORVAST_CONFIG::nPLLIndex).offset,
        {"CPU_RESET_n", "OSC_50_BANK2", "HSMA_REFCLK", "HSMB_REFCLK", "PLL_CLKIN/SATA_REFCLK", "MAX_I2C_SCLK",
         "MAX_I2C_SDAT"});
    return blocks;
}

// The order matters at the start: the record is stored and checked, old connectors are cleared,
// and the device is set before any pins are added. The config pointer is read at once and must not
// be null.
void BuildMorvastBoard(TMainBoard* board, const MORVAST_CONFIG* pConfig) {
    const MORVAST_CONFIG& Config = *pConfig;
    // MorvastBlocks reads the PLL settings from this byte copy, so the board does not depend on
    // the caller's record staying alive.
    std::memcpy(board->m_MorvastConfig.data(), &Config, sizeof(MORVAST_CONFIG));
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_MORVAST);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(MORVAST_CONFIG));
    // Has to come before the sockets and ports are added below, or it would remove them again.
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, Config.nBoardType);

    // The programmable PLL's controller runs on the bank-2 oscillator and
    // takes CPU_RESET_n: each comes alone when its own group is not ticked.
    if (Config.bOSC)
        kit::AddGroup(board, "CLOCK",
                      {{"OSC_50_BANK2", "AC35", IN, V2_5, 0, 20},
                       {"OSC_50_BANK3", "AV22", IN, V1_8, 0, 20},
                       {"OSC_50_BANK4", "AV19", IN, V1_8, 0, 20},
                       {"OSC_50_BANK5", "AC6", IN, PCI_X3_0, 0, 20},
                       {"OSC_50_BANK6", "AB6", IN, V2_5, 0, 20},
                       {"OSC_50_BANK7", "A19", IN, V1_8, 0, 20},
                       {"GCLKOUT_FPGA", "AH19", OUT, V1_8},
                       {"GCLKIN", "A21", IN, V1_8},
                       {"PLL_CLKIN_p", "B22", IN, LVDS}});
    else if (Config.bExtPLL)
        kit::AddGroup(board, "CLOCK", {{"OSC_50_BANK2", "AC35", IN, V2_5, 0, 20}});
    // These two pins carry the names that MorvastBlocks gives for the controller's I2C lines.
    if (Config.bExtPLL)
        kit::AddGroup(board, "External PLL", {{"MAX_I2C_SCLK", "AP24", OUT, V1_8}, {"MAX_I2C_SDAT", "AN22", IO, V1_8}});
    if (Config.bSma)
        kit::AddGroup(
            board, "SMA",
            {{"SMA_CLKIN_p", "B23", IN, LVDS}, {"SMA_CLKOUT_p", "M20", OUT, LVDS}, {"SMA_GXBCLK_p", "W2", IN, LVDS}});
    // The location string stands for one location per index of the range: eight here, none filled
    // in yet.
    if (Config.bLED) kit::AddGroup(board, "LED x 8", {{"LED[0..7]", "?*8", OUT, V2_5}});
    if (Config.bButton)
        kit::AddGroup(board, "BUTTON x 4, EXT_IO and CPU_RESET_n",
                      {{"BUTTON[0..3]", "?*4", IN, PCI_X3_0},
                       {"EXT_IO", "AC11", IO, PCI_X3_0},
                       {"CPU_RESET_n", "V34", IN, V2_5}});
    else if (Config.bExtPLL)
        kit::AddGroup(board, "CPU_RESET_n", {{"CPU_RESET_n", "V34", IN, V2_5}});
    if (Config.bSwitch) kit::AddGroup(board, "DIP SWITCH x 8", {{"SW[0..7]", "?*8", IN, PCI_X3_0}});
    // Switch 2 has a different IO standard from its neighbours, so the four switches take three
    // rows instead of one range.
    if (Config.bSlideSwitch)
        kit::AddGroup(
            board, "SLIDE SWITCH x 4",
            {{"SLIDE_SW[0..1]", "? ?", IN, V2_5}, {"SLIDE_SW[2]", "?", IN, PCI_X3_0}, {"SLIDE_SW[3]", "?", IN, V2_5}});
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7",
                      {{"SEG0_D[0..6]", "?*7", OUT, V2_5},
                       {"SEG0_DP", "AL34", OUT, V2_5},
                       {"SEG1_D[0..6]", "?*7", OUT, V2_5},
                       {"SEG1_DP", "AL35", OUT, V2_5}});
    if (Config.bTemp)
        kit::AddGroup(
            board, "Temperature",
            {{"TEMP_SMCLK", "AN18", OUT, V1_8}, {"TEMP_SMDAT", "AP18", IO, V1_8}, {"TEMP_INT_n", "AP19", IN, V1_8}});
    if (Config.bCurrent)
        kit::AddGroup(board, "Current",
                      {{"CSENSE_SCK", "AH13", OUT, V1_8},
                       {"CSENSE_SDI", "AJ13", OUT, V1_8},
                       {"CSENSE_SDO", "AK14", IN, V1_8},
                       {"CSENSE_ADC_FO", "AK13", OUT, V1_8},
                       {"CSENSE_CS_n[0..1]", "AG14 AG15", OUT, V1_8}});
    if (Config.bFan) kit::AddGroup(board, "Fan", {{"FAN_CTRL", "AP20", OUT, V1_8}});
    if (Config.bEEPROM) kit::AddGroup(board, "EEPROM", {{"EEP_SCL", "G33", OUT, V2_5}, {"EEP_SDA", "F33", IO, V2_5}});
    if (Config.bSDCARD)
        kit::AddGroup(board, "SDCARD",
                      {{"SD_CMD", "AV20", IO, V1_8},
                       {"SD_CLK", "AT19", OUT, V1_8},
                       {"SD_WP_n", "AH18", IN, V1_8},
                       {"SD_DAT[0..3]", "AR20 AT20 AU19 AU20", IO, V1_8}});
    // Directions are seen from the FPGA: it reads RTS and drives CTS.
    if (Config.bRS232)
        kit::AddGroup(board, "RS232",
                      {{"UART_RXD", "AH32", IN, V2_5},
                       {"UART_RTS", "AH33", IN, V2_5},
                       {"UART_TXD", "AN34", OUT, V2_5},
                       {"UART_CTS", "AN35", OUT, V2_5}});
    if (Config.bEthernet) AddEthernet(board);
    if (Config.bPCIe) AddPcie(board);
    // Flash and SSRAM share the data and address pins, so the bus is added once if either is
    // ticked, and each chip's own control pins follow in separate groups. With both ticked that
    // makes three groups and no pin is defined twice.
    if (Config.bFlash || Config.bSSRAM) {
        kit::TGroup g("Flash and SRAM Address/Data Share Bus");
        g.Row({"FSM_D[0..15]", "?*16", IO, V2_5});
        // The address row depends on whether the flash is ticked, not on the SSRAM.
        g.Row(kit::SharedBusAddressRow(Config.bFlash, V2_5));
        g.Add(board);
    }
    if (Config.bFlash)
        kit::AddGroup(board, "Flash Control",
                      {{"FLASH_RYBY_n", "G21", IN, V2_5},
                       {"FLASH_CLK", "E22", OUT, V2_5},
                       {"FLASH_RESET_n", "D21", OUT, V2_5},
                       {"FLASH_OE_n", "N21", OUT, V2_5},
                       {"FLASH_WE_n", "R20", OUT, V2_5},
                       {"FLASH_ADV_n", "F21", OUT, V2_5},
                       {"FLASH_CE_n", "F23", OUT, V2_5}});
    if (Config.bSSRAM)
        kit::AddGroup(board, "SSRAM Control",
                      {{"SSRAM_BWA_n", "R27", OUT, V2_5},
                       {"SSRAM_BWB_n", "N31", OUT, V2_5},
                       {"SSRAM_CLK", "M31", OUT, V2_5},
                       {"SSRAM_OE_n", "H34", OUT, V2_5},
                       {"SSRAM_WE_n", "L31", OUT, V2_5},
                       {"SSRAM_CKE_n", "N28", OUT, V2_5},
                       {"SSRAM_CE_n", "R28", OUT, V2_5},
                       {"SSRAM_ADV", "H35", OUT, V2_5}});
    // The address range starts at 1, so [1..17] needs seventeen locations.
    if (Config.bUSB)
        kit::AddGroup(board, "3-Ports High-Speed USB OTG",
                      {{"OTG_D[0..31]", "?*32", IO, V1_8},
                       {"OTG_A[1..17]", "?*17", OUT, V1_8},
                       {"OTG_CS_n", "P19", OUT, V1_8},
                       {"OTG_DC_DACK", "AH20", OUT, V1_8},
                       {"OTG_DC_DREQ", "AP21", IN, V1_8},
                       {"OTG_DC_IRQ", "AT22", IN, V1_8},
                       {"OTG_HC_DACK", "AT21", OUT, V1_8},
                       {"OTG_HC_DREQ", "AN21", IN, V1_8},
                       {"OTG_HC_IRQ", "AJ20", IN, V1_8},
                       {"OTG_OE_n", "N19", OUT, V1_8},
                       {"OTG_RESET_n", "AU22", OUT, V1_8},
                       {"OTG_WE_n", "AR22", OUT, V1_8}});
    if (Config.bSATA[0] || Config.bSATA[1] || Config.bSATA[2] || Config.bSATA[3]) AddSata(board, Config.bSATA);

    // No pins are defined for this flag. The panel writes 0 into it in ControlsToConfig, and a
    // record that still has it set must not get this far.
    BOARD_ASSERT(kUnit, !Config.bMax2);

    for (int i = 0; i < 2; ++i)
        if (Config.bDDR2[i]) AddDdr2Socket(board, i);

    kit::AddGpioHeaders(board, Config.nGpioDaughterId, morvast::kGpioLocations[GPIO_0],
                        morvast::kGpioLocations[GPIO_1]);

    // Remembers whether a port was used, because both ports share one I2C pair that must be added
    // once at most.
    bool anyHsmc = false;
    for (int p = 0; p < 2; ++p) {
        // Id 0 means no card is chosen, and such a port gets no connector.
        if (Config.nHSMCDaughterId[p] == 0) continue;
        const std::string name = Format("HSMC-%c", 'A' + p);
        // The HSMC clock inputs stay inputs whatever the card says.
        kit::AddMaster(board, {name, CONNECTOR_HSMC, MasterHsmc(p), 160},
                       kit::ConnectorDescription(name, static_cast<uint8_t>(Config.nHSMCDaughterId[p])),
                       kit::ExpandLocations(morvast::kHsmcLocations[p], 160), {{40, IN}, {96, IN}, {98, IN}});
        anyHsmc = true;
    }
    // Two cards still give one group, since SCL and SDA are the same two pins for both ports.
    if (anyHsmc) kit::AddGroup(board, "HSMC I2C", {{"HSMC_SCL", "L19", OUT, V1_8}, {"HSMC_SDA", "M19", IO, V1_8}});
}
