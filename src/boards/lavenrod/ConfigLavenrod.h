/*
 * Fixes the Lavenrod's settings as a packed 416-byte record and gives that record to the shared
 * base class as its type parameter. The panel binds its controls to the record's members, and the
 * board definition reads the same record when the model is built. The asserts pin the size and the
 * field offsets, so a member that moves stops the build instead of shifting the bytes behind it.
 */
#pragma once
// The Lavenrod's settings class and its record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/Configboard.h"

#pragma pack(push, 1)
struct LAVENROD_CONFIG {
    uint8_t BoardId;
    // Packing to one byte turns off automatic padding, so these three bytes are what puts Size at
    // offset 4.
    uint8_t reserved1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bVga;
    uint8_t bSdram;
    uint8_t bAudio;
    uint8_t bVideoIn;
    uint8_t bAdc;
    uint8_t bSeg7;
    uint8_t bIr;
    uint8_t bPs2;
    uint8_t bHps;
    int8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    // The prefix ends at 150 + 128 = 278; two bytes bring the 32-bit voltage entry to 280, a
    // multiple of 4.
    uint8_t reserved278[2];
    int32_t nHsmcIoVoltage;  // entry of the voltage combo: 0 3.3 V, 1 2.5 V, 2 1.8 V, 3 1.5 V
    int8_t nHsmcDaughterId;
    char szHSMCPrefixName[128];
    // 285 + 128 = 413, so three bytes round the record up to 416.
    uint8_t reserved413[3];
};
#pragma pack(pop)

static_assert(sizeof(LAVENROD_CONFIG) == 416);
static_assert(offsetof(LAVENROD_CONFIG, Size) == 4);
static_assert(offsetof(LAVENROD_CONFIG, szProjectName) == 8);
static_assert(offsetof(LAVENROD_CONFIG, bClock) == 136);
static_assert(offsetof(LAVENROD_CONFIG, bLed) == 137);
static_assert(offsetof(LAVENROD_CONFIG, bKey) == 138);
static_assert(offsetof(LAVENROD_CONFIG, bSwitch) == 139);
static_assert(offsetof(LAVENROD_CONFIG, bVga) == 140);
static_assert(offsetof(LAVENROD_CONFIG, bSdram) == 141);
static_assert(offsetof(LAVENROD_CONFIG, bAudio) == 142);
static_assert(offsetof(LAVENROD_CONFIG, bVideoIn) == 143);
static_assert(offsetof(LAVENROD_CONFIG, bAdc) == 144);
static_assert(offsetof(LAVENROD_CONFIG, bSeg7) == 145);
static_assert(offsetof(LAVENROD_CONFIG, bIr) == 146);
static_assert(offsetof(LAVENROD_CONFIG, bPs2) == 147);
static_assert(offsetof(LAVENROD_CONFIG, bHps) == 148);
static_assert(offsetof(LAVENROD_CONFIG, nGpioDaughterId) == 149);
static_assert(offsetof(LAVENROD_CONFIG, szGpioPrefixName) == 150);
static_assert(offsetof(LAVENROD_CONFIG, nHsmcIoVoltage) == 280);
static_assert(offsetof(LAVENROD_CONFIG, nHsmcDaughterId) == 284);
static_assert(offsetof(LAVENROD_CONFIG, szHSMCPrefixName) == 285);

// The board adds nothing to the generated files through its slots; its
// .sdc clocks read the record (the board's blocks, CONFIG_LAVENROD).
class TConfigLavenrod : public TConfigBoardRecord<::LAVENROD_CONFIG> {
public:
    using LAVENROD_CONFIG = ::LAVENROD_CONFIG;
    TConfigLavenrod();
    ~TConfigLavenrod() override;
    std::string ExtraQsfText() override;
    std::string ExtraVerilogText() override;
    bool ExportVerilogIP(const std::string& projectFolder, std::string* failure) override;
};
