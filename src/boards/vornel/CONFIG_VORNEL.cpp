// The Vornel board, whole: its check boxes, its groups with their locations
// ("?" where the board's documentation must supply one), its device, its
// headers and its panel's facts.
// Rows that read as the Quasset's do so only while their locations are "?":
// they stay this board's own, its locations will differ once filled in.
#include "boards/vornel/CONFIG_VORNEL.h"

#include "boards/kit/IoStandards.h"
#include "boards/vornel/CONFIG_VORNEL_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_VORNEL";
using namespace iostd;
using C = VORNEL_CONFIG;

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<VORNEL_CONFIG>& VornelBoard() {
    // The initialiser fills the members by position, so an entry added or dropped shifts the
    // values after it; the final 4 lands in penWidth, and the members behind it keep their
    // defaults. Flags and groups have separate orders: bSeg7 is the third check box, but its group
    // is the fifth, after SW. The number after "?*" equals the length of the name range:
    // FLASH_ADDR[0..21] is 22 names against "?*22". Taking the address of BuildVornelBoard does
    // not call it, so its own use of VornelBoard() cannot re-enter this initialisation.
    static const TGpioPairBoard<C> board = {
        MAINBOARD_VORNEL,
        &BuildVornelBoard,
        {"Cyclone III", "EP3C16F484C6", "FBGA", 484, 6},
        {
            {&C::bOSC, "CLOCK", "OSC", {"OSC"}},
            {&C::bLED, "LED x 8", "LED", {"LED"}},
            {&C::bSeg7, "7-Segment x 4", "Seg7", {"Seg7"}},
            {&C::bButton, "Button x 3", "Button", {"Button"}},
            {&C::bSwitch, "Switch x 8", "Switch", {"Switch"}},
            {&C::bPS2, "PS2", "PS2", {"PS2"}},
            {&C::bSDCARD, "SDCARD", "SDCARD", {"SDCARD"}},
            {&C::bVGA, "VGA", "VGA", {"VGA"}},
            {&C::bLCD, "LCD (Option)", "LCD", {"LCD"}, panelkit::kOptionalPart},
            {&C::bSDRAM, "SDRAM, 8MB", "SDRAM", {"SDRAM"}},
            {&C::bFlash, "FLASH, 4MB", "Flash", {"Flash"}},
            {&C::bRS232, "RS232", "RS232", {"RS232"}},
        },
        {
            {"CLOCK", {&C::bOSC}, {{"CLOCK_50", "G21", IN, LVTTL, 0, 20}, {"CLOCK_50_2", "B12", IN, LVTTL, 0, 20}}},
            {"LED", {&C::bLED}, {{"LED[0..9]", "?*10", OUT, LVTTL}}},
            {"BUTTON", {&C::bButton}, {{"BUTTON[0..2]", "?*3", IN, LVTTL}}},
            {"SW", {&C::bSwitch}, {{"SW[0..9]", "?*10", IN, LVTTL}}},
            {"SEG7",
             {&C::bSeg7},
             {{"HEX0_DP", "?", OUT, LVTTL},
              {"HEX1_DP", "?", OUT, LVTTL},
              {"HEX2_DP", "?", OUT, LVTTL},
              {"HEX3_DP", "?", OUT, LVTTL},
              {"HEX0_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX1_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX2_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX3_D[0..6]", "?*7", OUT, LVTTL}}},
            {"RS232",
             {&C::bRS232},
             {{"UART_TXD", "?", OUT, LVTTL},
              {"UART_RXD", "?", IN, LVTTL},
              {"UART_CTS", "?", OUT, LVTTL},
              {"UART_RTS", "?", IN, LVTTL}}},
            {"PS2",
             {&C::bPS2},
             {{"PS2_KBDAT", "?", IO, LVTTL},
              {"PS2_KBCLK", "?", IO, LVTTL},
              {"PS2_MSDAT", "?", IO, LVTTL},
              {"PS2_MSCLK", "?", IO, LVTTL}}},
            {"SDCARD",
             {&C::bSDCARD},
             {{"SD_CMD", "?", IO, LVTTL},
              {"SD_CLK", "?", OUT, LVTTL},
              {"SD_WPn", "?", IN, LVTTL},
              {"SD_DAT", "?", IO, LVTTL},
              {"SD_DAT3", "?", IO, LVTTL}}},
            {"LCD",
             {&C::bLCD},
             {{"LCD_DATA[0..7]", "?*8", IO, LVTTL},
              {"LCD_BLON", "?", OUT, LVTTL},
              {"LCD_RW", "?", OUT, LVTTL},
              {"LCD_EN", "?", OUT, LVTTL},
              {"LCD_RS", "?", OUT, LVTTL}}},
            {"VGA",
             {&C::bVGA},
             {{"VGA_HS", "?", OUT, LVTTL},
              {"VGA_VS", "?", OUT, LVTTL},
              {"VGA_R[0..3]", "?*4", OUT, LVTTL},
              {"VGA_G[0..3]", "?*4", OUT, LVTTL},
              {"VGA_B[0..3]", "?*4", OUT, LVTTL}}},
            {"SDRAM",
             {&C::bSDRAM},
             {{"DRAM_BA[0..1]", "?*2", OUT, LVTTL},
              {"DRAM_LDQM", "?", OUT, LVTTL},
              {"DRAM_UDQM", "?", OUT, LVTTL},
              {"DRAM_RAS_N", "?", OUT, LVTTL},
              {"DRAM_CAS_N", "?", OUT, LVTTL},
              {"DRAM_CKE", "?", OUT, LVTTL},
              {"DRAM_CLK", "?", OUT, LVTTL},
              {"DRAM_WE_N", "?", OUT, LVTTL},
              {"DRAM_CS_N", "?", OUT, LVTTL},
              {"DRAM_DQ[0..15]", "?*16", IO, LVTTL},
              {"DRAM_ADDR[0..12]", "?*13", OUT, LVTTL}}},
            {"Flash",
             {&C::bFlash},
             {{"FLASH_ADDR[0..21]", "?*22", OUT, LVTTL},
              {"FLASH_DQ[0..14]", "?*15", IO, LVTTL},
              {"FLASH_DQ15_AM1", "?", OUT, LVTTL},
              {"FLASH_BYTE_N", "?", OUT, LVTTL},
              {"FLASH_CE_N", "?", OUT, LVTTL},
              {"FLASH_OE_N", "?", OUT, LVTTL},
              {"FLASH_RESET_N", "?", OUT, LVTTL},
              {"FLASH_RY", "?", OUT, LVTTL},
              {"FLASH_WE_N", "?", OUT, LVTTL},
              {"FLASH_WP_N", "?", OUT, LVTTL}}},
        },
        vornel::kGpioLocations,
        "K22",
        "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n",
        "VORNEL",
        "VORNEL",
        "Velmora Vornel FPGA Board",
        "Vornel FPGA Board",
        "VORNEL_PANEL_BITMAP",
        793,
        469,
        4,
    };
    // The table is built on the first call and lives until the program ends, so the panel may keep
    // this reference.
    return board;
}

const TBoardBlocks& VornelBlocks() {
    // The object keeps the two pointers and copies no text, which works because both point at
    // string literals. Calling VornelBoard() here also builds the table first if nothing has asked
    // for it yet. While a pin stands at K22 the reserve line is returned, otherwise an empty text.
    static const TLocationQsfBlocks blocks(VornelBoard().qsfLocation, VornelBoard().qsfText);
    return blocks;
}

// Builds the board from one settings record. It only marks and checks the head itself; the table
// walker does the rest, so a change of pins belongs in the table and not here. pConfig is
// dereferenced at once and must not be null.
void BuildVornelBoard(TMainBoard* board, const VORNEL_CONFIG* pConfig) {
    const VORNEL_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_VORNEL;
    // The head is checked before any flag is read: a record of another board has different fields
    // at these offsets.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_VORNEL);
    // Size is the length stored in the record itself and has to equal the compiled layout, 408
    // bytes.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(VORNEL_CONFIG));
    // With no flag set the walker adds no group, but it still sets the device and goes on to the
    // two headers, whose cards come from nGpioDaughterId.
    BuildGpioPairBoard(board, VornelBoard(), Config);
}
