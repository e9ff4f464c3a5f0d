/*
 * Fixes the bytes of a Ressik settings file and declares what works on them. A record opens with
 * the board's id and its own size, goes on with one byte per on-board group, and ends with a card
 * id and a pin-name prefix for each connector. BuildRessikBoard turns such a record into a board
 * model, while RessikBoard gives the table through which the family's panel reaches the same
 * fields.
 */
#pragma once
// The Ressik board: its settings record, its board definition and its table
// in the GPIO-and-HSMC family (boards/gpio_hsmc/GpioHsmcBoard.h).
#include <cstddef>
#include <cstdint>

#include "boards/gpio_hsmc/GpioHsmcBoard.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct RESSIK_CONFIG {
    uint8_t BoardId;
    // Puts Size at byte 4.
    uint8_t reserved0[3];
    // Must hold 412; BuildRessikBoard checks it.
    int32_t Size;
    char szProjectName[128];
    // First of 17 flags, bytes 136 to 152.
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bEEPROM;
    uint8_t bPS2;
    uint8_t bSDCARD;
    uint8_t bVGA;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    uint8_t bEthernet;
    uint8_t bLCD;
    // Signed, like nHSMCDaughterId.
    int8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    int8_t nHSMCDaughterId;
    char szHSMCPrefixName[128];
    // Byte 411, which rounds the record up to 412.
    uint8_t reserved1;
};
#pragma pack(pop)

// These checks turn a moved or resized field into a compile error instead of settings files that
// are read wrongly.
static_assert(sizeof(RESSIK_CONFIG) == 412);
static_assert(offsetof(RESSIK_CONFIG, Size) == 4);
static_assert(offsetof(RESSIK_CONFIG, szProjectName) == 8);
static_assert(offsetof(RESSIK_CONFIG, bOSC) == 136);
static_assert(offsetof(RESSIK_CONFIG, bLED) == 137);
static_assert(offsetof(RESSIK_CONFIG, bSeg7) == 138);
static_assert(offsetof(RESSIK_CONFIG, bButton) == 139);
static_assert(offsetof(RESSIK_CONFIG, bSwitch) == 140);
static_assert(offsetof(RESSIK_CONFIG, bEEPROM) == 141);
static_assert(offsetof(RESSIK_CONFIG, bPS2) == 142);
static_assert(offsetof(RESSIK_CONFIG, bSDCARD) == 143);
static_assert(offsetof(RESSIK_CONFIG, bVGA) == 144);
static_assert(offsetof(RESSIK_CONFIG, bSDRAM) == 145);
static_assert(offsetof(RESSIK_CONFIG, bFlash) == 146);
static_assert(offsetof(RESSIK_CONFIG, bRS232) == 147);
static_assert(offsetof(RESSIK_CONFIG, bSRAM) == 148);
static_assert(offsetof(RESSIK_CONFIG, bSma) == 149);
static_assert(offsetof(RESSIK_CONFIG, bAudio) == 150);
static_assert(offsetof(RESSIK_CONFIG, bEthernet) == 151);
static_assert(offsetof(RESSIK_CONFIG, bLCD) == 152);
static_assert(offsetof(RESSIK_CONFIG, nGpioDaughterId) == 153);
static_assert(offsetof(RESSIK_CONFIG, szGpioPrefixName) == 154);
static_assert(offsetof(RESSIK_CONFIG, nHSMCDaughterId) == 282);
static_assert(offsetof(RESSIK_CONFIG, szHSMCPrefixName) == 283);
static_assert(offsetof(RESSIK_CONFIG, reserved1) == 411);

void BuildRessikBoard(TMainBoard* board, const RESSIK_CONFIG* config);
const TGpioHsmcBoard<RESSIK_CONFIG>& RessikBoard();
