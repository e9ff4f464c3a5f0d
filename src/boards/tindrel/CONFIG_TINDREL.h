#pragma once
// The Tindrel board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/kit/MasterIndexes.h"
#include "model/MainBoard.h"

// The record is the whole body of the board's .cfg files: a byte layout,
// little-endian, with no padding of the compiler's.
#pragma pack(push, 1)
struct TINDREL_CONFIG {
    uint8_t BoardId;
    uint8_t nBoardType;  // the device variant, 0 to 4
    uint8_t reserved0[2];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bDIP;
    uint8_t bSDCARD;
    uint8_t bSma;  // outline only: the definition adds no group for it
    uint8_t bUSB;
    uint8_t bTemp;
    uint8_t bGPIO;  // the GPIO headers take TARVEL-A's place
    uint8_t bDDR2;  // the DDR2 SODIMM socket takes TARVEL-B's place
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    int8_t nTarvelDaughterId[4];
    char szTarvelPrefixName[4][128];
    uint8_t reserved1[2];
};
#pragma pack(pop)

static_assert(sizeof(TINDREL_CONFIG) == 924);
static_assert(offsetof(TINDREL_CONFIG, nBoardType) == 1);
static_assert(offsetof(TINDREL_CONFIG, Size) == 4);
static_assert(offsetof(TINDREL_CONFIG, szProjectName) == 8);
static_assert(offsetof(TINDREL_CONFIG, bOSC) == 136);
static_assert(offsetof(TINDREL_CONFIG, bLED) == 137);
static_assert(offsetof(TINDREL_CONFIG, bSeg7) == 138);
static_assert(offsetof(TINDREL_CONFIG, bButton) == 139);
static_assert(offsetof(TINDREL_CONFIG, bSwitch) == 140);
static_assert(offsetof(TINDREL_CONFIG, bDIP) == 141);
static_assert(offsetof(TINDREL_CONFIG, bSDCARD) == 142);
static_assert(offsetof(TINDREL_CONFIG, bSma) == 143);
static_assert(offsetof(TINDREL_CONFIG, bUSB) == 144);
static_assert(offsetof(TINDREL_CONFIG, bTemp) == 145);
static_assert(offsetof(TINDREL_CONFIG, bGPIO) == 146);
static_assert(offsetof(TINDREL_CONFIG, bDDR2) == 147);
static_assert(offsetof(TINDREL_CONFIG, nGpioDaughterId) == 148);
static_assert(offsetof(TINDREL_CONFIG, nGpioDaughterId[GPIO_1]) == 149);
static_assert(offsetof(TINDREL_CONFIG, szGpioPrefixName) == 150);
static_assert(offsetof(TINDREL_CONFIG, szGpioPrefixName[GPIO_1]) == 278);
static_assert(offsetof(TINDREL_CONFIG, nTarvelDaughterId) == 406);
static_assert(offsetof(TINDREL_CONFIG, szTarvelPrefixName) == 410);
static_assert(offsetof(TINDREL_CONFIG, szTarvelPrefixName[3]) == 794);
static_assert(offsetof(TINDREL_CONFIG, reserved1) == 922);

// The number of device variants (board types) of the record.
constexpr int TINDREL_BOARD_TYPES = 5;
// The variant a record's board type selects: one outside 0 to 4 (a file can
// hold any byte) selects the first.
int TindrelVariant(uint8_t nBoardType);

void BuildTindrelBoard(TMainBoard* board, const TINDREL_CONFIG* config);
