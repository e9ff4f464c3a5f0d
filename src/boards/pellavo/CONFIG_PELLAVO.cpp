// The Pellavo board, whole: its check boxes, its groups with their locations
// ("?" where the board's documentation must supply one), its device, its
// headers and its panel's facts.
// Rows that read as the Lumbrin's do so only while their locations are "?":
// they stay this board's own, its locations will differ once filled in.
#include "boards/pellavo/CONFIG_PELLAVO.h"

#include "boards/kit/IoStandards.h"
#include "boards/pellavo/CONFIG_PELLAVO_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

// Names this unit in both assertions of BuildPellavoBoard.
constexpr const char* kUnit = "CONFIG_PELLAVO";
using namespace iostd;
using C = PELLAVO_CONFIG;

// The audio codec and the two TV decoders share one I2C bus, named after
// those ticked ("I2C for Audioand Tv-Decode 1 and 2" when all are).
std::string I2cGroupName(const C& c) {
    // Builds the name piece by piece from the three flags. Audio with only the second decoder
    // gives "I2C for Audioand Tv-Decode 2"; the first decoder alone gives "I2C for Tv-Decode 1".
    // The group table passes this function's address in the row whose fixed name is nullptr,
    // because that name depends on the record.
    std::string name = "I2C for ";
    // The flags are bytes used as truth values, so any nonzero value counts as ticked.
    if (c.bAudio) name += "Audio";
    // The joining word needs a decoder to follow it. Audio alone therefore ends as "I2C for
    // Audio".
    if (c.bAudio && (c.bTvDecode1 || c.bTvDecode2)) name += "and ";
    // The case of both decoders has to be tested first. If the test of the first decoder came
    // ahead of it, two ticked decoders would be named "Tv-Decode 1" and the second would be lost
    // from the name.
    if (c.bTvDecode1 && c.bTvDecode2)
        name += "Tv-Decode 1 and 2";
    else if (c.bTvDecode1)
        name += "Tv-Decode 1";
    else if (c.bTvDecode2)
        name += "Tv-Decode 2";
    // With none of the three flags set, the bare prefix "I2C for " comes back, so the name makes
    // sense only for a record that ticks at least one of them.
    return name;
}

// The pins of either SDRAM chip, "%c" the chip's number.
std::vector<kit::TPinRow> SdramPins() {
    // Both SDRAM groups of the table call this, one with '0' and one with '1' as the chip's
    // number, so "DRAM%c_CLK" stands for DRAM0_CLK and DRAM1_CLK. A change to a row here reaches
    // both chips; a location that differs between them cannot be written in this shared list. The
    // count after "?*" matches the width of the bus: ADDR[0..12] has 13 pins and so "?*13".
    return {{"DRAM%c_BA[0..1]", "?*2", OUT, LVTTL},    {"DRAM%c_LDQM", "?", OUT, LVTTL},
            {"DRAM%c_UDQM", "?", OUT, LVTTL},          {"DRAM%c_RAS_N", "?", OUT, LVTTL},
            {"DRAM%c_CAS_N", "?", OUT, LVTTL},         {"DRAM%c_CKE", "?", OUT, LVTTL},
            {"DRAM%c_CLK", "?", OUT, LVTTL},           {"DRAM%c_WE_N", "?", OUT, LVTTL},
            {"DRAM%c_CS_N", "?", OUT, LVTTL},          {"DRAM%c_DQ[0..15]", "?*16", IO, LVTTL},
            {"DRAM%c_ADDR[0..12]", "?*13", OUT, LVTTL}};
}

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<PELLAVO_CONFIG>& PellavoBoard() {
    // Built on the first call and kept until the program ends. The values go in by position, so
    // their order matters as much as their content. Each check box and each group points to a byte
    // of the record through a member pointer such as &C::bLED, which is what ties a box to its
    // pins: a new box needs the field, a row in the first list and a group in the second. The
    // device's 896 and 6 repeat the F896 and C6 of its part name and have to change with it. Only
    // the address of BuildPellavoBoard is stored, so this initialization doesn't call back into
    // itself.
    static const TGpioPairBoard<C> board = {
        MAINBOARD_PELLAVO,
        &BuildPellavoBoard,
        {"Cyclone II", "EP2C70F896C6", "FBGA", 896, 6},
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
            {&C::bSDRAM1, "SDRAM_1, 32MB", "SDRAM1", {"SDRAM1"}},
            {&C::bSDRAM2, "SDRAM_2, 32MB", "SDRAM2", {"SDRAM2"}},
            {&C::bFlash, "FLASH, 8MB", "Flash", {"Flash"}},
            {&C::bRS232, "RS232", "RS232", {"RS232"}},
            {&C::bSSRAM, "SSRAM, 2MB", "SSRAM", {"SSRAM"}},
            {&C::bSma, "SMA", "Sma", {"Sma"}},
            {&C::bAudio, "Audio", "Audio", {"Audio"}},
            {&C::bEthernet, "Ethernet", "Ethernet", {"Ethernet"}},
            {&C::bIR, "IR", "IR", {"IR"}},
            {&C::bTvDecode1, "TV Decoder 1", "TvDecode1", {"TvDecode1"}},
            {&C::bTvDecode2, "TV Decoder 2", "TvDecode2", {"TvDecode2"}},
            {&C::bUSB, "USB", "USB", {"USB"}},
        },
        {
            {"CLOCK",
             {&C::bOSC},
             {{"CLOCK_50", "AD15", IN, LVTTL, 0, 20},
              {"CLOCK_50_2", "D16", IN, LVTTL, 0, 20},
              {"CLOCK_50_3", "R28", IN, LVTTL, 0, 20},
              {"CLOCK_50_4", "R3", IN, LVTTL, 0, 20},
              {"CLOCK_28", "E16", IN, LVTTL, 0, 35}}},
            // The SMA input is a plain input, not a clock of the .sdc.
            {"Sma", {&C::bSma}, {{"EXT_CLOCK", "R29", IN, LVTTL}}},
            {"LED", {&C::bLED}, {{"LEDR[0..17]", "?*18", OUT, LVTTL}, {"LEDG[0..8]", "?*9", OUT, LVTTL}}},
            {"BUTTON", {&C::bButton}, {{"BUTTON[0..3]", "?*4", IN, LVTTL}}},
            {"SW", {&C::bSwitch}, {{"SW[0..17]", "?*18", IN, LVTTL}}},
            {"SEG7",
             {&C::bSeg7},
             {{"HEX0_DP", "?", OUT, LVTTL},
              {"HEX1_DP", "?", OUT, LVTTL},
              {"HEX2_DP", "?", OUT, LVTTL},
              {"HEX3_DP", "?", OUT, LVTTL},
              {"HEX4_DP", "?", OUT, LVTTL},
              {"HEX5_DP", "?", OUT, LVTTL},
              {"HEX6_DP", "?", OUT, LVTTL},
              {"HEX7_DP", "?", OUT, LVTTL},
              {"HEX0_D[0..6]", "?*7", OUT, LVTTL},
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
              {"LCD_ON", "?", OUT, LVTTL}}},
            {"RS232",
             {&C::bRS232},
             {{"UART_TXD", "?", OUT, LVTTL},
              {"UART_RXD", "?", IN, LVTTL},
              {"UART_CTS", "?", OUT, LVTTL},
              {"UART_RTS", "?", IN, LVTTL}}},
            {"PS2",
             {&C::bPS2},
             {{"PS2_KBCLK", "?", IO, LVTTL},
              {"PS2_KBDAT", "?", IO, LVTTL},
              {"PS2_MSCLK", "?", IO, LVTTL},
              {"PS2_MSDAT", "?", IO, LVTTL}}},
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
              {"VGA_BLANK_N", "?", OUT, LVTTL},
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
             {&C::bAudio, &C::bTvDecode1, &C::bTvDecode2},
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
            {"TV Decoder 1",
             {&C::bTvDecode1},
             {{"TD_HS", "?", IN, LVTTL},
              {"TD_VS", "?", IN, LVTTL},
              {"TD_CLK27", "G15", IN, LVTTL},  // a plain input, not a clock of the .sdc
              {"TD_RESET_N", "?", OUT, LVTTL},
              {"TD_DATA[0..7]", "?*8", IN, LVTTL}}},
            // The second decoder's data bus is bidirectional, unlike the first's.
            {"TV Decoder 2",
             {&C::bTvDecode2},
             {{"TD2_HS", "?", IN, LVTTL},
              {"TD2_VS", "?", IN, LVTTL},
              {"TD2_CLK27", "H15", IN, LVTTL},
              {"TD2_RESET_N", "?", OUT, LVTTL},
              {"TD2_DATA[0..7]", "?*8", IO, LVTTL}}},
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
            // The boxes "SDRAM_1" and "SDRAM_2" stand for the chips SDRAM0 and SDRAM1.
            {"SDRAM0", {&C::bSDRAM1}, SdramPins(), nullptr, '0'},
            {"SDRAM1", {&C::bSDRAM2}, SdramPins(), nullptr, '1'},
            {"SSRAM",
             {&C::bSSRAM},
             {{"SRAM_ADDR[0..18]", "?*19", OUT, LVTTL},
              {"SRAM_DQ[0..31]", "?*32", IO, LVTTL},
              {"SRAM_ADSC_N", "?", OUT, LVTTL},
              {"SRAM_ADSP_N", "?", OUT, LVTTL},
              {"SRAM_ADV_N", "?", OUT, LVTTL},
              {"SRAM_BE_N[0..3]", "?*4", OUT, LVTTL},
              {"SRAM_CE1_N", "?", OUT, LVTTL},
              {"SRAM_CE2", "?", OUT, LVTTL},
              {"SRAM_CE3_N", "?", OUT, LVTTL},
              {"SRAM_CLK", "?", OUT, LVTTL},
              {"SRAM_DPA[0..3]", "?*4", IO, LVTTL},
              {"SRAM_GW_N", "?", OUT, LVTTL},
              {"SRAM_OE_N", "?", OUT, LVTTL},
              {"SRAM_WE_N", "?", OUT, LVTTL}}},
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
        pellavo::kGpioLocations,
        // No line end of its own: every text that follows in the file starts with one.
        "AD25",
        "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"",
        "PELLAVO",
        "PELLAVO",
        "Pellavo",
        "Pellavo FPGA Board",
        "PELLAVO_PANEL_BITMAP",
        792,
        553,
    };
    // The caller gets a reference to the one shared table. It stays valid after the call, and
    // being const it can't be altered through this reference.
    return board;
}

// Supplies what the project file needs beyond the pins, taking both the ball "AD25" and the
// assignment text for nCEO from the board's table, so that the two are kept in one place.
const TBoardBlocks& PellavoBlocks() {
    // The arguments are evaluated before the object is constructed, so the board's table is
    // complete by then. Statics are destroyed in reverse order of construction, which means the
    // table also outlives this object at exit.
    static const TLocationQsfBlocks blocks(PellavoBoard().qsfLocation, PellavoBoard().qsfText);
    // Later calls return this same object without reading the table again.
    return blocks;
}

// Fills the given board from one settings record. The work is split: this function stamps the id
// and checks the record's head, and BuildGpioPairBoard does the rest from the table and the flags.
// The same function is reachable through the table, which holds its address.
void BuildPellavoBoard(TMainBoard* board, const PELLAVO_CONFIG* pConfig) {
    // The pointer is dereferenced at once with no test for null, so the caller must pass a
    // complete record. It is only read, never written.
    const PELLAVO_CONFIG& Config = *pConfig;
    // The constant is stored rather than the record's own byte, so the board carries the Pellavo's
    // id whatever the record says. This happens before the checks below.
    board->m_BoardId = MAINBOARD_PELLAVO;
    // A record of another board would give its bytes other meanings, since the flags are found
    // purely by their offsets.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_PELLAVO);
    // The record states its own length, which has to be 416. The signed Size is converted to the
    // unsigned type of sizeof for the comparison, so a negative value turns into a huge one and
    // doesn't match either.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(PELLAVO_CONFIG));
    // Comes last, after the id is set and the record's head is checked. The table says which flag
    // belongs to which group, and the record says which flags are set.
    BuildGpioPairBoard(board, PellavoBoard(), Config);
}
