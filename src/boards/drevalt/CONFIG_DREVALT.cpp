// The Drevalt board definition: the device, the ticked on-board groups and
// the HSMC port, whose position 40 is an input at the port's IO voltage.
#include "boards/drevalt/CONFIG_DREVALT.h"

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/HsmcVoltage.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/MasterIndexes.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"

namespace {

// Named in both record checks of BuildDrevaltBoard, so a failed check points at this board's
// definition.
constexpr const char* kUnit = "CONFIG_DREVALT";
// IO standards: "1.5 V", "2.5 V", "3.3-V LVTTL", "Differential 1.5-V SSTL
// Class I", "SSTL-15 Class I", "HCSL".
using namespace iostd;

// A single row, which is why BuildDrevaltBoard passes index 0 to SetDevice. A second device would
// need its own row and a way to choose the index.
const kit::TDeviceRow kDevice[] = {{"Cyclone V", "5CSXFC6D6F31C8ES", "FBGA", 896, 0, "8_H6"}};

// Positions 1 to 160; "-" where the port has no FPGA pin.
constexpr const char* kHsmcLocations =
    "H4 J2 H3 J1 M4 N2 M3 N1 P4 R2 "
    "P3 R1 T4 U2 T3 U1 V4 W2 V3 W1 "
    "Y4 AA2 Y3 AA1 AB4 AC2 AB3 AC1 AD4 AE2 "
    "AD3 AE1 AE29 AA28 - - - - AD29 J14 "
    "C10 H13 C9 H12 - - A9 G12 A8 G11 "
    "- - E8 K12 D7 J12 - - G7 G10 "
    "F6 F10 - - D6 J10 C5 J9 - - "
    "D5 K7 C4 K8 - - E3 J7 E2 H7 "
    "- - E4 H8 D4 G8 - - C3 F9 "
    "B3 F8 - - E7 AA26 E6 AB27 - - "
    "E1 F11 D1 E11 - - D2 B6 C2 B5 "
    "- - B2 E9 B1 D9 - - A4 E12 "
    "A3 D12 - - A6 D11 A5 D10 - - "
    "C7 C13 B7 B12 - - C8 F13 B8 E13 "
    "- - C12 H14 B11 G13 - - B13 F15 "
    "A13 F14 - - A11 H15 A10 G15 - -";

// The transceiver reference clock's ball: its termination follows it.
constexpr const char* kRefClkLocation = "P9";

// Collects the four oscillators, then the reference clock if asked for, and adds them to the board
// as one CLOCK group. Because the reference clock is part of this group, it is placed only when
// the clock box is ticked too, whatever card sits on the port.
void AddClocks(TMainBoard* board, bool refClock) {
    kit::TGroup g("CLOCK");
    g.Rows({{"OSC_50_B3B", "AF14", IN, V1_5, 0.0f, 20},
            {"OSC_50_B4A", "AA16", IN, V1_5, 0.0f, 20},
            {"OSC_50_B5B", "Y26", IN, V2_5, 0.0f, 20},
            {"OSC_50_B8A", "K14", IN, V2_5, 0.0f, 20}});
    // The ball comes from the constant that TDrevaltBlocks::ExtraQsfText tests, so moving the
    // clock to another ball means changing one place. The signal name has no such constant: it is
    // repeated in that method's text and must be kept equal by hand.
    if (refClock) g.Row({"HSMC_REF_CLK_p", kRefClkLocation, IN, HCSL, 0.0f, 10});
    g.Add(board);
}

// A name with a bracketed range takes one ball for each index, so range and list have to agree in
// length: DDR3_BA[0..2] has three balls, DDR3_A[0..14] fifteen and DDR3_DQ[0..31] thirty-two. The
// clock and strobe pairs use the differential standard, with p and n as separate rows. DDR3_RZQ is
// the one row at plain 1.5 V.
void AddDdr3(TMainBoard* board) {
    kit::AddGroup(
        board, "SDRAM",
        {{"DDR3_CK_p", "AA14", OUT, DIFF_SSTL15},
         {"DDR3_CK_n", "AA15", OUT, DIFF_SSTL15},
         {"DDR3_DQS_p[0]", "V16", IO, DIFF_SSTL15},
         {"DDR3_DQS_n[0]", "W16", IO, DIFF_SSTL15},
         {"DDR3_DQS_p[1]", "V17", IO, DIFF_SSTL15},
         {"DDR3_DQS_n[1]", "W17", IO, DIFF_SSTL15},
         {"DDR3_DQS_p[2]", "Y17", IO, DIFF_SSTL15},
         {"DDR3_DQS_n[2]", "AA18", IO, DIFF_SSTL15},
         {"DDR3_DQS_p[3]", "AC20", IO, DIFF_SSTL15},
         {"DDR3_DQS_n[3]", "AD19", IO, DIFF_SSTL15},
         {"DDR3_CKE", "AJ21", OUT, SSTL15},
         {"DDR3_CS_n", "AB15", OUT, SSTL15},
         {"DDR3_RESET_n", "AK21", OUT, SSTL15},
         {"DDR3_WE_n", "AJ6", OUT, SSTL15},
         {"DDR3_RAS_n", "AH8", OUT, SSTL15},
         {"DDR3_CAS_n", "AH7", OUT, SSTL15},
         {"DDR3_BA[0..2]", "AH10 AJ11 AK11", OUT, SSTL15},
         {"DDR3_DM[0..3]", "AH17 AG23 AK23 AJ27", OUT, SSTL15},
         {"DDR3_ODT", "AE16", OUT, SSTL15},
         {"DDR3_RZQ", "AG17", IN, V1_5},
         {"DDR3_DQ[0..31]",
          "AF18 AE17 AG16 AF16 AH20 AG21 AJ16 AH18 AK18 AJ17 AG18 AK19 AG20 AF19 AJ20 AH24 "
          "AE19 AE18 AG22 AK22 AF21 AF20 AH23 AK24 AF24 AF23 AJ24 AK26 AE23 AE22 AG25 AK27",
          IO, SSTL15},
         {"DDR3_A[0..14]", "AJ14 AK14 AH12 AJ12 AG15 AH15 AK12 AK13 AH13 AH14 AJ9 AK9 AK7 AK8 AG12", OUT, SSTL15}});
}

// The termination block is written while the reference clock is placed.
class TDrevaltBlocks : public TBoardBlocks {
public:
    // Asks the finished board and not the settings record, so the answer is right only after
    // BuildDrevaltBoard has filled the board. With the ball free it returns an empty string and
    // adds nothing to the settings text.
    std::string ExtraQsfText(const TMainBoard& board) const override {
        if (!board.IsLocationUsed(kRefClkLocation)) return {};
        return "\r\n"
               "#============================================================\r\n"
               "# Transceiver \r\n"
               "#============================================================\r\n"
               "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to "
               "HSMC_REF_CLK_p\r\n"
               "\r\n";
    }
};

}  // namespace

// One object without state serves all callers. It is built on the first call and lives until the
// program ends, so callers may keep the reference and must not delete it.
const TBoardBlocks& DrevaltBlocks() {
    static const TDrevaltBlocks blocks;
    return blocks;
}

// Turns a settings record into the board's contents: first the identity and the record checks,
// then the device, then one group for each ticked flag, and the HSMC port last. The record is
// dereferenced at once, so it must not be null. Nothing is written back to it.
void BuildDrevaltBoard(TMainBoard* board, const DREVALT_CONFIG* pConfig) {
    const DREVALT_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_DREVALT;
    // These two checks catch a record that belongs to another board or was filled with another
    // layout. Size has to equal the packed record's 284 bytes, so a change to the struct also
    // changes which records pass.
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_DREVALT);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(DREVALT_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, kDevice, 0);
    // A voltage outside the four entries is the first entry, as the panel shows it.
    const uint8_t hsmcIoStandard = HsmcVoltageIoStandard(Config.nHsmcIoVoltage);
    // The record keeps the card id as a signed byte. The cast gives the unsigned id back, so a
    // stored -56 becomes 200 here, while 0 stays 0 and means that the port has no card.
    const auto card = static_cast<uint8_t>(Config.nHsmcDaughterId);

    // The reference clock is wanted only by a card that needs the transceiver. The test for 0
    // comes first, so DaughterNeedsTransceiver is never asked about an empty port.
    if (Config.bClock) AddClocks(board, card != 0 && DaughterNeedsTransceiver(card));
    if (Config.bLed) kit::AddGroup(board, "LED", {{"LED[0..3]", "AF10 AD10 AE11 AD7", OUT, LVTTL}});
    if (Config.bKey)
        kit::AddGroup(board, "KEY", {{"KEY[0..3]", "AE9 AE12 AD9 AD11", IN, LVTTL}, {"RESET_n", "AD27", IN, LVTTL}});
    // The switches are read at 2.5 V, unlike the keys and LEDs, which use 3.3-V LVTTL.
    if (Config.bSwitch) kit::AddGroup(board, "SW", {{"SW[0..3]", "W25 V25 AC28 AC29", IN, V2_5}});
    if (Config.bSi5338)
        kit::AddGroup(board, "Si5338", {{"SI5338_SCL", "AE26", OUT, LVTTL}, {"SI5338_SDA", "AJ29", IO, LVTTL}});
    if (Config.bTemp)
        kit::AddGroup(board, "Temperature",
                      {{"TEMP_CS_n", "AF8", OUT, LVTTL},
                       {"TEMP_DIN", "AG7", OUT, LVTTL},
                       {"TEMP_DOUT", "AG1", IN, LVTTL},
                       {"TEMP_SCLK", "AF9", OUT, LVTTL}});
    if (Config.bVga)
        kit::AddGroup(board, "VGA",
                      {{"VGA_HS", "AD12", OUT, LVTTL},
                       {"VGA_VS", "AC12", OUT, LVTTL},
                       {"VGA_SYNC_n", "AG2", OUT, LVTTL},
                       {"VGA_CLK", "W20", OUT, LVTTL},
                       {"VGA_BLANK_n", "AH3", OUT, LVTTL},
                       {"VGA_R[0..7]", "AG5 AA12 AB12 AF6 AG6 AJ2 AH5 AJ1", OUT, LVTTL},
                       {"VGA_G[0..7]", "Y21 AA25 AB26 AB22 AB23 AA24 AB25 AE27", OUT, LVTTL},
                       {"VGA_B[0..7]", "AE28 Y23 Y24 AG28 AF28 V23 W24 AF29", OUT, LVTTL}});
    // One flag adds two groups: the audio data and clock signals, and the two-wire control bus
    // under its own heading. The shared frame and bit clocks are bidirectional because either end
    // may drive them.
    if (Config.bAudio) {
        kit::AddGroup(board, "Audio",
                      {{"AUD_ADCLRCK", "AG30", IO, LVTTL},
                       {"AUD_ADCDAT", "AC27", IN, LVTTL},
                       {"AUD_DACLRCK", "AH4", IO, LVTTL},
                       {"AUD_DACDAT", "AG3", OUT, LVTTL},
                       {"AUD_XCK", "AC9", OUT, LVTTL},
                       {"AUD_BCLK", "AE7", IO, LVTTL},
                       {"AUD_MUTE", "AD26", OUT, LVTTL}});
        kit::AddGroup(board, std::string("I2C for ") + "Audio ",
                      {{"AUD_I2C_SCLK", "AH30", OUT, LVTTL}, {"AUD_I2C_SDAT", "AF30", IO, LVTTL}});
    }
    if (Config.bIr) kit::AddGroup(board, "IR Receiver", {{"IRDA_RXD", "AH2", IN, LVTTL}});
    if (Config.bDdr3) AddDdr3(board);
    // An empty port gets no connector at all. The 160 passed here twice must match the entries of
    // kHsmcLocations, which stand ten to a line. Position 40 is therefore the last entry of the
    // fourth line, ball J14, and it is given its direction and standard here, whatever card is
    // chosen.
    if (card != 0)
        kit::AddMaster(board, {"HSMC", CONNECTOR_HSMC, MASTER_HSMC_A, 160}, kit::ConnectorDescription("HSMC", card),
                       kit::ExpandLocations(kHsmcLocations, 160), {{40, IN, hsmcIoStandard}});
}
