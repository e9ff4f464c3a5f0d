#pragma once
// The Morvast board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/kit/MasterIndexes.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian,
// with no padding of the compiler's.
#pragma pack(push, 1)
struct MORVAST_CONFIG {
    uint8_t BoardId;
    uint8_t nBoardType;  // 0 MORVAST_230, 1 MORVAST_530
    uint8_t reserved0[2];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSlideSwitch;
    uint8_t bSATA[4];  // host 0, host 1, device 0, device 1
    uint8_t bEthernet;
    uint8_t bSDCARD;
    uint8_t bSma;
    uint8_t bUSB;
    uint8_t bCurrent;
    uint8_t bTemp;
    uint8_t bDDR2[2];
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    uint8_t bMax2;  // always 0
    uint8_t bEEPROM;
    uint8_t bExtPLL;
    uint8_t bRS232;
    uint8_t nPLLIndex[3];
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    int8_t nHSMCDaughterId[2];
    char szHSMCPrefixName[2][128];
    uint8_t reserved1[3];
};
#pragma pack(pop)

static_assert(sizeof(MORVAST_CONFIG) == MORVAST_CONFIG_SIZE);
static_assert(offsetof(MORVAST_CONFIG, nBoardType) == 1);
static_assert(offsetof(MORVAST_CONFIG, Size) == 4);
static_assert(offsetof(MORVAST_CONFIG, szProjectName) == 8);
static_assert(offsetof(MORVAST_CONFIG, bOSC) == 136);
static_assert(offsetof(MORVAST_CONFIG, bLED) == 137);
static_assert(offsetof(MORVAST_CONFIG, bSeg7) == 138);
static_assert(offsetof(MORVAST_CONFIG, bButton) == 139);
static_assert(offsetof(MORVAST_CONFIG, bSwitch) == 140);
static_assert(offsetof(MORVAST_CONFIG, bSlideSwitch) == 141);
static_assert(offsetof(MORVAST_CONFIG, bSATA) == 142);
static_assert(offsetof(MORVAST_CONFIG, bEthernet) == 146);
static_assert(offsetof(MORVAST_CONFIG, bSDCARD) == 147);
static_assert(offsetof(MORVAST_CONFIG, bSma) == 148);
static_assert(offsetof(MORVAST_CONFIG, bUSB) == 149);
static_assert(offsetof(MORVAST_CONFIG, bCurrent) == 150);
static_assert(offsetof(MORVAST_CONFIG, bTemp) == 151);
static_assert(offsetof(MORVAST_CONFIG, bDDR2) == 152);
static_assert(offsetof(MORVAST_CONFIG, bPCIe) == 154);
static_assert(offsetof(MORVAST_CONFIG, bFan) == 155);
static_assert(offsetof(MORVAST_CONFIG, bSSRAM) == 156);
static_assert(offsetof(MORVAST_CONFIG, bFlash) == 157);
static_assert(offsetof(MORVAST_CONFIG, bMax2) == 158);
static_assert(offsetof(MORVAST_CONFIG, bEEPROM) == 159);
static_assert(offsetof(MORVAST_CONFIG, bExtPLL) == 160);
static_assert(offsetof(MORVAST_CONFIG, bRS232) == 161);
static_assert(offsetof(MORVAST_CONFIG, nPLLIndex) == 162);
static_assert(offsetof(MORVAST_CONFIG, nGpioDaughterId) == 165);
static_assert(offsetof(MORVAST_CONFIG, szGpioPrefixName) == 167);
static_assert(offsetof(MORVAST_CONFIG, nHSMCDaughterId) == 423);
static_assert(offsetof(MORVAST_CONFIG, szHSMCPrefixName) == 425);
static_assert(offsetof(MORVAST_CONFIG, reserved1) == 681);

void BuildMorvastBoard(TMainBoard* board, const MORVAST_CONFIG* config);

// What the Morvast adds to the .qsf (its default IO standard and the DDR2
// termination pads) and to the top-level module (the programmable PLL's
// controller when it is ticked).
const TBoardBlocks& MorvastBlocks();
