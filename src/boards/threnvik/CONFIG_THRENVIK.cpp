// The Threnvik board definition: the device, the ticked on-board groups in
// their fixed order, and the Drell 2x6 header while a card is chosen for it.
#include "boards/threnvik/CONFIG_THRENVIK.h"

#include <vector>

#include "boards/max10/Max10Boards.h"
#include "boards/threnvik/CONFIG_THRENVIK_LOCATIONS.h"
#include "platform/Assert.h"

using namespace max10;

namespace {

constexpr const char* kUnit = "CONFIG_THRENVIK";
// One count for the location list, the fixed positions and the master, which have to agree.
constexpr int kDrellPositions = 8;

}  // namespace

// Fills the board in place from one record, which must not be null, since it is dereferenced
// before the checks. Each set flag adds one group, and the groups are added in the order of the
// tests below, so moving a block changes that order but not the pins. Rows pair a name range with
// a list of locations: the counts have to match, and the first location goes to the lowest index.
void BuildThrenvikBoard(TMainBoard* board, const THRENVIK_CONFIG* pConfig) {
    const THRENVIK_CONFIG& Config = *pConfig;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_THRENVIK);
    // Catches a record whose size differs from this build's struct before its group flags are
    // read.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(THRENVIK_CONFIG));
    // Has to come before the header is added at the end, which it would otherwise clear away.
    board->ClearConnectors();
    kit::SetDevice(board, kDevice, 0);

    // The frequency is passed as text. MAX10_CLK3_50 alone is at 1.5 V; the other three are LVTTL.
    if (Config.bClock)
        AddRows(board, "CLOCK",
                {Clock("ADC_CLK_10", "M9", LVTTL, "10.0 MHz"), Clock("MAX10_CLK1_50", "N5", LVTTL, "50.0 MHz"),
                 Clock("MAX10_CLK2_50", "V9", LVTTL, "50.0 MHz"), Clock("MAX10_CLK3_50", "N14", V1_5, "50.0 MHz")});
    // KEY[0] is T22 and KEY[4] is R22. The reset is at a different standard from the keys.
    if (Config.bKey)
        AddRows(board, "KEY",
                {{"KEY[0..4]", "T22 U22 AA22 AA21 R22", IN, SCHMITT1_5}, {"FPGA_RESET_n", "D9", IN, LVTTL}});
    if (Config.bSwitch) AddRows(board, "SW", {{"SW[0..9]", "N22 M22 N21 L22 J22 H22 J21 C21 G19 H21", IN, V1_5}});
    if (Config.bLed) AddRows(board, "LEDR", {{"LEDR[0..9]", "C2 B3 A3 C3 A4 B4 C4 B5 C5 D5", OUT, LVTTL}});
    if (Config.bHex)
        AddRows(board, "HEX",
                {{"HEX0[0..6]", "D6 A5 C6 A6 F7 D7 B7", OUT, LVTTL},
                 {"HEX1[0..6]", "C7 C8 D8 D10 E10 H11 E6", OUT, LVTTL}});
    // AudioRows supplies the names, so the twelve locations must stay in the order it expects.
    if (Config.bAudio)
        AddRows(board, "Audio",
                AudioRows({"J12", "D14", "D13", "F16", "H12", "J13", "J11", "H14", "F15", "E14", "H13", "E13"}, V2_5));
    if (Config.bDAC)
        AddRows(board, "DAC",
                {{"DAC_DATA", "A2", IO, LVTTL}, {"DAC_SCLK", "B1", OUT, LVTTL}, {"DAC_SYNC_n", "B2", OUT, LVTTL}});
    // The values fill the argument of Ddr3Rows by position. The nullptr holds the place of an
    // entry given no location here, and dropping it would shift W20 and what follows into the
    // wrong fields.
    if (Config.bDDR3)
        AddRows(
            board, "DDR3 SDRAM",
            Ddr3Rows({3, "U20 F19 V20 G20 F22 E20 E21 Y20 C22 D22 J14 E22 G22 D19 C20", "W22 Y21 Y22", "U19", "V18",
                      "E18", "D18", nullptr, "W20", "J15 N19 T18",
                      "J18 H19 K20 H18 K18 H20 K19 J20 L18 M18 M14 N20 L20 M20 M15 L19 T19 R20 R15 P15 P19 P14 R14 P20",
                      "K14 L14 R18", "V22", "N18", "B22", "W19"}));
    if (Config.bQspiFlash) AddRows(board, "QSPI Flash", FlashRows("AB18 AA19 AB19 AA20", "AB17", "AB21", "AB20"));
    // The interrupt range starts at 1: GSENSOR_INT[1] is B15 and GSENSOR_INT[2] is D17.
    if (Config.bGSensor)
        AddRows(board, "G-Sensor",
                {{"GSENSOR_CS_n", "C16", OUT, V2_5},
                 {"GSENSOR_INT[1..2]", "B15 D17", IN, V2_5},
                 {"GSENSOR_SCLK", "A15", IO, V2_5},
                 {"GSENSOR_SDI", "C15", IO, V2_5},
                 {"GSENSOR_SDO", "B16", IO, V2_5}});
    // The 24 locations of HDMI_RX_D are two adjacent literals that C++ joins. The space ending the
    // first keeps W13 and W12 apart; without it they would merge into one name and leave 23.
    if (Config.bHdmiRx)
        AddRows(board, "HDMI-RX",
                {{"HDMI_AP", "W9", IN, LVTTL},
                 {"HDMI_I2C_SCL", "R13", IO, LVTTL},
                 {"HDMI_I2C_SDA", "P13", IO, LVTTL},
                 {"HDMI_LRCLK", "V11", IO, LVTTL},
                 {"HDMI_MCLK", "R12", IO, LVTTL},
                 {"HDMI_RX_CLK", "P11", IN, LVTTL},
                 {"HDMI_RX_D[0..23]",
                  "AA9 AB9 Y10 AA10 AB10 Y11 AA11 AB11 Y14 AB15 AA15 W14 V14 V15 U15 AB14 AA14 AB13 Y13 AB12 AA12 W13 "
                  "W12 V13",
                  IN, LVTTL},
                 {"HDMI_RX_DE", "W10", IN, LVTTL},
                 {"HDMI_RX_HS", "V12", IO, LVTTL},
                 {"HDMI_RX_INT1", "P12", IN, LVTTL},
                 {"HDMI_RX_RESET_n", "AA13", IO, LVTTL},
                 {"HDMI_RX_VS", "W11", IN, LVTTL},
                 {"HDMI_SCLK", "W8", IO, LVTTL}});
    if (Config.bLightSensor)
        AddRows(
            board, "Light Sensor",
            {{"LSENSOR_INT", "M2", IO, LVTTL}, {"LSENSOR_SDA", "T3", IO, LVTTL}, {"LSENSOR_SCL", "M1", OUT, LVTTL}});
    // CAMERA_I2C_SCL and CAMERA_I2C_SDA are at 2.5 V, while the remaining pins are LVTTL,
    // including the separate MIPI_I2C pair.
    if (Config.bMipi)
        AddRows(board, "MIPI CS2 Camera",
                {{"MIPI_CS_n", "U7", OUT, LVTTL},
                 {"MIPI_I2C_SCL", "Y1", OUT, LVTTL},
                 {"MIPI_I2C_SDA", "Y2", IO, LVTTL},
                 {"MIPI_PIXEL_CLK", "V10", IN, LVTTL},
                 {"MIPI_PIXEL_D[0..23]",
                  "U6 W5 V7 V5 W4 V4 W3 W6 W7 Y3 Y4 Y5 AB3 AB4 AA5 AB5 AB7 Y8 AA8 AA7 Y7 AB6 AA6 Y6", IN, LVTTL},
                 {"MIPI_PIXEL_HS", "AA2", IN, LVTTL},
                 {"MIPI_PIXEL_VS", "AA1", IN, LVTTL},
                 {"MIPI_RESET_n", "AA3", OUT, LVTTL},
                 {"MIPI_REFCLK", "W17", OUT, LVTTL},
                 {"CAMERA_I2C_SCL", "A20", OUT, V2_5},
                 {"CAMERA_I2C_SDA", "B19", IO, V2_5},
                 {"CAMERA_PWDN_n", "R11", IO, LVTTL}});
    // Each colour has eight locations, lowest bit first: ORRICK2_B[0] is P4 and ORRICK2_B[7] is
    // M8.
    if (Config.bOrrick2)
        AddRows(board, "ORRICK2",
                {{"ORRICK2_B[0..7]", "P4 P5 N3 P8 N4 N8 N9 M8", OUT, LVTTL},
                 {"ORRICK2_BL_ON_n", "R9", IO, LVTTL},
                 {"ORRICK2_DCLK", "W1", OUT, LVTTL},
                 {"ORRICK2_G[0..7]", "T5 T6 R1 R2 R4 P1 R5 R7", OUT, LVTTL},
                 {"ORRICK2_HSD", "N1", OUT, LVTTL},
                 {"ORRICK2_I2C_SCL", "P9", OUT, LVTTL},
                 {"ORRICK2_I2C_SDA", "P10", IO, LVTTL},
                 {"ORRICK2_INT", "R10", IN, LVTTL},
                 {"ORRICK2_R[0..7]", "U5 U4 U3 W2 U2 V1 T2 T1", OUT, LVTTL},
                 {"ORRICK2_VSD", "N2", OUT, LVTTL}});
    // The receive and transmit clocks are 125 MHz clock rows, while NET_GTX_CLK is a plain output
    // with no frequency.
    if (Config.bEthernet)
        AddRows(board, "Ethernet",
                {{"NET_GTX_CLK", "C11", OUT, V2_5},
                 {"NET_INT_n", "C13", IN, V2_5},
                 {"NET_LINK100", "A7", IN, V2_5},
                 {"NET_MDC", "D12", OUT, V2_5},
                 {"NET_MDIO", "E12", IO, V2_5},
                 {"NET_RST_N", "C14", OUT, V2_5},
                 Clock("NET_RX_CLK", "J10", LVTTL, "125.0 MHz"),
                 {"NET_RX_COL", "C9", IN, V2_5},
                 {"NET_RX_CRS", "A9", IN, V2_5},
                 {"NET_RX_D[0..3]", "A10 B10 A11 B11", IN, V2_5},
                 {"NET_RX_DV", "A8", IN, V2_5},
                 {"NET_RX_ER", "B8", IN, V2_5},
                 Clock("NET_TX_CLK", "E11", LVTTL, "125.0 MHz"),
                 {"NET_TX_D[0..3]", "A12 B12 A13 A14", OUT, V2_5},
                 {"NET_TX_EN", "C10", OUT, V2_5},
                 {"NET_TX_ER", "C12", OUT, V2_5}});
    if (Config.bPowerMonitor)
        AddRows(board, "Power Monitor", {{"PM_I2C_SCL", "E8", OUT, LVTTL}, {"PM_I2C_SDA", "E9", IO, LVTTL}});
    if (Config.bPs2)
        AddRows(board, "PS2",
                {{"PS2_CLK", "V3", IO, LVTTL},
                 {"PS2_CLK2", "U1", IO, LVTTL},
                 {"PS2_DAT", "P3", IO, LVTTL},
                 {"PS2_DAT2", "R3", IO, LVTTL}});
    if (Config.bHumiditySensor) AddRows(board, "Humidity and Temperature Sensor", HumidityRows("Y19", "Y18", "W18"));
    if (Config.bSdCard)
        AddRows(board, "MicroSD Card",
                {{"SD_CLK", "A16", OUT, V2_5},
                 {"SD_CMD", "C18", IO, V2_5},
                 {"SD_DATA[0..3]", "A17 A18 B17 C17", IO, V2_5}});
    // Directions are seen from the FPGA: UART_TX leaves it on E15 and UART_RX enters on E16.
    if (Config.bUart2Usb)
        AddRows(board, "Uart to USB",
                {{"UART_RESET_n", "D15", OUT, V2_5}, {"UART_TX", "E15", OUT, V2_5}, {"UART_RX", "E16", IN, V2_5}});
    // Card id 0 means none is chosen, and then the header is left out altogether.
    if (Config.nDrellDaughterId != 0) {
        // Every position keeps 3.3-V LVTTL whatever the card's pins say; the
        // direction is the card's.
        std::vector<kit::TFixedPosition> fixed;
        // Positions count from 1 to 8, not from 0, and each needs its own entry for the fixed
        // standard to cover the whole header.
        for (int p = 1; p <= kDrellPositions; ++p) fixed.push_back({p, 0, LVTTL});
        // Only the low byte of the id reaches the description, so ids up to 255 pass unchanged.
        kit::AddMaster(board, {"Drell 2x6 GPIO Header", CONNECTOR_DRELL_2x6, MASTER_DRELL_2x6, kDrellPositions},
                       kit::ConnectorDescription("Drell", static_cast<uint8_t>(Config.nDrellDaughterId & 0xFF)),
                       kit::ExpandLocations(threnvik::kDrellLocations, kDrellPositions), fixed);
    }
}
