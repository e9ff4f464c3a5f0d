#pragma once
// The Kelmarin board: its settings record, its board definition and what it
// adds to the project (the clock chips' controllers).
#include <cstddef>
#include <cstdint>

#include "boards/kit/MasterIndexes.h"
#include "boards/stratix_v/StratixVBoard.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian,
// with no padding of the compiler's.
#pragma pack(push, 1)
struct KELMARIN_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSATA[4];  // host 0, host 1, device 0, device 1
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bDDR3[2];  // SODIMM sockets A and B
    uint8_t bQdr[4];
    uint8_t bSfp[4];
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bRs422;
    uint8_t reserved1[3];
    int32_t nSi570Index;
    int32_t nCdcm61004Index;
    int32_t nCdcm61001Index;
};
#pragma pack(pop)

static_assert(sizeof(KELMARIN_CONFIG) == KELMARIN_CONFIG_SIZE);
static_assert(offsetof(KELMARIN_CONFIG, Size) == 4);
static_assert(offsetof(KELMARIN_CONFIG, szProjectName) == 8);
static_assert(offsetof(KELMARIN_CONFIG, bOSC) == 136);
static_assert(offsetof(KELMARIN_CONFIG, bLED) == 137);
static_assert(offsetof(KELMARIN_CONFIG, bSeg7) == 138);
static_assert(offsetof(KELMARIN_CONFIG, bButton) == 139);
static_assert(offsetof(KELMARIN_CONFIG, bSwitch) == 140);
static_assert(offsetof(KELMARIN_CONFIG, bSATA) == 141);
static_assert(offsetof(KELMARIN_CONFIG, bSma) == 145);
static_assert(offsetof(KELMARIN_CONFIG, bTemp) == 146);
static_assert(offsetof(KELMARIN_CONFIG, bDDR3) == 147);
static_assert(offsetof(KELMARIN_CONFIG, bQdr) == 149);
static_assert(offsetof(KELMARIN_CONFIG, bSfp) == 153);
static_assert(offsetof(KELMARIN_CONFIG, bPCIe) == 157);
static_assert(offsetof(KELMARIN_CONFIG, bFan) == 158);
static_assert(offsetof(KELMARIN_CONFIG, bFlash) == 159);
static_assert(offsetof(KELMARIN_CONFIG, bRs422) == 160);
static_assert(offsetof(KELMARIN_CONFIG, nSi570Index) == 164);
static_assert(offsetof(KELMARIN_CONFIG, nCdcm61004Index) == 168);
static_assert(offsetof(KELMARIN_CONFIG, nCdcm61001Index) == 172);

void BuildKelmarinBoard(TMainBoard* board, const KELMARIN_CONFIG* config);

// The external PLL's and the Si570's controllers, their instances at the
// end of the top-level module.
const TBoardBlocks& KelmarinBlocks();

// The board's facts for its panel (boards/stratix_v/StratixVBoard.h).
const TStratixVBoard<KELMARIN_CONFIG>& KelmarinBoard();
