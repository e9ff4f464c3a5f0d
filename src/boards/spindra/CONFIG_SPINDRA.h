#pragma once
// The Spindra board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct SPINDRA_CONFIG {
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
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    uint8_t reserved1[3];
};
#pragma pack(pop)

static_assert(sizeof(SPINDRA_CONFIG) == 404);
static_assert(offsetof(SPINDRA_CONFIG, Size) == 4);
static_assert(offsetof(SPINDRA_CONFIG, szProjectName) == 8);
static_assert(offsetof(SPINDRA_CONFIG, bClock) == 136);
static_assert(offsetof(SPINDRA_CONFIG, bLed) == 137);
static_assert(offsetof(SPINDRA_CONFIG, bKey) == 138);
static_assert(offsetof(SPINDRA_CONFIG, bSwitch) == 139);
static_assert(offsetof(SPINDRA_CONFIG, bAdc) == 140);
static_assert(offsetof(SPINDRA_CONFIG, bHps) == 141);
static_assert(offsetof(SPINDRA_CONFIG, bArduino) == 142);
static_assert(offsetof(SPINDRA_CONFIG, nGpioDaughterId) == 143);
static_assert(offsetof(SPINDRA_CONFIG, szGpioPrefixName) == 145);
static_assert(offsetof(SPINDRA_CONFIG, szGpioPrefixName[1]) == 273);
static_assert(offsetof(SPINDRA_CONFIG, reserved1) == 401);

void BuildSpindraBoard(TMainBoard* board, const SPINDRA_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<SPINDRA_CONFIG>& SpindraBoard();
// Its .sdc: the JTAG clock.
const TBoardBlocks& SpindraBlocks();
