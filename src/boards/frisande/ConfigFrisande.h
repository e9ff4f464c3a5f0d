#pragma once
// The Frisande's settings class and its record. The record's head is its
// own: the size comes first and the board id follows it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/Configboard.h"

#pragma pack(push, 1)
struct FRISANDE_CONFIG {
    int32_t Size;
    uint8_t BoardId;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t reserved137;
    uint8_t bAccelerometer;
    uint8_t bSdram;
    uint8_t bVga;
    uint8_t bSeg7;
    uint8_t bArduino;
    int8_t nGpioDaughterId;
    // The last field of the record: nothing may be written past it.
    char szGpioPrefixName[128];
};
#pragma pack(pop)

static_assert(sizeof(FRISANDE_CONFIG) == 272);
static_assert(offsetof(FRISANDE_CONFIG, Size) == 0);
static_assert(offsetof(FRISANDE_CONFIG, BoardId) == 4);
static_assert(offsetof(FRISANDE_CONFIG, szProjectName) == 5);
static_assert(offsetof(FRISANDE_CONFIG, bClock) == 133);
static_assert(offsetof(FRISANDE_CONFIG, bLed) == 134);
static_assert(offsetof(FRISANDE_CONFIG, bKey) == 135);
static_assert(offsetof(FRISANDE_CONFIG, bSwitch) == 136);
static_assert(offsetof(FRISANDE_CONFIG, reserved137) == 137);
static_assert(offsetof(FRISANDE_CONFIG, bAccelerometer) == 138);
static_assert(offsetof(FRISANDE_CONFIG, bSdram) == 139);
static_assert(offsetof(FRISANDE_CONFIG, bVga) == 140);
static_assert(offsetof(FRISANDE_CONFIG, bSeg7) == 141);
static_assert(offsetof(FRISANDE_CONFIG, bArduino) == 142);
static_assert(offsetof(FRISANDE_CONFIG, nGpioDaughterId) == 143);
static_assert(offsetof(FRISANDE_CONFIG, szGpioPrefixName) == 144);

constexpr TRecordHead kFrisandeRecordHead{offsetof(FRISANDE_CONFIG, BoardId), offsetof(FRISANDE_CONFIG, Size)};

// The board adds nothing to the generated files: its text and export slots
// give nothing and succeed.
class TConfigFrisande : public TConfigBoardRecord<FRISANDE_CONFIG> {
public:
    using BOARD_CONFIG = FRISANDE_CONFIG;
    TConfigFrisande();
    ~TConfigFrisande() override;
    std::string ExtraQsfText() override;
    std::string ExtraVerilogText() override;
    bool ExportVerilogIP(const std::string& projectFolder, std::string* failure) override;
};
