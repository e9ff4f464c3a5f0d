// The Spindra board: its version of the two-version board of
// boards/two_header/SpindraTwins.h.
#include "boards/spindra/CONFIG_SPINDRA.h"

#include "boards/kit/TemplateSdcBlocks.h"
#include "boards/spindra/CONFIG_SPINDRA_LOCATIONS.h"
#include "boards/two_header/SpindraTwins.h"
#include "platform/Assert.h"

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<SPINDRA_CONFIG>& SpindraBoard() {
    // The values are positional and must keep the order of the parameter struct's members. The
    // object is built on the first call and lives until the program ends, so callers may keep the
    // reference.
    static const TGpioPairBoard<SPINDRA_CONFIG> board = SpindraVersionBoard<SPINDRA_CONFIG>({
        MAINBOARD_SPINDRA,
        &BuildSpindraBoard,
        {"Cyclone V", "5CSEMA4U23C6", "UFBGA", 896, 0, "6"},
        "L10 L9 H6 H5",
        spindra::kGpioLocations,
        {},
        {},
        {"Arduino_0", "Arduino_1"},
        "SPINDRA",
        "Spindra V1.0.1",
        "Spindra FPGA Board",
        "SPINDRA_PANEL_BITMAP",
        true,
        256,
    });
    return board;
}

const TBoardBlocks& SpindraBlocks() {
    static const TSdcBlocks blocks(nullptr, nullptr, 0, true);
    return blocks;
}

// The record is dereferenced at once, so pConfig must not be null.
void BuildSpindraBoard(TMainBoard* board, const SPINDRA_CONFIG* pConfig) {
    const SPINDRA_CONFIG& Config = *pConfig;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT("CONFIG_SPINDRA", Config.BoardId == MAINBOARD_SPINDRA);
    // Size must equal the packed record's 404 bytes; together with the id this ties the record to
    // the layout that BuildGpioPairBoard is about to read.
    BOARD_ASSERT("CONFIG_SPINDRA", Config.Size == sizeof(SPINDRA_CONFIG));
    BuildGpioPairBoard(board, SpindraBoard(), Config);
}
