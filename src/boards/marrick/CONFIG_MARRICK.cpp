// The Marrick board, whole: its check boxes, its groups with their
// locations, the pins of its hard processor system, its device, its headers
// and its panel's facts; the copy of its record that the .sdc reads.
#include "boards/marrick/CONFIG_MARRICK.h"
#include "boards/kit/RecordField.h"

#include <cstring>

#include "boards/kit/HpsPins.h"
#include "boards/kit/IoStandards.h"
#include "boards/marrick/CONFIG_MARRICK_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

// Passed to both BOARD_ASSERT checks in BuildMarrickBoard, so that they carry this unit's name.
constexpr const char* kUnit = "CONFIG_MARRICK";
using namespace iostd;
using C = MARRICK_CONFIG;
using hps::Row;

// The Marrick's HPS list: its DDR3 pins in an order of their own, its flash
// and I2C rows between the runs it shares with the other SoC boards.
hps::TRows MarrickHpsRows() {
    using hps::DIFF_SSTL15;
    using hps::SSTL15;
    // The five runs are joined in the order written. Their own rows give no location, unlike the
    // FPGA rows in MarrickBoard. Strobes and clock are differential pairs, hence DIFF_SSTL15 where
    // the other DDR3 rows take SSTL15. The strobes are spelled out one by one to keep each P next
    // to its N. The 32 data bits form four byte lanes, so DM and DQS both run from 0 to 3.
    return hps::Join({
        {Row("HPS_DDR3_ADDR[0..14]", OUT, SSTL15),  Row("HPS_DDR3_BA[0..2]", OUT, SSTL15),
         Row("HPS_DDR3_DM[0..3]", OUT, SSTL15),     Row("HPS_DDR3_DQ[0..31]", IO, SSTL15),
         Row("HPS_DDR3_CAS_N", OUT, SSTL15),        Row("HPS_DDR3_CKE", OUT, SSTL15),
         Row("HPS_DDR3_CS_N", OUT, SSTL15),         Row("HPS_DDR3_ODT", OUT, SSTL15),
         Row("HPS_DDR3_RAS_N", OUT, SSTL15),        Row("HPS_DDR3_WE_N", OUT, SSTL15),
         Row("HPS_DDR3_RESET_N", OUT, SSTL15),      Row("HPS_DDR3_RZQ", IN, SSTL15),
         Row("HPS_DDR3_DQS_P[0]", IO, DIFF_SSTL15), Row("HPS_DDR3_DQS_N[0]", IO, DIFF_SSTL15),
         Row("HPS_DDR3_DQS_P[1]", IO, DIFF_SSTL15), Row("HPS_DDR3_DQS_N[1]", IO, DIFF_SSTL15),
         Row("HPS_DDR3_DQS_P[2]", IO, DIFF_SSTL15), Row("HPS_DDR3_DQS_N[2]", IO, DIFF_SSTL15),
         Row("HPS_DDR3_DQS_P[3]", IO, DIFF_SSTL15), Row("HPS_DDR3_DQS_N[3]", IO, DIFF_SSTL15),
         Row("HPS_DDR3_CK_P", OUT, DIFF_SSTL15),    Row("HPS_DDR3_CK_N", OUT, DIFF_SSTL15)},
        hps::EnetRows(),
        {Row("HPS_FLASH_DATA[0..3]", IO), Row("HPS_FLASH_DCLK", OUT), Row("HPS_FLASH_NCSO", OUT),
         Row("HPS_GPIO[0..1]", IO), Row("HPS_GSENSOR_INT", IO), Row("HPS_I2C1_SCLK", IO), Row("HPS_I2C1_SDAT", IO),
         Row("HPS_I2C2_SCLK", IO), Row("HPS_I2C2_SDAT", IO), Row("HPS_I2C_CONTROL", IO), Row("HPS_KEY", IO),
         Row("HPS_LED", IO)},
        hps::SdToUsbRows(),
        {Row("HPS_CONV_USB_N", IO)},
    });
}

// TSdcBlocks receives this as a function pointer and so can reach the flags of whichever board it
// is given. The result points into the board's own storage: it must not outlive the board, and it
// holds the panel's settings only once BuildMarrickBoard has copied them.
const uint8_t* MarrickRecord(const TMainBoard& board) { return board.m_MarrickConfig.data(); }

// Builds its text from the record copy in the board, so BuildMarrickBoard must have run first.
// Only SDRAM and Video-In have input delays; with both flags zero the result is an empty string.
// Lines end in an explicit CR LF, and each block closes with a blank line.
std::string MarrickInputDelays(const TMainBoard& board) {
    const auto& r = board.m_MarrickConfig;
    // The copy is plain bytes, so a flag is fetched through its member pointer, and a nonzero
    // value counts as on. bSdram, for example, is byte 141 of the record.
    const bool sdram = panelkit::ByteOf(r, &C::bSdram) != 0, tv = panelkit::ByteOf(r, &C::bVideoIn) != 0;
    std::string s;
    // One heading serves both blocks: it is written once if either flag is set and left out if
    // neither is, so it never stands alone.
    if (sdram || tv) s += "# Board Delay (Data) + Propagation Delay - Board Delay (Clock)\r\n";
    // DRAM_DQ is bidirectional, so it is constrained here for reads and again in
    // MarrickOutputDelays for writes. The same bSdram flag selects kSdramClock in
    // kMarrickSdcClocks, which keeps these delays and that clock block together.
    if (sdram)
        s += "set_input_delay -max -clock clk_dram -0.048 [get_ports DRAM_DQ*]\r\n"
             "set_input_delay -min -clock clk_dram -0.057 [get_ports DRAM_DQ*]\r\n"
             "\r\n";
    // The -clock_fall option measures these delays from the falling edge of tv_27m; without it
    // they would refer to the rising edge. The data bus shares one pair of figures through its
    // wildcard, while TD_HS and TD_VS have their own.
    if (tv)
        s += "set_input_delay -max -clock tv_27m 3.508 -clock_fall [get_ports TD_DATA*]\r\n"
             "set_input_delay -min -clock tv_27m -2.539 -clock_fall [get_ports TD_DATA*]\r\n"
             "set_input_delay -max -clock tv_27m 3.654 -clock_fall [get_ports TD_HS]\r\n"
             "set_input_delay -min -clock tv_27m -2.454 -clock_fall [get_ports TD_HS]\r\n"
             "set_input_delay -max -clock tv_27m 3.652 -clock_fall [get_ports TD_VS]\r\n"
             "set_input_delay -min -clock tv_27m -2.456 -clock_fall [get_ports TD_VS]\r\n"
             "\r\n";
    return s;
}

// The output side of MarrickInputDelays, reading the same record copy under the same conditions.
// VGA takes the place of Video-In here, and with bSdram and bVga both zero the result is empty.
std::string MarrickOutputDelays(const TMainBoard& board) {
    const auto& r = board.m_MarrickConfig;
    const bool sdram = panelkit::ByteOf(r, &C::bSdram) != 0, vga = panelkit::ByteOf(r, &C::bVga) != 0;
    std::string s;
    if (sdram || vga)
        s += "# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n"
             "# min : Board Delay (Data) - Board Delay (Clock) - th (External Device)\r\n";
    // Max adds the external device's setup time and min subtracts its hold time, which is why the
    // min figures are negative: DRAM_DQ runs from 1.452 to -0.857. DRAM_*DQM matches both
    // DRAM_LDQM and DRAM_UDQM. The patterns have to follow the pin names in MarrickBoard's SDRAM
    // group if those change.
    if (sdram)
        s += "set_output_delay -max -clock clk_dram 1.452  [get_ports DRAM_DQ*]\r\n"
             "set_output_delay -min -clock clk_dram -0.857 [get_ports DRAM_DQ*]\r\n"
             "set_output_delay -max -clock clk_dram 1.531 [get_ports DRAM_ADDR*]\r\n"
             "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_ADDR*]\r\n"
             "set_output_delay -max -clock clk_dram 1.533  [get_ports DRAM_*DQM]\r\n"
             "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_*DQM]\r\n"
             "set_output_delay -max -clock clk_dram 1.510  [get_ports DRAM_BA*]\r\n"
             "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_BA*]\r\n"
             "set_output_delay -max -clock clk_dram 1.520  [get_ports DRAM_RAS_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.780 [get_ports DRAM_RAS_N]\r\n"
             "set_output_delay -max -clock clk_dram 1.5000  [get_ports DRAM_CAS_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_CAS_N]\r\n"
             "set_output_delay -max -clock clk_dram 1.545 [get_ports DRAM_WE_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.755 [get_ports DRAM_WE_N]\r\n"
             "set_output_delay -max -clock clk_dram 1.496  [get_ports DRAM_CKE]\r\n"
             "set_output_delay -min -clock clk_dram -0.804 [get_ports DRAM_CKE]\r\n"
             "set_output_delay -max -clock clk_dram 1.508  [get_ports DRAM_CS_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.792 [get_ports DRAM_CS_N]\r\n"
             "\r\n";
    // The setup and hold formulas are the same as for the SDRAM, now against clk_vga. bVga also
    // selects kVgaClock in kMarrickSdcClocks.
    if (vga)
        s += "set_output_delay -max -clock clk_vga 0.220 [get_ports VGA_R*]\r\n"
             "set_output_delay -min -clock clk_vga -1.506 [get_ports VGA_R*]\r\n"
             "set_output_delay -max -clock clk_vga 0.212 [get_ports VGA_G*]\r\n"
             "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_G*]\r\n"
             "set_output_delay -max -clock clk_vga 0.264 [get_ports VGA_B*]\r\n"
             "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_B*]\r\n"
             "set_output_delay -max -clock clk_vga 0.215 [get_ports VGA_BLANK]\r\n"
             "set_output_delay -min -clock clk_vga -1.485 [get_ports VGA_BLANK]\r\n"
             "\r\n";
    return s;
}

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<MARRICK_CONFIG>& MarrickBoard() {
    // Values are matched to TGpioPairBoard's members by position, so a value added or dropped
    // shifts the ones after it. Check boxes and pin groups are tied by their record flags, not by
    // order: CLOCK is the first box but the third group. In a ranged row the locations follow the
    // index, one per bit: DRAM_ADDR[0..12] lists 13, from AK14 for bit 0 to AJ14 for bit 12. The
    // I2C group names two flags because Audio and Video-In share that bus.
    static const TGpioPairBoard<C> board = {
        MAINBOARD_MARRICK,
        &BuildMarrickBoard,
        {"Cyclone V", "5CSEMA5F31C6", "FBGA", 896, 0, "6"},
        {
            {&C::bClock, "CLOCK", "OSC", {"OSC"}},
            {&C::bLed, "LED x 10", "LED", {"LED"}},
            {&C::bKey, "Button x 4", "Button", {"Button"}},
            {&C::bSwitch, "Switch x 10", "Switch", {"Switch"}},
            {&C::bVga, "VGA", "VGA", {"VGA"}},
            {&C::bSdram, "SDRAM, 32MB", "SDRAM", {"SDRAM"}},
            {&C::bAudio, "Audio", "Audio", {"Audio"}},
            {&C::bVideoIn, "Video-In", "VideoIn", {"VideoIn"}},
            {&C::bAdc, "ADC", "ADC", {"ADC"}},
            {&C::bSeg7, "7-Segment x 6", "Seg7", {"Seg7"}},
            {&C::bIr, "IR TX/RX", "IR", {"IR"}},
            {&C::bPs2, "PS2", "PS2", {"PS2"}},
            {&C::bHps, "HPS", "HPS", {"HPS"}, panelkit::TOutlinePen::Solid, false},
        },
        {
            {"ADC",
             {&C::bAdc},
             {{"ADC_CONVST", "AJ4", OUT, LVTTL},
              {"ADC_DIN", "AK4", OUT, LVTTL},
              {"ADC_DOUT", "AK3", IN, LVTTL},
              {"ADC_SCLK", "AK2", OUT, LVTTL}}},
            {"Audio",
             {&C::bAudio},
             {{"AUD_ADCDAT", "K7", IN, LVTTL},
              {"AUD_ADCLRCK", "K8", IO, LVTTL},
              {"AUD_BCLK", "H7", IO, LVTTL},
              {"AUD_DACDAT", "J7", OUT, LVTTL},
              {"AUD_DACLRCK", "H8", IO, LVTTL},
              {"AUD_XCK", "G7", OUT, LVTTL}}},
            // Each clock's note names its bank; it reaches no file.
            {"CLOCK",
             {&C::bClock},
             {{"CLOCK_50", "AF14", IN, LVTTL, 0, 20, nullptr, "BANK 3B"},
              {"CLOCK2_50", "AA16", IN, LVTTL, 0, 20, nullptr, "BANK 4A"},
              {"CLOCK3_50", "Y26", IN, LVTTL, 0, 20, nullptr, "BANK 5B"},
              {"CLOCK4_50", "K14", IN, LVTTL, 0, 20, nullptr, "BANK 8A"}}},
            {"SDRAM",
             {&C::bSdram},
             {{"DRAM_ADDR[0..12]", "AK14 AH14 AG15 AE14 AB15 AC14 AD14 AF15 AH15 AG13 AG12 AH13 AJ14", OUT, LVTTL},
              {"DRAM_BA[0..1]", "AF13 AJ12", OUT, LVTTL},
              {"DRAM_CAS_N", "AF11", OUT, LVTTL},
              {"DRAM_CKE", "AK13", OUT, LVTTL},
              {"DRAM_CS_N", "AG11", OUT, LVTTL},
              {"DRAM_CLK", "AH12", OUT, LVTTL},
              {"DRAM_DQ[0..15]", "AK6 AJ7 AK7 AK8 AK9 AG10 AK11 AJ11 AH10 AJ10 AJ9 AH9 AH8 AH7 AJ6 AJ5", IO, LVTTL},
              {"DRAM_LDQM", "AB13", OUT, LVTTL},
              {"DRAM_RAS_N", "AE13", OUT, LVTTL},
              {"DRAM_UDQM", "AK12", OUT, LVTTL},
              {"DRAM_WE_N", "AA13", OUT, LVTTL}}},
            {"I2C for Audio and Video-In",
             {&C::bAudio, &C::bVideoIn},
             {{"FPGA_I2C_SCLK", "J12", OUT, LVTTL}, {"FPGA_I2C_SDAT", "K12", IO, LVTTL}}},
            {"SEG7",
             {&C::bSeg7},
             {{"HEX0[0..6]", "AE26 AE27 AE28 AG27 AF28 AG28 AH28", OUT, LVTTL},
              {"HEX1[0..6]", "AJ29 AH29 AH30 AG30 AF29 AF30 AD27", OUT, LVTTL},
              {"HEX2[0..6]", "AB23 AE29 AD29 AC28 AD30 AC29 AC30", OUT, LVTTL},
              {"HEX3[0..6]", "AD26 AC27 AD25 AC25 AB28 AB25 AB22", OUT, LVTTL},
              {"HEX4[0..6]", "AA24 Y23 Y24 W22 W24 V23 W25", OUT, LVTTL},
              {"HEX5[0..6]", "V25 AA28 Y27 AB27 AB26 AA26 AA25", OUT, LVTTL}}},
            {"IR", {&C::bIr}, {{"IRDA_RXD", "AA30", IN, LVTTL}, {"IRDA_TXD", "AB30", OUT, LVTTL}}},
            {"KEY", {&C::bKey}, {{"KEY[0..3]", "AA14 AA15 W15 Y16", IN, LVTTL}}},
            {"LED", {&C::bLed}, {{"LEDR[0..9]", "V16 W16 V17 V18 W17 W19 Y19 W20 W21 Y21", OUT, LVTTL}}},
            {"PS2",
             {&C::bPs2},
             {{"PS2_CLK", "AD7", IO, LVTTL},
              {"PS2_CLK2", "AD9", IO, LVTTL},
              {"PS2_DAT", "AE7", IO, LVTTL},
              {"PS2_DAT2", "AE9", IO, LVTTL}}},
            {"SW", {&C::bSwitch}, {{"SW[0..9]", "AB12 AC12 AF9 AF10 AD11 AD12 AE11 AC9 AD10 AE12", IN, LVTTL}}},
            {"Video-In",
             {&C::bVideoIn},
             {{"TD_CLK27", "H15", IN, LVTTL},
              {"TD_DATA[0..7]", "D2 B1 E2 B2 D1 E1 C2 B3", IN, LVTTL},
              {"TD_HS", "A5", IN, LVTTL},
              {"TD_RESET_N", "F6", OUT, LVTTL},
              {"TD_VS", "A3", IN, LVTTL}}},
            {"VGA",
             {&C::bVga},
             {{"VGA_B[0..7]", "B13 G13 H13 F14 H14 F15 G15 J14", OUT, LVTTL},
              {"VGA_BLANK_N", "F10", OUT, LVTTL},
              {"VGA_CLK", "A11", OUT, LVTTL},
              {"VGA_G[0..7]", "J9 J10 H12 G10 G11 G12 F11 E11", OUT, LVTTL},
              {"VGA_HS", "B11", OUT, LVTTL},
              {"VGA_R[0..7]", "A13 C13 E13 B12 C12 D12 E12 F13", OUT, LVTTL},
              {"VGA_SYNC_N", "C10", OUT, LVTTL},
              {"VGA_VS", "D11", OUT, LVTTL}}},
            {"HPS", {&C::bHps}, MarrickHpsRows()},
        },
        marrick::kGpioLocations,
        nullptr,
        nullptr,
        "MARRICK",
        "MARRICK",
        "Marrick V1.1.1",
        "Marrick FPGA Board",
        "MARRICK_PANEL_BITMAP",
        840,
        480,
        3,
        true,
        0,
        &C::bHps,
        nullptr,
        400,
        290,
        true,
        nullptr,
        true,
        {"EPCQ", "Tarvel23"},
    };
    // Every call returns the same object, so the panel and BuildMarrickBoard work from one table.
    return board;
}

// Each row ties a record flag to the clock text it asks for. The header's extern declaration gives
// this const array external linkage; the bound of 4 must agree with it, so a new clock means
// changing both.
const templatesdc::TClockBlock kMarrickSdcClocks[4] = {{panelkit::FieldOf(&C::bVideoIn), templatesdc::kTvClock},
                                                       {panelkit::FieldOf(&C::bSdram), templatesdc::kSdramClock},
                                                       {panelkit::FieldOf(&C::bAudio), templatesdc::kAudioClocks},
                                                       {panelkit::FieldOf(&C::bVga), templatesdc::kVgaClock}};

namespace {

// The template boards' clocks and JTAG clock, and the Marrick's delays.
class TMarrickSdcBlocks : public TSdcBlocks {
public:
    using TSdcBlocks::TSdcBlocks;
    std::string SdcInputDelays(const TMainBoard& board) const override { return MarrickInputDelays(board); }
    std::string SdcOutputDelays(const TMainBoard& board) const override { return MarrickOutputDelays(board); }
};

}  // namespace

const TBoardBlocks& MarrickBlocks() {
    // The constructor is inherited from TSdcBlocks. The object keeps no board of its own: the
    // delay methods are handed one on each call, and MarrickRecord finds the flags in it, so a
    // single shared instance is enough.
    static const TMarrickSdcBlocks blocks(&MarrickRecord, kMarrickSdcClocks, true);
    return blocks;
}

// Fills the board from the panel's record. pConfig is dereferenced at once, so it must not be
// null, and the record must be a complete MARRICK_CONFIG.
void BuildMarrickBoard(TMainBoard* board, const MARRICK_CONFIG* pConfig) {
    const MARRICK_CONFIG& Config = *pConfig;
    // The copy comes first: the .sdc sees the record the panel passed.
    std::memcpy(board->m_MarrickConfig.data(), &Config, sizeof Config);
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_MARRICK);
    // Size must equal the packed record's 408 bytes. The copy above takes its length from sizeof,
    // so a wrong Size field cannot change how much is copied.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(MARRICK_CONFIG));
    // The shared builder gets the fixed table and the caller's record; the record copy is there
    // for the .sdc text, which is produced from the board alone.
    BuildGpioPairBoard(board, MarrickBoard(), Config);
}
