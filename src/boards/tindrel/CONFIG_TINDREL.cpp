/*
 * Turns a Tindrel settings record into the device, connectors and pins of a TMainBoard.
 * BuildTindrelBoard clears the board's connectors, sets the device of the record's variant, and
 * adds pin groups for the flags that are set, with locations from the tindrel strings. The DDR2
 * socket, the GPIO headers and the Tarvel connectors follow; the first two each rule out one
 * Tarvel. The record is only read.
 */
#include "boards/tindrel/CONFIG_TINDREL.h"

#include <string>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/tindrel/CONFIG_TINDREL_LOCATIONS.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

constexpr const char* kUnit = "CONFIG_TINDREL";
using namespace iostd;

// The family is the device family's own name: the .qsf hands it to Quartus.
const kit::TDeviceRow kDevices[TINDREL_BOARD_TYPES] = {
    {"Stratix III", "EP3SL150F1152C3", "FBGA", 1152, 2},  // TINDREL 150
    {"Stratix III", "EP3SE260F1152C2", "FBGA", 1152, 2},  // TINDREL 260
    {"Stratix III", "EP3SL340H1152C2", "FBGA", 1152, 2},  // TINDREL 340C2
    {"Stratix III", "EP3SL340H1152C3", "FBGA", 1152, 3},  // TINDREL 340C3
    {"Stratix III", "EP3SL150F1152C3", "FBGA", 1152, 2},  // TINDREL 150ES
};

constexpr int DDR2_POSITIONS = 200;
// The number of positions in kDdr2Locations that are not "-": 79 of the 200 are, which leaves 121.
// An edit to that string that changes the count must change this number too, or the assert after
// the socket is added fails.
constexpr int DDR2_PINS = 121;

// Adds one Tarvel connector. n picks the letter, the location string and the master index: n = 2
// gives TARVEL-C, kTarvelLocations[2] and MASTER_TARVEL_A + 2. The four master indexes therefore
// have to be consecutive, and n must stay within 0 to 3.
void AddTarvel(TMainBoard* board, int n, int8_t cardId) {
    const std::string name = platform::Format("TARVEL-%c", 'A' + n);
    // TARVEL-A's 131 and 132 hold no pin.
    const kit::TLocations locations = n == 0 ? kit::TarvelLocations(tindrel::kTarvelLocations[n], {131, 132})
                                             : kit::TarvelLocations(tindrel::kTarvelLocations[n]);
    // The caller passes only ids above 0, so the cast of cardId to uint8_t keeps its value.
    kit::AddMaster(board, {name, CONNECTOR_TARVEL, static_cast<uint8_t>(MASTER_TARVEL_A + n), kit::TARVEL_POSITIONS},
                   kit::ConnectorDescription(name, static_cast<uint8_t>(cardId)), locations);
}

}  // namespace

// Keeps the index into kDevices inside its five rows: 4 gives the last row, 5 or 255 the first.
// The byte is unsigned, so no lower bound needs a test.
int TindrelVariant(uint8_t nBoardType) { return nBoardType < TINDREL_BOARD_TYPES ? nBoardType : 0; }

// The pointer is dereferenced at once and must not be null. The record has to carry this board's
// id and the struct's exact size, which the two asserts check.
void BuildTindrelBoard(TMainBoard* board, const TINDREL_CONFIG* pConfig) {
    const TINDREL_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_TINDREL;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_TINDREL);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(TINDREL_CONFIG));
    // Comes before anything is added, so that building into the same board again does not pile new
    // groups on the old ones.
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, TindrelVariant(Config.nBoardType));

    // Here and below, any nonzero flag byte counts as on.
    if (Config.bOSC)
        kit::AddGroup(board, "CLOCK",
                      {{"OSC1_50", "T33", IN, LVTTL, 0, 20},
                       {"OSC2_50", "W2", IN, LVTTL, 0, 20},
                       {"OSC_BA", "AN18", IN, LVTTL, 0, 20},
                       {"OSC_BB", "AN16", IN, LVTTL, 0, 20},
                       {"OSC_BC", "B17", IN, LVTTL, 0, 20},
                       {"OSC_BD", "B19", IN, LVTTL, 0, 20},
                       {"EXT_CLK_OUT", "V10", OUT, LVTTL},
                       {"EXT_CLK_IN", "U2", IN, LVTTL}});
    if (Config.bLED) {
        // One location table for the three colours, in the order R, G, B.
        const kit::TLocations leds = kit::ExpandLocations(tindrel::kLedLocations, 24);
        kit::TGroup g("LED");
        const char* colours[3] = {"LEDR", "LEDG", "LEDB"};
        // The flat table is read in blocks of eight, one block a colour: c = 1 and i = 3 take
        // leds[11], which becomes LEDG[3].
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 8; ++i)
                g.Pin(platform::Format("%s[%d]", colours[c], i), kit::PinLocation(leds[c * 8 + i]), OUT, LVTTL);
        g.Add(board);
    }
    // The buttons are inputs: the board drives them.
    if (Config.bButton) kit::AddGroup(board, "BUTTON", {{"BUTTON[0..3]", tindrel::kButtonLocations, IN, LVTTL}});
    if (Config.bSwitch) kit::AddGroup(board, "SWITCH", {{"SW[0..3]", tindrel::kSwitchLocations, IN, LVTTL}});
    if (Config.bDIP) kit::AddGroup(board, "DIP SWITCH", {{"DIP_SW[0..7]", tindrel::kDipLocations, IN, LVTTL}});
    if (Config.bTemp)
        kit::AddGroup(board, "Temperature",
                      {{"TEMP_CLK", "?", OUT, LVTTL}, {"TEMP_DATA", "?", IO, LVTTL}, {"TEMP_INTn", "?", IN, LVTTL}});
    if (Config.bSeg7)
        kit::AddGroup(board, "SEG7",
                      {{"HEX0_DP", "?", OUT, LVTTL},
                       {"HEX1_DP", "?", OUT, LVTTL},
                       {"HEX0_D[0..6]", tindrel::kHexLocations[0], OUT, LVTTL},
                       {"HEX1_D[0..6]", tindrel::kHexLocations[1], OUT, LVTTL}});
    if (Config.bUSB)
        kit::AddGroup(board, "USB OTG",
                      {{"OTG_D[0..31]", tindrel::kOtgDataLocations, IO, LVTTL},
                       {"OTG_A[1..17]", tindrel::kOtgAddressLocations, OUT, LVTTL},
                       {"OTG_CS_n", "?", OUT, LVTTL},
                       {"OTG_WE_n", "?", OUT, LVTTL},
                       {"OTG_OE_n", "?", OUT, LVTTL},
                       {"OTG_HC_IRQ", "?", IN, LVTTL},
                       {"OTG_DC_IRQ", "?", IN, LVTTL},
                       {"OTG_RESET_n", "?", OUT, LVTTL},
                       {"OTG_HC_DREQ", "?", IN, LVTTL},
                       {"OTG_HC_DACK", "?", OUT, LVTTL},
                       {"OTG_DC_DREQ", "?", IN, LVTTL},
                       {"OTG_DC_DACK", "?", OUT, LVTTL}});
    if (Config.bSDCARD)
        kit::AddGroup(board, "SDCARD",
                      {{"SD_CMD", "?", IO, LVTTL},
                       {"SD_CLK", "?", OUT, LVTTL},
                       {"SD_WPn", "?", IN, LVTTL},
                       {"SD_DAT", "?", IO, LVTTL},
                       {"SD_DAT3", "?", IO, LVTTL}});

    if (Config.bDDR2) {
        TConnector* pCon =
            kit::AddMaster(board, {"DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM, DDR2_POSITIONS},
                           "DDR2 SODIMM", kit::ExpandLocations(tindrel::kDdr2Locations, DDR2_POSITIONS));
        BOARD_ASSERT(kUnit, pCon->ActivePinCount() == DDR2_PINS);
    }

    // The call depends on the flag alone and is made even when both card ids are 0, unlike the
    // Tarvels below, which need a card.
    if (Config.bGPIO)
        kit::AddGpioHeaders(board, Config.nGpioDaughterId, tindrel::kGpioLocations[GPIO_0],
                            tindrel::kGpioLocations[GPIO_1]);

    for (int n = 0; n < 4; ++n) {
        const int8_t id = Config.nTarvelDaughterId[n];
        // An id of 0 or below adds no connector; the field is signed, so a file byte of 200 reads
        // as -56 and is skipped. A connector whose place is taken is skipped even if the record
        // still names a card for it: with bGPIO set, bDDR2 clear and ids 3, 0, 5, 0, only TARVEL-C
        // is added.
        if (id <= 0 || (n == 0 && Config.bGPIO) || (n == 1 && Config.bDDR2)) continue;
        AddTarvel(board, n, id);
    }
}
