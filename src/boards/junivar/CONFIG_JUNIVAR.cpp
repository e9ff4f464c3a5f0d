// The Junivar board, whole: its check boxes, its groups with their
// locations, its device, its headers, its panel's facts and its .sdc blocks.
#include "boards/junivar/CONFIG_JUNIVAR.h"

#include <cstring>

#include "boards/junivar/CONFIG_JUNIVAR_LOCATIONS.h"
#include "boards/kit/IoStandards.h"
#include "boards/kit/RecordField.h"
#include "boards/kit/TemplateSdcBlocks.h"
#include "platform/Assert.h"

namespace {

constexpr const char* kUnit = "CONFIG_JUNIVAR";
using namespace iostd;
using C = JUNIVAR_CONFIG;

// A 50 MHz clock input, constrained by its frequency text.
kit::TPinRow Clock(const char* name, const char* location, uint8_t direction) {
    return {name, location, direction, LVTTL, 0.0f, 0, "50.0 MHz"};
}

}  // namespace

// A function's static: other units' statics may ask for it while they start.
const TGpioPairBoard<JUNIVAR_CONFIG>& JunivarBoard() {
    static const TGpioPairBoard<C> board = {
        MAINBOARD_JUNIVAR,
        &BuildJunivarBoard,
        {"Cyclone V", "5CEBA4F23C7", "FBGA", 484, 0, "7"},
        {
            {&C::bClock, "CLOCK", "OSC", {"OSC"}},
            {&C::bLed, "LED x 10", "LED", {"LED"}},
            {&C::bKey, "Button x 4", "Button", {"Button"}},
            {&C::bVga, "VGA", "VGA", {"VGA"}},
            {&C::bSdCard, "microSD Card", "SdCard", {"SdCard"}},
            {&C::bSeg7, "7-Segment x 6", "Seg7", {"Seg7"}},
            {&C::bSwitch, "Switch x 10", "Switch", {"Switch"}},
            {&C::bPs2, "PS2", "PS2", {"PS2"}},
            {&C::bSdram, "SDRAM, 64MB", "SDRAM", {"SDRAM"}},
        },
        {
            {"CLOCK",
             {&C::bClock},
             {Clock("CLOCK_50", "M9", IN), Clock("CLOCK2_50", "H13", IN), Clock("CLOCK3_50", "E10", IN),
              Clock("CLOCK4_50", "V15", IO)}},
            {"SDRAM",
             {&C::bSdram},
             {{"DRAM_ADDR[0..12]", "W8 T8 U11 Y10 N6 AB10 P12 P7 P8 R5 U8 P6 R7", OUT, LVTTL},
              {"DRAM_BA[0..1]", "T7 AB7", OUT, LVTTL},
              {"DRAM_CAS_N", "V6", OUT, LVTTL},
              {"DRAM_CKE", "R6", OUT, LVTTL},
              {"DRAM_CLK", "AB11", OUT, LVTTL},
              {"DRAM_CS_N", "U6", OUT, LVTTL},
              {"DRAM_DQ[0..15]", "Y9 T10 R9 Y11 R10 R11 R12 AA12 AA9 AB8 AA8 AA7 V10 V9 U10 T9", IO, LVTTL},
              {"DRAM_LDQM", "U12", OUT, LVTTL},
              {"DRAM_RAS_N", "AB6", OUT, LVTTL},
              {"DRAM_UDQM", "N8", OUT, LVTTL},
              {"DRAM_WE_N", "AB5", OUT, LVTTL}}},
            {"SEG7",
             {&C::bSeg7},
             {{"HEX0[0..6]", "U21 V21 W22 W21 Y22 Y21 AA22", OUT, LVTTL},
              {"HEX1[0..6]", "AA20 AB20 AA19 AA18 AB18 AA17 U22", OUT, LVTTL},
              {"HEX2[0..6]", "Y19 AB17 AA10 Y14 V14 AB22 AB21", OUT, LVTTL},
              {"HEX3[0..6]", "Y16 W16 Y17 V16 U17 V18 V19", OUT, LVTTL},
              {"HEX4[0..6]", "U20 Y20 V20 U16 U15 Y15 P9", OUT, LVTTL},
              {"HEX5[0..6]", "N9 M8 T14 P14 C1 C2 W19", OUT, LVTTL}}},
            {"KEY", {&C::bKey}, {{"KEY[0..3]", "U7 W9 M7 M6", IN, LVTTL}, {"RESET_N", "P22", IN, LVTTL}}},
            {"LED", {&C::bLed}, {{"LEDR[0..9]", "AA2 AA1 W2 Y3 N2 N1 U2 U1 L2 L1", OUT, LVTTL}}},
            {"PS2",
             {&C::bPs2},
             {{"PS2_CLK", "D3", IO, LVTTL},
              {"PS2_CLK2", "E2", IO, LVTTL},
              {"PS2_DAT", "G2", IO, LVTTL},
              {"PS2_DAT2", "G1", IO, LVTTL}}},
            {"microSD Card",
             {&C::bSdCard},
             {{"SD_CLK", "H11", OUT, LVTTL},
              {"SD_CMD", "B11", IO, LVTTL},
              {"SD_DATA[0..3]", "K9 D12 E12 C11", IO, LVTTL}}},
            {"SW", {&C::bSwitch}, {{"SW[0..9]", "U13 V13 T13 T12 AA15 AB15 AA14 AA13 AB13 AB12", IN, LVTTL}}},
            {"VGA",
             {&C::bVga},
             {{"VGA_B[0..3]", "B6 B7 A8 A7", OUT, LVTTL},
              {"VGA_G[0..3]", "L7 K7 J7 J8", OUT, LVTTL},
              {"VGA_HS", "H8", OUT, LVTTL},
              {"VGA_R[0..3]", "A9 B10 C9 A5", OUT, LVTTL},
              {"VGA_VS", "G8", OUT, LVTTL}}},
        },
        junivar::kGpioLocations,
        "",
        "",
        "JUNIVAR",
        "JUNIVAR",
        "Junivar V1.0.0",
        "Junivar FPGA Board",
        "JUNIVAR_PANEL_BITMAP",
        793,
        536,
        3,
        true,
        5,
        nullptr,
        "JUNIVAR_GPIO_%s",
        400,
        313,
    };
    return board;
}

namespace {

const uint8_t* JunivarRecord(const TMainBoard& board) { return board.m_JunivarConfig.data(); }
const templatesdc::TClockBlock kJunivarClocks[] = {{panelkit::FieldOf(&JUNIVAR_CONFIG::bVga), templatesdc::kVgaClock}};

}  // namespace

const TBoardBlocks& JunivarBlocks() {
    static const TSdcBlocks blocks(&JunivarRecord, kJunivarClocks, false);
    return blocks;
}

void BuildJunivarBoard(TMainBoard* board, const JUNIVAR_CONFIG* pConfig) {
    const JUNIVAR_CONFIG& Config = *pConfig;
    // The .sdc reads its VGA flag from this copy.
    std::memcpy(board->m_JunivarConfig.data(), &Config, sizeof Config);
    board->m_BoardId = Config.BoardId;
    BOARD_ASSERT(kUnit, Config.BoardId == MAINBOARD_JUNIVAR);
    BOARD_ASSERT(kUnit, Config.Size == sizeof(JUNIVAR_CONFIG));
    BuildGpioPairBoard(board, JunivarBoard(), Config);
}
