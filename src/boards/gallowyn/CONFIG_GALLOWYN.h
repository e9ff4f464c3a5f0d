#pragma once
// The Gallowyn board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/kit/MasterIndexes.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The record is the whole body of the board's .cfg files: a byte layout,
// little-endian, with no padding of the compiler's.
#pragma pack(push, 1)
struct GALLOWYN_CONFIG {
    uint8_t BoardId;
    uint8_t nBoardType;  // 0 GALLOWYN_230, 1 GALLOWYN_530
    uint8_t reserved0[2];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bDDR3;
    uint8_t bPCIe0;
    uint8_t bPCIe1;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    uint8_t bExtPLL;
    uint8_t bHsmcCGpio;
    uint8_t nPLLIndex[3];
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    int8_t nHSMCDaughterId[6];
    char szHSMCPrefixName[6][128];
    uint8_t reserved1[3];
};
#pragma pack(pop)

static_assert(sizeof(GALLOWYN_CONFIG) == GALLOWYN_CONFIG_SIZE);
static_assert(offsetof(GALLOWYN_CONFIG, Size) == 4);
static_assert(offsetof(GALLOWYN_CONFIG, szProjectName) == 8);
static_assert(offsetof(GALLOWYN_CONFIG, bOSC) == 136);
static_assert(offsetof(GALLOWYN_CONFIG, bDDR3) == 142);
static_assert(offsetof(GALLOWYN_CONFIG, bExtPLL) == 148);
static_assert(offsetof(GALLOWYN_CONFIG, bHsmcCGpio) == 149);
static_assert(offsetof(GALLOWYN_CONFIG, nPLLIndex) == 150);
static_assert(offsetof(GALLOWYN_CONFIG, nGpioDaughterId) == 153);
static_assert(offsetof(GALLOWYN_CONFIG, szGpioPrefixName) == 155);
static_assert(offsetof(GALLOWYN_CONFIG, nHSMCDaughterId) == 411);
static_assert(offsetof(GALLOWYN_CONFIG, szHSMCPrefixName) == 417);

// The IO standard of the banks that share their supply with an HSMC port:
// that of the HSMC default voltage card the port carries.
uint8_t HsmcPortIoStandard(const GALLOWYN_CONFIG& config, int port);

void BuildGallowynBoard(TMainBoard* board, const GALLOWYN_CONFIG* config);

// What the Gallowyn adds to the .qsf (its default IO standard) and to the
// top-level module (the programmable PLL's controller when it is ticked).
const TBoardBlocks& GallowynBlocks();
