/*
 * Turns a settings record into a board description. The build checks the record's id and size,
 * sets the device, adds a pin group for each block that is switched on, and then adds the DDR2 and
 * Tarvel connectors that cards attach to. Pin locations come from the orvale string tables and the
 * shared SODIMM table. The .qsf addition works from the finished board instead of the record, so
 * it must be asked for after the build.
 */
#include "boards/orvale/CONFIG_ORVALE.h"

#include <string>

#include "boards/kit/DDR2_SODIMM_112.h"
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/orvale/CONFIG_ORVALE_LOCATIONS.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

constexpr const char* kUnit = "CONFIG_ORVALE";
using namespace iostd;

// A pin count of -1: the .qsf writes no device-filter pin count.
const kit::TDeviceRow kDevices[] = {{"Cyclone III", "EP3C120F780C7", "FBGA", -1, 7}};

class TOrvaleBlocks : public TBoardBlocks {
public:
    std::string ExtraQsfText(const TMainBoard& board) const override {
        // P28 doubles as nCEO. The assignment is written only when a pin sits there, because the
        // fitter otherwise keeps that pin reserved.
        if (!board.IsLocationUsed("P28")) return {};
        return "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
    }
};

}  // namespace

const TBoardBlocks& OrvaleBlocks() {
    static const TOrvaleBlocks blocks;
    return blocks;
}

void BuildOrvaleBoard(TMainBoard* board, const ORVALE_CONFIG* pConfig) {
    const ORVALE_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_ORVALE;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_ORVALE);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(ORVALE_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);

    if (Config.bOSC) kit::AddGroup(board, "CLOCK", {{"OSC_100", "AG14", IN, LVTTL, 0, 10}});
    if (Config.bLED) kit::AddGroup(board, "LED", {{"LED[0..3]", orvale::kLedLocations, OUT, LVTTL}});
    if (Config.bButton) kit::AddGroup(board, "BUTTON", {{"BUTTON[0..1]", orvale::kButtonLocations, IN, LVTTL}});
    if (Config.bGpio) kit::AddGroup(board, "GPIO Header", {{"GPIO[0..9]", orvale::kGpioLocations, IO, LVTTL}});

    if (Config.bDDR2) {
        const TConnector* ddr2 =
            kit::AddMaster(board, {"DDR2", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM, 200}, "DDR2 Sodimm Enabled",
                           kit::ExpandLocations(kDdr2Sodimm112Locations, 200));
        // A change to the shared location table that alters the number of located pins must also
        // update kDdr2Sodimm112Located, or the build stops here.
        BOARD_ASSERT(kUnit, ddr2->ActivePinCount() == kDdr2Sodimm112Located);
    }
    // Zero and negative ids add no connector. The master index belongs to the connector, not to
    // the order of adding: TARVEL 2/3 is MASTER_TARVEL_0 + 1 although it is added first, and the
    // panel's slot rows use the same numbers.
    if (Config.nTarvel23DaughterId > 0)
        kit::AddMaster(board, {"TARVEL_23", CONNECTOR_TARVEL, static_cast<uint8_t>(MASTER_TARVEL_0 + 1), 180},
                       platform::Format("TARVEL2/TARVEL3 connect to %s",
                                        BoardName(static_cast<uint8_t>(Config.nTarvel23DaughterId)).c_str()),
                       kit::TarvelLocations(orvale::kTarvel23Wired));
    if (Config.nTarvel1DaughterId > 0)
        kit::AddMaster(board, {"TARVEL_1", CONNECTOR_TARVEL, MASTER_TARVEL_0, 180},
                       platform::Format("TARVEL1 connect to %s",
                                        BoardName(static_cast<uint8_t>(Config.nTarvel1DaughterId)).c_str()),
                       kit::TarvelLocations(orvale::kTarvel1Wired));
}
