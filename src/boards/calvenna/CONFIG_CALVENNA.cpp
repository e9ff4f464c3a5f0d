/*
 * Defines the Calvenna, a board with a single FPGA, from its settings record. BuildCalvennaBoard
 * checks the record, clears the board, sets the device and adds a pin group for each feature
 * switched on, then the DDR3 socket and the HSMC and FMC connectors that hold a card.
 * CalvennaBlocks separately supplies the board's extra text for the Quartus settings file. The
 * location strings are kept apart from the code and are matched to pins by position.
 */
#include "boards/calvenna/CONFIG_CALVENNA.h"

#include <string>

#include "boards/calvenna/CONFIG_CALVENNA_LOCATIONS.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "cards/SocketMaps.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr const char* kUnit = "CONFIG_CALVENNA";

using namespace iostd;

const kit::TDeviceRow kDevices[] = {{"Stratix IV", "EP4SE820F43C3", "FBGA", 1760, 2}};

// Changes one thing about the common blocks, the extra settings text. It has no data of its own,
// so one shared object is enough.
class TCalvennaBlocks : public TBoardBlocks {
public:
    // The line does not depend on the board passed in. It sets the device-wide I/O standard, while
    // the pins below name their own where they differ. The text brings its own CR LF line end.
    std::string ExtraQsfText(const TMainBoard&) const override {
        return "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"1.5 V\"\r\n";
    }
};

}  // namespace

// The object is created on the first call and lasts until the program ends. Callers get a
// reference to that same object and must not delete it.
const TBoardBlocks& CalvennaBlocks() {
    static const TCalvennaBlocks blocks;
    return blocks;
}

void BuildCalvennaBoard(TMainBoard* board, const CALVENNA_CONFIG* pConfig) {
    const CALVENNA_CONFIG& Config = *pConfig;
    // The id is taken from the record and checked right afterwards.
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_CALVENNA);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(CALVENNA_CONFIG));
    board->ClearConnectors();
    // The table has one row, so the index is fixed and no field of the record takes part.
    kit::SetDevice(board, kDevices, 0);

    // Banks 1, 4 and 5 have no oscillator input.
    if (Config.bOSC)
        kit::AddGroup(board, "CLOCK",
                      {{"OSC_50_BANK2", "AB41", IN, V2_5, 0, 20},
                       {"OSC_50_BANK3", "AW22", IN, V2_5, 0, 20},
                       {"OSC_50_BANK6", "C2", IN, V2_5, 0, 20},
                       {"OSC_50_BANK7", "D21", IN, V2_5, 0, 20},
                       {"OSC_50_BANK8", "B22", IN, V1_5, 0, 20}});
    if (Config.bSma)
        kit::AddGroup(board, "SMA",
                      {{"SMA_CLKIN_p", "AB4", IN, V2_5},
                       {"SMA_CLKIN_n", "AB3", IN, V2_5},
                       {"SMA_CLKOUT_p", "?", OUT, V2_5},
                       {"SMA_CLKOUT_n", "?", OUT, V2_5}});
    if (Config.bLED) kit::AddGroup(board, "LED x 8", {{"LED[0..7]", calvenna::kLedLocations, OUT, V2_5}});
    // The CPU reset has no flag of its own: it is defined together with the buttons and is absent
    // without them.
    if (Config.bButton)
        kit::AddGroup(board, "BUTTON x 4 and CPU_RESET_n",
                      {{"BUTTON[0..3]", calvenna::kButtonLocations, IN, V2_5}, {"CPU_RESET_n", "?", IN, V2_5}});
    if (Config.bSwitch) kit::AddGroup(board, "SLIDE SWITCH x 8", {{"SW[0..7]", calvenna::kSwitchLocations, IN, V2_5}});
    // The FPGA gets no segment lines, just a select and an I2C pair.
    if (Config.bSeg7)
        kit::AddGroup(
            board, "I2C 7-Segment",
            {{"MAX2_CS_n", "?", OUT, V2_5}, {"MAX2_I2C_SCL", "?", OUT, V2_5}, {"MAX2_I2C_SDA", "?", IO, V2_5}});
    if (Config.bTemp)
        kit::AddGroup(board, "Temperature (Addresss 0011000b)",
                      {{"TEMP_CLK", "?", OUT, V1_5},
                       {"TEMP_DATA", "?", IO, V1_5},
                       {"TEMP_INT_n", "?", IN, V1_5},
                       {"TEMP_OVERT_n", "?", IN, V1_5}});
    if (Config.bFan) kit::AddGroup(board, "Fan", {{"FAN_CTRL", "?", OUT, V1_5}, {"FAN_SPEED", "?", IN, V1_5}});

    // One bus for both memories, added once if either is on. The control pins have their own
    // groups below, one for each memory.
    if (Config.bFlash || Config.bSSRAM) {
        kit::TGroup g("Flash and SSRAM Address/Data Share Bus");
        g.Row({"FSM_D[0..15]", calvenna::kFsmDataLocations, IO, V2_5});
        // The SSRAM alone uses the lower 20 address lines.
        const kit::TLocations address = kit::ExpandLocations(calvenna::kFsmAddressLocations, 25);
        // All 25 locations are expanded in either case, and the SSRAM alone simply stops after the
        // first 20.
        const int lines = Config.bFlash ? 25 : 20;
        // The list counts from 0 and the names from 1: address[0] belongs to FSM_A[1], and without
        // Flash the last pin is FSM_A[20] from address[19].
        for (int i = 0; i < lines; ++i) g.Pin(Format("FSM_A[%d]", i + 1), kit::PinLocation(address[i]), OUT, V2_5);
        g.Add(board);
    }
    if (Config.bFlash)
        kit::AddGroup(board, "Flash Control",
                      {{"FLASH_RDY_BSY_n", "?", IN, V2_5},
                       {"FLASH_CLK", "?", OUT, V2_5},
                       {"FLASH_RESET_n", "?", OUT, V2_5},
                       {"FLASH_OE_n", "?", OUT, V2_5},
                       {"FLASH_WE_n", "?", OUT, V2_5},
                       {"FLASH_ADV_n", "?", OUT, V2_5},
                       {"FLASH_CE_n", "?", OUT, V2_5},
                       {"FLASH_WP_n", "?", OUT, V2_5}});
    if (Config.bSSRAM)
        kit::AddGroup(board, "SSRAM Control",
                      {{"SSRAM_BWA_n", "?", OUT, V2_5},
                       {"SSRAM_BWB_n", "?", OUT, V2_5},
                       {"SSRAM_CLK", "?", OUT, V2_5},
                       {"SSRAM_OE_n", "?", OUT, V2_5},
                       {"SSRAM_WE_n", "?", OUT, V2_5},
                       {"SSRAM_GW_n", "?", OUT, V2_5},
                       {"SSRAM_CE1_n", "?", OUT, V2_5},
                       {"SSRAM_ADSC_n", "?", OUT, V2_5},
                       {"SSRAM_ADSP_n", "?", OUT, V2_5},
                       {"SSRAM_ADV_n", "?", OUT, V2_5},
                       {"SSRAM_MODE", "?", OUT, V2_5},
                       {"SSRAM_ZZ", "?", OUT, V2_5}});

    // The flag brings the socket and the two mem_oct pins together, so neither is defined without
    // the other.
    if (Config.bDDR3) {
        // A scratch connector that only tells FollowSocketMap which positions carry signals; it is
        // never added to the board. The 204 must be the same for the slots and the master.
        TConnector map("", "", CONNECTOR_NONE, -1);
        LoadSodimmDdr3LowerCasePins(map, 1, 0, 0);
        kit::TLocations slots = kit::ExpandLocations(calvenna::kDdr3Locations, 204);
        kit::FollowSocketMap(slots, map);
        kit::AddMaster(board, {"DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, MASTER_DDR3_SODIMM, 204}, "", slots);
        kit::AddGroup(board, "OCT RUP/RDN for Altera DDR3 NewPHY Controller",
                      {{"mem_oct_rdn", "J32", IN, V1_5}, {"mem_oct_rup", "K32", IN, V1_5}});
    }

    // A port whose id is 0 gets no connector. For the others the last argument of AddMaster lists
    // exceptions by pin number: 33 and 34 are set to V2_5, 40 is a V1_5 input, and 96 and 98 are
    // made inputs with no standard given.
    for (int n = 0; n < 2; ++n) {
        if (Config.nHSMCDaughterId[n] == 0) continue;
        const std::string name = Format("HSMC-%c", 'A' + n);
        // The Default card's SDA/SCL keep their bank's standard; its clock
        // inputs stay inputs.
        kit::AddMaster(board, {name, CONNECTOR_HSMC, MasterHsmc(n), 160},
                       kit::ConnectorDescription(name, static_cast<uint8_t>(Config.nHSMCDaughterId[n])),
                       kit::ExpandLocations(calvenna::kHsmcLocations[n], 160),
                       {{33, 0, V2_5}, {34, 0, V2_5}, {40, IN, V1_5}, {96, IN}, {98, IN}});
    }
    // Same scheme for the four FMC ports, with 400 positions each and no exceptions.
    for (int n = 0; n < 4; ++n) {
        if (Config.nFMCDaughterId[n] == 0) continue;
        const std::string name = Format("FMC-%c", 'A' + n);
        kit::AddMaster(board, {name, CONNECTOR_FMC_HPC, MasterFmc(n), 400},
                       kit::ConnectorDescription(name, static_cast<uint8_t>(Config.nFMCDaughterId[n])),
                       kit::ExpandLocations(calvenna::kFmcLocations[n], 400));
    }

    const int8_t* fmc = Config.nFMCDaughterId;
    // Without this test a board with no FMC card would get an empty group.
    if (fmc[0] != 0 || fmc[1] != 0 || fmc[2] != 0 || fmc[3] != 0) {
        kit::TGroup g("FMC I2C");
        // Ports A and B share one I2C pair, C and D the other. A card on C alone gives just the
        // two FMCD pins; cards on A and D give all four.
        if (fmc[0] != 0 || fmc[1] != 0) g.Rows({{"FMAB_CLK", "AD30", OUT, V2_5}, {"FMAB_SDA", "AG38", IO, V2_5}});
        if (fmc[2] != 0 || fmc[3] != 0) g.Rows({{"FMCD_CLK", "AG37", OUT, V2_5}, {"FMCD_SDA", "AD31", IO, V2_5}});
        g.Add(board);
    }
}
