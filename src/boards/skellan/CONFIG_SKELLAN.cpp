// The Skellan board, whole: its check boxes and panel facts, its device, its
// groups (the pins of the GPIO and HSMC banks take the IO standard of the
// bank's voltage), its two connectors and its .qsf block.
// Its clocks share their rows with the Ressik's (RessikSkellanRows.h); rows
// that read as the Ressik's elsewhere do so only while their locations are
// "?": they stay this board's own, its locations will differ once filled in.
#include "boards/skellan/CONFIG_SKELLAN.h"

#include <string>

#include "boards/gpio_hsmc/RessikSkellanRows.h"
#include "boards/kit/IoStandards.h"
#include "boards/skellan/CONFIG_SKELLAN_LOCATIONS.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

constexpr const char* kUnit = "CONFIG_SKELLAN";
using namespace iostd;
using C = SKELLAN_CONFIG;

// The part number already holds the other columns, F29 being the 780-pin FBGA and C7 the speed
// grade, so they change together. BuildSkellanBoard selects this row by its index 0.
const kit::TDeviceRow kDevices[] = {{"Cyclone IV E", "EP4CE115F29C7", "FBGA", 780, 7}};

// Holds no data, so the one instance that SkellanBlocks returns can serve any number of boards.
class TSkellanBlocks : public TBoardBlocks {
public:
    // The text depends on which pins are placed, so the board has to be built, groups and
    // connectors included, before this is called.
    std::string ExtraQsfText(const TMainBoard& board) const override {
        std::string s = "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n";
        // The setting releases the nCEO configuration pin as an ordinary IO. It is written only
        // when the design has something at P28.
        if (board.IsLocationUsed("P28"))
            s += "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
        return s;
    }
};

// The I2C bus of the audio codec, the TV decoder and the HSMC port, named by
// the users that are in the project.
std::string I2cGroupName(const C& c) {
    // Each user adds its word and a blank, so the name ends in a blank: audio and an HSMC card
    // give "I2C for Audio HSMC ". With no user it would be just "I2C for "; the caller adds the
    // group only when at least one of the three is present, and the two conditions have to stay
    // alike.
    std::string name = "I2C for ";
    if (c.bAudio) name += "Audio ";
    if (c.bTvDecode) name += "Tv-Decoder ";
    if (c.nHSMCDaughterId != 0) name += "HSMC ";
    return name;
}

// e is the port number in the signal names and counts from 0, while the check box captions count
// from 1: "Ethernet 1" on the panel is the ENET0 group here.
void AddEthernet(TMainBoard* board, int e, bool withClock) {
    using platform::Format;
    kit::TGroup g(Format("Ethernet %d", e));
    // This clock has no port number in its name and one fixed location. Adding it for both ports
    // would put the same signal into the project twice.
    if (withClock) g.Pin("ENETCLK_25", "A14", IN, LVTTL);
    // Transmit and receive bits alternate in the group: TX_DATA[0], RX_DATA[0], TX_DATA[1] and so
    // on.
    for (int j = 0; j < 4; ++j) {
        g.Pin(Format("ENET%d_TX_DATA[%d]", e, j), "", OUT, V2_5);
        g.Pin(Format("ENET%d_RX_DATA[%d]", e, j), "", IN, V2_5);
    }
    // Directions are seen from the FPGA, so GTX_CLK goes out while TX_CLK and RX_CLK come in. The
    // array's order is the order of the pins in the group.
    const std::pair<const char*, uint8_t> control[] = {
        {"GTX_CLK", OUT}, {"TX_EN", OUT}, {"TX_ER", OUT}, {"INT_N", IN},  {"RST_N", OUT}, {"RX_DV", IN}, {"RX_ER", IN},
        {"RX_CRS", IN},   {"RX_COL", IN}, {"RX_CLK", IN}, {"TX_CLK", IN}, {"MDC", OUT},   {"MDIO", IO}};
    for (const auto& [name, direction] : control) g.Pin(Format("ENET%d_%s", e, name), "", direction, V2_5);
    // Kept out of the array because it is a 3.3-V pin, while the loop gives its pins the 2.5-V
    // standard.
    g.Pin(Format("ENET%d_LINK100", e), "", IN, LVTTL);
    // Until here the pins are only in the local group; the board gets them with this call, so
    // further pins have to be added before it.
    g.Add(board);
}

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioHsmcBoard<SKELLAN_CONFIG>& SkellanBoard() {
    // The values are matched to the struct by position, so one inserted or dropped in the middle
    // moves those after it to other fields. The check box rows hold pointers to members, which
    // lets shared code reach a flag in any SKELLAN_CONFIG without knowing its name. One flag may
    // list several picture parts, as the LED row does.
    static const TGpioHsmcBoard<C> board = {
        MAINBOARD_SKELLAN,
        &BuildSkellanBoard,
        {
            {&C::bOSC, "CLOCK", "OSC", {"OSC"}},
            {&C::bLED, "LED x 27", "LED", {"LED", "LEDG8"}},
            {&C::bSeg7, "7-Segment x 8", "Seg7", {"Seg7"}},
            {&C::bButton, "Button x 4", "Button", {"Button"}},
            {&C::bSwitch, "Switch x 18", "Switch", {"Switch"}},
            {&C::bEEPROM, "EEPROM, 32Kb", "EEPROM", {"EEPROM"}, panelkit::TOutlinePen::Dotted},
            {&C::bPS2, "PS2", "PS2", {"PS2"}},
            {&C::bSDCARD, "SD CARD", "SDCARD", {"SDCARD"}, panelkit::TOutlinePen::Dotted},
            {&C::bVGA, "VGA", "VGA", {"VGA"}},
            {&C::bLCD, "LCD", "LCD", {"LCD"}},
            {&C::bSDRAM, "SDRAM, 128MB", "SDRAM", {"SDRAM"}},
            {&C::bFlash, "FLASH, 8MB", "Flash", {"Flash"}},
            {&C::bRS232, "RS-232", "RS232", {"RS232"}},
            {&C::bSRAM, "SRAM, 2MB", "SRAM", {"SRAM"}},
            {&C::bSma, "SMA", "Sma", {"Sma"}},
            {&C::bAudio, "Audio", "Audio", {"Audio"}},
            {&C::bIR, "IR Receiver", "IR", {"IR"}, panelkit::TOutlinePen::Dotted},
            {&C::bUSB, "USB, Cypress", "USB", {"USB"}},
            {&C::bEthernet0, "Ethernet 1", "Ethernet0", {"Ethernet0"}},
            {&C::bEthernet1, "Ethernet 2", "Ethernet1", {"Ethernet1"}},
            {&C::bTvDecode, "TV Decoder", "TvDecode", {"TvDecode"}},
            {&C::bEJTAG, "EX_IO", "EJTAG", {"EJTAG"}},
        },
        "SKELLAN",
        "SKELLAN",
        "Velmora Skellan Quorrel V 2.0.1",
        "Skellan FPGA Board",
        "SKELLAN_PANEL_BITMAP",
        788,
        613,
        false,  // no Default Setting
        false,  // "HSMC_" for the HSMC Default card only
        false,
        {},
        &C::nGpioVoltage,
        &C::nHsmcVoltage,
        "SKELLAN_JUMPER_BITMAP",
    };
    return board;
}

const TBoardBlocks& SkellanBlocks() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference. They see it as TBoardBlocks, since the class is local to this file.
    static const TSkellanBlocks blocks;
    return blocks;
}

// Turns a configuration into the board's device, pin groups and connectors. A group is added when
// its flag is set and left out otherwise, in the order of the code below, which differs from the
// order of the check boxes: SMA, for example, comes right after the clocks. pConfig is
// dereferenced at once and must not be null.
void BuildSkellanBoard(TMainBoard* board, const SKELLAN_CONFIG* pConfig) {
    const C& Config = *pConfig;
    board->m_BoardId = MAINBOARD_SKELLAN;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_SKELLAN);
    // A record of another size would have been laid out by a different SKELLAN_CONFIG, and its
    // fields would not be where this code reads them.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(SKELLAN_CONFIG));
    // The two connectors are added at the very end; clearing first keeps those of an earlier build
    // from staying beside them.
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);

    // The IO standards of the pins in the GPIO bank (G) and the HSMC bank (H):
    // the bank's voltage while the bank is in use, else 3.3-V LVTTL.
    const bool gpioInUse = Config.nGpioVoltage != 0 || Config.nGpioDaughterId != 0;
    const bool hsmcInUse = Config.nHsmcVoltage != 1 || Config.nHSMCDaughterId != 0;
    // All pins of an FPGA bank share one supply voltage, so G and H are also given to clocks,
    // keys, switches and segments that have nothing to do with the connectors.
    const uint8_t G = gpioInUse ? bankvoltage::IoStandard(Config.nGpioVoltage) : LVTTL;
    const uint8_t H = hsmcInUse ? bankvoltage::IoStandard(Config.nHsmcVoltage) : LVTTL;

    // The third clock sits in the GPIO bank and follows its voltage, so its row is written out
    // here with G.
    if (Config.bOSC)
        kit::AddGroup(board, "CLOCK",
                      {ressikskellan::kClock50, ressikskellan::kClock2_50, {"CLOCK3_50", "AG15", IN, G, 0, 20}});
    if (Config.bSma) kit::AddGroup(board, "Sma", {ressikskellan::kSmaClockIn, {"SMA_CLKOUT", "AE23", OUT, G}});
    // The range in the name and the count after "?*" have to agree: LEDR[0..17] is 18 pins and
    // LEDG[0..8] is 9, together the 27 of the check box caption.
    if (Config.bLED)
        kit::AddGroup(board, "LED", {{"LEDR[0..17]", "?*18", OUT, V2_5}, {"LEDG[0..8]", "?*9", OUT, V2_5}});
    // The keys, like the switches below, are in the HSMC bank, so choosing another HSMC voltage
    // changes their standard too.
    if (Config.bButton) kit::AddGroup(board, "KEY", {{"KEY[0..3]", "?*4", IN, H}});
    if (Config.bEJTAG) kit::AddGroup(board, "EX_IO", {{"EX_IO[0..6]", "?*7", IO, LVTTL}});
    if (Config.bSwitch) kit::AddGroup(board, "SW", {{"SW[0..17]", "?*18", IN, H}});
    // The digits are split where the banks change, not digit by digit. HEX0[0..2] stays at 2.5 V,
    // HEX0[3] to HEX3[1] follow the HSMC bank, HEX3[2] to HEX7[5] follow the GPIO bank, and
    // HEX7[6] stays at 3.3 V. The rows add up to 56 pins, eight digits of seven segments; moving a
    // split would give some segments the wrong bank's standard.
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7",
                      {{"HEX0[0..2]", "?*3", OUT, V2_5},
                       {"HEX0[3..6]", "?*4", OUT, H},
                       {"HEX1[0..6]", "?*7", OUT, H},
                       {"HEX2[0..6]", "?*7", OUT, H},
                       {"HEX3[0..1]", "?*2", OUT, H},
                       {"HEX3[2..6]", "?*5", OUT, G},
                       {"HEX4[0..6]", "?*7", OUT, G},
                       {"HEX5[0..6]", "?*7", OUT, G},
                       {"HEX6[0..6]", "?*7", OUT, G},
                       {"HEX7[0..5]", "?*6", OUT, G},
                       {"HEX7[6]", "?", OUT, LVTTL}});
    if (Config.bLCD)
        kit::AddGroup(board, "LCD",
                      {{"LCD_DATA[0..7]", "?*8", IO, LVTTL},
                       {"LCD_BLON", "?", OUT, LVTTL},
                       {"LCD_RW", "?", OUT, LVTTL},
                       {"LCD_EN", "?", OUT, LVTTL},
                       {"LCD_RS", "?", OUT, LVTTL},
                       {"LCD_ON", "?", OUT, LVTTL}});
    // Names and directions are the FPGA's: it sends on TXD and RTS and receives on RXD and CTS.
    if (Config.bRS232)
        kit::AddGroup(board, "RS232",
                      {{"UART_TXD", "?", OUT, LVTTL},
                       {"UART_RXD", "?", IN, LVTTL},
                       {"UART_RTS", "?", OUT, LVTTL},
                       {"UART_CTS", "?", IN, LVTTL}});
    // One flag brings both clock and data pairs, the second pair with the suffix 2.
    if (Config.bPS2)
        kit::AddGroup(board, "PS2 for Keyboard and Mouse",
                      {{"PS2_CLK", "?", IO, LVTTL},
                       {"PS2_DAT", "?", IO, LVTTL},
                       {"PS2_CLK2", "?", IO, LVTTL},
                       {"PS2_DAT2", "?", IO, LVTTL}});
    if (Config.bSDCARD)
        kit::AddGroup(board, "SDCARD",
                      {{"SD_CMD", "?", IO, LVTTL},
                       {"SD_CLK", "?", OUT, LVTTL},
                       {"SD_WP_N", "?", IN, LVTTL},
                       {"SD_DAT[0..3]", "?*4", IO, LVTTL}});
    if (Config.bVGA)
        kit::AddGroup(board, "VGA",
                      {{"VGA_HS", "?", OUT, LVTTL},
                       {"VGA_VS", "?", OUT, LVTTL},
                       {"VGA_SYNC_N", "?", OUT, LVTTL},
                       {"VGA_CLK", "?", OUT, LVTTL},
                       {"VGA_BLANK_N", "?", OUT, LVTTL},
                       {"VGA_R[0..7]", "?*8", OUT, LVTTL},
                       {"VGA_G[0..7]", "?*8", OUT, LVTTL},
                       {"VGA_B[0..7]", "?*8", OUT, LVTTL}});
    // The bit clock and the two left/right clocks are bidirectional, so either the codec or the
    // FPGA can drive them.
    if (Config.bAudio)
        kit::AddGroup(board, "Audio",
                      {{"AUD_ADCLRCK", "?", IO, LVTTL},
                       {"AUD_ADCDAT", "?", IN, LVTTL},
                       {"AUD_DACLRCK", "?", IO, LVTTL},
                       {"AUD_DACDAT", "?", OUT, LVTTL},
                       {"AUD_XCK", "?", OUT, LVTTL},
                       {"AUD_BCLK", "?", IO, LVTTL}});
    // The EEPROM has an I2C bus of its own, so it plays no part in the name or the condition of
    // the shared bus below.
    if (Config.bEEPROM)
        kit::AddGroup(board, "I2C for EEPROM", {{"EEP_I2C_SCLK", "?", OUT, LVTTL}, {"EEP_I2C_SDAT", "?", IO, LVTTL}});
    // Up to three users share these two pins, so they form one group that is added once, however
    // many of the users are present.
    if (Config.bAudio || Config.bTvDecode || Config.nHSMCDaughterId != 0)
        kit::AddGroup(board, I2cGroupName(Config), {{"I2C_SCLK", "?", OUT, LVTTL}, {"I2C_SDAT", "?", IO, LVTTL}});
    // The 25 MHz clock of both PHYs joins the first Ethernet group added.
    if (Config.bEthernet0) AddEthernet(board, 0, true);
    // With both ports ticked, port 0 has taken the clock and port 1 goes without; with port 1
    // alone, it brings the clock itself.
    if (Config.bEthernet1) AddEthernet(board, 1, !Config.bEthernet0);
    if (Config.bTvDecode)
        kit::AddGroup(board, "TV Decoder",
                      {{"TD_HS", "?", IN, LVTTL},
                       {"TD_VS", "?", IN, LVTTL},
                       {"TD_CLK27", "?", IN, LVTTL},
                       {"TD_RESET_N", "?", OUT, LVTTL},
                       {"TD_DATA[0..7]", "?*8", IN, LVTTL}});
    if (Config.bUSB)
        kit::AddGroup(board, "USB 2.0 OTG (Cypress CY7C67200)",
                      {{"OTG_DATA[0..15]", "?*16", IO, LVTTL},
                       {"OTG_ADDR[0..1]", "?*2", OUT, LVTTL},
                       {"OTG_INT", "?", IN, LVTTL},
                       {"OTG_RST_N", "?", OUT, LVTTL},
                       {"OTG_CS_N", "?", OUT, LVTTL},
                       {"OTG_RD_N", "?", OUT, LVTTL},
                       {"OTG_WE_N", "?", OUT, LVTTL}});
    if (Config.bIR) kit::AddGroup(board, "IR Receiver", {{"IRDA_RXD", "?", IN, LVTTL}});
    // The four DQM lines mask one byte each of the 32 data bits, so the two widths belong
    // together.
    if (Config.bSDRAM)
        kit::AddGroup(board, "SDRAM",
                      {{"DRAM_BA[0..1]", "?*2", OUT, LVTTL},
                       {"DRAM_DQM[0..3]", "?*4", OUT, LVTTL},
                       {"DRAM_RAS_N", "?", OUT, LVTTL},
                       {"DRAM_CAS_N", "?", OUT, LVTTL},
                       {"DRAM_CKE", "?", OUT, LVTTL},
                       {"DRAM_CLK", "?", OUT, LVTTL},
                       {"DRAM_WE_N", "?", OUT, LVTTL},
                       {"DRAM_CS_N", "?", OUT, LVTTL},
                       {"DRAM_DQ[0..31]", "?*32", IO, LVTTL},
                       {"DRAM_ADDR[0..12]", "?*13", OUT, LVTTL}});
    // 20 address lines select 1M words of 16 bits, the 2MB of the check box caption. UB and LB
    // choose the upper and lower byte of a word.
    if (Config.bSRAM)
        kit::AddGroup(board, "SRAM",
                      {{"SRAM_ADDR[0..19]", "?*20", OUT, LVTTL},
                       {"SRAM_DQ[0..15]", "?*16", IO, LVTTL},
                       {"SRAM_UB_N", "?", OUT, LVTTL},
                       {"SRAM_LB_N", "?", OUT, LVTTL},
                       {"SRAM_CE_N", "?", OUT, LVTTL},
                       {"SRAM_OE_N", "?", OUT, LVTTL},
                       {"SRAM_WE_N", "?", OUT, LVTTL}});
    // 23 address lines over 8 data bits reach 8M bytes, which matches the caption's 8MB.
    if (Config.bFlash)
        kit::AddGroup(board, "Flash",
                      {{"FL_ADDR[0..22]", "?*23", OUT, LVTTL},
                       {"FL_DQ[0..7]", "?*8", IO, LVTTL},
                       {"FL_CE_N", "?", OUT, LVTTL},
                       {"FL_OE_N", "?", OUT, LVTTL},
                       {"FL_RST_N", "?", OUT, LVTTL},
                       {"FL_RY", "?", IN, LVTTL},
                       {"FL_WE_N", "?", OUT, LVTTL},
                       {"FL_WP_N", "?", OUT, LVTTL}});

    // HSMC position 40 is an input-only clock pin in the HSMC bank.
    AddGpioAndHsmc(board, Config.nGpioDaughterId, skellan::kGpioLocations, Config.nHSMCDaughterId,
                   skellan::kHsmcLocations, {{40, IN, H}});
}
