/*
 * Fixes the byte layout of the Threnvik's settings record and declares the function that fills a
 * TMainBoard from one. The struct is packed and its gaps are written out as reserved bytes, so its
 * memory image is the file's bytes. The asserts stop the build when an edit moves a field they
 * name, because existing files would then read wrong.
 */
#pragma once
// The Threnvik board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "model/MainBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct THRENVIK_CONFIG {
    uint8_t BoardId;
    // Packing adds no padding, so these three bytes must stay to bring Size to offset 4.
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    // Bytes 136 to 156 are one-byte switches, except reserved1 at 153; the panel's flag table
    // refers to them by member pointer.
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bHex;
    uint8_t bPowerMonitor;
    uint8_t bGSensor;
    uint8_t bHumiditySensor;
    uint8_t bLightSensor;
    uint8_t bAudio;
    uint8_t bHdmiRx;
    uint8_t bSdCard;
    uint8_t bQspiFlash;
    uint8_t bPs2;
    uint8_t bDDR3;
    uint8_t bUart2Usb;
    uint8_t bEthernet;
    uint8_t reserved1;  // no control and read by nothing; 1 at the defaults
    uint8_t bDAC;
    uint8_t bMipi;
    uint8_t bOrrick2;
    // Bytes 157 to 159, which bring the card id to offset 160.
    uint8_t reserved2[3];
    int32_t nDrellDaughterId;  // its low byte names the card
    char szDrellPrefixName[128];
};
#pragma pack(pop)

// The last field starts at 164 and takes 128 bytes, which gives 292.
static_assert(sizeof(THRENVIK_CONFIG) == 292);
static_assert(offsetof(THRENVIK_CONFIG, Size) == 4);
static_assert(offsetof(THRENVIK_CONFIG, szProjectName) == 8);
static_assert(offsetof(THRENVIK_CONFIG, bClock) == 136);
static_assert(offsetof(THRENVIK_CONFIG, bLed) == 137);
static_assert(offsetof(THRENVIK_CONFIG, bKey) == 138);
static_assert(offsetof(THRENVIK_CONFIG, bSwitch) == 139);
static_assert(offsetof(THRENVIK_CONFIG, bHex) == 140);
static_assert(offsetof(THRENVIK_CONFIG, bPowerMonitor) == 141);
static_assert(offsetof(THRENVIK_CONFIG, bGSensor) == 142);
static_assert(offsetof(THRENVIK_CONFIG, bHumiditySensor) == 143);
static_assert(offsetof(THRENVIK_CONFIG, bLightSensor) == 144);
static_assert(offsetof(THRENVIK_CONFIG, bAudio) == 145);
static_assert(offsetof(THRENVIK_CONFIG, bHdmiRx) == 146);
static_assert(offsetof(THRENVIK_CONFIG, bSdCard) == 147);
static_assert(offsetof(THRENVIK_CONFIG, bQspiFlash) == 148);
static_assert(offsetof(THRENVIK_CONFIG, bPs2) == 149);
static_assert(offsetof(THRENVIK_CONFIG, bDDR3) == 150);
static_assert(offsetof(THRENVIK_CONFIG, bUart2Usb) == 151);
static_assert(offsetof(THRENVIK_CONFIG, bEthernet) == 152);
static_assert(offsetof(THRENVIK_CONFIG, reserved1) == 153);
static_assert(offsetof(THRENVIK_CONFIG, bDAC) == 154);
static_assert(offsetof(THRENVIK_CONFIG, bMipi) == 155);
static_assert(offsetof(THRENVIK_CONFIG, bOrrick2) == 156);
static_assert(offsetof(THRENVIK_CONFIG, nDrellDaughterId) == 160);
static_assert(offsetof(THRENVIK_CONFIG, szDrellPrefixName) == 164);

void BuildThrenvikBoard(TMainBoard* board, const THRENVIK_CONFIG* config);
