#pragma once
// The Ketterin board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct KETTERIN_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bAdc;
    uint8_t bHps;
    uint8_t bArduino;
    uint8_t bHdmiTx;
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    uint8_t reserved1[2];
};
#pragma pack(pop)

static_assert(sizeof(KETTERIN_CONFIG) == 404);
static_assert(offsetof(KETTERIN_CONFIG, Size) == 4);
static_assert(offsetof(KETTERIN_CONFIG, szProjectName) == 8);
static_assert(offsetof(KETTERIN_CONFIG, bClock) == 136);
static_assert(offsetof(KETTERIN_CONFIG, bLed) == 137);
static_assert(offsetof(KETTERIN_CONFIG, bKey) == 138);
static_assert(offsetof(KETTERIN_CONFIG, bSwitch) == 139);
static_assert(offsetof(KETTERIN_CONFIG, bAdc) == 140);
static_assert(offsetof(KETTERIN_CONFIG, bHps) == 141);
static_assert(offsetof(KETTERIN_CONFIG, bArduino) == 142);
static_assert(offsetof(KETTERIN_CONFIG, bHdmiTx) == 143);
static_assert(offsetof(KETTERIN_CONFIG, nGpioDaughterId) == 144);
static_assert(offsetof(KETTERIN_CONFIG, szGpioPrefixName) == 146);
static_assert(offsetof(KETTERIN_CONFIG, szGpioPrefixName[1]) == 274);
static_assert(offsetof(KETTERIN_CONFIG, reserved1) == 402);

void BuildKetterinBoard(TMainBoard* board, const KETTERIN_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<KETTERIN_CONFIG>& KetterinBoard();
// Its .sdc: the JTAG clock.
const TBoardBlocks& KetterinBlocks();
