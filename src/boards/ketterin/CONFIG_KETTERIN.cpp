// The Ketterin board: its version of the board it shares with the Spindra
// (boards/two_header/SpindraTwins.h), with an HDMI transmitter of its own.
#include "boards/ketterin/CONFIG_KETTERIN.h"

#include "boards/ketterin/CONFIG_KETTERIN_LOCATIONS.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/TemplateSdcBlocks.h"
#include "boards/two_header/SpindraTwins.h"
#include "platform/Assert.h"

namespace {

using namespace iostd;
using C = KETTERIN_CONFIG;

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<KETTERIN_CONFIG>& KetterinBoard() {
    // Built at the first call and returned by reference from then on. The braces fill the record
    // by position, so an entry moved or left out shifts the meaning of those after it. The
    // HDMI_TX_D row lists its 24 locations in index order: bit 0 is on AD12 and bit 23 on AE8.
    static const TGpioPairBoard<C> board = SpindraVersionBoard<C>({
        MAINBOARD_KETTERIN,
        &BuildKetterinBoard,
        {"Cyclone V", "5CSEBA6U23I7", "UFBGA", 672, 0, "7"},
        "Y24 W24 W21 W20",
        ketterin::kGpioLocations,
        {{&C::bHdmiTx, "HDMI TX", "HdmiTx", {"HDMI"}}},
        {{"HDMI",
          {&C::bHdmiTx},
          {{"HDMI_I2C_SCL", "U10", IO, LVTTL},
           {"HDMI_I2C_SDA", "AA4", IO, LVTTL},
           {"HDMI_I2S", "T13", IO, LVTTL},
           {"HDMI_LRCLK", "T11", IO, LVTTL},
           {"HDMI_MCLK", "U11", IO, LVTTL},
           {"HDMI_SCLK", "T12", IO, LVTTL},
           {"HDMI_TX_CLK", "AG5", OUT, LVTTL},
           {"HDMI_TX_D[0..23]",
            "AD12 AE12 W8 Y8 AD11 AD10 AE11 Y5 AF10 Y4 AE9 AB4 AE7 AF6 AF8 AF5 AE4 AH2 AH4 AH5 AH6 AG6 AF9 AE8", OUT,
            LVTTL},
           {"HDMI_TX_DE", "AD19", OUT, LVTTL},
           {"HDMI_TX_HS", "T8", OUT, LVTTL},
           {"HDMI_TX_INT", "AF11", IN, LVTTL},
           {"HDMI_TX_VS", "V13", OUT, LVTTL}}}},
        {"Arduino_0", "Arduino_1", "Arduino_2"},
        "KETTERIN",
        "Ketterin V1.0.0",
        "Ketterin FPGA Board",
        "KETTERIN_PANEL_BITMAP",
        false,
        240,
    });
    return board;
}

const TBoardBlocks& KetterinBlocks() {
    // Made once, at the first call; callers share the one object.
    static const TSdcBlocks blocks(nullptr, nullptr, 0, true);
    return blocks;
}

// The definition from KetterinBoard holds this function's address, and this function passes that
// definition on to BuildGpioPairBoard with the record's choices.
void BuildKetterinBoard(TMainBoard* board, const KETTERIN_CONFIG* pConfig) {
    const KETTERIN_CONFIG& Config = *pConfig;
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT("CONFIG_KETTERIN", Config.BoardId == MAINBOARD_KETTERIN);
    // The record carries its own size, 404 bytes for this layout, so a record of another length
    // does not pass.
    BOARD_ASSERT("CONFIG_KETTERIN", Config.Size == sizeof(KETTERIN_CONFIG));
    BuildGpioPairBoard(board, KetterinBoard(), Config);
}
