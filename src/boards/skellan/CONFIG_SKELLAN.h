/*
 * Fixes the binary shape of one board's settings record and declares the functions that turn it
 * into a board model, a family table and a block table. Packing is set to one byte, so the
 * compiler inserts no gaps and the reserved arrays supply the padding by hand. The assertions
 * below pin the total size and the field offsets, so an edit that shifts a field stops the build
 * instead of misreading existing settings files.
 */
#pragma once
// The Skellan board: its settings record, its board definition and its table
// in the GPIO-and-HSMC family (boards/gpio_hsmc/GpioHsmcBoard.h).
#include <cstddef>
#include <cstdint>

#include "boards/gpio_hsmc/GpioHsmcBoard.h"
#include "model/BoardBlocks.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct SKELLAN_CONFIG {
    uint8_t BoardId;
    // Three filler bytes after the one-byte id bring Size to offset 4.
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bEEPROM;
    uint8_t bPS2;
    uint8_t bSDCARD;
    uint8_t bVGA;
    uint8_t bLCD;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    uint8_t bIR;
    uint8_t bUSB;
    uint8_t bEthernet0;
    uint8_t bEthernet1;
    uint8_t bTvDecode;
    uint8_t bEJTAG;
    // The 22 one-byte flags occupy offsets 136 to 157; these two bytes carry the next int32_t to
    // 160.
    uint8_t reserved1[2];
    int32_t nGpioVoltage;  // 0 3.3 V, 1 2.5 V, 2 1.8 V, 3 1.5 V
    int8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    // The prefix starts at the odd offset 165 and ends at 293, so three bytes are needed to reach
    // 296.
    uint8_t reserved2[3];
    int32_t nHsmcVoltage;  // the same entries; 2.5 V the default
    int8_t nHSMCDaughterId;
    char szHSMCPrefixName[128];
    uint8_t reserved3[3];
};
#pragma pack(pop)

// The last filler starts at 429 and takes three bytes, which gives 432. A new field has to take
// its room from a reserved array to keep this total.
static_assert(sizeof(SKELLAN_CONFIG) == 432);
static_assert(offsetof(SKELLAN_CONFIG, Size) == 4);
static_assert(offsetof(SKELLAN_CONFIG, szProjectName) == 8);
static_assert(offsetof(SKELLAN_CONFIG, bOSC) == 136);
static_assert(offsetof(SKELLAN_CONFIG, bLED) == 137);
static_assert(offsetof(SKELLAN_CONFIG, bSeg7) == 138);
static_assert(offsetof(SKELLAN_CONFIG, bButton) == 139);
static_assert(offsetof(SKELLAN_CONFIG, bSwitch) == 140);
static_assert(offsetof(SKELLAN_CONFIG, bEEPROM) == 141);
static_assert(offsetof(SKELLAN_CONFIG, bPS2) == 142);
static_assert(offsetof(SKELLAN_CONFIG, bSDCARD) == 143);
static_assert(offsetof(SKELLAN_CONFIG, bVGA) == 144);
static_assert(offsetof(SKELLAN_CONFIG, bLCD) == 145);
static_assert(offsetof(SKELLAN_CONFIG, bSDRAM) == 146);
static_assert(offsetof(SKELLAN_CONFIG, bFlash) == 147);
static_assert(offsetof(SKELLAN_CONFIG, bRS232) == 148);
static_assert(offsetof(SKELLAN_CONFIG, bSRAM) == 149);
static_assert(offsetof(SKELLAN_CONFIG, bSma) == 150);
static_assert(offsetof(SKELLAN_CONFIG, bAudio) == 151);
static_assert(offsetof(SKELLAN_CONFIG, bIR) == 152);
static_assert(offsetof(SKELLAN_CONFIG, bUSB) == 153);
static_assert(offsetof(SKELLAN_CONFIG, bEthernet0) == 154);
static_assert(offsetof(SKELLAN_CONFIG, bEthernet1) == 155);
static_assert(offsetof(SKELLAN_CONFIG, bTvDecode) == 156);
static_assert(offsetof(SKELLAN_CONFIG, bEJTAG) == 157);
static_assert(offsetof(SKELLAN_CONFIG, nGpioVoltage) == 160);
static_assert(offsetof(SKELLAN_CONFIG, nGpioDaughterId) == 164);
static_assert(offsetof(SKELLAN_CONFIG, szGpioPrefixName) == 165);
static_assert(offsetof(SKELLAN_CONFIG, nHsmcVoltage) == 296);
static_assert(offsetof(SKELLAN_CONFIG, nHSMCDaughterId) == 300);
static_assert(offsetof(SKELLAN_CONFIG, szHSMCPrefixName) == 301);
static_assert(offsetof(SKELLAN_CONFIG, reserved3) == 429);

void BuildSkellanBoard(TMainBoard* board, const SKELLAN_CONFIG* config);
// TFormSkellan hands this table to the family panel's constructor.
const TGpioHsmcBoard<SKELLAN_CONFIG>& SkellanBoard();
const TBoardBlocks& SkellanBlocks();
