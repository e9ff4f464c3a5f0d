/*
 * Fixes the byte layout of a Vornel project's settings and declares what turns such a record into
 * a board. The struct is packed and its offsets are checked at compile time, because the same
 * bytes are the file format. VornelBoard() gives the table that the panel and BuildVornelBoard
 * both read, and VornelBlocks() takes its .qsf text from that table.
 */
#pragma once
// The Vornel board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct VORNEL_CONFIG {
    uint8_t BoardId;
    // Packing inserts no padding, so these bytes are spelled out to put Size at offset 4.
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bPS2;
    uint8_t bSDCARD;
    uint8_t bVGA;
    uint8_t bLCD;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    uint8_t reserved1[2];
};
#pragma pack(pop)

// 1 + 3 + 4 + 128 + 12 flags + 2 + 256 + 2 = 408; a field added or resized stops the build here.
static_assert(sizeof(VORNEL_CONFIG) == 408);
static_assert(offsetof(VORNEL_CONFIG, Size) == 4);
static_assert(offsetof(VORNEL_CONFIG, szProjectName) == 8);
static_assert(offsetof(VORNEL_CONFIG, bOSC) == 136);
static_assert(offsetof(VORNEL_CONFIG, bLED) == 137);
static_assert(offsetof(VORNEL_CONFIG, bSeg7) == 138);
static_assert(offsetof(VORNEL_CONFIG, bButton) == 139);
static_assert(offsetof(VORNEL_CONFIG, bSwitch) == 140);
static_assert(offsetof(VORNEL_CONFIG, bPS2) == 141);
static_assert(offsetof(VORNEL_CONFIG, bSDCARD) == 142);
static_assert(offsetof(VORNEL_CONFIG, bVGA) == 143);
static_assert(offsetof(VORNEL_CONFIG, bLCD) == 144);
static_assert(offsetof(VORNEL_CONFIG, bSDRAM) == 145);
static_assert(offsetof(VORNEL_CONFIG, bFlash) == 146);
static_assert(offsetof(VORNEL_CONFIG, bRS232) == 147);
static_assert(offsetof(VORNEL_CONFIG, nGpioDaughterId) == 148);
static_assert(offsetof(VORNEL_CONFIG, szGpioPrefixName) == 150);
static_assert(offsetof(VORNEL_CONFIG, reserved1) == 406);

void BuildVornelBoard(TMainBoard* board, const VORNEL_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<VORNEL_CONFIG>& VornelBoard();
const TBoardBlocks& VornelBlocks();
