/*
 * Turns a Frisande settings record into the model's list of connectors. The build first ties the
 * board to the settings object, then clears the old connectors and sets the device, and after that
 * each ticked flag adds one group with its FPGA locations and IO standards. The GPIO header comes
 * last and is the one part driven by a card id instead of a flag. The groups are independent of
 * each other, so a flag that is off simply leaves its pins out of the board.
 */
#include "boards/frisande/CONFIG_FRISANDE.h"

#include <tuple>
#include <vector>

#include "boards/frisande/CONFIG_FRISANDE_LOCATIONS.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_FRISANDE";
using namespace iostd;

// A single row, which is why the build passes the fixed index 0 when it sets the device.
const kit::TDeviceRow kDevices[] = {{"MAX 10 FPGA", "10M50DAF484C7G", "FBGA", 484, 0, "7"}};

// Every header pin keeps 3.3-V LVTTL whatever the card gives it; the
// direction is the card's.
std::vector<kit::TFixedPosition> HeaderStandards() {
    // Positions count from 1, as header pins do, so the loop runs up to and including
    // GPIO_PIN_NUM. The 0 in the middle leaves the direction open for the card to give.
    std::vector<kit::TFixedPosition> fixed;
    for (int p = 1; p <= GPIO_PIN_NUM; ++p) fixed.push_back({p, 0, LVTTL});
    return fixed;
}

}  // namespace

// Keeps the `settings` pointer in the board without taking ownership, so the settings object has
// to outlive every use of the board. The flags are read through a reference to the live record and
// not from a copy.
void BuildFrisandeBoard(TMainBoard* board, TConfigFrisande* settings) {
    const TConfigFrisande::BOARD_CONFIG& Config = settings->m_Config;
    board->m_pConfigBoard = settings;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_FRISANDE);
    // The size field has to match the packed record, 272 bytes, so that the flags read below lie
    // at the offsets the record declares.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(TConfigFrisande::BOARD_CONFIG));
    // Has to come before the first group is added, or it would drop the connectors this build has
    // just made.
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);

    if (Config.bClock) {
        // The frequency texts are the board's own literals, not a formatted number.
        kit::TGroup g("CLOCK");
        for (const auto& [name, location, frequency] :
             {std::tuple{"MAX10_CLK1_50", "P11", "50.0 MHz"}, std::tuple{"MAX10_CLK2_50", "N14", "50.0 MHz"},
              std::tuple{"ADC_CLK_10", "N5", "10.0 MHz"}}) {
            // The pin is made through the group so that the clock flag and frequency can be set on
            // it before the group goes to the board; the other groups need no such step and use
            // AddGroup directly.
            TPin* pin = g.Pin(name, location, IN, LVTTL);
            pin->SetClock(1);
            pin->SetFrequency(frequency);
        }
        g.Add(board);
    }
    // A name with a range is paired with its locations in order: DRAM_ADDR[0] is at U17 and
    // DRAM_ADDR[12], the thirteenth, is at R20. When a range changes, its location list must
    // change by the same number of entries.
    if (Config.bSdram)
        kit::AddGroup(
            board, "SDRAM",
            {{"DRAM_ADDR[0..12]", "U17 W19 V18 U18 U19 T18 T19 R18 P18 P19 T20 P20 R20", OUT, LVTTL},
             {"DRAM_BA[0..1]", "T21 T22", OUT, LVTTL},
             {"DRAM_CAS_N", "U21", OUT, LVTTL},
             {"DRAM_CKE", "N22", OUT, LVTTL},
             {"DRAM_CLK", "L14", OUT, LVTTL},
             {"DRAM_CS_N", "U20", OUT, LVTTL},
             {"DRAM_DQ[0..15]", "Y21 Y20 AA22 AA21 Y22 W22 W20 V21 P21 J22 H21 H22 G22 G20 G19 F22", IO, LVTTL},
             {"DRAM_LDQM", "V22", OUT, LVTTL},
             {"DRAM_RAS_N", "U22", OUT, LVTTL},
             {"DRAM_UDQM", "J21", OUT, LVTTL},
             {"DRAM_WE_N", "V20", OUT, LVTTL}});
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7",
                      {{"HEX0[0..7]", "C14 E15 C15 C16 E16 D17 C17 D15", OUT, LVTTL},
                       {"HEX1[0..7]", "C18 D18 E18 B16 A17 A18 B17 A16", OUT, LVTTL},
                       {"HEX2[0..7]", "B20 A20 B19 A21 B21 C22 B22 A19", OUT, LVTTL},
                       {"HEX3[0..7]", "F21 E22 E21 C19 C20 D19 E17 D22", OUT, LVTTL},
                       {"HEX4[0..7]", "F18 E20 E19 J18 H19 F19 F20 F17", OUT, LVTTL},
                       {"HEX5[0..7]", "J20 K20 L18 N18 M20 N19 N20 L19", OUT, LVTTL}});
    // The keys take the Schmitt-trigger standard, unlike the switches, which are plain LVTTL
    // inputs.
    if (Config.bKey) kit::AddGroup(board, "KEY", {{"KEY[0..1]", "B8 A7", IN, SCHMITT3_3}});
    if (Config.bLed) kit::AddGroup(board, "LED", {{"LEDR[0..9]", "A8 A9 A10 B10 D13 C13 E14 D14 A11 B11", OUT, LVTTL}});
    if (Config.bSwitch)
        kit::AddGroup(board, "SW", {{"SW[0..9]", "C10 C11 D12 C12 A12 B12 A13 A14 B14 F15", IN, LVTTL}});
    if (Config.bVga)
        kit::AddGroup(board, "VGA",
                      {{"VGA_B[0..3]", "P1 T1 P4 N2", OUT, LVTTL},
                       {"VGA_G[0..3]", "W1 T2 R2 R1", OUT, LVTTL},
                       {"VGA_HS", "N3", OUT, LVTTL},
                       {"VGA_R[0..3]", "AA1 V1 Y2 Y1", OUT, LVTTL},
                       {"VGA_VS", "N1", OUT, LVTTL}});
    if (Config.bAccelerometer)
        kit::AddGroup(board, "Accelerometer",
                      {{"GSENSOR_SCLK", "AB15", OUT, LVTTL},
                       {"GSENSOR_SDO", "V12", IO, LVTTL},
                       {"GSENSOR_SDI", "V11", IO, LVTTL},
                       {"GSENSOR_INT[1..2]", "Y14 Y13", IN, LVTTL},
                       {"GSENSOR_CS_N", "AB16", OUT, LVTTL}});
    if (Config.bArduino)
        kit::AddGroup(board, "Arduino",
                      {{"ARDUINO_IO[0..15]", "AB5 AB6 AB7 AB8 AB9 Y10 AA11 AA12 AB17 AA17 AB19 AA19 Y19 AB20 AB21 AA20",
                        IO, LVTTL},
                       {"ARDUINO_RESET_N", "F16", IO, SCHMITT3_3}});
    // A card id with the top bit set (a file's byte) is no card.
    if (Config.nGpioDaughterId > 0) {
        // Only 1 to 127 get here, so the cast to unsigned keeps the value. A file byte of 200
        // reads as -56 in the signed field and has already failed the test above.
        const auto card = static_cast<uint8_t>(Config.nGpioDaughterId);
        kit::AddMaster(board, {"GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM},
                       kit::ConnectorDescription("GPIO", card),
                       kit::ExpandLocations(frisande::kGpioLocations, GPIO_PIN_NUM), HeaderStandards());
    }
}
