#pragma once
// The Pravelle board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct PRAVELLE_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bCapButton;
    uint8_t bSwitch;
    uint8_t bHdmiTx;
    uint8_t bTempSensor;
    uint8_t bGSensor;
    uint8_t bUsb;
    uint8_t bMipi;
    uint8_t bEthernet;
    uint8_t bSdCard;
    uint8_t bDDR3;
    uint8_t bFlash;
    uint8_t bAudio;
    uint8_t bSmaAdc;  // the hidden box's; no definition reads it
    uint8_t bLightSensor;
    uint8_t bHumiditySensor;
    uint8_t bPowerMonitor;
    uint8_t reserved1;
    int32_t nBoardRevision;  // 0 revision A, 1 B, 2 C
    uint8_t nBbbMode;        // 0 none, 1 default names, 2 Wi-Fi/BLE names, 3 mode-7 names
    char szBbbPrefixName[128];
    uint8_t reserved2[3];
};
#pragma pack(pop)

static_assert(sizeof(PRAVELLE_CONFIG) == 292);
static_assert(offsetof(PRAVELLE_CONFIG, Size) == 4);
static_assert(offsetof(PRAVELLE_CONFIG, szProjectName) == 8);
static_assert(offsetof(PRAVELLE_CONFIG, bClock) == 136);
static_assert(offsetof(PRAVELLE_CONFIG, bLed) == 137);
static_assert(offsetof(PRAVELLE_CONFIG, bKey) == 138);
static_assert(offsetof(PRAVELLE_CONFIG, bCapButton) == 139);
static_assert(offsetof(PRAVELLE_CONFIG, bSwitch) == 140);
static_assert(offsetof(PRAVELLE_CONFIG, bHdmiTx) == 141);
static_assert(offsetof(PRAVELLE_CONFIG, bTempSensor) == 142);
static_assert(offsetof(PRAVELLE_CONFIG, bGSensor) == 143);
static_assert(offsetof(PRAVELLE_CONFIG, bUsb) == 144);
static_assert(offsetof(PRAVELLE_CONFIG, bMipi) == 145);
static_assert(offsetof(PRAVELLE_CONFIG, bEthernet) == 146);
static_assert(offsetof(PRAVELLE_CONFIG, bSdCard) == 147);
static_assert(offsetof(PRAVELLE_CONFIG, bDDR3) == 148);
static_assert(offsetof(PRAVELLE_CONFIG, bFlash) == 149);
static_assert(offsetof(PRAVELLE_CONFIG, bAudio) == 150);
static_assert(offsetof(PRAVELLE_CONFIG, bSmaAdc) == 151);
static_assert(offsetof(PRAVELLE_CONFIG, bLightSensor) == 152);
static_assert(offsetof(PRAVELLE_CONFIG, bHumiditySensor) == 153);
static_assert(offsetof(PRAVELLE_CONFIG, bPowerMonitor) == 154);
static_assert(offsetof(PRAVELLE_CONFIG, nBoardRevision) == 156);
static_assert(offsetof(PRAVELLE_CONFIG, nBbbMode) == 160);
static_assert(offsetof(PRAVELLE_CONFIG, szBbbPrefixName) == 161);
static_assert(offsetof(PRAVELLE_CONFIG, reserved2) == 289);

void BuildPravelleBoard(TMainBoard* board, const PRAVELLE_CONFIG* config);

// The .qsf block the board adds while a ball of its 1.2-V bank is in use.
const TBoardBlocks& PravelleBlocks();
