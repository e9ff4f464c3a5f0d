#pragma once
// The Pastovin board: its settings record, its board definition and what it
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
struct PASTOVIN_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSATA[2];  // host, device
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bSfp[4];
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bSSRAM;
    uint8_t bRs422;
    uint8_t reserved1[3];
    int32_t nSi570Index;
    int32_t nCdcm61004Index;
    int8_t nHSMCDaughterId[1];  // HSMC-A
    char szHSMCPrefixName[1][128];
    uint8_t reserved2[3];
};
#pragma pack(pop)

static_assert(sizeof(PASTOVIN_CONFIG) == PASTOVIN_CONFIG_SIZE);
static_assert(offsetof(PASTOVIN_CONFIG, Size) == 4);
static_assert(offsetof(PASTOVIN_CONFIG, szProjectName) == 8);
static_assert(offsetof(PASTOVIN_CONFIG, bOSC) == 136);
static_assert(offsetof(PASTOVIN_CONFIG, bLED) == 137);
static_assert(offsetof(PASTOVIN_CONFIG, bButton) == 138);
static_assert(offsetof(PASTOVIN_CONFIG, bSwitch) == 139);
static_assert(offsetof(PASTOVIN_CONFIG, bSATA) == 140);
static_assert(offsetof(PASTOVIN_CONFIG, bSma) == 142);
static_assert(offsetof(PASTOVIN_CONFIG, bTemp) == 143);
static_assert(offsetof(PASTOVIN_CONFIG, bSfp) == 144);
static_assert(offsetof(PASTOVIN_CONFIG, bPCIe) == 148);
static_assert(offsetof(PASTOVIN_CONFIG, bFan) == 149);
static_assert(offsetof(PASTOVIN_CONFIG, bFlash) == 150);
static_assert(offsetof(PASTOVIN_CONFIG, bSSRAM) == 151);
static_assert(offsetof(PASTOVIN_CONFIG, bRs422) == 152);
static_assert(offsetof(PASTOVIN_CONFIG, nSi570Index) == 156);
static_assert(offsetof(PASTOVIN_CONFIG, nCdcm61004Index) == 160);
static_assert(offsetof(PASTOVIN_CONFIG, nHSMCDaughterId) == 164);
static_assert(offsetof(PASTOVIN_CONFIG, szHSMCPrefixName) == 165);
static_assert(offsetof(PASTOVIN_CONFIG, reserved2) == 293);

void BuildPastovinBoard(TMainBoard* board, const PASTOVIN_CONFIG* config);

// The CDCM61004's and the Si570's controllers, their instances at the end
// of the top-level module.
const TBoardBlocks& PastovinBlocks();

// The board's facts for its panel (boards/stratix_v/StratixVBoard.h).
const TStratixVBoard<PASTOVIN_CONFIG>& PastovinBoard();
