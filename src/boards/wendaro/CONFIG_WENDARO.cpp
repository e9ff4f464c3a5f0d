// The Wendaro board, whole: its check boxes and panel facts, its device, its
// groups with their locations, its two connectors, the fan control every
// project ends with, and its blocks (the .qsf lines read from the model's
// copy of the record, the fan Verilog).
#include "boards/wendaro/CONFIG_WENDARO.h"
#include "boards/kit/RecordField.h"

#include <cstring>
#include <string>

#include "boards/kit/IoStandards.h"
#include "boards/wendaro/CONFIG_WENDARO_LOCATIONS.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

constexpr const char* kUnit = "CONFIG_WENDARO";
using namespace iostd;
using C = WENDARO_CONFIG;

// An array of one row, because the SetDevice call below takes a list and an index, here 0.
const kit::TDeviceRow kDevices[] = {{"Cyclone IV GX", "EP4CGX150DF31C7", "FBGA", 896, 7}};

// These are macros so that the compiler joins them with the literals beside them: TOGGLE_0MHZ
// "KEY[%d]\r\n" becomes a single format string. For the same reason a percent sign added to
// TOGGLE_0MHZ would be read by Format as a conversion.
#define NCEO "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"
#define RULE "#============================================================\r\n"
#define TOGGLE_0MHZ "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to "

// The lines read the model's copy of the record by offset: a copy from a
// file written elsewhere may hold a prefix without its terminator, which
// then runs to the record's end.
std::string WendaroExtraQsf(const TMainBoard& board) {
    using platform::Format;
    // This is a plain run of bytes, not a WENDARO_CONFIG, hence ByteOf and FieldOf instead of
    // member access. BuildWendaroBoard fills it, so the board has to be built before this text is
    // asked for.
    const auto& r = board.m_WendaroConfig;
    std::string s;
    // DRAM_DQ[4] stands at AE7, so a board with SDRAM gets this line. The test looks at the pins
    // already placed and not at a flag.
    if (board.IsLocationUsed("AE7")) s += NCEO;
    // FS_ADDR[0] is part of the shared bus but its location entry is "-", so it is declared
    // virtual instead of being given a pin.
    if (panelkit::ByteOf(r, &C::bFlash)) s += "set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n";
    // Only the HSMC LVDS card needs the toggle rates.
    if (panelkit::ByteOf(r, &C::nHSMCDaughterId) != DAUGHTER_HSMC_LVDS_DEFAULT) return s;

    // From here on the text is for the LVDS card alone. The on-board signals it lists are all
    // declared V2_5 in BuildWendaroBoard. This heading, the two prefix lines and the fan line are
    // written even when no check box is ticked.
    s += RULE "# When Wendaro HSMC is configued as LVDS, configure the following pins to avoid compile error.\r\n" RULE;
    // The assignments name signals, so each one is tied to the flag that adds its signal. The loop
    // limits repeat the ranges of the groups below, KEY[0..3] and SW[0..17], and must change with
    // them.
    if (panelkit::ByteOf(r, &C::bButton))
        for (int i = 0; i <= 3; ++i) s += Format(TOGGLE_0MHZ "KEY[%d]\r\n", i);
    if (panelkit::ByteOf(r, &C::bSwitch))
        for (int i = 0; i <= 17; ++i) s += Format(TOGGLE_0MHZ "SW[%d]\r\n", i);
    // Nine green and eighteen red LEDs make the 27 of the check box's caption.
    if (panelkit::ByteOf(r, &C::bLED)) {
        for (int i = 0; i <= 8; ++i) s += Format(TOGGLE_0MHZ " LEDG[%d]\r\n", i);
        for (int i = 0; i <= 17; ++i) s += Format(TOGGLE_0MHZ " LEDR[%d]\r\n", i);
    }
    // Only segment 3 of this digit is listed: it stands at AG30, while the other six are at F and
    // G locations.
    if (panelkit::ByteOf(r, &C::bSeg7)) s += TOGGLE_0MHZ "HEX2[3]\r\n";
    // LCD_ON is the one LCD row at 2.5 V; the others are LVTTL.
    if (panelkit::ByteOf(r, &C::bLCD)) s += TOGGLE_0MHZ "LCD_ON\r\n";
    if (panelkit::ByteOf(r, &C::bAccelerometer)) s += TOGGLE_0MHZ "G_SENSOR_INT1\r\n";
    // Either flag adds the PCIe group and with it PCIE_WAKE_N, so one line serves both and is not
    // written twice when both are set.
    if (panelkit::ByteOf(r, &C::bPCIeHardIP) || panelkit::ByteOf(r, &C::bPCIeSoftIP))
        s += TOGGLE_0MHZ "PCIE_WAKE_N\r\n";
    const size_t at = panelkit::FieldOf(&C::szHSMCPrefixName).offset;
    const char* prefix = reinterpret_cast<const char*>(r.data() + at);
    // The search stops at the first zero byte or at the end of the copy, whichever comes first.
    // The subtraction is unsigned, so the copy must reach at least as far as the field's offset.
    const std::string hsmcPrefix(prefix, strnlen(prefix, r.size() - at));
    // An empty prefix falls back to "HSMC_", which gives HSMC_D[1] and HSMC_D[3] below; a prefix
    // of "A_" would give A_D[1] and A_D[3]. The names must match those the HSMC pins get in the
    // project.
    const std::string p = hsmcPrefix.empty() ? std::string("HSMC_") : hsmcPrefix;
    s += Format(TOGGLE_0MHZ "%sD[1]\r\n", p.c_str());
    s += Format(TOGGLE_0MHZ "%sD[3]\r\n", p.c_str());
    // Needs no flag, because the build adds FAN_CTRL to every board.
    s += TOGGLE_0MHZ "FAN_CTRL\r\n";
    return s;
}

#undef NCEO
#undef RULE
#undef TOGGLE_0MHZ

// Keeps no state of its own: the .qsf text is worked out from the board passed in and the Verilog
// text is fixed, so a single object serves any number of boards.
class TWendaroBlocks : public TBoardBlocks {
public:
    std::string ExtraQsfText(const TMainBoard& board) const override { return WendaroExtraQsf(board); }
    // The fan runs whatever the design does.
    std::string ExtraVerilogText(const TMainBoard&) const override {
        // The assign needs a FAN_CTRL port in the project, which the last group of
        // BuildWendaroBoard provides whatever is ticked. 1'bz leaves the pin undriven, which fits
        // its IO direction there.
        return platform::Format("\r\n\t//////////// %s //////////\r\n", "FAN Control") +
               "assign FAN_CTRL = 1'bz; // turn on FAN" + "\r\n" + "\r\n";
    }
};

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioHsmcBoard<WENDARO_CONFIG>& WendaroBoard() {
    // Unlike the Vornel's table this one holds no device, groups or header locations;
    // BuildWendaroBoard has those in code. A new part therefore needs a check box here and a group
    // there, tied by the same record flag. Values go in by position, and the three booleans after
    // the panel size would still compile if two were swapped.
    static const TGpioHsmcBoard<C> board = {
        MAINBOARD_WENDARO,
        &BuildWendaroBoard,
        {
            {&C::bOSC, "CLOCK", "OSC", {"OSC"}, panelkit::kOptionalPart},
            {&C::bLED, "LED x 27", "LED", {"LED"}},
            {&C::bSeg7, "7-Segment x 8", "Seg7", {"Seg7"}},
            {&C::bButton, "KEY x 4", "Button", {"Button"}},
            {&C::bSwitch, "Switch x 18", "Switch", {"Switch"}},
            {&C::bEEPROM, "EEPROM, 32Kb", "EEPROM", {"EEPROM"}},
            {&C::bSDCARD, "SD CARD", "SDCARD", {"SDCARD"}},
            {&C::bVGA, "VGA", "VGA", {"VGA"}},
            {&C::bLCD, "LCD", "LCD", {"LCD"}},
            {&C::bSDRAM, "SDRAM, 128MB", "SDRAM", {"SDRAM"}},
            {&C::bFlash, "FLASH, 64MB", "Flash", {"Flash"}},
            {&C::bRS232, "RS-232", "RS232", {"RS232"}},
            {&C::bAccelerometer, "Accelerometer", "Accelerometer", {"Accelerometer"}},
            {&C::bSSRAM, "SSRAM", "SSRAM", {"SSRAM"}},
            {&C::bSma, "SMA", "Sma", {"Sma"}},
            {&C::bIR, "IR Receiver", "IR", {"IR"}, panelkit::TOutlinePen::Dotted},
            {&C::bEthernet, "Ethernet", "Ethernet", {"Ethernet"}},
            {&C::bTvDecode, "TV Decoder", "TvDecode", {"TvDecode"}},
            {&C::bPCIeHardIP, "PCIe Hard IP", "PCIeHardIP", {"PCIeHardIP"}, panelkit::TOutlinePen::Solid, false},
            {&C::bPCIeSoftIP, "PCIe Soft IP", "PCIeSoftIP", {"PCIeSoftIP"}, panelkit::TOutlinePen::Solid, false},
        },
        "WENDARO",
        "WENDARO",
        "Velmora Wendaro Quorrel V1.1.1",
        "Wendaro Board",
        "WENDARO_PANEL_BITMAP",
        792,
        564,
        false,  // no Default Setting
        true,   // "HSMC_" for any HSMC card
        true,   // remembers the combos' entries
        {&C::bPCIeHardIP, &C::bPCIeSoftIP},
    };
    return board;
}

const TBoardBlocks& WendaroBlocks() {
    // Built on the first call, like the table, but it takes nothing from WendaroBoard().
    static const TWendaroBlocks blocks;
    return blocks;
}

// Turns one record into a board: keeps a copy, checks the head, clears the connectors, sets the
// device, adds a group for each ticked part, then the two headers with the HSMC connector, and
// last the fan. pConfig must not be null. The copy takes sizeof(WENDARO_CONFIG) bytes, so
// m_WendaroConfig has to be at least that long.
void BuildWendaroBoard(TMainBoard* board, const WENDARO_CONFIG* pConfig) {
    const C& Config = *pConfig;
    // The board's blocks read this copy.
    std::memcpy(board->m_WendaroConfig.data(), &Config, sizeof Config);
    board->m_BoardId = MAINBOARD_WENDARO;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_WENDARO);
    // The length stored in the record must equal the compiled layout, since the flags below are
    // read at fixed offsets.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(WENDARO_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);

    if (Config.bOSC) {
        kit::TGroup g("CLOCK");
        const struct {
            const char *name, *location;
            uint8_t ioStandard;
            const char* bank;
        } clocks[] = {{"CLOCK_50", "AJ16", LVTTL, "BANK 4"},
                      {"CLOCK2_50", "A15", LVTTL, "BANK 7"},
                      {"CLOCK3_50", "V11", V2_5, "BANK 3A"}};
        // The pins are added one at a time because each carries its own bank as a comment. A 50
        // MHz clock has a period of 20 ns, hence the 20 for all three.
        for (const auto& c : clocks) {
            TPin* pin = g.Pin(c.name, c.location, IN, c.ioStandard);
            pin->SetClock(1);
            pin->SetClockPeriod(20);
            pin->SetComment(c.bank);
        }
        g.Add(board);
    }
    if (Config.bSma)
        kit::AddGroup(board, "SMA", {{"SMA_CLKIN", "AK16", IN, LVTTL}, {"SMA_CLKOUT", "AF25", OUT, LVTTL}});
    // Locations go to the names in order: LEDR[0] is T23 and LEDR[17] is M22. The polarity stands
    // only in the group's name, here as for the keys and the 7-segment digits; the rows themselves
    // carry none.
    if (Config.bLED)
        kit::AddGroup(
            board, "LED (High Active)",
            {{"LEDR[0..17]", "T23 T24 V27 W25 T21 T26 R25 T27 P25 R24 P21 N24 N21 M25 K24 L25 M21 M22", OUT, V2_5},
             {"LEDG[0..8]", "AA25 AB25 F27 F26 W26 Y22 Y25 AA22 J25", OUT, V2_5}});
    if (Config.bButton) kit::AddGroup(board, "KEY (Active Low)", {{"KEY[0..3]", "AA26 AE25 AF30 AE26", IN, V2_5}});
    if (Config.bSwitch)
        kit::AddGroup(
            board, "SW",
            {{"SW[0..17]", "V28 U30 V21 C2 AB30 U21 T28 R30 P30 R29 R26 N26 M26 N25 J26 K25 C30 H25", IN, V2_5}});
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7 (Low Active)",
                      {{"HEX0[0..6]", "E15 E12 G11 F11 F16 D16 F14", OUT, V2_5},
                       {"HEX1[0..6]", "G14 B13 G13 F12 G12 J9 G10", OUT, V2_5},
                       {"HEX2[0..6]", "G8 G7 F7 AG30 F6 F4 F10", OUT, V2_5},
                       {"HEX3[0..6]", "D10 D7 E6 E4 E3 D5 D4", OUT, V2_5},
                       {"HEX4[0..6]", "A14 A13 C7 C6 C5 C4 C3", OUT, V2_5},
                       {"HEX5[0..6]", "D3 A10 A9 A7 A6 A11 B6", OUT, V2_5},
                       {"HEX6[0..6]", "B9 B10 C8 C9 D8 D9 E9", OUT, V2_5},
                       {"HEX7[0..6]", "E10 F8 F9 C10 C11 C12 D12", OUT, V2_5}});
    if (Config.bLCD)
        kit::AddGroup(board, "LCD",
                      {{"LCD_DATA[0..7]", "AG4 AF3 AH3 AE5 AH2 AE3 AH4 AE4", IO, LVTTL},
                       {"LCD_RW", "AJ3", OUT, LVTTL},
                       {"LCD_EN", "AF4", OUT, LVTTL},
                       {"LCD_RS", "AG3", OUT, LVTTL},
                       {"LCD_ON", "AF27", OUT, V2_5}});
    // Directions are seen from the FPGA: it drives TXD and RTS and listens to RXD and CTS.
    if (Config.bRS232)
        kit::AddGroup(board, "RS232",
                      {{"UART_TXD", "H24", OUT, LVTTL},
                       {"UART_RXD", "B27", IN, LVTTL},
                       {"UART_RTS", "A29", OUT, LVTTL},
                       {"UART_CTS", "D26", IN, LVTTL}});
    if (Config.bSDCARD)
        kit::AddGroup(board, "SDCARD",
                      {{"SD_CMD", "AF18", IO, LVTTL},
                       {"SD_CLK", "AH25", OUT, LVTTL},
                       {"SD_WP_N", "AJ27", IN, LVTTL},
                       {"SD_DAT[0..3]", "AH27 AJ28 AD24 AE18", IO, LVTTL}});
    if (Config.bVGA)
        kit::AddGroup(board, "VGA",
                      {{"VGA_HS", "B24", OUT, LVTTL},
                       {"VGA_VS", "A24", OUT, LVTTL},
                       {"VGA_SYNC_N", "AH20", OUT, LVTTL},
                       {"VGA_CLK", "D27", OUT, LVTTL},
                       {"VGA_BLANK_N", "F25", OUT, LVTTL},
                       {"VGA_R[0..7]", "A17 C18 B18 A18 E18 E19 B19 C19", OUT, LVTTL},
                       {"VGA_G[0..7]", "D20 C20 A20 K19 A21 F21 A22 B22", OUT, LVTTL},
                       {"VGA_B[0..7]", "E24 C24 B25 C23 F24 A23 G25 C22", OUT, LVTTL}});
    // 0xA0 and 0xA1 are the 7-bit I2C address 0x50 shifted left by one, with the low bit 0 for a
    // write and 1 for a read. The EEPROM has its own pair of bus pins, apart from the I2C_SCLK and
    // I2C_SDAT of the TV decoder.
    if (Config.bEEPROM)
        kit::AddGroup(board, "I2C for EEPROM (I2C ADDRESS W/R = 0xA0/0xA1)",
                      {{"EEP_I2C_SCLK", "AG27", OUT, LVTTL}, {"EEP_I2C_SDAT", "AG25", IO, LVTTL}});
    if (Config.bEthernet) {
        kit::TGroup g("Ethernet");
        const char* tx[4] = {"B12", "E7", "C13", "D15"};
        const char* rx[4] = {"F15", "E13", "A5", "B7"};
        // Adds the data pins in pairs, TX[0], RX[0], TX[1], RX[1] and so on. Two range rows would
        // put all of TX before RX and so change the order of the group's pins.
        for (int j = 0; j < 4; ++j) {
            g.Pin(platform::Format("ENET_TX_DATA[%d]", j), tx[j], OUT, V2_5);
            g.Pin(platform::Format("ENET_RX_DATA[%d]", j), rx[j], IN, V2_5);
        }
        g.Rows({{"ENET_GTX_CLK", "A12", OUT, V2_5},
                {"ENET_TX_EN", "D14", OUT, V2_5},
                {"ENET_TX_ER", "D13", OUT, V2_5},
                {"ENET_INT_N", "E16", IN, V2_5},
                {"ENET_RST_N", "C14", OUT, V2_5},
                {"ENET_RX_DV", "A8", IN, V2_5},
                {"ENET_RX_ER", "D11", IN, V2_5},
                {"ENET_RX_COL", "G15", IN, V2_5},
                {"ENET_RX_CRS", "D6", IN, V2_5},
                {"ENET_RX_CLK", "L15", IN, V2_5},
                {"ENET_TX_CLK", "F13", IN, V2_5},
                {"ENET_MDC", "C16", OUT, V2_5},
                {"ENET_MDIO", "C15", IO, V2_5},
                {"ENET_LINK100", "F5", IN, V2_5}});
        g.Add(board);
    }
    // The I2C pins belong to this group, so they are on the board only while the decoder is
    // ticked. 0x40 and 0x41 are the 7-bit address 0x20 with the write and the read bit.
    if (Config.bTvDecode)
        kit::AddGroup(board, "TV Decoder (I2C ADDRESS W/R = 0x40/0x41)",
                      {{"TD_HS", "C28", IN, LVTTL},
                       {"TD_VS", "E22", IN, LVTTL},
                       {"TD_CLK27", "B15", IN, LVTTL},
                       {"TD_RESET_N", "E25", OUT, LVTTL},
                       {"I2C_SCLK", "C27", OUT, LVTTL},
                       {"I2C_SDAT", "G21", IO, LVTTL},
                       {"TD_DATA[0..7]", "C17 D17 A16 B16 G18 G17 K18 K17", IN, LVTTL}});
    if (Config.bIR) kit::AddGroup(board, "IR Receiver", {{"IRDA_RXD", "AH28", IN, LVTTL}});
    // The 32 data locations are split over two literals that the compiler joins, 19 and 13. The
    // space that ends the first keeps AH12 and AG12 apart; without it they would run together into
    // one word. The long lists of the shared Flash and SSRAM bus depend on the same space.
    if (Config.bSDRAM)
        kit::AddGroup(
            board, "SDRAM",
            {{"DRAM_BA[0..1]", "AH5 AG6", OUT, LVTTL},
             {"DRAM_DQM[0..3]", "AF10 AB14 AH15 AH10", OUT, LVTTL},
             {"DRAM_RAS_N", "AK4", OUT, LVTTL},
             {"DRAM_CAS_N", "AJ4", OUT, LVTTL},
             {"DRAM_CKE", "AD6", OUT, LVTTL},
             {"DRAM_CLK", "AE6", OUT, LVTTL},
             {"DRAM_WE_N", "AK3", OUT, LVTTL},
             {"DRAM_CS_N", "AG5", OUT, LVTTL},
             {"DRAM_DQ[0..31]",
              "AD10 AD9 AE9 AE8 AE7 AF7 AF6 AF9 AB13 AF13 AF12 AG9 AA13 AB11 AA12 AA15 AH11 AG11 AH12 "
              "AG12 AH13 AG13 AG14 AH14 AH9 AK8 AG10 AK7 AH7 AK6 AJ6 AK5",
              IO, LVTTL},
             {"DRAM_ADDR[0..12]", "AG7 AJ7 AG8 AH8 AE16 AF16 AE14 AE15 AE13 AE12 AH6 AE11 AE10", OUT, LVTTL}});
    // Only the control pins of the SSRAM are here; its address and data pins are in the bus group
    // it shares with the Flash.
    if (Config.bSSRAM)
        kit::AddGroup(board, "SSRAM",
                      {{"SSRAM0_CE_N", "AJ21", OUT, LVTTL},
                       {"SSRAM1_CE_N", "AG23", OUT, LVTTL},
                       {"SSRAM_ADSC_N", "AK25", OUT, LVTTL},
                       {"SSRAM_ADSP_N", "AJ25", OUT, LVTTL},
                       {"SSRAM_ADV_N", "AH26", OUT, LVTTL},
                       {"SSRAM_BE[0..3]", "AF22 AK22 AJ22 AF21", OUT, LVTTL},
                       {"SSRAM_CLK", "AF24", OUT, LVTTL},
                       {"SSRAM_GW_N", "AK23", OUT, LVTTL},
                       {"SSRAM_OE_N", "AG24", OUT, LVTTL},
                       {"SSRAM_WE_N", "AK24", OUT, LVTTL}});
    // Likewise control pins only. The shared bus is a group of its own, added once when either
    // memory is ticked, so ticking both does not declare FS_ADDR and FS_DQ twice.
    if (Config.bFlash)
        kit::AddGroup(board, "Flash",
                      {{"FL_CE_N", "AG19", OUT, LVTTL},
                       {"FL_OE_N", "AJ19", OUT, LVTTL},
                       {"FL_RESET_N", "AG18", OUT, LVTTL},
                       {"FL_RY", "AF19", IN, LVTTL},
                       {"FL_WE_N", "AG17", OUT, LVTTL},
                       {"FL_WP_N", "AK18", OUT, LVTTL}});
    // The address bus starts at 1: entry 0 of its table has no pin.
    if (Config.bFlash || Config.bSSRAM)
        kit::AddGroup(board, "Data and Address bus shared by Flash & SSRAM",
                      {{"FS_ADDR[0..26]",
                        "- AB22 AH19 AK19 AJ18 AA18 AH18 AK17 Y20 AK21 AH21 AG21 AG22 AD22 AE24 AD23 AB21 AH17 AE17 "
                        "AG20 AK20 AE19 AA16 AF15 AG15 Y17 AB16",
                        OUT, LVTTL},
                       {"FS_DQ[0..31]",
                        "AK29 AE23 AH24 AH23 AA21 AE20 Y19 AA17 AB17 Y18 AA20 AE21 AH22 AJ24 AE22 AK28 AK9 AJ10 AK11 "
                        "AK12 AJ13 AK15 AC16 AH16 AG16 AD16 AJ15 AK14 AK13 AJ12 AK10 AJ9",
                        IO, LVTTL}});
    // One group serves both flags. The reference clock, wake and reset pins come with either; the
    // two lanes come only with the hard IP. Soft IP alone thus gives 3 pins, and hard IP, with or
    // without soft, gives 7.
    if (Config.bPCIeHardIP || Config.bPCIeSoftIP) {
        kit::TGroup g("PCIe");
        g.Rows(
            {{"PCIE_REFCLK_P", "V15", IN, HCSL}, {"PCIE_WAKE_N", "C29", OUT, V2_5}, {"PCIE_PERST_N", "A4", IN, V2_5}});
        if (Config.bPCIeHardIP)
            g.Rows({{"PCIE_TX_P[0]", "AB4", OUT, PCML1_5},
                    {"PCIE_RX_P[0]", "AC2", IN, PCML1_5},
                    {"PCIE_TX_P[1]", "Y4", OUT, PCML1_5},
                    {"PCIE_RX_P[1]", "AA2", IN, PCML1_5}});
        g.Add(board);
    }
    // The interrupt pin is at 2.5 V while the two bus pins are LVTTL, so the rows cannot share one
    // standard.
    if (Config.bAccelerometer)
        kit::AddGroup(board, "G-Sensor",
                      {{"G_SENSOR_SDAT", "AK26", IO, LVTTL},
                       {"G_SENSOR_SCLK", "AK27", OUT, LVTTL},
                       {"G_SENSOR_INT1", "AC30", IN, V2_5}});

    // HSMC position 40 is an input-only clock pin in a 2.5 V bank.
    AddGpioAndHsmc(board, Config.nGpioDaughterId, wendaro::kGpioLocations, Config.nHSMCDaughterId,
                   wendaro::kHsmcLocations, {{40, IN, V2_5}});
    // Stands outside any flag, since the fan lines of the Verilog and of the LVDS .qsf text name
    // FAN_CTRL without asking what is ticked.
    kit::AddGroup(board, "Fan Control", {{"FAN_CTRL", "AF28", IO, V2_5}});
}
