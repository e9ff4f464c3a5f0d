/*
 * Fixes the byte layout of the Pellavo's settings and declares the functions that describe the
 * board and build it. The record opens with an id and its own size, which BuildPellavoBoard checks
 * before the rest is used. After the project name comes one byte for each check box, then the
 * settings of the two headers. Both the builder and the extra project text draw on the table that
 * PellavoBoard returns.
 */
#pragma once
// The Pellavo board: its settings record and its board definition.
#include <cstddef>
#include <cstdint>

#include "boards/two_header/GpioPairBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct PELLAVO_CONFIG {
    uint8_t BoardId;
    // Packing removes automatic padding, so these three bytes are what put Size at offset 4.
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bPS2;
    uint8_t bSDCARD;
    uint8_t bVGA;
    uint8_t bLCD;
    uint8_t bSDRAM1;
    uint8_t bSDRAM2;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    uint8_t bEthernet;
    uint8_t bIR;
    uint8_t bTvDecode1;
    uint8_t bTvDecode2;
    uint8_t bUSB;
    int8_t nGpioDaughterId[2];
    // Two names of 128 bytes each run from offset 159 up to 415.
    char szGpioPrefixName[2][128];
    // Brings the record from 415 bytes to 416.
    uint8_t reserved1[1];
};
#pragma pack(pop)

// A field added, removed or resized stops the build here or below, before it can shift the meaning
// of saved files.
static_assert(sizeof(PELLAVO_CONFIG) == 416);
static_assert(offsetof(PELLAVO_CONFIG, Size) == 4);
static_assert(offsetof(PELLAVO_CONFIG, szProjectName) == 8);
static_assert(offsetof(PELLAVO_CONFIG, bOSC) == 136);
static_assert(offsetof(PELLAVO_CONFIG, bLED) == 137);
static_assert(offsetof(PELLAVO_CONFIG, bSeg7) == 138);
static_assert(offsetof(PELLAVO_CONFIG, bButton) == 139);
static_assert(offsetof(PELLAVO_CONFIG, bSwitch) == 140);
static_assert(offsetof(PELLAVO_CONFIG, bPS2) == 141);
static_assert(offsetof(PELLAVO_CONFIG, bSDCARD) == 142);
static_assert(offsetof(PELLAVO_CONFIG, bVGA) == 143);
static_assert(offsetof(PELLAVO_CONFIG, bLCD) == 144);
static_assert(offsetof(PELLAVO_CONFIG, bSDRAM1) == 145);
static_assert(offsetof(PELLAVO_CONFIG, bSDRAM2) == 146);
static_assert(offsetof(PELLAVO_CONFIG, bFlash) == 147);
static_assert(offsetof(PELLAVO_CONFIG, bRS232) == 148);
static_assert(offsetof(PELLAVO_CONFIG, bSSRAM) == 149);
static_assert(offsetof(PELLAVO_CONFIG, bSma) == 150);
static_assert(offsetof(PELLAVO_CONFIG, bAudio) == 151);
static_assert(offsetof(PELLAVO_CONFIG, bEthernet) == 152);
static_assert(offsetof(PELLAVO_CONFIG, bIR) == 153);
static_assert(offsetof(PELLAVO_CONFIG, bTvDecode1) == 154);
static_assert(offsetof(PELLAVO_CONFIG, bTvDecode2) == 155);
static_assert(offsetof(PELLAVO_CONFIG, bUSB) == 156);
static_assert(offsetof(PELLAVO_CONFIG, nGpioDaughterId) == 157);
static_assert(offsetof(PELLAVO_CONFIG, szGpioPrefixName) == 159);
static_assert(offsetof(PELLAVO_CONFIG, reserved1) == 415);

void BuildPellavoBoard(TMainBoard* board, const PELLAVO_CONFIG* config);
// The board's whole description: panel and definition.
const TGpioPairBoard<PELLAVO_CONFIG>& PellavoBoard();
const TBoardBlocks& PellavoBlocks();
