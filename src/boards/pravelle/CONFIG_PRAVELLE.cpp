// The Pravelle board definition: the device, the ticked on-board groups in
// their fixed order, and the BBB header named in the chosen mode. Three
// board revisions differ in a few DDR3 balls, the G-sensor and the HDMI
// transmitter's clock.
#include "boards/pravelle/CONFIG_PRAVELLE.h"

#include <string>

#include "boards/max10/Max10Boards.h"
#include "boards/pravelle/CONFIG_PRAVELLE_LOCATIONS.h"
#include "cards/D_BBB_PinOut.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using namespace max10;

namespace {

// Names this unit in both assertions of BuildPravelleBoard.
constexpr const char* kUnit = "CONFIG_PRAVELLE";

// The header's halves P8 and P9 in turn; a position without a ball is
// skipped. Default names count the visited positions of each half; the
// other modes take their names from the header's tables, and a position
// the mode leaves unnamed gets no pin.
void AddBbbHeader(TMainBoard* board, uint8_t mode) {
    // Pins of both halves are gathered in this one group and reach the board only through the Add
    // at the end.
    kit::TGroup g("BBB Conector");
    const char* const halves[2] = {pravelle::kBbbP8Locations, pravelle::kBbbP9Locations};
    for (uint8_t half = 0; half < 2; ++half) {
        // The list is expanded to one entry per header position. Positions count from 1 and the
        // list from 0, hence the "position - 1" below.
        const kit::TLocations balls = kit::ExpandLocations(halves[half], BBB_HEADER_PINS);
        // Declared inside the loop over the halves, so P9 starts again at GPIO1_D[0].
        int counter = 0;
        for (int position = 1; position <= BBB_HEADER_PINS; ++position) {
            const std::string& ball = balls[position - 1];
            // Skipping comes before the counter moves, so default names have no gaps: if positions
            // 1 and 2 had no ball, position 3 would be GPIO0_D[0].
            if (!kit::HasPin(ball)) continue;
            if (mode == BBB_MODE_DEFAULT) {
                g.Pin(platform::Format(half == 0 ? "GPIO0_D[%d]" : "GPIO1_D[%d]", counter++), kit::PinLocation(ball),
                      IO, LVTTL);
                continue;
            }
            // Fresh for each position, so a name or direction from the previous one can't carry
            // over when the lookup leaves the name empty.
            int32_t ioStandard = 0, direction = 0;
            std::string name;
            // Any mode that is neither the default nor WIFI_BLE is looked up as mode 7, so an
            // unexpected value still builds a header.
            GetBbbPinInfo(mode == BBB_MODE_WIFI_BLE ? BBB_MODE_WIFI_BLE : BBB_MODE_7, half, position, ioStandard,
                          direction, name);
            if (!name.empty())
                g.Pin(name, kit::PinLocation(ball), static_cast<uint8_t>(direction), static_cast<uint8_t>(ioStandard));
        }
    }
    // These two inputs are added in every mode, outside the naming scheme above.
    g.Rows({{"BBB_PWR_BUT", "U6", IN, LVTTL}, {"BBB_SYS_RESET_n", "AA2", IN, LVTTL}});
    g.Add(board);
}

// Bank 8 can run at 1.2 V only with the configuration pins given up; the
// block follows any of that bank's pins the project uses.
class TPravelleBlocks : public TBoardBlocks {
public:
    // Returns at the first ball in use, so the block appears at most once. The balls belong to
    // different groups: C7 is LED[0], D8 is USB_FAULT_n, E10 is MIPI_LP_MC_n, D6 is revision A's
    // HDMI clock and E9 is revision C's G_SENSOR_CS_n. A 1.2 V pin moved to another ball of this
    // bank may need its ball added here.
    std::string ExtraQsfText(const TMainBoard& board) const override {
        for (const char* ball : {"C7", "D6", "D8", "E10", "E9"})
            if (board.IsLocationUsed(ball))
                return "\r\n"
                       "#============================================================\r\n"
                       "# disable config pin so bank8 can use 1.2V \r\n"
                       "#============================================================\r\n"
                       "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n"
                       "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n"
                       "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n"
                       "\r\n";
        // With none of the balls in use there is no extra text.
        return {};
    }
};

}  // namespace

const TBoardBlocks& PravelleBlocks() {
    // The object has no fields; its answer depends only on the board passed in, so one instance
    // serves every caller.
    static const TPravelleBlocks blocks;
    return blocks;
}

// Fills the board from one record: each nonzero flag adds its group, and the revision picks
// between variants of some groups. The pointer must not be null, as it is dereferenced at once.
void BuildPravelleBoard(TMainBoard* board, const PRAVELLE_CONFIG* pConfig) {
    const PRAVELLE_CONFIG& Config = *pConfig;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_PRAVELLE);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(PRAVELLE_CONFIG));
    // Runs before the first group is added, so it can't undo anything this call builds.
    board->ClearConnectors();
    kit::SetDevice(board, kDevice, 0);
    // Revisions A and B share their balls; any other value builds revision
    // C's, except the HDMI clock, which only revision A has at D6.
    const bool revC = Config.nBoardRevision != 0 && Config.nBoardRevision != 1;
    // Two flags cover three cases: 0 sets revA, 1 sets neither, and 2 or more sets revC.
    const bool revA = Config.nBoardRevision == 0;

    if (Config.bClock)
        AddRows(board, "CLOCK",
                {Clock("ADC_CLK_10", "M9", V2_5, "10.0 MHz"), Clock("MAX10_CLK1_50", "M8", V2_5, "50.0 MHz"),
                 Clock("MAX10_CLK2_50", "P11", LVTTL, "50.0 MHz")});
    if (Config.bKey) AddRows(board, "KEY", {{"KEY[0..1]", "H21 H22", IN, SCHMITT1_5}});
    // LED[0] sits on C7, so ticking the LEDs alone brings in the bank 8 block of ExtraQsfText.
    if (Config.bLed) AddRows(board, "LED", {{"LED[0..7]", "C7 C8 A6 B7 C4 A5 B4 C5", OUT, V1_2}});
    if (Config.bCapButton)
        AddRows(board, "CapSense Button",
                {{"CAP_SENSE_I2C_SCL", "AB2", IO, LVTTL}, {"CAP_SENSE_I2C_SDA", "AB3", IO, LVTTL}});
    if (Config.bAudio)
        AddRows(board, "Audio",
                AudioRows({"R14", "M22", "M21", "P21", "R15", "P15", "P14", "P19", "P20", "N22", "P18", "N21"}, V1_5));
    // Revision C moves four balls: F18 to C20, E19 to D19, F20 to F22 and F21 to G22. Balls are
    // matched to signals by their place in each string, so a replacement has to keep its position.
    if (Config.bDDR3)
        AddRows(board, "SDRAM",
                Ddr3Rows({2,
                          revC ? "E21 V20 V21 C20 Y21 J14 V18 U20 Y20 W22 C22 Y22 N18 V22 W20"
                               : "E21 V20 V21 F18 Y21 J14 V18 U20 Y20 W22 C22 Y22 N18 V22 W20",
                          revC ? "D19 W19 F19" : "E19 W19 F19", "E20", "B22", "E18", "D18", "N15", revC ? "F22" : "F20",
                          "N19 J15", "L20 L19 L18 M15 M18 M14 M20 N20 K19 K18 J18 K20 H18 J20 H20 H19", "L14 K14",
                          revC ? "G22" : "F21", "D22", "U19", "E22"}));
    if (Config.bFlash) AddRows(board, "Flash", FlashRows("P12 V4 V5 P10", "R12", "R10", "W10"));
    if (Config.bGSensor) {
        // The revisions differ in the signals themselves: six pins at 1.2 V on revision C, two
        // LVTTL outputs on A and B.
        if (revC)
            AddRows(board, "G-Sensor",
                    {{"G_SENSOR_CS_n", "E9", OUT, V1_2},
                     {"G_SENSOR_SCLK", "B5", IO, V1_2},
                     {"G_SENSOR_INT1", "E8", IN, V1_2},
                     {"G_SENSOR_SDO", "D5", IO, V1_2},
                     {"G_SENSOR_INT2", "D7", IN, V1_2},
                     {"G_SENSOR_SDI", "C6", IO, V1_2}});
        else
            AddRows(board, "G-Sensor", {{"GSENSOR_PD", "AB5", OUT, LVTTL}, {"GSENSOR_ST", "AA5", OUT, LVTTL}});
    }
    // The clock's ball and voltage change together: D6 at 1.2 V on revision A, A20 at 1.8 V
    // otherwise. The other pins are the same on all revisions.
    if (Config.bHdmiTx)
        AddRows(board, "HDMI-TX",
                {{"HDMI_I2C_SCL", "C10", IO, V1_8},
                 {"HDMI_I2C_SDA", "B15", IO, V1_8},
                 {"HDMI_I2S[0..3]", "A9 A11 A8 B8", IO, V1_8},
                 {"HDMI_LRCLK", "A10", IO, V1_8},
                 {"HDMI_MCLK", "A7", IO, V1_8},
                 {"HDMI_SCLK", "D12", IO, V1_8},
                 {"HDMI_TX_CLK", revA ? "D6" : "A20", OUT, revA ? V1_2 : V1_8},
                 {"HDMI_TX_D[0..23]",
                  "C18 D17 C17 C19 D14 B19 D13 A19 C14 A17 B16 C15 A14 A15 A12 A16 A13 C16 C12 B17 B12 B14 A18 C13",
                  OUT, V1_8},
                 {"HDMI_TX_DE", "C9", OUT, V1_8},
                 {"HDMI_TX_HS", "B11", OUT, V1_8},
                 {"HDMI_TX_VS", "C11", OUT, V1_8},
                 {"HDMI_TX_INT", "B10", IN, V1_8}});
    if (Config.bLightSensor)
        AddRows(board, "Light Sensor",
                {{"LIGHT_I2C_SCL", "Y8", OUT, LVTTL},
                 {"LIGHT_I2C_SDA", "AA8", IO, LVTTL},
                 {"LIGHT_INT", "AA9", IO, LVTTL}});
    // The low-power lines are single-ended at 1.2 V and list both the n and p balls. The LVDS
    // lanes list only their p ball.
    if (Config.bMipi)
        AddRows(board, "MIPI",
                {{"MIPI_CORE_EN", "V3", OUT, V2_5},
                 {"MIPI_I2C_SCL", "M1", OUT, V2_5},
                 {"MIPI_MCLK", "U3", OUT, V2_5},
                 {"MIPI_RESET_n", "T3", OUT, V2_5},
                 {"MIPI_WP", "U1", OUT, V2_5},
                 {"MIPI_I2C_SDA", "M2", IO, V2_5},
                 {"MIPI_LP_MC_n", "E10", IN, V1_2},
                 {"MIPI_LP_MC_p", "E11", IN, V1_2},
                 {"MIPI_LP_MD_n[0..3]", "A3 C2 B2 A2", IN, V1_2},
                 {"MIPI_LP_MD_p[0..3]", "A4 C3 B1 B3", IN, V1_2},
                 {"MIPI_MC_p", "N5", IN, LVDS},
                 {"MIPI_MD_p[0..3]", "R2 N1 T2 N2", IN, LVDS}});
    if (Config.bEthernet)
        AddRows(board, "Ethernet",
                {{"NET_COL", "R4", IN, V2_5},
                 {"NET_CRS", "P5", IN, V2_5},
                 {"NET_RXD[0..3]", "U5 U4 R7 P8", IN, V2_5},
                 Clock("NET_RX_CLK", "T6", V2_5, "25.0 MHz"),
                 {"NET_RX_DV", "P4", IN, V2_5},
                 {"NET_RX_ER", "V1", IN, V2_5},
                 Clock("NET_TX_CLK", "T5", V2_5, "25.0 MHz"),
                 {"NET_MDC", "R5", OUT, V2_5},
                 {"NET_PCF_EN", "V9", OUT, LVTTL},
                 {"NET_RESET_n", "R3", OUT, V2_5},
                 {"NET_TXD[0..3]", "U2 W1 N9 W2", OUT, V2_5},
                 {"NET_TX_EN", "P3", OUT, V2_5},
                 {"NET_MDIO", "N8", IO, V2_5}});
    if (Config.bPowerMonitor)
        AddRows(board, "Power Monitor",
                {{"PMONITOR_ALERT", "Y4", IN, LVTTL},
                 {"PMONITOR_I2C_SCL", "Y3", OUT, LVTTL},
                 {"PMONITOR_I2C_SDA", "Y1", IO, LVTTL}});
    if (Config.bHumiditySensor) AddRows(board, "Humidity and Temperature Sensor", HumidityRows("AB9", "Y10", "AA10"));
    // SD_SEL is the one LVTTL pin here; the card's other signals run at 1.5 V.
    if (Config.bSdCard)
        AddRows(board, "MicroSD Card",
                {{"SD_CLK", "T20", OUT, V1_5},
                 {"SD_CMD_DIR", "U22", OUT, V1_5},
                 {"SD_D0_DIR", "T22", OUT, V1_5},
                 {"SD_SEL", "P13", OUT, LVTTL},
                 {"SD_CMD", "T21", IO, V1_5},
                 {"SD_D123_DIR", "U21", IO, V1_5},
                 {"SD_DAT[0..3]", "R18 T18 T19 R20", IO, V1_5},
                 {"SD_FB_CLK", "R22", IN, V1_5}});
    if (Config.bSwitch) AddRows(board, "SW", {{"SW[0..1]", "J21 J22", IN, SCHMITT1_5}});
    if (Config.bTempSensor)
        AddRows(board, "Board Temperature Sensor",
                {{"TEMP_CS_n", "AB4", OUT, LVTTL}, {"TEMP_SC", "AA1", OUT, LVTTL}, {"TEMP_SIO", "Y2", IO, LVTTL}});
    // The group mixes two voltages: the clock and USB_FAULT_n are at 1.2 V, the rest at 1.8 V.
    if (Config.bUsb)
        AddRows(board, "USB",
                {Clock("USB_CLKIN", "H11", V1_2, "60.0 MHz"),
                 {"USB_CS", "J11", OUT, V1_8},
                 {"USB_DATA[0..7]", "E12 E13 H13 E14 H14 D15 E15 F15", IO, V1_8},
                 {"USB_DIR", "J13", IN, V1_8},
                 {"USB_FAULT_n", "D8", IN, V1_2},
                 {"USB_NXT", "H12", IN, V1_8},
                 {"USB_RESET_n", "E16", OUT, V1_8},
                 {"USB_STP", "J12", OUT, V1_8}});
    // Zero means no header at all. Placed last, so the header's pins follow the on-board groups.
    if (Config.nBbbMode != 0) AddBbbHeader(board, Config.nBbbMode);
}
