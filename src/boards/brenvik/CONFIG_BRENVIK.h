#pragma once
// The Brenvik board, two FPGAs ("nodes") on one board: its settings record,
// one block per node, and the definition of one node.
#include <cstddef>
#include <cstdint>

#include "boards/kit/MasterIndexes.h"
#include "model/MainBoard.h"

// The record is the whole body of the board's .cfg files: a byte layout,
// little-endian, with no padding of the compiler's.
#pragma pack(push, 1)
struct BRENVIK_NODE_CONFIG {
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSDCARD;
    uint8_t bSma;
    uint8_t bUSB;
    uint8_t bTemp;
    uint8_t reserved0;
    uint8_t bDDR2;
    uint8_t bDDR3;
    uint8_t bPCIe;
    uint8_t bFPGABridge;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    uint8_t bMax2;  // no control; must be 0
    uint8_t bLCD;
    uint8_t bEthernet;
    uint8_t bEEPROM;
    int8_t nHSMCDaughterId[4];
    char szHSMCPrefixName[4][128];
};

struct BRENVIK_CONFIG {
    uint8_t BoardId;
    uint8_t nBoardType;
    uint8_t reserved0[2];
    int32_t Size;
    BRENVIK_NODE_CONFIG F[2];
};
#pragma pack(pop)

static_assert(sizeof(BRENVIK_NODE_CONFIG) == 664);
static_assert(offsetof(BRENVIK_NODE_CONFIG, szProjectName) == 0);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bOSC) == 128);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bLED) == 129);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bButton) == 130);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bSwitch) == 131);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bSDCARD) == 132);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bSma) == 133);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bUSB) == 134);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bTemp) == 135);
static_assert(offsetof(BRENVIK_NODE_CONFIG, reserved0) == 136);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bDDR2) == 137);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bDDR3) == 138);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bPCIe) == 139);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bFPGABridge) == 140);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bFan) == 141);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bSSRAM) == 142);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bFlash) == 143);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bMax2) == 144);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bLCD) == 145);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bEthernet) == 146);
static_assert(offsetof(BRENVIK_NODE_CONFIG, bEEPROM) == 147);
static_assert(offsetof(BRENVIK_NODE_CONFIG, nHSMCDaughterId) == 148);
static_assert(offsetof(BRENVIK_NODE_CONFIG, szHSMCPrefixName) == 152);
static_assert(sizeof(BRENVIK_CONFIG) == 1336);
static_assert(offsetof(BRENVIK_CONFIG, nBoardType) == 1);
static_assert(offsetof(BRENVIK_CONFIG, Size) == 4);
static_assert(offsetof(BRENVIK_CONFIG, F) == 8);
static_assert(offsetof(BRENVIK_CONFIG, F[1]) == 672);

constexpr int BRENVIK_NODES = 2;
constexpr int BRENVIK_HSMC_PORTS = 4;

// The node `node` (0 or 1) of the record.
void BuildBrenvikBoard(TMainBoard* board, const BRENVIK_CONFIG* config, int node);
