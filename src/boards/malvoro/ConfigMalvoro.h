#pragma once
// The Malvoro's settings class: its 812-byte record, and what its two clock
// chips (a CDCM6208 on I2C, an LMK04906 on a three-wire bus) add to a
// project: the controller files in the .qsf, the controllers in the
// top-level module, the exported files, and each output's frequency for the
// definition's reference-clock pins.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/BoardBlocks.h"
#include "model/MainBoard.h"
#include "settings/Configboard.h"

#pragma pack(push, 1)
struct MALVORO_CONFIG {
    uint8_t BoardId;
    uint8_t nBoardType;  // the device variant, 0-1
    uint8_t reserved0[2];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bPowerMonitor;
    uint8_t bDdr3;
    uint8_t bPcie;
    uint8_t bSataHost;
    uint8_t bSataDevice;
    uint8_t bUart2Usb;
    uint8_t bSdCard;
    uint8_t bFan;
    uint8_t bSsram;
    uint8_t bFlash;
    uint8_t bCdcm6208;
    uint8_t bLmk04906;
    uint8_t reserved1;
    // Combo entries, 0 "Disable": FMCA, FMCD, SATA_HOST, SATA_DEVICE, PCIE, DDR3.
    uint8_t nCdcm6208FreqSel[6];
    // Combo entries, 0 "Disable": FMCA, FMCB, FMCC, FMCD.
    uint8_t nLmk04906FreqSel[4];
    uint8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    int8_t nFmcDaughterId[4];  // FMC-A to FMC-D; a port is in use above 0
    char szFmcPrefixName[4][128];
    uint8_t reserved2[2];
};
#pragma pack(pop)
static_assert(sizeof(MALVORO_CONFIG) == 812);
static_assert(offsetof(MALVORO_CONFIG, BoardId) == 0);
static_assert(offsetof(MALVORO_CONFIG, nBoardType) == 1);
static_assert(offsetof(MALVORO_CONFIG, reserved0) == 2);
static_assert(offsetof(MALVORO_CONFIG, Size) == 4);
static_assert(offsetof(MALVORO_CONFIG, szProjectName) == 8);
static_assert(offsetof(MALVORO_CONFIG, bClock) == 136);
static_assert(offsetof(MALVORO_CONFIG, bLed) == 137);
static_assert(offsetof(MALVORO_CONFIG, bKey) == 138);
static_assert(offsetof(MALVORO_CONFIG, bSwitch) == 139);
static_assert(offsetof(MALVORO_CONFIG, bSma) == 140);
static_assert(offsetof(MALVORO_CONFIG, bTemp) == 141);
static_assert(offsetof(MALVORO_CONFIG, bPowerMonitor) == 142);
static_assert(offsetof(MALVORO_CONFIG, bDdr3) == 143);
static_assert(offsetof(MALVORO_CONFIG, bPcie) == 144);
static_assert(offsetof(MALVORO_CONFIG, bSataHost) == 145);
static_assert(offsetof(MALVORO_CONFIG, bSataDevice) == 146);
static_assert(offsetof(MALVORO_CONFIG, bUart2Usb) == 147);
static_assert(offsetof(MALVORO_CONFIG, bSdCard) == 148);
static_assert(offsetof(MALVORO_CONFIG, bFan) == 149);
static_assert(offsetof(MALVORO_CONFIG, bSsram) == 150);
static_assert(offsetof(MALVORO_CONFIG, bFlash) == 151);
static_assert(offsetof(MALVORO_CONFIG, bCdcm6208) == 152);
static_assert(offsetof(MALVORO_CONFIG, bLmk04906) == 153);
static_assert(offsetof(MALVORO_CONFIG, reserved1) == 154);
static_assert(offsetof(MALVORO_CONFIG, nCdcm6208FreqSel) == 155);
static_assert(offsetof(MALVORO_CONFIG, nLmk04906FreqSel) == 161);
static_assert(offsetof(MALVORO_CONFIG, nGpioDaughterId) == 165);
static_assert(offsetof(MALVORO_CONFIG, szGpioPrefixName) == 166);
static_assert(offsetof(MALVORO_CONFIG, nFmcDaughterId) == 294);
static_assert(offsetof(MALVORO_CONFIG, szFmcPrefixName) == 298);
static_assert(offsetof(MALVORO_CONFIG, reserved2) == 810);

class TConfigMalvoro : public TConfigBoardRecord<MALVORO_CONFIG> {
public:
    using MALVORO_CONFIG = ::MALVORO_CONFIG;
    static constexpr int kCdcm6208Outputs = 6;
    static constexpr int kLmk04906Outputs = 4;

    TConfigMalvoro();

    // Zero-fills the record, then the board's id and size and the defaults
    // of a first start.
    static void SetDefaults(MALVORO_CONFIG& config);
    // The clock chips' combo entries of a first start.
    static void ClockChipDefaults(MALVORO_CONFIG& config);
    void SetDefaults() { SetDefaults(m_Config); }

    // The frequency of output n from the record's setting (0: off). An n
    // outside the chip's outputs stops the program.
    float Cdcm6208OutputMHz(int8_t n) const;
    float Lmk04906OutputMHz(int8_t n) const;

    std::string ExtraQsfText() override;
    std::string ExtraVerilogText() override;
    bool ExportVerilogIP(const std::string& projectDir, std::string* failure) override;
    // Every controller file a project of this board can hold, below the
    // project's folder, in export order.
    static std::vector<TVerilogFile> ControllerFiles();

    std::string MakeLmk04906IncludesQsf() const;
    std::string MakeCdcm6208IncludesQsf() const;
    std::string MakeCdcm6208Verilog() const;
    std::string MakeLmk04906Verilog() const;
    // The CDCM6208's mode define: from the FMC-A setting, or from FMC-D's
    // while FMC-A is off, since both outputs share the chip's divider.
    std::string Cdcm6208ModeDefine() const;
};
