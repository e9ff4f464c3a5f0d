#pragma once
// The Junivar board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct JUNIVAR_CONFIG {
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
    uint8_t bSeg7;
    uint8_t bPs2;
    uint8_t bSdCard;
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    uint8_t reserved1;
};
#pragma pack(pop)

static_assert(sizeof(JUNIVAR_CONFIG) == 404);
static_assert(sizeof(JUNIVAR_CONFIG) == JUNIVAR_CONFIG_SIZE);
static_assert(offsetof(JUNIVAR_CONFIG, Size) == 4);
static_assert(offsetof(JUNIVAR_CONFIG, szProjectName) == 8);
static_assert(offsetof(JUNIVAR_CONFIG, bClock) == 136);
static_assert(offsetof(JUNIVAR_CONFIG, bLed) == 137);
static_assert(offsetof(JUNIVAR_CONFIG, bKey) == 138);
static_assert(offsetof(JUNIVAR_CONFIG, bSwitch) == 139);
static_assert(offsetof(JUNIVAR_CONFIG, bVga) == 140);
static_assert(offsetof(JUNIVAR_CONFIG, bSdram) == 141);
static_assert(offsetof(JUNIVAR_CONFIG, bSeg7) == 142);
static_assert(offsetof(JUNIVAR_CONFIG, bPs2) == 143);
static_assert(offsetof(JUNIVAR_CONFIG, bSdCard) == 144);
static_assert(offsetof(JUNIVAR_CONFIG, nGpioDaughterId) == 145);
static_assert(offsetof(JUNIVAR_CONFIG, szGpioPrefixName) == 147);
static_assert(offsetof(JUNIVAR_CONFIG, reserved1) == 403);

void BuildJunivarBoard(TMainBoard* board, const JUNIVAR_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<JUNIVAR_CONFIG>& JunivarBoard();
// Its .sdc blocks: the VGA clock while the record copy has VGA ticked.
const TBoardBlocks& JunivarBlocks();
