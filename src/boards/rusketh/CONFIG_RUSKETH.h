#pragma once
// The Rusketh board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: little-endian, packed.
#pragma pack(push, 1)
struct RUSKETH_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSDRAM;
    uint8_t bFlashSSRAM;
    int8_t nHSMCDaughterId;  // a card-list entry; only a value above 0 is a card
    char szHSMCPrefixName[128];
    uint8_t reserved1[2];
};
#pragma pack(pop)

static_assert(sizeof(RUSKETH_CONFIG) == 272);
static_assert(offsetof(RUSKETH_CONFIG, Size) == 4);
static_assert(offsetof(RUSKETH_CONFIG, szProjectName) == 8);
static_assert(offsetof(RUSKETH_CONFIG, bOSC) == 136);
static_assert(offsetof(RUSKETH_CONFIG, bLED) == 137);
static_assert(offsetof(RUSKETH_CONFIG, bButton) == 138);
static_assert(offsetof(RUSKETH_CONFIG, bSDRAM) == 139);
static_assert(offsetof(RUSKETH_CONFIG, bFlashSSRAM) == 140);
static_assert(offsetof(RUSKETH_CONFIG, nHSMCDaughterId) == 141);
static_assert(offsetof(RUSKETH_CONFIG, szHSMCPrefixName) == 142);
static_assert(offsetof(RUSKETH_CONFIG, reserved1) == 270);

// The HSMC connector's positions: 160, of which 88 carry an FPGA pin.
constexpr int RUSKETH_HSMC_POSITIONS = 160;

void BuildRuskethBoard(TMainBoard* board, const RUSKETH_CONFIG* config);

// What the Rusketh adds to the .qsf: the configuration pins it uses as
// regular IO (DATA1, DATA0, nCEO), each when a pin of the project takes it.
const TBoardBlocks& RuskethBlocks();
