#pragma once
// The Ostrivo board: its settings record, its board definition and what it
// adds to the project (the clock chips' controllers).
#include <cstddef>
#include <cstdint>

#include "boards/stratix_v/StratixVBoard.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian,
// with no padding of the compiler's.
#pragma pack(push, 1)
struct OSTRIVO_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bTemp;
    uint8_t bDDR3[2];  // the on-board memories A and B
    uint8_t bQdr[4];
    uint8_t bSfp[2];
    uint8_t bSATA;
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bRs422;
    uint8_t reserved1[2];
    int32_t nSi570Index;
    int32_t nCdcm61004Index;
};
#pragma pack(pop)

static_assert(sizeof(OSTRIVO_CONFIG) == OSTRIVO_CONFIG_SIZE);
static_assert(offsetof(OSTRIVO_CONFIG, Size) == 4);
static_assert(offsetof(OSTRIVO_CONFIG, szProjectName) == 8);
static_assert(offsetof(OSTRIVO_CONFIG, bOSC) == 136);
static_assert(offsetof(OSTRIVO_CONFIG, bLED) == 137);
static_assert(offsetof(OSTRIVO_CONFIG, bButton) == 138);
static_assert(offsetof(OSTRIVO_CONFIG, bSwitch) == 139);
static_assert(offsetof(OSTRIVO_CONFIG, bTemp) == 140);
static_assert(offsetof(OSTRIVO_CONFIG, bDDR3) == 141);
static_assert(offsetof(OSTRIVO_CONFIG, bQdr) == 143);
static_assert(offsetof(OSTRIVO_CONFIG, bSfp) == 147);
static_assert(offsetof(OSTRIVO_CONFIG, bSATA) == 149);
static_assert(offsetof(OSTRIVO_CONFIG, bPCIe) == 150);
static_assert(offsetof(OSTRIVO_CONFIG, bFan) == 151);
static_assert(offsetof(OSTRIVO_CONFIG, bFlash) == 152);
static_assert(offsetof(OSTRIVO_CONFIG, bRs422) == 153);
static_assert(offsetof(OSTRIVO_CONFIG, nSi570Index) == 156);
static_assert(offsetof(OSTRIVO_CONFIG, nCdcm61004Index) == 160);

void BuildOstrivoBoard(TMainBoard* board, const OSTRIVO_CONFIG* config);

// The CDCM61004's and the Si570's controllers, their instances at the end
// of the top-level module.
const TBoardBlocks& OstrivoBlocks();

// The board's facts for its panel (boards/stratix_v/StratixVBoard.h).
const TStratixVBoard<OSTRIVO_CONFIG>& OstrivoBoard();
