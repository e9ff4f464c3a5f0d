#pragma once
// The Fennick board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/kit/MasterIndexes.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The record is the whole body of the board's .cfg files: a byte layout,
// little-endian, with no padding of the compiler's.
#pragma pack(push, 1)
struct FENNICK_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSDRAM;
    uint8_t bADC;
    uint8_t bAccelerometer;
    uint8_t bEEPROM;
    uint8_t bEPCS;
    uint8_t bHeader;
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
};
#pragma pack(pop)

static_assert(sizeof(FENNICK_CONFIG) == 404);
static_assert(offsetof(FENNICK_CONFIG, Size) == 4);
static_assert(offsetof(FENNICK_CONFIG, szProjectName) == 8);
static_assert(offsetof(FENNICK_CONFIG, bOSC) == 136);
static_assert(offsetof(FENNICK_CONFIG, bLED) == 137);
static_assert(offsetof(FENNICK_CONFIG, bButton) == 138);
static_assert(offsetof(FENNICK_CONFIG, bSwitch) == 139);
static_assert(offsetof(FENNICK_CONFIG, bSDRAM) == 140);
static_assert(offsetof(FENNICK_CONFIG, bADC) == 141);
static_assert(offsetof(FENNICK_CONFIG, bAccelerometer) == 142);
static_assert(offsetof(FENNICK_CONFIG, bEEPROM) == 143);
static_assert(offsetof(FENNICK_CONFIG, bEPCS) == 144);
static_assert(offsetof(FENNICK_CONFIG, bHeader) == 145);
static_assert(offsetof(FENNICK_CONFIG, nGpioDaughterId) == 146);
static_assert(offsetof(FENNICK_CONFIG, szGpioPrefixName) == 148);
static_assert(offsetof(FENNICK_CONFIG, szGpioPrefixName[GPIO_1]) == 276);

void BuildFennickBoard(TMainBoard* board, const FENNICK_CONFIG* config);

// What the Fennick adds to the .qsf: the configuration pins it uses as
// regular IO.
const TBoardBlocks& FennickBlocks();
