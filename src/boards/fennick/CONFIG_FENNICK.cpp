/*
 * Turns a FENNICK_CONFIG record into the board's device, pin groups and two GPIO headers, and
 * supplies the extra .qsf lines the board needs. BuildFennickBoard goes through the record flag by
 * flag, taking some balls from literals here and the others from the location strings in the
 * fennick namespace. The .qsf text is worked out afterwards from the balls the board reports as
 * used, so the build has to come first.
 */
#include "boards/fennick/CONFIG_FENNICK.h"

#include <string>

#include "boards/fennick/CONFIG_FENNICK_LOCATIONS.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_FENNICK";
using namespace iostd;

const kit::TDeviceRow kDevices[] = {{"Cyclone IV E", "EP4CE22F17C6", "FBGA", 256, 6}};

// Both macros expand to string literals, so neighbouring uses join into one text at compile time.
// REGULAR_IO therefore accepts only a literal, not a variable.
#define NCEO "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"
#define REGULAR_IO(what) "set_global_assignment -name " what " \"USE AS REGULAR IO\"\r\n"

class TFennickBlocks : public TBoardBlocks {
public:
    // Looks at the locations in use and not at the record. C1 stands for the whole EPCS group,
    // since its four balls are placed together; one hit adds all four reserve lines. If neither
    // tested ball is in use, the result is empty.
    std::string ExtraQsfText(const TMainBoard& board) const override {
        std::string s;
        if (board.IsLocationUsed("F16")) s += NCEO;
        // The EPCS pins are configuration pins until the design takes them.
        if (board.IsLocationUsed("C1"))
            s += REGULAR_IO("RESERVE_FLASH_NCE_AFTER_CONFIGURATION") REGULAR_IO("RESERVE_DATA0_AFTER_CONFIGURATION")
                REGULAR_IO("RESERVE_DATA1_AFTER_CONFIGURATION") REGULAR_IO("RESERVE_DCLK_AFTER_CONFIGURATION");
        return s;
    }
};

#undef NCEO
#undef REGULAR_IO

// The I2C bus that the accelerometer and the EEPROM share, named by what is ticked.
const char* I2cGroupName(const FENNICK_CONFIG& c) {
    // The caller asks only when at least one of the two is ticked, so the last line may take "not
    // the accelerometer" to mean the EEPROM.
    if (c.bAccelerometer && c.bEEPROM) return "Accelerometer and EEPROM";
    return c.bAccelerometer ? "Accelerometer" : "EEPROM";
}

}  // namespace

// One shared object without state, built on first use and kept until the program ends; callers do
// not own it.
const TBoardBlocks& FennickBlocks() {
    static const TFennickBlocks blocks;
    return blocks;
}

// The record must not be null and must carry this board's id and the packed size of 404 bytes.
// Each flag adds its own group, except that the accelerometer and the EEPROM share one.
void BuildFennickBoard(TMainBoard* board, const FENNICK_CONFIG* pConfig) {
    const FENNICK_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_FENNICK;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_FENNICK);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(FENNICK_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);

    if (Config.bOSC) kit::AddGroup(board, "CLOCK", {{"CLOCK_50", "R8", IN, LVTTL, 0, 20}});
    // The location string must supply as many entries as the range has indexes: eight for
    // LED[0..7].
    if (Config.bLED) kit::AddGroup(board, "LED", {{"LED[0..7]", fennick::kLedLocations, OUT, LVTTL}});
    if (Config.bButton) kit::AddGroup(board, "KEY", {{"KEY[0..1]", "J15 E1", IN, LVTTL}});
    if (Config.bSwitch) kit::AddGroup(board, "SW", {{"SW[0..3]", "M1 T8 B9 M15", IN, LVTTL}});
    if (Config.bSDRAM)
        kit::AddGroup(board, "SDRAM",
                      {{"DRAM_BA[0..1]", "M7 M6", OUT, LVTTL},
                       {"DRAM_DQM[0..1]", "R6 T5", OUT, LVTTL},
                       {"DRAM_RAS_N", "L2", OUT, LVTTL},
                       {"DRAM_CAS_N", "L1", OUT, LVTTL},
                       {"DRAM_CKE", "L7", OUT, LVTTL},
                       {"DRAM_CLK", "R4", OUT, LVTTL},
                       {"DRAM_WE_N", "C2", OUT, LVTTL},
                       {"DRAM_CS_N", "P6", OUT, LVTTL},
                       {"DRAM_DQ[0..15]", fennick::kSdramDataLocations, IO, LVTTL},
                       {"DRAM_ADDR[0..12]", fennick::kSdramAddressLocations, OUT, LVTTL}});
    if (Config.bEPCS)
        kit::AddGroup(board, "EPCS",
                      {{"EPCS_DATA0", "H2", IN, LVTTL},
                       {"EPCS_DCLK", "H1", OUT, LVTTL},
                       {"EPCS_NCSO", "D2", OUT, LVTTL},
                       {"EPCS_ASDO", "C1", OUT, LVTTL}});
    // Both parts hang on the same two wires, F2 and F1. A group for each would place those balls
    // twice when both are ticked.
    if (Config.bAccelerometer || Config.bEEPROM) {
        kit::TGroup g(I2cGroupName(Config));
        g.Rows({{"I2C_SCLK", "F2", OUT, LVTTL}, {"I2C_SDAT", "F1", IO, LVTTL}});
        // Chip select and interrupt belong to the accelerometer alone: with only the EEPROM ticked
        // the group has two rows, otherwise four.
        if (Config.bAccelerometer) g.Rows({{"G_SENSOR_CS_N", "G5", OUT, LVTTL}, {"G_SENSOR_INT", "M2", IN, LVTTL}});
        g.Add(board);
    }
    if (Config.bADC)
        kit::AddGroup(board, "ADC",
                      {{"ADC_CS_N", "A10", OUT, LVTTL},
                       {"ADC_SADDR", "B10", OUT, LVTTL},
                       {"ADC_SCLK", "B14", OUT, LVTTL},
                       {"ADC_SDAT", "A9", IN, LVTTL}});
    // Thirteen bidirectional pins and three input-only pins go into one group.
    if (Config.bHeader)
        kit::AddGroup(
            board, "2x13 GPIO Header",
            {{"GPIO_2[0..12]", fennick::kHeaderLocations, IO, LVTTL}, {"GPIO_2_IN[0..2]", "E15 E16 M16", IN, LVTTL}});

    // Positions 1 and 3 of each header are input-only pins: inputs whatever the card.
    kit::AddGpioHeaders(board, Config.nGpioDaughterId, fennick::kGpioLocations[GPIO_0], fennick::kGpioLocations[GPIO_1],
                        {{1, IN}, {3, IN}});
}
