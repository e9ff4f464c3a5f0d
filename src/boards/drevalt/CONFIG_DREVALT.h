#pragma once
// The Drevalt board: its settings record, its board definition and what it
// adds to the .qsf.
#include <cstddef>
#include <cstdint>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct DREVALT_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bVga;
    uint8_t bDdr3;
    uint8_t bAudio;
    uint8_t bIr;
    uint8_t bSi5338;
    uint8_t bTemp;
    uint8_t reserved1[2];
    int32_t nHsmcIoVoltage;  // entry of the voltage combo: 3.3, 2.5, 1.8, 1.5 V
    int8_t nHsmcDaughterId;
    char szHSMCPrefixName[128];
    uint8_t reserved2[3];
};
#pragma pack(pop)

static_assert(sizeof(DREVALT_CONFIG) == 284);
static_assert(offsetof(DREVALT_CONFIG, Size) == 4);
static_assert(offsetof(DREVALT_CONFIG, szProjectName) == 8);
static_assert(offsetof(DREVALT_CONFIG, bClock) == 136);
static_assert(offsetof(DREVALT_CONFIG, bLed) == 137);
static_assert(offsetof(DREVALT_CONFIG, bKey) == 138);
static_assert(offsetof(DREVALT_CONFIG, bSwitch) == 139);
static_assert(offsetof(DREVALT_CONFIG, bVga) == 140);
static_assert(offsetof(DREVALT_CONFIG, bDdr3) == 141);
static_assert(offsetof(DREVALT_CONFIG, bAudio) == 142);
static_assert(offsetof(DREVALT_CONFIG, bIr) == 143);
static_assert(offsetof(DREVALT_CONFIG, bSi5338) == 144);
static_assert(offsetof(DREVALT_CONFIG, bTemp) == 145);
static_assert(offsetof(DREVALT_CONFIG, nHsmcIoVoltage) == 148);
static_assert(offsetof(DREVALT_CONFIG, nHsmcDaughterId) == 152);
static_assert(offsetof(DREVALT_CONFIG, szHSMCPrefixName) == 153);
static_assert(offsetof(DREVALT_CONFIG, reserved2) == 281);

void BuildDrevaltBoard(TMainBoard* board, const DREVALT_CONFIG* config);
// Its .qsf block: the termination of the transceiver reference clock while
// that clock's ball is in use.
const TBoardBlocks& DrevaltBlocks();
