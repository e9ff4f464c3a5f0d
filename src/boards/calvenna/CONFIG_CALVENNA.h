#pragma once
// The Calvenna board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/kit/MasterIndexes.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The record is the whole body of the board's .cfg files: a byte layout,
// little-endian, with no padding of the compiler's.
#pragma pack(push, 1)
struct CALVENNA_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bDDR3;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    int8_t nHSMCDaughterId[2];
    char szHSMCPrefixName[2][128];
    int8_t nFMCDaughterId[4];
    char szFMCPrefixName[4][128];
    uint8_t reserved1[3];
};
#pragma pack(pop)

static_assert(sizeof(CALVENNA_CONFIG) == 924);
static_assert(offsetof(CALVENNA_CONFIG, Size) == 4);
static_assert(offsetof(CALVENNA_CONFIG, szProjectName) == 8);
static_assert(offsetof(CALVENNA_CONFIG, bOSC) == 136);
static_assert(offsetof(CALVENNA_CONFIG, bLED) == 137);
static_assert(offsetof(CALVENNA_CONFIG, bSeg7) == 138);
static_assert(offsetof(CALVENNA_CONFIG, bButton) == 139);
static_assert(offsetof(CALVENNA_CONFIG, bSwitch) == 140);
static_assert(offsetof(CALVENNA_CONFIG, bSma) == 141);
static_assert(offsetof(CALVENNA_CONFIG, bTemp) == 142);
static_assert(offsetof(CALVENNA_CONFIG, bDDR3) == 143);
static_assert(offsetof(CALVENNA_CONFIG, bFan) == 144);
static_assert(offsetof(CALVENNA_CONFIG, bSSRAM) == 145);
static_assert(offsetof(CALVENNA_CONFIG, bFlash) == 146);
static_assert(offsetof(CALVENNA_CONFIG, nHSMCDaughterId) == 147);
static_assert(offsetof(CALVENNA_CONFIG, szHSMCPrefixName) == 149);
static_assert(offsetof(CALVENNA_CONFIG, szHSMCPrefixName) + 128 == 277);
static_assert(offsetof(CALVENNA_CONFIG, nFMCDaughterId) == 405);
static_assert(offsetof(CALVENNA_CONFIG, szFMCPrefixName) == 409);
static_assert(offsetof(CALVENNA_CONFIG, szFMCPrefixName) + 3 * 128 == 793);
static_assert(offsetof(CALVENNA_CONFIG, reserved1) == 921);

void BuildCalvennaBoard(TMainBoard* board, const CALVENNA_CONFIG* config);

// What the Calvenna adds to the .qsf: its default IO standard.
const TBoardBlocks& CalvennaBlocks();
