/*
 * Builds the Rusketh's board model from its settings record and supplies the board's extra .qsf
 * lines. Groups are written as rows of names, while their locations stand in one string per group,
 * and AddGroupAt pairs the two by position. The HSMC connector is added only when a card is
 * chosen. The .qsf text is worked out later from the finished model, by asking which configuration
 * pins its locations take.
 */
#include "boards/rusketh/CONFIG_RUSKETH.h"

#include <initializer_list>
#include <string>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "boards/rusketh/CONFIG_RUSKETH_LOCATIONS.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_RUSKETH";
using namespace iostd;

const kit::TDeviceRow kDevices[] = {{"Cyclone III", "EP3C25F324C6", "FBGA", 324, 6}};

// Joins string literals at compile time, so the argument has to be a literal. The line ends in CR
// LF.
#define REGULAR_IO(what) "set_global_assignment -name " what " \"USE AS REGULAR IO\"\r\n"

// The configuration pins stay reserved unless the .qsf frees them, which
// it does for each one that a pin of the project takes.
struct TConfigPinRule {
    // Compared with the locations in use on the board.
    const char* location;
    const char* text;
};
const TConfigPinRule kConfigPinRules[] = {
    {"D1", REGULAR_IO("RESERVE_DATA1_AFTER_CONFIGURATION")},
    {"H3", REGULAR_IO("RESERVE_DATA0_AFTER_CONFIGURATION")},
    {"E18", REGULAR_IO("CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION")},
};

#undef REGULAR_IO

class TRuskethBlocks : public TBoardBlocks {
public:
    // Returns one line per rule whose location is taken, in table order: with only H3 in use, just
    // the DATA0 line; with none, an empty string.
    std::string ExtraQsfText(const TMainBoard& board) const override {
        std::string s;
        for (const TConfigPinRule& r : kConfigPinRules)
            if (board.IsLocationUsed(r.location)) s += r.text;
        return s;
    }
};

// One row of a group whose locations are one string for the whole group,
// in the order of its rows and of their bus members.
struct TGroupRow {
    const char* name;
    uint8_t direction;
    uint8_t ioStandard;
};

// Counts pins, not rows: CPU_RESET_N and KEY[0..3] give 1 + 4 = 5.
int PinCount(std::initializer_list<TGroupRow> rows) {
    int n = 0;
    for (const TGroupRow& r : rows) n += static_cast<int>(kit::ExpandName(r.name).size());
    return n;
}

// The counter k runs on across the rows, so the string's order must be that of the rows: for the
// KEY group CPU_RESET_N takes entry 0 and KEY[0] entry 1. Inserting or moving a row means changing
// the string as well.
void AddGroupAt(TMainBoard* board, const char* name, const char* locations, std::initializer_list<TGroupRow> rows) {
    const kit::TLocations at = kit::ExpandLocations(locations, PinCount(rows));
    kit::TGroup g(name);
    size_t k = 0;
    for (const TGroupRow& r : rows)
        for (const std::string& pin : kit::ExpandName(r.name))
            g.Pin(pin, kit::PinLocation(at[k++]), r.direction, r.ioStandard);
    g.Add(board);
}

}  // namespace

const TBoardBlocks& RuskethBlocks() {
    static const TRuskethBlocks blocks;
    return blocks;
}

// Expects a record of this board and size. AttachRuskethCard works on the model this leaves
// behind.
void BuildRuskethBoard(TMainBoard* board, const RUSKETH_CONFIG* pConfig) {
    const RUSKETH_CONFIG& Config = *pConfig;
    board->m_BoardId = MAINBOARD_RUSKETH;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_RUSKETH);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(RUSKETH_CONFIG));
    board->ClearConnectors();
    kit::SetDevice(board, kDevices, 0);

    // A period of 20 ns, thus 50 MHz.
    if (Config.bOSC) kit::AddGroup(board, "CLOCK", {{"OSC_CLK", "V9", IN, V2_5, 0, 20}});
    if (Config.bLED) AddGroupAt(board, "LED", rusketh::kLedLocations, {{"LED[0..3]", OUT, V2_5}});
    if (Config.bButton)
        AddGroupAt(board, "KEY", rusketh::kKeyLocations, {{"CPU_RESET_N", IN, V2_5}, {"KEY[0..3]", IN, V2_5}});
    // The rows make 42 pins, as many as the string has entries.
    if (Config.bSDRAM)
        AddGroupAt(board, "DDR SDRAM", rusketh::kDdrLocations,
                   {{"DDR_CLK", IO, SSTL2},
                    {"DDR_CLK_N", IO, SSTL2},
                    {"DDR_CS_N", OUT, V2_5},
                    {"DDR_CKE", OUT, V2_5},
                    {"DDR_ADDR[0..12]", OUT, SSTL2},
                    {"DDR_BA[0..1]", OUT, SSTL2},
                    {"DDR_RAS_N", OUT, SSTL2},
                    {"DDR_CAS_N", OUT, SSTL2},
                    {"DDR_WE_N", OUT, SSTL2},
                    {"DDR_DQ[0..15]", IO, SSTL2},
                    {"DDR_DQS[0..1]", IO, SSTL2},
                    {"DDR_DM[0..1]", OUT, SSTL2}});
    // The flash and the SSRAM share the address and data lines; the flash
    // has no control lines of its own here.
    if (Config.bFlashSSRAM)
        AddGroupAt(board, "FLASH and SSRAM", rusketh::kFlashSsramLocations,
                   {{"FLASH_SRAM_A[1..25]", OUT, V2_5},
                    {"FLASH_SRAM_DQ[0..31]", IO, V2_5},
                    {"SRAM_OE_N", OUT, V2_5},
                    {"SRAM_CE_N", OUT, V2_5},
                    {"SRAM_WE_N", OUT, V2_5},
                    {"SRAM_BE_N[0..3]", OUT, V2_5},
                    {"SRAM_ADSC_N", OUT, V2_5},
                    {"SRAM_CLK", OUT, V2_5}});

    // Zero and negative ids mean no card, and then there is no connector either. The test comes
    // before the cast, which would turn -1 into 255.
    if (Config.nHSMCDaughterId > 0)
        kit::AddMaster(board, {"HSMC", CONNECTOR_HSMC, MASTER_HSMC_A, RUSKETH_HSMC_POSITIONS},
                       kit::ConnectorDescription("HSMC", static_cast<uint8_t>(Config.nHSMCDaughterId)),
                       kit::ExpandLocations(rusketh::kHsmcLocations, RUSKETH_HSMC_POSITIONS));
}
