// The Quasset board, whole: its check boxes, its groups with their locations
// ("?" where the board's documentation must supply one), its device, its
// headers and its panel's facts.
// Rows that read as the Vornel's do so only while their locations are "?":
// they stay this board's own, its locations will differ once filled in.
#include "boards/quasset/CONFIG_QUASSET.h"

#include "boards/kit/IoStandards.h"
#include "boards/quasset/CONFIG_QUASSET_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

// The unit name that both asserts in BuildQuassetBoard hand over.
constexpr const char* kUnit = "CONFIG_QUASSET";
using namespace iostd;
using C = QUASSET_CONFIG;

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<QUASSET_CONFIG>& QuassetBoard() {
    // The initialiser is positional, so a value's place decides its role. Check boxes and pin
    // groups stand in different orders and are tied by the record member both name: &C::bLED links
    // the "LED" box to the LEDR and LEDG rows. A row's location count has to match its bit range,
    // as "?*10" does for LEDR[0..9]. The captions can be checked against the rows: 10 LEDR and 8
    // LEDG bits make "LED x 18", and 18 address bits over 16 data bits make 2^18 * 2 bytes, the
    // 512 KB of SRAM. Only the address of BuildQuassetBoard is taken, so building the table
    // doesn't call back into this function.
    static const TGpioPairBoard<C> board = {
        MAINBOARD_QUASSET,
        &BuildQuassetBoard,
        {"Cyclone II", "EP2C20F484C7", "FBGA", 484, 7},
        {
            {&C::bOSC, "CLOCK", "OSC", {"OSC"}},
            {&C::bLED, "LED x 18", "LED", {"LED"}},
            {&C::bSeg7, "7-Segment x 4", "Seg7", {"Seg7"}},
            {&C::bButton, "Button x 4", "Button", {"Button"}},
            {&C::bSwitch, "Switch x 10", "Switch", {"Switch"}},
            {&C::bPS2, "PS2", "PS2", {"PS2"}},
            {&C::bSDCARD, "SDCARD", "SDCARD", {"SDCARD"}},
            {&C::bVGA, "VGA", "VGA", {"VGA"}},
            {&C::bSDRAM, "SDRAM, 8MB", "SDRAM", {"SDRAM"}},
            {&C::bFlash, "FLASH, 4MB", "Flash", {"Flash"}},
            {&C::bRS232, "RS232", "RS232", {"RS232"}},
            {&C::bSRAM, "SRAM, 512KB", "SRAM", {"SRAM"}},
            {&C::bSma, "SMA", "Sma", {"Sma"}},
            {&C::bAudio, "Audio", "Audio", {"Audio"}},
        },
        {
            {"CLOCK",
             {&C::bOSC},
             {{"CLOCK_50", "L1", IN, LVTTL, 0, 20},
              {"CLOCK_27[0]", "D12", IN, LVTTL, 0, 37},
              {"CLOCK_27[1]", "E12", IN, LVTTL, 0, 37},
              {"CLOCK_24[0]", "B12", IN, LVTTL, 0, 41},
              {"CLOCK_24[1]", "A12", IN, LVTTL, 0, 41}}},
            {"Sma", {&C::bSma}, {{"EXT_CLOCK", "M21", IN, LVTTL}}},
            {"LED", {&C::bLED}, {{"LEDR[0..9]", "?*10", OUT, LVTTL}, {"LEDG[0..7]", "?*8", OUT, LVTTL}}},
            {"KEY", {&C::bButton}, {{"KEY[0..3]", "?*4", IN, LVTTL}}},
            {"SW", {&C::bSwitch}, {{"SW[0..9]", "?*10", IN, LVTTL}}},
            {"SEG7",
             {&C::bSeg7},
             {{"HEX0[0..6]", "?*7", OUT, LVTTL},
              {"HEX1[0..6]", "?*7", OUT, LVTTL},
              {"HEX2[0..6]", "?*7", OUT, LVTTL},
              {"HEX3[0..6]", "?*7", OUT, LVTTL}}},
            {"RS232", {&C::bRS232}, {{"UART_TXD", "?", OUT, LVTTL}, {"UART_RXD", "?", IN, LVTTL}}},
            {"PS2", {&C::bPS2}, {{"PS2_CLK", "?", IO, LVTTL}, {"PS2_DAT", "?", IO, LVTTL}}},
            {"VGA",
             {&C::bVGA},
             {{"VGA_HS", "?", OUT, LVTTL},
              {"VGA_VS", "?", OUT, LVTTL},
              {"VGA_R[0..3]", "?*4", OUT, LVTTL},
              {"VGA_G[0..3]", "?*4", OUT, LVTTL},
              {"VGA_B[0..3]", "?*4", OUT, LVTTL}}},
            {"Audio",
             {&C::bAudio},
             {{"AUD_ADCLRCK", "?", IO, LVTTL},
              {"AUD_ADCDAT", "?", IN, LVTTL},
              {"AUD_DACLRCK", "?", IO, LVTTL},
              {"AUD_DACDAT", "?", OUT, LVTTL},
              {"AUD_XCK", "?", OUT, LVTTL},
              {"AUD_BCLK", "?", IO, LVTTL},
              {"I2C_SCLK", "?", OUT, LVTTL},
              {"I2C_SDAT", "?", IO, LVTTL}}},
            {"SDCARD",
             {&C::bSDCARD},
             {{"SD_CMD", "?", IO, LVTTL},
              {"SD_CLK", "?", OUT, LVTTL},
              {"SD_DAT", "?", IO, LVTTL},
              {"SD_DAT3", "?", IO, LVTTL}}},
            {"SDRAM",
             {&C::bSDRAM},
             {{"DRAM_ADDR[0..11]", "?*12", OUT, LVTTL},
              {"DRAM_DQ[0..15]", "?*16", IO, LVTTL},
              {"DRAM_BA[0..1]", "?*2", OUT, LVTTL},
              {"DRAM_LDQM", "?", OUT, LVTTL},
              {"DRAM_UDQM", "?", OUT, LVTTL},
              {"DRAM_RAS_N", "?", OUT, LVTTL},
              {"DRAM_CAS_N", "?", OUT, LVTTL},
              {"DRAM_CKE", "?", OUT, LVTTL},
              {"DRAM_CLK", "?", OUT, LVTTL},
              {"DRAM_WE_N", "?", OUT, LVTTL},
              {"DRAM_CS_N", "?", OUT, LVTTL}}},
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
              {"FL_OE_N", "?", OUT, LVTTL},
              {"FL_RST_N", "?", OUT, LVTTL},
              {"FL_WE_N", "?", OUT, LVTTL},
              {"FL_CE_N", "?", OUT, LVTTL}}},
        },
        quasset::kGpioLocations,
        // No line end of its own: every text that follows in the file starts with one.
        "W20",
        "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"",
        "QUASSET",
        "QUASSET",
        "Quasset FPGA Board",
        "Quasset FPGA Board",
        "QUASSET_PANEL_BITMAP",
        793,
        517,
        4,
    };
    // Each call returns the same object, built on the first one. The header strings it takes are
    // constant-initialised, so they are ready even when that call comes during start-up.
    return board;
}

// Joins ball W20 to the nCEO assignment, both read from the board table so that they are written
// down in one place. The registry's Quasset row points here, and a lookup calls it only once the
// board id has matched.
const TBoardBlocks& QuassetBlocks() {
    // Its arguments call QuassetBoard(), so the table is complete before the blocks are and,
    // statics being destroyed in reverse order, outlives them.
    static const TLocationQsfBlocks blocks(QuassetBoard().qsfLocation, QuassetBoard().qsfText);
    return blocks;
}

// Fills the model from one settings record: the id first, then two checks on the record's head,
// then the build from the table. The config pointer must not be null, as it is dereferenced before
// either check.
void BuildQuassetBoard(TMainBoard* board, const QUASSET_CONFIG* pConfig) {
    const QUASSET_CONFIG& Config = *pConfig;
    // Taken from the constant and not from the record, so the model's id doesn't depend on what
    // the record holds.
    board->m_BoardId = MAINBOARD_QUASSET;
    // The id and the size together tie the bytes to this layout; the table's member pointers would
    // read another board's record at the wrong offsets.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_QUASSET);
    // Size must be exactly 408. It is signed and sizeof is not, so a negative value converts to a
    // huge one and fails the comparison too.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(QUASSET_CONFIG));
    // Nothing here names a group: a pin or group is changed in the table, and this call passes it
    // on with the record.
    BuildGpioPairBoard(board, QuassetBoard(), Config);
}
