#pragma once
// The Tovrelle board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct TOVRELLE_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bVga;
    uint8_t bHdmiTx;
    uint8_t bDdr3;
    uint8_t bAudio;
    uint8_t bVideoIn;
    uint8_t bAdc;
    uint8_t bSeg7;
    uint8_t bIr;
    uint8_t bPs2;
    uint8_t bHps;
    int8_t nGpioDaughterId;
    uint8_t reserved1;
    char szGpioPrefixName[128];
    uint8_t reserved2[128];
};
#pragma pack(pop)

static_assert(sizeof(TOVRELLE_CONFIG) == 408);
static_assert(sizeof(TOVRELLE_CONFIG) == TOVRELLE_CONFIG_SIZE);
static_assert(offsetof(TOVRELLE_CONFIG, Size) == 4);
static_assert(offsetof(TOVRELLE_CONFIG, szProjectName) == 8);
static_assert(offsetof(TOVRELLE_CONFIG, bClock) == 136);
static_assert(offsetof(TOVRELLE_CONFIG, bLed) == 137);
static_assert(offsetof(TOVRELLE_CONFIG, bKey) == 138);
static_assert(offsetof(TOVRELLE_CONFIG, bSwitch) == 139);
static_assert(offsetof(TOVRELLE_CONFIG, bVga) == 140);
static_assert(offsetof(TOVRELLE_CONFIG, bHdmiTx) == 141);
static_assert(offsetof(TOVRELLE_CONFIG, bDdr3) == 142);
static_assert(offsetof(TOVRELLE_CONFIG, bAudio) == 143);
static_assert(offsetof(TOVRELLE_CONFIG, bVideoIn) == 144);
static_assert(offsetof(TOVRELLE_CONFIG, bAdc) == 145);
static_assert(offsetof(TOVRELLE_CONFIG, bSeg7) == 146);
static_assert(offsetof(TOVRELLE_CONFIG, bIr) == 147);
static_assert(offsetof(TOVRELLE_CONFIG, bPs2) == 148);
static_assert(offsetof(TOVRELLE_CONFIG, bHps) == 149);
static_assert(offsetof(TOVRELLE_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(TOVRELLE_CONFIG, szGpioPrefixName) == 152);
static_assert(offsetof(TOVRELLE_CONFIG, reserved2) == 280);

void BuildTovrelleBoard(TMainBoard* board, const TOVRELLE_CONFIG* config);
// Its .sdc blocks: the video-in, audio and VGA clocks while the record copy
// has them ticked, and the JTAG clock.
const TBoardBlocks& TovrelleBlocks();
