/*
 * Declares the Lumbrin's packed settings record and the functions that turn it into a board model.
 * LumbrinBoard() supplies the one table that the panel and BuildLumbrinBoard both use, and the
 * record says which of its groups are wanted. Because the record is also the file body, its
 * offsets may not move, and the asserts hold them.
 */
#pragma once
// The Lumbrin board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct LUMBRIN_CONFIG {
    uint8_t BoardId;
    // Fills offsets 1 to 3, since the packing adds no padding before Size.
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
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    uint8_t bEthernet;
    uint8_t bIR;
    uint8_t bTvDecode;
    uint8_t bUSB;
    int8_t nGpioDaughterId[2];
    // One prefix per header, with the same index as the card ids: the first starts at 157, the
    // second at 157 + 128 = 285.
    char szGpioPrefixName[2][128];
    // The prefixes end at 157 + 256 = 413; three bytes complete the 416.
    uint8_t reserved1[3];
};
#pragma pack(pop)

static_assert(sizeof(LUMBRIN_CONFIG) == 416);
static_assert(offsetof(LUMBRIN_CONFIG, Size) == 4);
static_assert(offsetof(LUMBRIN_CONFIG, szProjectName) == 8);
static_assert(offsetof(LUMBRIN_CONFIG, bOSC) == 136);
static_assert(offsetof(LUMBRIN_CONFIG, bLED) == 137);
static_assert(offsetof(LUMBRIN_CONFIG, bSeg7) == 138);
static_assert(offsetof(LUMBRIN_CONFIG, bButton) == 139);
static_assert(offsetof(LUMBRIN_CONFIG, bSwitch) == 140);
static_assert(offsetof(LUMBRIN_CONFIG, bPS2) == 141);
static_assert(offsetof(LUMBRIN_CONFIG, bSDCARD) == 142);
static_assert(offsetof(LUMBRIN_CONFIG, bVGA) == 143);
static_assert(offsetof(LUMBRIN_CONFIG, bLCD) == 144);
static_assert(offsetof(LUMBRIN_CONFIG, bSDRAM) == 145);
static_assert(offsetof(LUMBRIN_CONFIG, bFlash) == 146);
static_assert(offsetof(LUMBRIN_CONFIG, bRS232) == 147);
static_assert(offsetof(LUMBRIN_CONFIG, bSRAM) == 148);
static_assert(offsetof(LUMBRIN_CONFIG, bSma) == 149);
static_assert(offsetof(LUMBRIN_CONFIG, bAudio) == 150);
static_assert(offsetof(LUMBRIN_CONFIG, bEthernet) == 151);
static_assert(offsetof(LUMBRIN_CONFIG, bIR) == 152);
static_assert(offsetof(LUMBRIN_CONFIG, bTvDecode) == 153);
static_assert(offsetof(LUMBRIN_CONFIG, bUSB) == 154);
static_assert(offsetof(LUMBRIN_CONFIG, nGpioDaughterId) == 155);
static_assert(offsetof(LUMBRIN_CONFIG, szGpioPrefixName) == 157);
static_assert(offsetof(LUMBRIN_CONFIG, reserved1) == 413);

void BuildLumbrinBoard(TMainBoard* board, const LUMBRIN_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<LUMBRIN_CONFIG>& LumbrinBoard();
const TBoardBlocks& LumbrinBlocks();
