#pragma once
// The Sorrevan's settings class: its 188-byte record, and what its two
// Si5340 clock chips add to a project (terminations and controller files in
// the .qsf, the controllers in the top-level module, the exported files).
#include <cstddef>
#include <cstdint>
#include <string>

#include "boards/si5340/Si5340Blocks.h"
#include "model/MainBoard.h"
#include "settings/Configboard.h"

#pragma pack(push, 1)
struct SORREVAN_CONFIG {
    uint8_t BoardId;
    uint8_t nBoardType;  // the device variant, 0-3
    uint8_t reserved0[2];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bSeg7;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bPowerMonitor;
    uint8_t bDdr3[2];   // SO-DIMM sockets A, B
    uint8_t bQdrii[4];  // QDRII+ ports A-D
    uint8_t bQsfp[4];   // QSFP+ ports A-D
    uint8_t bPcie;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bPcieRefClock;
    uint8_t bRs422;
    uint8_t reserved1;
    int32_t nSi5340AFreqSel[4];  // the QSFPA-D reference clocks
    int32_t nSi5340BFreqSel[3];  // DDR3, QDRII+, on-board PCIe reference clocks
};
#pragma pack(pop)
static_assert(sizeof(SORREVAN_CONFIG) == 188);
static_assert(offsetof(SORREVAN_CONFIG, nBoardType) == 1);
static_assert(offsetof(SORREVAN_CONFIG, Size) == 4);
static_assert(offsetof(SORREVAN_CONFIG, szProjectName) == 8);
static_assert(offsetof(SORREVAN_CONFIG, bClock) == 136);
static_assert(offsetof(SORREVAN_CONFIG, bLed) == 137);
static_assert(offsetof(SORREVAN_CONFIG, bSeg7) == 138);
static_assert(offsetof(SORREVAN_CONFIG, bKey) == 139);
static_assert(offsetof(SORREVAN_CONFIG, bSwitch) == 140);
static_assert(offsetof(SORREVAN_CONFIG, bSma) == 141);
static_assert(offsetof(SORREVAN_CONFIG, bTemp) == 142);
static_assert(offsetof(SORREVAN_CONFIG, bPowerMonitor) == 143);
static_assert(offsetof(SORREVAN_CONFIG, bDdr3) == 144);
static_assert(offsetof(SORREVAN_CONFIG, bQdrii) == 146);
static_assert(offsetof(SORREVAN_CONFIG, bQsfp) == 150);
static_assert(offsetof(SORREVAN_CONFIG, bPcie) == 154);
static_assert(offsetof(SORREVAN_CONFIG, bFan) == 155);
static_assert(offsetof(SORREVAN_CONFIG, bFlash) == 156);
static_assert(offsetof(SORREVAN_CONFIG, bPcieRefClock) == 157);
static_assert(offsetof(SORREVAN_CONFIG, bRs422) == 158);
static_assert(offsetof(SORREVAN_CONFIG, nSi5340AFreqSel) == 160);
static_assert(offsetof(SORREVAN_CONFIG, nSi5340BFreqSel) == 176);

class TConfigSorrevan : public TConfigSi5340Board<SORREVAN_CONFIG> {
public:
    using SORREVAN_CONFIG = ::SORREVAN_CONFIG;
    TConfigSorrevan();
    // Every controller file a project of this board can hold.
    static std::vector<TVerilogFile> ControllerFiles();

    bool IsSi5340BUsed() const override;
    // The Si5340B's frequencies by combo entry (0 "Not Use" and entries the
    // table lacks give 0).
    static double Si5340BDdr3MHz(uint8_t index);
    static double Si5340BQdrMHz(uint8_t index);
    static double Si5340BPcieMHz(uint8_t index);

    std::string MakeTerminationQsf() const override;
    static std::string MakeSi5340BVerilog(uint8_t ddr, uint8_t qdr, uint8_t pcie);

protected:
    std::string ChipBVerilog() const override;
};
