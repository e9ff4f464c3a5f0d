#pragma once
// The Wendaro board: its settings record, its board definition (which keeps a
// copy of the record in the model for the board's blocks) and its table in
// the GPIO-and-HSMC family (boards/gpio_hsmc/GpioHsmcBoard.h).
#include <cstddef>
#include <cstdint>

#include "boards/gpio_hsmc/GpioHsmcBoard.h"
#include "model/BoardBlocks.h"

// The whole body of the board's .cfg files: a byte layout, little-endian.
#pragma pack(push, 1)
struct WENDARO_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bEEPROM;
    uint8_t bSDCARD;
    uint8_t bVGA;
    uint8_t bLCD;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bAccelerometer;
    uint8_t bSSRAM;
    uint8_t bSma;
    uint8_t bIR;
    uint8_t bEthernet;
    uint8_t bTvDecode;
    uint8_t bPCIeHardIP;
    uint8_t bPCIeSoftIP;
    int8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    uint8_t reserved1[7];
    int8_t nHSMCDaughterId;
    char szHSMCPrefixName[128];
    uint8_t reserved2[3];
};
#pragma pack(pop)

static_assert(sizeof(WENDARO_CONFIG) == 424);
static_assert(sizeof(WENDARO_CONFIG) == WENDARO_CONFIG_SIZE);
static_assert(offsetof(WENDARO_CONFIG, Size) == 4);
static_assert(offsetof(WENDARO_CONFIG, szProjectName) == 8);
static_assert(offsetof(WENDARO_CONFIG, bOSC) == 136);
static_assert(offsetof(WENDARO_CONFIG, bLED) == 137);
static_assert(offsetof(WENDARO_CONFIG, bSeg7) == 138);
static_assert(offsetof(WENDARO_CONFIG, bButton) == 139);
static_assert(offsetof(WENDARO_CONFIG, bSwitch) == 140);
static_assert(offsetof(WENDARO_CONFIG, bEEPROM) == 141);
static_assert(offsetof(WENDARO_CONFIG, bSDCARD) == 142);
static_assert(offsetof(WENDARO_CONFIG, bVGA) == 143);
static_assert(offsetof(WENDARO_CONFIG, bLCD) == 144);
static_assert(offsetof(WENDARO_CONFIG, bSDRAM) == 145);
static_assert(offsetof(WENDARO_CONFIG, bFlash) == 146);
static_assert(offsetof(WENDARO_CONFIG, bRS232) == 147);
static_assert(offsetof(WENDARO_CONFIG, bAccelerometer) == 148);
static_assert(offsetof(WENDARO_CONFIG, bSSRAM) == 149);
static_assert(offsetof(WENDARO_CONFIG, bSma) == 150);
static_assert(offsetof(WENDARO_CONFIG, bIR) == 151);
static_assert(offsetof(WENDARO_CONFIG, bEthernet) == 152);
static_assert(offsetof(WENDARO_CONFIG, bTvDecode) == 153);
static_assert(offsetof(WENDARO_CONFIG, bPCIeHardIP) == 154);
static_assert(offsetof(WENDARO_CONFIG, bPCIeSoftIP) == 155);
static_assert(offsetof(WENDARO_CONFIG, nGpioDaughterId) == 156);
static_assert(offsetof(WENDARO_CONFIG, szGpioPrefixName) == 157);
static_assert(offsetof(WENDARO_CONFIG, reserved1) == 285);
static_assert(offsetof(WENDARO_CONFIG, nHSMCDaughterId) == 292);
static_assert(offsetof(WENDARO_CONFIG, szHSMCPrefixName) == 293);
static_assert(offsetof(WENDARO_CONFIG, reserved2) == 421);

void BuildWendaroBoard(TMainBoard* board, const WENDARO_CONFIG* config);
const TGpioHsmcBoard<WENDARO_CONFIG>& WendaroBoard();
// The extra .qsf block (read from the model's copy of the record) and the fan Verilog.
const TBoardBlocks& WendaroBlocks();
