#pragma once
// The Marrick board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/kit/TemplateSdcBlocks.h"
#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct MARRICK_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bVga;
    uint8_t bSdram;
    uint8_t bAudio;
    uint8_t bVideoIn;
    uint8_t bAdc;
    uint8_t bSeg7;
    uint8_t bIr;
    uint8_t bPs2;
    uint8_t bHps;
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    uint8_t reserved1[1];
};
#pragma pack(pop)

static_assert(sizeof(MARRICK_CONFIG) == 408);
static_assert(sizeof(MARRICK_CONFIG) == MARRICK_CONFIG_SIZE);
static_assert(offsetof(MARRICK_CONFIG, Size) == 4);
static_assert(offsetof(MARRICK_CONFIG, szProjectName) == 8);
static_assert(offsetof(MARRICK_CONFIG, bClock) == 136);
static_assert(offsetof(MARRICK_CONFIG, bLed) == 137);
static_assert(offsetof(MARRICK_CONFIG, bKey) == 138);
static_assert(offsetof(MARRICK_CONFIG, bSwitch) == 139);
static_assert(offsetof(MARRICK_CONFIG, bVga) == 140);
static_assert(offsetof(MARRICK_CONFIG, bSdram) == 141);
static_assert(offsetof(MARRICK_CONFIG, bAudio) == 142);
static_assert(offsetof(MARRICK_CONFIG, bVideoIn) == 143);
static_assert(offsetof(MARRICK_CONFIG, bAdc) == 144);
static_assert(offsetof(MARRICK_CONFIG, bSeg7) == 145);
static_assert(offsetof(MARRICK_CONFIG, bIr) == 146);
static_assert(offsetof(MARRICK_CONFIG, bPs2) == 147);
static_assert(offsetof(MARRICK_CONFIG, bHps) == 148);
static_assert(offsetof(MARRICK_CONFIG, nGpioDaughterId) == 149);
static_assert(offsetof(MARRICK_CONFIG, szGpioPrefixName) == 151);
static_assert(offsetof(MARRICK_CONFIG, szGpioPrefixName[1]) == 279);
static_assert(offsetof(MARRICK_CONFIG, reserved1) == 407);

void BuildMarrickBoard(TMainBoard* board, const MARRICK_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<MARRICK_CONFIG>& MarrickBoard();
// Its .sdc: the board clocks and delays its record copy's flags ask for,
// the JTAG clock.
const TBoardBlocks& MarrickBlocks();
// The board clocks by the flags of m_MarrickConfig.
extern const templatesdc::TClockBlock kMarrickSdcClocks[4];
