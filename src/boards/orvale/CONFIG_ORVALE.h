#pragma once
// The Orvale board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: little-endian, packed.
#pragma pack(push, 1)
struct ORVALE_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bGpio;
    uint8_t bDDR2;
    uint8_t bPciBus;  // outline only: the definition does not read it
    int8_t nTarvel23DaughterId;
    char szTarvel23PrefixName[128];
    uint8_t reserved1;
    int32_t nTarvel1DaughterId;  // a card-list entry, sign-extended
    char szTarvel1PrefixName[128];
};
#pragma pack(pop)

static_assert(sizeof(ORVALE_CONFIG) == 404);
static_assert(offsetof(ORVALE_CONFIG, Size) == 4);
static_assert(offsetof(ORVALE_CONFIG, szProjectName) == 8);
static_assert(offsetof(ORVALE_CONFIG, bOSC) == 136);
static_assert(offsetof(ORVALE_CONFIG, bLED) == 137);
static_assert(offsetof(ORVALE_CONFIG, bButton) == 138);
static_assert(offsetof(ORVALE_CONFIG, bGpio) == 139);
static_assert(offsetof(ORVALE_CONFIG, bDDR2) == 140);
static_assert(offsetof(ORVALE_CONFIG, bPciBus) == 141);
static_assert(offsetof(ORVALE_CONFIG, nTarvel23DaughterId) == 142);
static_assert(offsetof(ORVALE_CONFIG, szTarvel23PrefixName) == 143);
static_assert(offsetof(ORVALE_CONFIG, nTarvel1DaughterId) == 272);
static_assert(offsetof(ORVALE_CONFIG, szTarvel1PrefixName) == 276);

void BuildOrvaleBoard(TMainBoard* board, const ORVALE_CONFIG* config);

// What the Orvale adds to the .qsf: nCEO as a regular IO when a pin uses it.
const TBoardBlocks& OrvaleBlocks();
