/*
 * Turns a CENDROW_CONFIG record into the pins and connectors of a TMainBoard. Building checks the
 * record and clears the board, then non-zero flags add named groups of pins, and finally the DDR2
 * socket and the HSMC ports in use are added as master connectors for cards to attach to. Many pin
 * locations come from strings that are expanded to one entry per pin, so an entry's position
 * decides which signal it belongs to. A separate stateless object supplies two fixed .qsf
 * assignments.
 */
#include "boards/cendrow/CONFIG_CENDROW.h"

#include <string>

#include "boards/cendrow/CONFIG_CENDROW_LOCATIONS.h"
#include "boards/kit/DDR2_SODIMM_112.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

constexpr const char* kUnit = "CONFIG_CENDROW";
using namespace iostd;

const kit::TDeviceRow kDevices[] = {{"Arria II GX", "EP2AGX125EF35C4ES", "FBGA", 1152, 4}};

class TCendrowBlocks : public TBoardBlocks {
public:
    // Each assignment ends in its own CRLF, so text appended after this starts on a new line.
    std::string ExtraQsfText(const TMainBoard&) const override {
        return "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n"
               "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n";
    }
};

// Entry `k` of a location string of `count` entries.
std::string Entry(const char* locations, int count, int k) { return kit::ExpandLocations(locations, count)[k]; }

void AddPcie(TMainBoard* board) {
    kit::TGroup g("PCIe x 8");
    // Only the p pin of each lane: its n pin follows it in the fitter.
    for (int i = 0; i < 8; ++i) {
        // A lane's table row holds RX p, RX n, TX p, TX n, so columns 0 and 2 are the two p pins.
        g.Pin(platform::Format("PCIE_RX_p[%d]", i), kit::PinLocation(cendrow::kPcieLanes[i][0]), IN, PCML1_5);
        g.Pin(platform::Format("PCIE_TX_p[%d]", i), kit::PinLocation(cendrow::kPcieLanes[i][2]), OUT, PCML1_5);
    }
    const char* side = cendrow::kPcieSideband;
    g.Rows({{"PCIE_REFCLK_p", "AE29", IN, HCSL}, {"PCIE_REFCLK_n", "AE30", IN, HCSL}});
    const char* names[] = {"PCIE_PREST_n", "PCIE_WAKE_n", "PCIE_SMBCLK", "PCIE_SMBDAT",
                           "PCIE_LED_X1",  "PCIE_LED_X4", "PCIE_LED_X8"};
    const uint8_t dirs[] = {IN, OUT, IN, IN, OUT, OUT, OUT};
    for (int k = 0; k < 7; ++k) g.Pin(names[k], kit::PinLocation(Entry(side, 7, k)), dirs[k], V2_5);
    // Eight lanes give 16 pins, the reference clock 2 and the sideband 7, which makes 25.
    BOARD_ASSERT(kUnit, g.Count() == 25);
    g.Add(board);
}

}  // namespace

const TBoardBlocks& CendrowBlocks() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TCendrowBlocks blocks;
    return blocks;
}

void BuildCendrowBoard(TMainBoard* board, const CENDROW_CONFIG* pConfig) {
    const CENDROW_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_CENDROW;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_CENDROW);
    // The packed record is 404 bytes. The panel's defaults leave 0 here and in BoardId, so both
    // must be written before a build.
    BOARD_ASSERT(kUnit, Config.Size == sizeof(CENDROW_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);
    const bool extras = Config.bPortBExtras != 0;

    if (Config.bOSC) {
        kit::TGroup g("CLOCK");
        g.Rows({{"CLK_155_P", "R29", IN, LVPECL, 0, 6},
                {"CLKIN_BOT_P", "AJ19", IN, LVDS},
                {"CLKIN_REF_Q2_P", "U29", IN, LVDS},
                {"CLKIN_TOP_P", "F18", IN, LVDS},
                {"CLKIN_REF_Q1_1_P", "AA29", IN, LVDS},
                {"CLKIN_REF_Q1_2_P", "W29", IN, LVDS}});
        if (extras) g.Row({"CLKIN_REF_Q3_P", "N29", IN, LVDS});
        g.Add(board);
    }
    if (Config.bLED) {
        kit::TGroup g("LED");
        g.Row({"USER_LED[0..3]", cendrow::kUserLedLocations, OUT, V2_5});
        const char* names[] = {"HSMA_TX_LED", "HSMA_RX_LED", "HSMB_TX_LED", "HSMB_RX_LED"};
        // The location list runs HSMA_TX, HSMA_RX, HSMB_TX, HSMB_RX, so stopping at 2 leaves out
        // port B's pair.
        for (int k = 0; k < (extras ? 4 : 2); ++k)
            g.Pin(names[k], kit::PinLocation(Entry(cendrow::kHsmcLedLocations, 4, k)), OUT, V2_5);
        g.Add(board);
    }
    if (Config.bButton) {
        kit::TGroup g("BUTTON and CPU Reset");
        for (int k = 0; k < 2; ++k)
            g.Pin(platform::Format("USER_PB[%d]", k), kit::PinLocation(Entry(cendrow::kButtonLocations, 3, k)), IN,
                  V1_8);
        g.Pin("CPU_RESET", kit::PinLocation(Entry(cendrow::kButtonLocations, 3, 2)), IN, V2_5);
        g.Add(board);
    }
    if (Config.bDIP) kit::AddGroup(board, "DIP", {{"USER_DIP[0..3]", cendrow::kDipLocations, IN, V2_5}});
    if (Config.bLCD) {
        kit::TGroup g("LCD");
        g.Row({"LCD_DATA[0..7]", cendrow::kLcdDataLocations, IO, V2_5});
        const char* names[] = {"LCD_WEn", "LCD_CSn", "LCD_D_Cn"};
        for (int k = 0; k < 3; ++k)
            g.Pin(names[k], kit::PinLocation(Entry(cendrow::kLcdControlLocations, 3, k)), OUT, V2_5);
        g.Add(board);
    }
    if (Config.bPciBus) AddPcie(board);

    if (Config.bDDR2) {
        // The panel attaches the memory module at the same MASTER_DDR2_SODIMM index under the same
        // flag, so it relies on this master.
        const TConnector* ddr2 = kit::AddMaster(board, {"DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM, 200},
                                                "DDR2 SODIMM", kit::ExpandLocations(kDdr2Sodimm112Locations, 200));
        // The socket's own table gives the count.
        BOARD_ASSERT(kUnit, ddr2->ActivePinCount() == kDdr2Sodimm112Located);
    }
    for (int n = 0; n < 2; ++n) {
        // An id of 0 means no card, and the port then gets no master. Ids above 127 are negative
        // in this signed byte; the cast below restores them, so -56 names board 200 again.
        const int8_t id = Config.nPortDaughterId[n];
        if (id == 0) continue;
        kit::AddMaster(board, {platform::Format("HSMC-%c", 'A' + n), CONNECTOR_HSMC, MasterHsmc(n), 160},
                       platform::Format("HSMC-%c connect to %s", 'A' + n, BoardName(static_cast<uint8_t>(id)).c_str()),
                       kit::ExpandLocations(cendrow::kHsmcLocations[n], 160));
    }
}
