// The Lumbrin board, whole: its check boxes, its groups with their locations
// ("?" where the board's documentation must supply one), its device, its
// headers and its panel's facts.
// Rows that read as the Pellavo's do so only while their locations are "?":
// they stay this board's own, its locations will differ once filled in.
#include "boards/lumbrin/CONFIG_LUMBRIN.h"

#include "boards/kit/IoStandards.h"
#include "boards/lumbrin/CONFIG_LUMBRIN_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

// Unit name handed to each BOARD_ASSERT below, so that a failed check can be traced to this board.
constexpr const char* kUnit = "CONFIG_LUMBRIN";
using namespace iostd;
using C = LUMBRIN_CONFIG;

// The audio codec and the TV decoder share one I2C bus, named after those
// ticked ("I2C for Audioand Tv-Decode" when both are).
std::string I2cGroupName(const C& c) {
    // Builds the caption of the shared bus from the record at generation time, since a fixed
    // string could not tell which of the two chips is in use. With only the audio flag set the
    // result is "I2C for Audio", with only the TV decoder "I2C for Tv-Decode". With neither, just
    // the prefix would remain, but the group that uses this function is tied to the same two
    // flags.
    std::string name = "I2C for ";
    if (c.bAudio) name += "Audio";
    // The joining word depends on both flags, so it never appears next to a single name.
    if (c.bAudio && c.bTvDecode) name += "and ";
    if (c.bTvDecode) name += "Tv-Decode";
    return name;
}

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<LUMBRIN_CONFIG>& LumbrinBoard() {
    // Built on the first call and shared afterwards. It stores the address of BuildLumbrinBoard,
    // which itself calls this function; taking the address is harmless, but calling it from the
    // initializer would re-enter an unfinished static. Check boxes and groups meet through the
    // record's members: ticking Audio brings in both the "Audio" group and the nameless I2C group,
    // which TvDecode also selects. An index range and its location count must agree: LEDR[0..17]
    // needs 18 and LEDG[0..8] needs 9, together the 27 of the LED caption.
    static const TGpioPairBoard<C> board = {
        MAINBOARD_LUMBRIN,
        &BuildLumbrinBoard,
        {"Cyclone II", "EP2C35F672C6", "FBGA", 672, 6},
        {
            {&C::bOSC, "CLOCK", "OSC", {"OSC"}},
            {&C::bLED, "LED x 27", "LED", {"LED", "LEDG8"}},
            {&C::bSeg7, "7-Segment x 8", "Seg7", {"Seg7"}},
            {&C::bButton, "Button x 4", "Button", {"Button"}},
            {&C::bSwitch, "Switch x 18", "Switch", {"Switch"}},
            {&C::bPS2, "PS2", "PS2", {"PS2"}},
            {&C::bSDCARD, "SDCARD", "SDCARD", {"SDCARD"}},
            {&C::bVGA, "VGA", "VGA", {"VGA"}},
            {&C::bLCD, "LCD", "LCD", {"LCD"}},
            {&C::bSDRAM, "SDRAM, 8MB", "SDRAM", {"SDRAM"}},
            {&C::bFlash, "FLASH, 4MB", "Flash", {"Flash"}},
            {&C::bRS232, "RS232", "RS232", {"RS232"}},
            {&C::bSRAM, "SRAM, 512K", "SRAM", {"SRAM"}},
            {&C::bSma, "SMA", "Sma", {"Sma"}},
            {&C::bAudio, "Audio", "Audio", {"Audio"}},
            {&C::bEthernet, "Ethernet", "Ethernet", {"Ethernet"}},
            {&C::bIR, "IR", "IR", {"IR"}},
            {&C::bTvDecode, "TV Decoder", "TvDecode", {"TvDecode"}},
            {&C::bUSB, "USB", "USB", {"USB"}},
        },
        {
            {"CLOCK", {&C::bOSC}, {{"CLOCK_50", "N2", IN, LVTTL, 0, 20}, {"CLOCK_27", "D13", IN, LVTTL, 0, 37}}},
            // The SMA input is a plain input, not a clock of the .sdc.
            {"Sma", {&C::bSma}, {{"EXT_CLOCK", "P26", IN, LVTTL}}},
            {"LED", {&C::bLED}, {{"LEDR[0..17]", "?*18", OUT, LVTTL}, {"LEDG[0..8]", "?*9", OUT, LVTTL}}},
            {"KEY", {&C::bButton}, {{"KEY[0..3]", "?*4", IN, LVTTL}}},
            {"SW", {&C::bSwitch}, {{"SW[0..17]", "?*18", IN, LVTTL}}},
            {"SEG7",
             {&C::bSeg7},
             {{"HEX0_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX1_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX2_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX3_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX4_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX5_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX6_D[0..6]", "?*7", OUT, LVTTL},
              {"HEX7_D[0..6]", "?*7", OUT, LVTTL}}},
            {"LCD",
             {&C::bLCD},
             {{"LCD_DATA[0..7]", "?*8", IO, LVTTL},
              {"LCD_BLON", "?", OUT, LVTTL},
              {"LCD_RW", "?", OUT, LVTTL},
              {"LCD_EN", "?", OUT, LVTTL},
              {"LCD_RS", "?", OUT, LVTTL},
              // Lower-case l, as the board's table has it.
              {"LCD_ON", "l4", OUT, LVTTL}}},
            {"RS232", {&C::bRS232}, {{"UART_TXD", "?", OUT, LVTTL}, {"UART_RXD", "?", IN, LVTTL}}},
            {"PS2", {&C::bPS2}, {{"PS2_CLK", "?", IO, LVTTL}, {"PS2_DAT", "?", IO, LVTTL}}},
            {"SDCARD",
             {&C::bSDCARD},
             {{"SD_CMD", "?", IO, LVTTL},
              {"SD_CLK", "?", OUT, LVTTL},
              {"SD_DAT", "?", IO, LVTTL},
              {"SD_DAT3", "?", IO, LVTTL}}},
            {"VGA",
             {&C::bVGA},
             {{"VGA_HS", "?", OUT, LVTTL},
              {"VGA_VS", "?", OUT, LVTTL},
              {"VGA_SYNC", "?", OUT, LVTTL},
              {"VGA_CLK", "?", OUT, LVTTL},
              {"VGA_BLANK", "?", OUT, LVTTL},
              {"VGA_R[0..9]", "?*10", OUT, LVTTL},
              {"VGA_G[0..9]", "?*10", OUT, LVTTL},
              {"VGA_B[0..9]", "?*10", OUT, LVTTL}}},
            {"Audio",
             {&C::bAudio},
             {{"AUD_ADCLRCK", "?", IO, LVTTL},
              {"AUD_ADCDAT", "?", IN, LVTTL},
              {"AUD_DACLRCK", "?", IO, LVTTL},
              {"AUD_DACDAT", "?", OUT, LVTTL},
              {"AUD_XCK", "?", OUT, LVTTL},
              {"AUD_BCLK", "?", IO, LVTTL}}},
            {nullptr,
             {&C::bAudio, &C::bTvDecode},
             {{"I2C_SCLK", "?", OUT, LVTTL}, {"I2C_SDAT", "?", IO, LVTTL}},
             &I2cGroupName},
            {"Ethernet",
             {&C::bEthernet},
             {{"ENET_CLK", "?", OUT, LVTTL},
              {"ENET_CMD", "?", OUT, LVTTL},
              {"ENET_CS_N", "?", OUT, LVTTL},
              {"ENET_INT", "?", IN, LVTTL},
              {"ENET_RD_N", "?", OUT, LVTTL},
              {"ENET_WR_N", "?", OUT, LVTTL},
              {"ENET_RST_N", "?", OUT, LVTTL},
              {"ENET_DATA[0..15]", "?*16", IO, LVTTL}}},
            {"TV Decoder",
             {&C::bTvDecode},
             {{"TD_HS", "?", IN, LVTTL},
              {"TD_VS", "?", IN, LVTTL},
              {"TD_CLK27", "C16", IN, LVTTL},  // a plain input, not a clock of the .sdc
              {"TD_RESET", "?", OUT, LVTTL},
              {"TD_DATA[0..7]", "?*8", IN, LVTTL}}},
            {"USB OTG",
             {&C::bUSB},
             {{"OTG_ADDR[0..1]", "?*2", OUT, LVTTL},
              {"OTG_CS_N", "?", OUT, LVTTL},
              {"OTG_RD_N", "?", OUT, LVTTL},
              {"OTG_WR_N", "?", OUT, LVTTL},
              {"OTG_RST_N", "?", OUT, LVTTL},
              {"OTG_INT[0..1]", "?*2", IN, LVTTL},
              {"OTG_DACK_N[0..1]", "?*2", OUT, LVTTL},
              {"OTG_DREQ[0..1]", "?*2", IN, LVTTL},
              {"OTG_FSPEED", "?", IO, LVTTL},
              {"OTG_LSPEED", "?", IO, LVTTL},
              {"OTG_DATA[0..15]", "?*16", IO, LVTTL}}},
            {"IR", {&C::bIR}, {{"IRDA_TXD", "?", OUT, LVTTL}, {"IRDA_RXD", "?", IN, LVTTL}}},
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
              {"DRAM_ADDR[0..11]", "?*12", OUT, LVTTL}}},
            {"SRAM",
             {&C::bSRAM},
             {{"SRAM_ADDR[0..17]", "?*18", OUT, LVTTL},
              {"SRAM_DQ[0..15]", "?*16", IO, LVTTL},
              {"SRAM_WE_N", "?", OUT, LVTTL},
              {"SRAM_OE_N", "?", OUT, LVTTL},
              {"SRAM_UB_N", "?", OUT, LVTTL},
              {"SRAM_LB_N", "?", OUT, LVTTL},
              {"SRAM_CE_N", "?", OUT, LVTTL}}},
            {"Flash",
             {&C::bFlash},
             {{"FL_ADDR[0..21]", "?*22", OUT, LVTTL},
              {"FL_DQ[0..7]", "?*8", IO, LVTTL},
              {"FL_CE_N", "?", OUT, LVTTL},
              {"FL_OE_N", "?", OUT, LVTTL},
              {"FL_RST_N", "?", OUT, LVTTL},
              {"FL_WE_N", "?", OUT, LVTTL}}},
        },
        lumbrin::kGpioLocations,
        // No line end of its own: every text that follows in the file starts with one.
        "AE24",
        "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"",
        "LUMBRIN",
        "LUMBRIN",
        "Lumbrin FPGA Board",
        "Lumbrin FPGA Board",
        "LUMBRIN_PANEL_BITMAP",
        793,
        554,
    };
    // Returning a reference is sound because the static lives until the program ends; callers
    // share this one table and cannot change it.
    return board;
}

// Gives the board's additions to the generated project text, taken from the same table as the
// panel and the pins, so the location and the assignment are written down once.
const TBoardBlocks& LumbrinBlocks() {
    // The arguments call LumbrinBoard(), so the table is complete before the blocks are. Statics
    // are destroyed in reverse order, so the table also outlives the blocks, whether these copy
    // the texts or refer to them.
    static const TLocationQsfBlocks blocks(LumbrinBoard().qsfLocation, LumbrinBoard().qsfText);
    return blocks;
}

// Neither pointer is tested: `pConfig` is dereferenced on the first line and `board` on the next,
// so the caller must pass both. The record is only read.
void BuildLumbrinBoard(TMainBoard* board, const LUMBRIN_CONFIG* pConfig) {
    const LUMBRIN_CONFIG& Config = *pConfig;
    // Set from the constant instead of the record, so the model carries this board's id even
    // before the record has been checked.
    board->m_BoardId = MAINBOARD_LUMBRIN;
    // The id has to be checked separately from the size: the Lavenrod's record is also 416 bytes
    // long, so a size test alone would accept it here and read its flags as the wrong groups.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_LUMBRIN);
    // Size must hold 416, the packed length. A record whose Size was never filled in fails here,
    // and so does a negative value, which turns into a huge unsigned number in the comparison.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(LUMBRIN_CONFIG));
    // The record only selects from the table; the pins and names come from LumbrinBoard(). A
    // change to the board therefore belongs in the table, and this function needs an edit only
    // when the checks change.
    BuildGpioPairBoard(board, LumbrinBoard(), Config);
}
