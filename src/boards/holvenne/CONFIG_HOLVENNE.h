/*
 * Fixes the byte layout of a saved Holvenne setup and declares the function that turns one into a
 * board model. The settings panel works on the same record that the build function reads, so a
 * field moved or resized here affects both, and the files on disk as well. The asserts stop the
 * compilation when an offset shifts.
 */
#pragma once
// The Holvenne board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct HOLVENNE_CONFIG {
    uint8_t BoardId;
    // Fills the gap that puts Size on a 4-byte boundary.
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bSeg7;
    uint8_t bHdmiTx;
    uint8_t bLpddr2;
    uint8_t bSram;
    uint8_t bAudio;
    uint8_t bUart2Usb;
    uint8_t bSdCard;
    uint8_t bXcvrSma;
    // Has no group of its own in BuildHolvenneBoard; it only brings in the shared I2C pins.
    uint8_t bSi5338;
    uint8_t bAdc;
    // 0 means no card; any other value also takes HEX2 and HEX3 out of the model.
    int8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    int8_t nHsmcDaughterId;
    char szHSMCPrefixName[128];
};
#pragma pack(pop)

// The last prefix starts at 280 and takes 128 bytes, which gives 408 with nothing after it.
static_assert(sizeof(HOLVENNE_CONFIG) == 408);
static_assert(offsetof(HOLVENNE_CONFIG, Size) == 4);
static_assert(offsetof(HOLVENNE_CONFIG, szProjectName) == 8);
static_assert(offsetof(HOLVENNE_CONFIG, bClock) == 136);
static_assert(offsetof(HOLVENNE_CONFIG, bLed) == 137);
static_assert(offsetof(HOLVENNE_CONFIG, bKey) == 138);
static_assert(offsetof(HOLVENNE_CONFIG, bSwitch) == 139);
static_assert(offsetof(HOLVENNE_CONFIG, bSeg7) == 140);
static_assert(offsetof(HOLVENNE_CONFIG, bHdmiTx) == 141);
static_assert(offsetof(HOLVENNE_CONFIG, bLpddr2) == 142);
static_assert(offsetof(HOLVENNE_CONFIG, bSram) == 143);
static_assert(offsetof(HOLVENNE_CONFIG, bAudio) == 144);
static_assert(offsetof(HOLVENNE_CONFIG, bUart2Usb) == 145);
static_assert(offsetof(HOLVENNE_CONFIG, bSdCard) == 146);
static_assert(offsetof(HOLVENNE_CONFIG, bXcvrSma) == 147);
static_assert(offsetof(HOLVENNE_CONFIG, bSi5338) == 148);
static_assert(offsetof(HOLVENNE_CONFIG, bAdc) == 149);
static_assert(offsetof(HOLVENNE_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(HOLVENNE_CONFIG, szGpioPrefixName) == 151);
static_assert(offsetof(HOLVENNE_CONFIG, nHsmcDaughterId) == 279);
static_assert(offsetof(HOLVENNE_CONFIG, szHSMCPrefixName) == 280);

void BuildHolvenneBoard(TMainBoard* board, const HOLVENNE_CONFIG* config);
