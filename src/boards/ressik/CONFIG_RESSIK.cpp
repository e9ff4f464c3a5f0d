// The Ressik board, whole: its check boxes and panel facts, its device (no
// device-filter pin count), its groups and its two connectors.
// Its clocks share their rows with the Skellan's (RessikSkellanRows.h); rows
// that read as the Skellan's elsewhere do so only while their locations are
// "?": they stay this board's own, its locations will differ once filled in.
#include "boards/ressik/CONFIG_RESSIK.h"

#include <string>

#include "boards/gpio_hsmc/RessikSkellanRows.h"
#include "boards/kit/IoStandards.h"
#include "boards/ressik/CONFIG_RESSIK_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

// Name under which this unit's BOARD_ASSERT checks report.
constexpr const char* kUnit = "CONFIG_RESSIK";
using namespace iostd;
using C = RESSIK_CONFIG;

// The 0 stands where other boards give the package's pin count, and the 7 agrees with the speed
// grade that ends the part name, C7.
const kit::TDeviceRow kDevices[] = {{"Cyclone IV E", "EP4CE40F29C7", "FBGA", 0, 7}};

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioHsmcBoard<RESSIK_CONFIG>& RessikBoard() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Each row ties a panel entry to its record flag by a member pointer, so reordering the rows
    // moves entries on the panel but leaves the file layout alone. The LCD row alone spells out
    // its pen and a closing false; the other rows take the defaults of those two members.
    static const TGpioHsmcBoard<C> board = {
        MAINBOARD_RESSIK,
        &BuildRessikBoard,
        {
            {&C::bOSC, "CLOCK", "OSC", {"OSC"}},
            {&C::bLED, "LED x 18", "LED", {"LED"}},
            {&C::bSeg7, "7-Segment x 4", "Seg7", {"Seg7"}},
            {&C::bButton, "Button x 4", "Button", {"Button"}},
            {&C::bSwitch, "Switch x 10", "Switch", {"Switch"}},
            {&C::bEEPROM, "EEPROM", "EEPROM", {"EEPROM"}},
            {&C::bPS2, "PS2", "PS2", {"PS2"}},
            {&C::bSDCARD, "SD CARD", "SDCARD", {"SDCARD"}},
            {&C::bVGA, "VGA", "VGA", {"VGA"}},
            {&C::bSDRAM, "SDRAM, 64MB", "SDRAM", {"SDRAM"}},
            {&C::bFlash, "FLASH, 8MB", "Flash", {"Flash"}},
            {&C::bRS232, "RS-232", "RS232", {"RS232"}},
            {&C::bSRAM, "SRAM, 2MB", "SRAM", {"SRAM"}},
            {&C::bSma, "SMA", "Sma", {"Sma"}},
            {&C::bAudio, "Audio", "Audio", {"Audio"}},
            {&C::bEthernet, "Ethernet", "Ethernet", {"Ethernet"}},
            {&C::bLCD, "LCD (Option)", "LCD", {"LCD"}, panelkit::TOutlinePen::Solid, false},
        },
        "RESSIK",
        "RESSIK",
        "Velmora Ressik Quorrel V1.0.0a",
        "Ressik FPGA Board",
        "RESSIK_PANEL_BITMAP",
        789,
        569,
        true,   // Default Setting
        false,  // "HSMC_" for the HSMC Default card only
        false,
        {},
    };
    return board;
}

// Fills the model from one record: identity and checks first, then the device, one step per ticked
// flag, and the two connectors last. A flag counts as set when it is not zero. The groups are
// added in the order written here, which is not the order of the panel's rows.
void BuildRessikBoard(TMainBoard* board, const RESSIK_CONFIG* pConfig) {
    const C& Config = *pConfig;
    board->m_BoardId = MAINBOARD_RESSIK;
    // The id just stored comes from the constant, not from the record, so this check is what
    // catches a record of another board.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_RESSIK);
    // Guards the byte layout: a record that fits has 412 here, the size the header pins down.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(RESSIK_CONFIG));
    // Has to run before AddGpioAndHsmc at the end, or it would clear the connectors that call
    // adds.
    board->ClearConnectors();
    // Index 0 is the one row of kDevices.
    kit::SetDevice(board, kDevices, 0);

    // The last figure of a clock row is its period in nanoseconds. 1000 / 27 is an integer
    // division, so the 27 MHz clock is entered as 37.
    if (Config.bOSC)
        kit::AddGroup(
            board, "CLOCK",
            {ressikskellan::kClock50, ressikskellan::kClock2_50, {"CLOCK_27", "AG15", IN, LVTTL, 0, 1000 / 27}});
    // An external clock input with a flag of its own, so it can be in a project without the
    // on-board oscillators.
    if (Config.bSma) kit::AddGroup(board, "SMA", {ressikskellan::kSmaClockIn});
    // A name with a range stands for one pin per member, and the count after the question mark has
    // to agree with it: 10 for LEDR[0..9] and 8 for LEDG[0..7], together the 18 of the panel's
    // caption.
    if (Config.bLED) kit::AddGroup(board, "LED", {{"LEDR[0..9]", "?*10", OUT, V2_5}, {"LEDG[0..7]", "?*8", OUT, V2_5}});
    if (Config.bButton) kit::AddGroup(board, "KEY", {{"KEY[0..3]", "?*4", IN, V2_5}});
    if (Config.bSwitch) kit::AddGroup(board, "SW", {{"SW[0..9]", "?*10", IN, V2_5}});
    // Each digit has seven segments and a decimal point on a row of its own, so four digits make 4
    // x 8 = 32 pins.
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7",
                      {{"HEX0_DP", "?", OUT, V2_5},
                       {"HEX1_DP", "?", OUT, V2_5},
                       {"HEX2_DP", "?", OUT, V2_5},
                       {"HEX3_DP", "?", OUT, V2_5},
                       {"HEX0[0..6]", "?*7", OUT, V2_5},
                       {"HEX1[0..6]", "?*7", OUT, V2_5},
                       {"HEX2[0..6]", "?*7", OUT, V2_5},
                       {"HEX3[0..6]", "?*7", OUT, V2_5}});
    // Directions are the FPGA's: it drives TXD and CTS and reads RXD and RTS.
    if (Config.bRS232)
        kit::AddGroup(board, "RS232",
                      {{"UART_TXD", "?", OUT, LVTTL},
                       {"UART_RXD", "?", IN, LVTTL},
                       {"UART_CTS", "?", OUT, LVTTL},
                       {"UART_RTS", "?", IN, LVTTL}});
    // PS/2 clock and data are open-collector lines that either end may pull low, so all four pins
    // are bidirectional.
    if (Config.bPS2)
        kit::AddGroup(board, "PS2 for Keyboard and Mouse",
                      {{"PS2_KBDAT", "?", IO, LVTTL},
                       {"PS2_KBCLK", "?", IO, LVTTL},
                       {"PS2_MSDAT", "?", IO, LVTTL},
                       {"PS2_MSCLK", "?", IO, LVTTL}});
    // Commands and data travel both ways on a card's bus, while the clock comes from the FPGA
    // alone.
    if (Config.bSDCARD)
        kit::AddGroup(board, "SDCARD",
                      {{"SD_CMD", "?", IO, LVTTL},
                       {"SD_CLK", "?", OUT, LVTTL},
                       {"SD_WP_N", "?", IN, LVTTL},
                       {"SD_DAT[0..3]", "?*4", IO, LVTTL}});
    // The colour buses' two lowest bits are not wired: ports without a location.
    if (Config.bVGA)
        kit::AddGroup(board, "VGA",
                      {{"VGA_HS", "?", OUT, LVTTL},
                       {"VGA_VS", "?", OUT, LVTTL},
                       {"VGA_SYNC_N", "?", OUT, LVTTL},
                       {"VGA_CLK", "?", OUT, LVTTL},
                       {"VGA_BLANK_N", "?", OUT, LVTTL},
                       {"VGA_R[0..9]", "?*10", OUT, LVTTL},
                       {"VGA_G[0..9]", "?*10", OUT, LVTTL},
                       {"VGA_B[0..9]", "?*10", OUT, LVTTL}});
    // The bit clock and both left/right clocks are bidirectional, which leaves a design free to
    // let either the codec or the FPGA generate them.
    if (Config.bAudio)
        kit::AddGroup(board, "Audio",
                      {{"AUD_ADCLRCK", "?", IO, LVTTL},
                       {"AUD_ADCDAT", "?", IN, LVTTL},
                       {"AUD_DACLRCK", "?", IO, LVTTL},
                       {"AUD_DACDAT", "?", OUT, LVTTL},
                       {"AUD_XCK", "?", OUT, LVTTL},
                       {"AUD_BCLK", "?", IO, LVTTL}});
    // A bus apart from the audio one below, with pin names of its own, so both groups can be in
    // one project without a clash.
    if (Config.bEEPROM)
        kit::AddGroup(board, "I2C for EEPROM", {{"EEP_I2C_CLK", "?", OUT, LVTTL}, {"EEP_I2C_SDA", "?", IO, LVTTL}});
    // The audio flag is tested a second time because its control bus is a separate group that
    // follows the EEPROM's; joining the two tests would change the order of the groups.
    if (Config.bAudio)
        kit::AddGroup(board, "I2C for Audio", {{"I2C_SCLK", "?", OUT, LVTTL}, {"I2C_SDAT", "?", IO, LVTTL}});
    // Built pin by pin because the transmit and receive data alternate, an order that whole-bus
    // rows cannot give.
    if (Config.bEthernet) {
        kit::TGroup g("Gigabit Ethernet");
        g.Pin("NET_CLK_25", "A14", IN, V2_5);
        // Adds NET_TX_DATA[0], NET_RX_DATA[0], NET_TX_DATA[1] and so on up to index 3, eight pins
        // in all.
        for (int j = 0; j < 4; ++j) {
            g.Pin("NET_TX_DATA[" + std::to_string(j) + "]", "", OUT, V2_5);
            g.Pin("NET_RX_DATA[" + std::to_string(j) + "]", "", IN, V2_5);
        }
        // Joins the same group after the data pins: 1 clock, 8 data pins and these 14 rows make 23
        // pins.
        g.Rows({{"NET_GTX_CLK", "?", OUT, V2_5},
                {"NET_TX_EN", "?", OUT, V2_5},
                {"NET_TX_ER", "?", OUT, V2_5},
                {"NET_INT_N", "?", IN, V2_5},
                {"NET_RESET_N", "?", OUT, V2_5},
                {"NET_RX_DV", "?", IN, V2_5},
                {"NET_RX_ER", "?", IN, V2_5},
                {"NET_RX_CRS", "?", IN, V2_5},
                {"NET_RX_COL", "?", IN, V2_5},
                {"NET_RX_CLK", "A15", IN, V2_5},
                {"NET_TX_CLK", "B17", IN, V2_5},
                {"NET_MDC", "?", OUT, V2_5},
                {"NET_MDIO", "?", IO, V2_5},
                {"NET_LINK100", "?", IN, V2_5}});
        // The group is a local until this call hands its pins to the board, so it has to follow
        // the last Pin and Rows.
        g.Add(board);
    }
    // The 13 address lines are shared by row and column, and DQM has one mask bit per byte of the
    // 16-bit data bus.
    if (Config.bSDRAM)
        kit::AddGroup(board, "SDRAM",
                      {{"DRAM_BA[0..1]", "?*2", OUT, LVTTL},
                       {"DRAM_DQM[0..1]", "?*2", OUT, LVTTL},
                       {"DRAM_RAS_N", "?", OUT, LVTTL},
                       {"DRAM_CAS_N", "?", OUT, LVTTL},
                       {"DRAM_CKE", "?", OUT, LVTTL},
                       {"DRAM_CLK", "?", OUT, LVTTL},
                       {"DRAM_WE_N", "?", OUT, LVTTL},
                       {"DRAM_CS_N", "?", OUT, LVTTL},
                       {"DRAM_DQ[0..15]", "?*16", IO, LVTTL},
                       {"DRAM_ADDR[0..12]", "?*13", OUT, LVTTL}});
    // The widths agree with the caption: 20 address lines reach 1M words of 16 bits, which is 2
    // MB. UB_N and LB_N select the upper and lower byte of a word.
    if (Config.bSRAM)
        kit::AddGroup(board, "SRAM",
                      {{"SRAM_ADDR[0..19]", "?*20", OUT, LVTTL},
                       {"SRAM_DQ[0..15]", "?*16", IO, LVTTL},
                       {"SRAM_UB_N", "?", OUT, LVTTL},
                       {"SRAM_LB_N", "?", OUT, LVTTL},
                       {"SRAM_CE_N", "?", OUT, LVTTL},
                       {"SRAM_OE_N", "?", OUT, LVTTL},
                       {"SRAM_WE_N", "?", OUT, LVTTL}});
    // Again the widths give the caption's size: 23 address lines and 8 data lines make 8 MB. FL_RY
    // is the one control line the FPGA reads.
    if (Config.bFlash)
        kit::AddGroup(board, "Flash",
                      {{"FL_ADDR[0..22]", "?*23", OUT, LVTTL},
                       {"FL_DQ[0..7]", "?*8", IO, LVTTL},
                       {"FL_CE_N", "?", OUT, LVTTL},
                       {"FL_OE_N", "?", OUT, LVTTL},
                       {"FL_RESET_N", "?", OUT, LVTTL},
                       {"FL_RY", "?", IN, LVTTL},
                       {"FL_WE_N", "?", OUT, LVTTL},
                       {"FL_WP_N", "?", OUT, LVTTL}});
    // The data bus is bidirectional because the FPGA can also read from the display, with LCD_RW
    // choosing the direction.
    if (Config.bLCD)
        kit::AddGroup(board, "LCD",
                      {{"LCD_DATA[0..7]", "?*8", IO, LVTTL},
                       {"LCD_BLON", "?", OUT, LVTTL},
                       {"LCD_RW", "?", OUT, LVTTL},
                       {"LCD_EN", "?", OUT, LVTTL},
                       {"LCD_RS", "?", OUT, LVTTL},
                       {"LCD_ON", "?", OUT, LVTTL}});

    // Runs whatever the check boxes say and takes both card ids as the record holds them, with no
    // test here. The record's two prefix names are not used in building the board.
    AddGpioAndHsmc(board, Config.nGpioDaughterId, ressik::kGpioLocations, Config.nHSMCDaughterId,
                   ressik::kHsmcLocations, {});
}
