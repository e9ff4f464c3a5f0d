#pragma once
// The Gorrivent's settings class: its 180-byte record, and what its two
// Si5340 clock chips add to a project (terminations and controller files in
// the .qsf, the controllers in the top-level module, the exported files).
#include <cstddef>
#include <cstdint>
#include <string>

#include "boards/si5340/Si5340Blocks.h"
#include "model/MainBoard.h"
#include "settings/Configboard.h"

#pragma pack(push, 1)
struct GORRIVENT_CONFIG {
    uint8_t BoardId;
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bClock;
    uint8_t bLed;
    uint8_t bKey;
    uint8_t bSwitch;
    uint8_t bTemp;
    uint8_t bPowerMonitor;
    uint8_t bQdrii[6];  // QDRII+ ports A-F
    uint8_t bQsfp[4];   // QSFP+ cages A-D
    uint8_t bPcie;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t bRs422;
    uint8_t bLtm4677;  // no control: kept as the defaults or a file left it
    uint8_t bGpio;
    uint8_t reserved1[2];
    int32_t nSi5340AFreqSel[4];  // the QSFPA-D reference clocks
    int32_t nSi5340BFreqSel;     // all QDRII+ reference clocks
};
#pragma pack(pop)
static_assert(sizeof(GORRIVENT_CONFIG) == 180);
static_assert(offsetof(GORRIVENT_CONFIG, Size) == 4);
static_assert(offsetof(GORRIVENT_CONFIG, szProjectName) == 8);
static_assert(offsetof(GORRIVENT_CONFIG, bClock) == 136);
static_assert(offsetof(GORRIVENT_CONFIG, bLed) == 137);
static_assert(offsetof(GORRIVENT_CONFIG, bKey) == 138);
static_assert(offsetof(GORRIVENT_CONFIG, bSwitch) == 139);
static_assert(offsetof(GORRIVENT_CONFIG, bTemp) == 140);
static_assert(offsetof(GORRIVENT_CONFIG, bPowerMonitor) == 141);
static_assert(offsetof(GORRIVENT_CONFIG, bQdrii) == 142);
static_assert(offsetof(GORRIVENT_CONFIG, bQsfp) == 148);
static_assert(offsetof(GORRIVENT_CONFIG, bPcie) == 152);
static_assert(offsetof(GORRIVENT_CONFIG, bFan) == 153);
static_assert(offsetof(GORRIVENT_CONFIG, bFlash) == 154);
static_assert(offsetof(GORRIVENT_CONFIG, bRs422) == 155);
static_assert(offsetof(GORRIVENT_CONFIG, bLtm4677) == 156);
static_assert(offsetof(GORRIVENT_CONFIG, bGpio) == 157);
static_assert(offsetof(GORRIVENT_CONFIG, nSi5340AFreqSel) == 160);
static_assert(offsetof(GORRIVENT_CONFIG, nSi5340BFreqSel) == 176);

class TConfigGorrivent : public TConfigSi5340Board<GORRIVENT_CONFIG> {
public:
    using GORRIVENT_CONFIG = ::GORRIVENT_CONFIG;
    TConfigGorrivent();
    // Every controller file a project of this board can hold.
    static std::vector<TVerilogFile> ControllerFiles();

    bool IsSi5340BUsed() const override;
    // The Si5340B's frequency by combo entry (0 "Not Use" and entries the
    // table lacks give 0).
    static double Si5340BQdrMHz(uint8_t index);

    std::string MakeTerminationQsf() const override;
    static std::string MakeSi5340BVerilog(uint8_t sel);

protected:
    std::string ChipBVerilog() const override;
};
