#pragma once
// The Cendrow board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: little-endian, packed.
#pragma pack(push, 1)
struct CENDROW_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    // No control writes it: adds CLKIN_REF_Q3_P and the two port-B LEDs.
    uint8_t bPortBExtras;
    uint8_t bLCD;
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bDIP;
    uint8_t bDDR2;
    uint8_t bDDR3;      // stored only
    uint8_t bEthernet;  // stored only
    uint8_t bPciBus;
    int8_t nPortDaughterId[2];
    char szPortPrefixName[2][128];
};
#pragma pack(pop)

static_assert(sizeof(CENDROW_CONFIG) == 404);
static_assert(offsetof(CENDROW_CONFIG, Size) == 4);
static_assert(offsetof(CENDROW_CONFIG, szProjectName) == 8);
static_assert(offsetof(CENDROW_CONFIG, bPortBExtras) == 136);
static_assert(offsetof(CENDROW_CONFIG, bLCD) == 137);
static_assert(offsetof(CENDROW_CONFIG, bOSC) == 138);
static_assert(offsetof(CENDROW_CONFIG, bLED) == 139);
static_assert(offsetof(CENDROW_CONFIG, bButton) == 140);
static_assert(offsetof(CENDROW_CONFIG, bDIP) == 141);
static_assert(offsetof(CENDROW_CONFIG, bDDR2) == 142);
static_assert(offsetof(CENDROW_CONFIG, bDDR3) == 143);
static_assert(offsetof(CENDROW_CONFIG, bEthernet) == 144);
static_assert(offsetof(CENDROW_CONFIG, bPciBus) == 145);
static_assert(offsetof(CENDROW_CONFIG, nPortDaughterId) == 146);
static_assert(offsetof(CENDROW_CONFIG, szPortPrefixName) == 148);

void BuildCendrowBoard(TMainBoard* board, const CENDROW_CONFIG* config);

// What the Cendrow adds to the .qsf: its junction temperature range.
const TBoardBlocks& CendrowBlocks();
