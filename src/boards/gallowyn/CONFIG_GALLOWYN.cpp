/*
 * Turns a Gallowyn record into the model's device and connectors, and supplies the text blocks for
 * its programmable PLL. The build copies the record into the board, and the text blocks later read
 * that copy, so the board has to be built before its blocks are generated. Several on-board groups
 * take their IO standard from the card on an HSMC port, which is why those standards are worked
 * out before any group is added. On-board groups come first, then the memory socket, the GPIO
 * headers and the HSMC ports, and last the I2C buses the cards need.
 */
#include "boards/gallowyn/CONFIG_GALLOWYN.h"

#include <cstring>
#include <memory>
#include <string>

#include "boards/gallowyn/CONFIG_GALLOWYN_LOCATIONS.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/RecordField.h"
#include "cards/SocketMaps.h"
#include "model/DaughterBoard.h"
#include "model/ExtPllVerilog.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr const char* kUnit = "CONFIG_GALLOWYN";

using namespace iostd;

// Indexed by the record's nBoardType, so the order is fixed by the files: 0 is the 230 device and
// 1 the 530.
const kit::TDeviceRow kDevices[] = {
    {"Stratix IV", "EP4SGX230KF40C2", "FBGA", 1517, 2},
    {"Stratix IV", "EP4SGX530KH40C2", "FBGA", 1517, 2},
};

// The id is signed, so a file byte of 128 or more reads as negative and counts as no card, just as
// 0 does.
bool HasCard(int8_t id) { return id > 0; }

// Adds one four-lane PCIe group. The two ports differ only in the digit in their names and in the
// reference clock's location. `sa` sets the standard of the PERST and WAKE pins alone; the clock
// and the lanes have fixed standards.
void AddPcie(TMainBoard* board, int k, const char* refclk, uint8_t sa) {
    // The digit replaces %c in each row's name, so with k = 1 the row PCIE%c_TX_p[0] becomes
    // PCIE1_TX_p[0]. One character is enough as k is 0 or 1.
    const char instance = static_cast<char>('0' + k);
    kit::TGroup g(k == 0 ? "PCIe0 4-Lane Downstream" : "PCIe1 4-Lane Downstream");
    g.Rows({{"PCIE%c_REFCLK_p", refclk, IN, HCSL},
            {"PCIE%c_PERST_n", "?", IN, sa},
            {"PCIE%c_WAKE_n", "?", OUT, sa},
            {"PCIE%c_TX_p[0]", "?", OUT, PCML1_4},
            {"PCIE%c_RX_p[0]", "?", IN, PCML1_4},
            {"PCIE%c_TX_p[1]", "?", OUT, PCML1_4},
            {"PCIE%c_RX_p[1]", "?", IN, PCML1_4},
            {"PCIE%c_TX_p[2]", "?", OUT, PCML1_4},
            {"PCIE%c_RX_p[2]", "?", IN, PCML1_4},
            {"PCIE%c_TX_p[3]", "?", OUT, PCML1_4},
            {"PCIE%c_RX_p[3]", "?", IN, PCML1_4}},
           instance);
    g.Add(board);
}

}  // namespace

// The blocks are built on the first call and shared by later ones, so they hold no board's data:
// the lambda fetches the record bytes from whichever board it is given. The flag and the PLL
// indexes are found by their offsets in those bytes, which ties the blocks to the record's layout.
// The signal names have to agree with the pin names the build gives, such as OSC_50_BANK1 and
// MAX2_I2C_SCL, or the generated controller would refer to signals the board does not have.
const TBoardBlocks& GallowynBlocks() {
    static const TExtPllBlocks blocks(
        "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n",
        [](const TMainBoard& board) { return board.m_GallowynConfig.data(); },
        panelkit::FieldOf(&GALLOWYN_CONFIG::bExtPLL).offset, panelkit::FieldOf(&GALLOWYN_CONFIG::nPLLIndex).offset,
        {"1'b1", "OSC_50_BANK1", "HSMA_REFCLK", "HSME_REFCLK", "PGM_GXB_CLK", "MAX2_I2C_SCL", "MAX2_I2C_SDA"});
    return blocks;
}

// Ports count from 0 for HSMC-A to 5 for HSMC-F. The index is not checked, so the caller must stay
// in that range.
uint8_t HsmcPortIoStandard(const GALLOWYN_CONFIG& config, int port) {
    return HsmcDaughterIOStandard(config.nHSMCDaughterId[port]);
}

// Reads the caller's record only during the call, since the board gets its own copy. Groups appear
// in the order of the code, and a flag that is off leaves its group out.
void BuildGallowynBoard(TMainBoard* board, const GALLOWYN_CONFIG* pConfig) {
    const GALLOWYN_CONFIG& Config = *pConfig;
    // The letters name the HSMC ports: index 5 is F, 0 is A, 1 is B and 3 is D. Changing the card
    // on one of these ports therefore also changes the standard of on-board pins, such as the
    // fan-free temperature group, which follows port B.
    const uint8_t SF = HsmcPortIoStandard(Config, 5);
    const uint8_t SA = HsmcPortIoStandard(Config, 0);
    const uint8_t SB = HsmcPortIoStandard(Config, 1);
    const uint8_t SD = HsmcPortIoStandard(Config, 3);

    // The whole record is copied as bytes, so the target has to hold at least GALLOWYN_CONFIG_SIZE
    // bytes. The PLL text blocks read the flag and indexes from here.
    std::memcpy(board->m_GallowynConfig.data(), &Config, sizeof(GALLOWYN_CONFIG));
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_GALLOWYN);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(GALLOWYN_CONFIG));
    // Comes before the first group, so that nothing added below is lost.
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, Config.nBoardType);

    // The programmable PLL's controller runs on the bank-1 oscillator.
    if (Config.bOSC)
        kit::AddGroup(board, "CLOCK",
                      {{"OSC_50_BANK1", "AB34", IN, SD, 0, 20},
                       {"OSC_50_BANK3", "AW22", IN, SF, 0, 20},
                       {"OSC_50_BANK4", "AV19", IN, SF, 0, 20},
                       {"OSC_50_BANK7", "A21", IN, V1_5, 0, 20},
                       {"OSC_50_BANK8", "B23", IN, V1_5, 0, 20}});
    else if (Config.bExtPLL)
        kit::AddGroup(board, "CLOCK", {{"OSC_50_BANK1", "AB34", IN, V2_5, 0, 20}});

    // Has no flag of its own: the loop clocks are part of every Gallowyn build.
    kit::AddGroup(board, "Loop",
                  {{"LOOP_CLKIN0", "B22", IN, V1_5},
                   {"LOOP_CLKIN1", "B20", IN, V1_5},
                   {"LOOP_CLKOUT0", "M20", OUT, V1_5},
                   {"LOOP_CLKOUT1", "L20", OUT, V1_5}});

    if (Config.bSma)
        kit::AddGroup(board, "SMA",
                      {{"SMA_CLKIN", "AW19", IN, SF},
                       {"SMA_CLKOUT", "AN20", OUT, SF},
                       {"SMA_CLKOUT_p", "AC11", OUT, LVDS},
                       {"SMA_GXBCLK_p", "J38", IN, PCML1_4}});
    if (Config.bLED) kit::AddGroup(board, "LED x 4", {{"LED[0..3]", "B19 A18 D19 C19", OUT, V1_5}});
    if (Config.bButton) kit::AddGroup(board, "BUTTON x 4", {{"BUTTON[0..3]", "L19 M19 A19 P20", IN, V1_5}});
    // The four switches sit on two banks, so the lower pair follows the card on HSMC-F and the
    // upper pair the card on HSMC-A.
    if (Config.bSwitch)
        kit::AddGroup(board, "SWITCH x 4", {{"SW[0..1]", "AH18 AH19", IN, SF}, {"SW[2..3]", "D6 C6", IN, SA}});
    if (Config.bTemp)
        kit::AddGroup(board, "Temperature",
                      {{"TEMP_SMCLK", "AR14", OUT, SB},
                       {"TEMP_SMDAT", "AP14", IO, SB},
                       {"TEMP_INT_n", "AH13", IN, SB},
                       {"TEMP_OVERT_n", "AK14", IN, SB}});
    if (Config.bFan) kit::AddGroup(board, "Fan", {{"FAN_CTRL", "B17", OUT, V1_5}});
    if (Config.bPCIe0) AddPcie(board, 0, "AN38", SA);
    if (Config.bPCIe1) AddPcie(board, 1, "AN2", SA);

    // Flash and SSRAM share these data, address and strobe pins, so they are added once if either
    // is ticked; adding them with each memory would define the same pins twice. The pins that
    // belong to one memory alone follow in its own control group.
    if (Config.bFlash || Config.bSSRAM) {
        kit::TGroup g("Flash and SRAM Address/Data/OE/WM Share Bus");
        // "?*32" stands for 32 locations not filled in yet, one for each of the bits 0 to 31.
        g.Row({"FSM_D[0..31]", "?*32", IO, PCI_X3_0});
        // The address row depends on whether the flash is in use, so it is chosen by the flash
        // flag and not written out here.
        g.Row(kit::SharedBusAddressRow(Config.bFlash, PCI_X3_0));
        g.Rows({{"FSM_OE_n", "AT16", OUT, PCI_X3_0}, {"FSM_WE_n", "AL16", OUT, PCI_X3_0}});
        g.Add(board);
    }
    if (Config.bFlash)
        kit::AddGroup(board, "Flash Control",
                      {{"FLASH_RDY_BSY_n", "A23", IN, V1_5},
                       {"FLASH_CLK", "AU15", OUT, PCI_X3_0},
                       {"FLASH_RESET_n", "AV16", OUT, PCI_X3_0},
                       {"FLASH_ADV_n", "AT15", OUT, PCI_X3_0},
                       {"FLASH_CE_n", "AP16", OUT, PCI_X3_0},
                       {"FLASH_WP_n", "A20", OUT, V1_5}});
    if (Config.bSSRAM)
        kit::AddGroup(board, "SSRAM Control",
                      {{"SSRAM_CLK", "AG17", OUT, PCI_X3_0},
                       {"SSRAM_ADSC_n", "AP17", OUT, PCI_X3_0},
                       {"SSRAM_ADSP_n", "AR17", OUT, PCI_X3_0},
                       {"SSRAM_ADV_n", "AW16", OUT, PCI_X3_0},
                       {"SSRAM_CE1_n", "AF17", OUT, PCI_X3_0},
                       {"SSRAM_BE_n[0..3]", "AN16 AN17 AR16 AU16", OUT, PCI_X3_0}});
    // These pins serve the PLL controller: the I2C pair it drives and the reference clocks. The 50
    // MHz clock it needs is added further up even when the oscillator group is not ticked.
    if (Config.bExtPLL) {
        kit::AddGroup(board, "MAX2", {{"MAX2_I2C_SCL", "C20", OUT, V1_5}, {"MAX2_I2C_SDA", "A17", IO, V1_5}});
        kit::AddGroup(board, "Programming PLL",
                      {{"HSMA_REFCLK_p", "AA2", IN, PCML1_4},
                       {"HSME_REFCLK_p", "AA38", IN, PCML1_4},
                       {"PGM_GXB_CLK_p1", "J2", IN, PCML1_4}});
    }

    if (Config.bDDR3) {
        // A scratch connector that never joins the board; it only receives the socket's signal
        // names so that they can be compared with the locations.
        TConnector map("", "", CONNECTOR_NONE, -1);
        LoadSodimmDdr3LowerCasePins(map, 1, 0, 0);
        kit::TLocations slots = kit::ExpandLocations(gallowyn::kDdr3Locations, 204);
        // Settles the "=" positions from the map, giving a pin where the socket has a signal, so
        // it has to run after the map is loaded and before the locations are handed to AddMaster.
        kit::FollowSocketMap(slots, map);
        // The four positions with a fixed standard, 30, 198, 200 and 202, are the ones that have a
        // real location in the DDR3 string; the two lists must change together.
        kit::AddMaster(board, {"DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, MASTER_DDR3_SODIMM, 204}, "", slots,
                       {{30, 0, V1_5}, {198, 0, V1_5}, {200, 0, V1_5}, {202, 0, V1_5}});
        kit::AddGroup(board, "OCT RUP/RDN for Altera DDR3 UniPHY Controller",
                      {{"mem_oct_rdn", "N26", IN, 0}, {"mem_oct_rup", "P26", IN, 0}});
    }

    // In GPIO mode the two headers take the place of HSMC-C, and the loop below leaves that port
    // out.
    if (Config.bHsmcCGpio)
        kit::AddGpioHeaders(board, Config.nGpioDaughterId, gallowyn::kGpioLocations[GPIO_0],
                            gallowyn::kGpioLocations[GPIO_1]);

    const int8_t* hsmcId = Config.nHSMCDaughterId;
    for (int n = 0; n < 6; ++n) {
        // Index 2 is HSMC-C; its pins already belong to the GPIO headers when that mode is on, so
        // the port must not be added a second time.
        if (hsmcId[n] == 0 || (n == 2 && Config.bHsmcCGpio)) continue;
        // Input-only clock pins and the fixed-bank clock output of HSMC-D.
        std::initializer_list<kit::TFixedPosition> none = {};
        std::initializer_list<kit::TFixedPosition> fixedA = {{156, IN}, {158, IN}};
        std::initializer_list<kit::TFixedPosition> fixedD = {{39, 0, V1_5}, {40, IN}};
        std::initializer_list<kit::TFixedPosition> fixedE = {{156, IN}};
        // Copies only a view, so the lists above have to stay alive until AddMaster has run. For n
        // = 3 it picks fixedD, which puts position 39 at 1.5 V and makes 40 an input; HSMC-B and
        // HSMC-F, n = 1 and 5, get no fixed positions.
        std::initializer_list<kit::TFixedPosition> fixed = (n == 0 || n == 2) ? fixedA
                                                           : n == 3           ? fixedD
                                                           : n == 4           ? fixedE
                                                                              : none;
        // The letter follows from the index, so n = 3 gives HSMC-D. The name serves both as the
        // connector's name and in its description.
        const std::string name = Format("HSMC-%c", 'A' + n);
        kit::AddMaster(board, {name, CONNECTOR_HSMC, MasterHsmc(n), 160},
                       kit::ConnectorDescription(name, static_cast<uint8_t>(hsmcId[n])),
                       kit::ExpandLocations(gallowyn::kHsmcLocations[n], 160), fixed);
    }

    // One bus serves three ports, so it is added once if at least one of them has a card. Its
    // standard is that of port B, whichever port the card is on.
    if (HasCard(hsmcId[0]) || HasCard(hsmcId[1]) || HasCard(hsmcId[2]))
        kit::AddGroup(board, "HSMC A/B/C I2C", {{"HSMC_ABC_SCL", "AE16", OUT, SB}, {"HSMC_ABC_SDA", "AF16", IO, SB}});
    // A card on HSMC-E needs the D/E/F bus in either mode of HSMC-C, as one
    // on HSMC-D or HSMC-F does.
    if (HasCard(hsmcId[3]) || HasCard(hsmcId[4]) || HasCard(hsmcId[5]))
        kit::AddGroup(board, "HSMC D/E/F I2C", {{"HSMC_DEF_SCL", "G21", OUT, V1_5}, {"HSMC_DEF_SDA", "F21", IO, V1_5}});
}
