/*
 * Fixes the Quasset's settings as a packed 408-byte record and declares the functions around it.
 * QuassetBoard() gives the table whose rows point at the record's members, BuildQuassetBoard
 * applies that table to one record to fill a TMainBoard, and QuassetBlocks supplies the board's
 * .qsf addition.
 */
#pragma once
// The Quasset board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct QUASSET_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    // One byte per group from here to bAudio. The table reaches them by member pointer, so their
    // order matters to the file layout, not to the table.
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bPS2;
    uint8_t bSDCARD;
    uint8_t bVGA;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    int8_t nGpioDaughterId[2];
    // Indexed by header like the ids above: the prefixes start at 152 and 280, and 280 + 128 gives
    // the record's 408 bytes.
    char szGpioPrefixName[2][128];
};
#pragma pack(pop)

static_assert(sizeof(QUASSET_CONFIG) == 408);
static_assert(offsetof(QUASSET_CONFIG, Size) == 4);
static_assert(offsetof(QUASSET_CONFIG, szProjectName) == 8);
static_assert(offsetof(QUASSET_CONFIG, bOSC) == 136);
static_assert(offsetof(QUASSET_CONFIG, bLED) == 137);
static_assert(offsetof(QUASSET_CONFIG, bSeg7) == 138);
static_assert(offsetof(QUASSET_CONFIG, bButton) == 139);
static_assert(offsetof(QUASSET_CONFIG, bSwitch) == 140);
static_assert(offsetof(QUASSET_CONFIG, bPS2) == 141);
static_assert(offsetof(QUASSET_CONFIG, bSDCARD) == 142);
static_assert(offsetof(QUASSET_CONFIG, bVGA) == 143);
static_assert(offsetof(QUASSET_CONFIG, bSDRAM) == 144);
static_assert(offsetof(QUASSET_CONFIG, bFlash) == 145);
static_assert(offsetof(QUASSET_CONFIG, bRS232) == 146);
static_assert(offsetof(QUASSET_CONFIG, bSRAM) == 147);
static_assert(offsetof(QUASSET_CONFIG, bSma) == 148);
static_assert(offsetof(QUASSET_CONFIG, bAudio) == 149);
static_assert(offsetof(QUASSET_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(QUASSET_CONFIG, szGpioPrefixName) == 152);

void BuildQuassetBoard(TMainBoard* board, const QUASSET_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<QUASSET_CONFIG>& QuassetBoard();
const TBoardBlocks& QuassetBlocks();
