// The Holvenne board definition: the device, the ticked on-board groups,
// the GPIO header and the HSMC port. The GPIO header shares its last
// positions with the digits HEX2 and HEX3, which leave the model while a
// GPIO card is chosen.
#include "boards/holvenne/CONFIG_HOLVENNE.h"

#include "boards/holvenne/CONFIG_HOLVENNE_LOCATIONS.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_HOLVENNE";
// IO standards: "2.5 V", "3.3-V LVTTL", "LVDS", "1.5-V PCML", "1.2 V",
// "1.2-V HSUL", "Differential 1.2-V HSUL".
using namespace iostd;

const kit::TDeviceRow kDevice[] = {{"Cyclone V", "5CGXFC5C6F27C7", "FBGA", 672, 0, "8_H6"}};

// Shortens the clock rows: the direction is fixed to input and the last value is the period in
// nanoseconds, so 8 stands for 125 MHz and 20 for 50 MHz.
kit::TPinRow Clock(const char* name, const char* location, uint8_t ioStandard, int32_t periodNs) {
    return {name, location, IN, ioStandard, 0.0f, periodNs};
}

}  // namespace

// Turns one settings record into the board model. pConfig is dereferenced at once, so it must not
// be null. A flag byte counts as ticked when it is nonzero; the two expansion connectors come last
// and depend on their card numbers instead of a flag.
void BuildHolvenneBoard(TMainBoard* board, const HOLVENNE_CONFIG* pConfig) {
    const HOLVENNE_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_HOLVENNE;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_HOLVENNE);
    // Size has to be filled in by whoever makes the record: it is compared with the packed size,
    // 408 bytes, to catch a record of another layout.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(HOLVENNE_CONFIG));
    // The steps below only add, so connectors already in the model have to go first, or building
    // twice on one TMainBoard would keep the old ones.
    board->ClearConnectors();
    kit::SetDevice(board, kDevice, 0);

    if (Config.bClock)
        kit::AddGroup(board, "CLOCK",
                      {Clock("CLOCK_125_p", "U12", LVDS, 8), Clock("CLOCK_50_B5B", "R20", LVTTL, 20),
                       Clock("CLOCK_50_B6A", "N20", LVTTL, 20), Clock("CLOCK_50_B7A", "H12", V2_5, 20),
                       Clock("CLOCK_50_B8A", "M10", V2_5, 20)});
    // A range name takes one ball for each index, in order: LEDG[0] is L7 and LEDG[7] is H9. The
    // ball count has to match the range, here 8 and 10.
    if (Config.bLed)
        kit::AddGroup(board, "LED",
                      {{"LEDG[0..7]", "L7 K6 D8 E9 A5 B6 H8 H9", OUT, V2_5},
                       {"LEDR[0..9]", "F7 F6 G6 G7 J8 J7 K10 K8 H7 J10", OUT, V2_5}});
    if (Config.bKey)
        kit::AddGroup(board, "KEY", {{"KEY[0..3]", "P11 P12 Y15 Y16", IN, V1_2}, {"CPU_RESET_n", "AB24", IN, LVTTL}});
    if (Config.bSwitch)
        kit::AddGroup(board, "SW", {{"SW[0..9]", "AC9 AE10 AD13 AC8 W11 AB10 V10 AC10 Y11 AE19", IN, V1_2}});
    // The rows are collected in a TGroup because their number depends on the GPIO card; Add then
    // hands the finished group to the board.
    if (Config.bSeg7) {
        kit::TGroup seg7("SEG7");
        seg7.Rows({{"HEX0[0..6]", "V19 V18 V17 W18 Y20 Y19 Y18", OUT, V1_2},
                   {"HEX1[0..6]", "AA18 AD26 AB19 AE26 AE25 AC19 AF24", OUT, V1_2}});
        // HEX2[0] and GPIO position 25 are both ball AD7, and HEX3[6] and position 40 are both
        // AC22. This test is the opposite of the one that adds the GPIO connector below, so the
        // digits and the header never claim these balls together. Change one test and the other
        // has to follow.
        if (Config.nGpioDaughterId == 0)
            seg7.Rows({{"HEX2[0..6]", "AD7 AD6 U20 V22 V20 W21 W20", OUT, LVTTL},
                       {"HEX3[0..6]", "Y24 Y23 AA23 AA22 AC24 AC23 AC22", OUT, LVTTL}});
        seg7.Add(board);
    }
    if (Config.bHdmiTx)
        kit::AddGroup(board, "HDMI-TX",
                      {{"HDMI_TX_HS", "U26", OUT, LVTTL},
                       {"HDMI_TX_VS", "U25", OUT, LVTTL},
                       {"HDMI_TX_CLK", "Y25", OUT, LVTTL},
                       {"HDMI_TX_DE", "Y26", OUT, LVTTL},
                       {"HDMI_TX_INT", "T12", IN, V1_2},
                       {"HDMI_TX_D[0..23]",
                        "V23 AA26 W25 W26 V24 V25 U24 T23 T24 T26 R23 R25 P22 P23 N25 P26 P21 R24 R26 AB26 AA24 "
                        "AB25 AC25 AD25",
                        OUT, LVTTL}});
    // The names take the converter's view, the directions the FPGA's: ADC_SDI is the converter's
    // input and so an output here, ADC_SDO the reverse.
    if (Config.bAdc)
        kit::AddGroup(board, "ADC SPI",
                      {{"ADC_CONVST", "AB22", OUT, V1_2},
                       {"ADC_SCK", "AA21", OUT, V1_2},
                       {"ADC_SDI", "Y10", OUT, V1_2},
                       {"ADC_SDO", "W10", IN, V1_2}});
    // The bit clock and the two left/right clocks are IO, since either the codec or the FPGA may
    // drive them.
    if (Config.bAudio)
        kit::AddGroup(board, "Audio",
                      {{"AUD_ADCLRCK", "C7", IO, V2_5},
                       {"AUD_ADCDAT", "D7", IN, V2_5},
                       {"AUD_DACLRCK", "G10", IO, V2_5},
                       {"AUD_DACDAT", "H10", OUT, V2_5},
                       {"AUD_XCK", "D6", OUT, V2_5},
                       {"AUD_BCLK", "E6", IO, V2_5}});
    // One I2C bus serves the audio codec, the HDMI transmitter, the clock
    // generator and the HSMC port.
    if (Config.bAudio || Config.bHdmiTx || Config.bSi5338 || Config.nHsmcDaughterId != 0)
        kit::AddGroup(board, "I2C for Audio/HDMI-TX/Si5338/HSMC",
                      {{"I2C_SCL", "B7", OUT, V2_5}, {"I2C_SDA", "G11", IO, V2_5}});
    if (Config.bXcvrSma)
        kit::AddGroup(board, "SMA Transceiver x1",
                      {{"REFCLK_p0", "V6", IN, PCML1_5},
                       {"REFCLK_p1", "N7", IN, PCML1_5},
                       {"SMA_GXB_RX_p", "M2", IN, PCML1_5},
                       {"SMA_GXB_TX_p", "K2", OUT, PCML1_5}});
    // SD_CMD is bidirectional because the card answers on the line that carried the command.
    if (Config.bSdCard)
        kit::AddGroup(board, "SDCARD",
                      {{"SD_CMD", "W8", IO, LVTTL},
                       {"SD_CLK", "AB6", OUT, LVTTL},
                       {"SD_DAT[0]", "U7", IO, LVTTL},
                       {"SD_DAT[1]", "T7", IO, LVTTL},
                       {"SD_DAT[2]", "V8", IO, LVTTL},
                       {"SD_DAT[3]", "T8", IO, LVTTL}});
    if (Config.bUart2Usb)
        kit::AddGroup(board, "Uart to USB", {{"UART_TX", "L9", OUT, V2_5}, {"UART_RX", "M9", IN, V2_5}});
    // 18 address lines and 16 data lines reach 2^18 words of 2 bytes, the 512 KB that the panel's
    // check box names. SRAM_UB_n and SRAM_LB_n select the upper and lower byte of a word.
    if (Config.bSram)
        kit::AddGroup(
            board, "SRAM",
            {{"SRAM_A[0..17]", "B25 B26 H19 H20 D25 C25 J20 J21 D22 E23 G20 F21 E21 F22 J25 J26 N24 M24", OUT, LVTTL},
             {"SRAM_D[0..15]", "E24 E25 K24 K23 F24 G24 L23 L24 H23 H24 H22 J23 F23 G22 L22 K21", IO, LVTTL},
             {"SRAM_UB_n", "M25", OUT, LVTTL},
             {"SRAM_LB_n", "H25", OUT, LVTTL},
             {"SRAM_CE_n", "N23", OUT, LVTTL},
             {"SRAM_OE_n", "M22", OUT, LVTTL},
             {"SRAM_WE_n", "G25", OUT, LVTTL}});
    // Both legs of each differential pair have a row of their own, unlike the LVDS clock and the
    // transceiver signals, where only the positive leg is listed. The 32 data lines make four
    // bytes, each with its own strobe pair and mask: DQS[1] and DM[1] go with DQ[8..15].
    if (Config.bLpddr2)
        kit::AddGroup(board, "LPDDR2",
                      {{"DDR2LP_CK_p", "N10", OUT, DIFF_HSUL12},
                       {"DDR2LP_CK_n", "P10", OUT, DIFF_HSUL12},
                       {"DDR2LP_DQS_p[0]", "V13", IO, DIFF_HSUL12},
                       {"DDR2LP_DQS_n[0]", "W13", IO, DIFF_HSUL12},
                       {"DDR2LP_DQS_p[1]", "U14", IO, DIFF_HSUL12},
                       {"DDR2LP_DQS_n[1]", "V14", IO, DIFF_HSUL12},
                       {"DDR2LP_DQS_p[2]", "V15", IO, DIFF_HSUL12},
                       {"DDR2LP_DQS_n[2]", "W15", IO, DIFF_HSUL12},
                       {"DDR2LP_DQS_p[3]", "W16", IO, DIFF_HSUL12},
                       {"DDR2LP_DQS_n[3]", "W17", IO, DIFF_HSUL12},
                       {"DDR2LP_CKE[0]", "AF14", OUT, HSUL12},
                       {"DDR2LP_CKE[1]", "AE13", OUT, HSUL12},
                       {"DDR2LP_CS_n[0]", "R11", OUT, HSUL12},
                       {"DDR2LP_CS_n[1]", "T11", OUT, HSUL12},
                       {"DDR2LP_DM[0..3]", "AF11 AE18 AE20 AE24", OUT, HSUL12},
                       {"DDR2LP_OCT_RZQ", "AE11", IN, V1_2},
                       {"DDR2LP_DQ[0..31]",
                        "AA14 Y14 AD11 AD12 Y13 W12 AD10 AF12 AC15 AB15 AC14 AF13 AB16 AA16 AE14 AF18 "
                        "AD16 AD17 AC18 AF19 AC17 AB17 AF21 AE21 AE15 AE16 AC20 AD21 AF16 AF17 AD23 AF23",
                        IO, HSUL12},
                       {"DDR2LP_CA[0..9]", "AE6 AF6 AF7 AF8 U10 U11 AE9 AF9 AB12 AB11", OUT, HSUL12}});

    // Card number 0 leaves the connector out. The cast gives back numbers above 127, which the
    // record's int8_t field holds as negative values.
    if (Config.nGpioDaughterId != 0)
        kit::AddMaster(board, {"GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM},
                       kit::ConnectorDescription("GPIO", static_cast<uint8_t>(Config.nGpioDaughterId)),
                       kit::ExpandLocations(holvenne::kGpioLocations, GPIO_PIN_NUM));
    // Independent of the GPIO card, so either connector can be present alone. The 160 has to match
    // the location string, which runs from position 1 to 160.
    if (Config.nHsmcDaughterId != 0)
        kit::AddMaster(board, {"HSMC", CONNECTOR_HSMC, MASTER_HSMC_A, 160},
                       kit::ConnectorDescription("HSMC", static_cast<uint8_t>(Config.nHsmcDaughterId)),
                       kit::ExpandLocations(holvenne::kHsmcLocations, 160));
}
