/*
 * Turns a Malvoro record into what its two clock chips add to a generated project: .qsf lines,
 * Verilog text, exported controller files and output frequencies. The tables at the top hold file
 * names, frequencies and Verilog bits; those kept by output follow the order of the record's
 * setting arrays. The Make functions and the frequency readers work from m_Config and these
 * tables, so the record has to be filled before they are called. A chip whose flag is 0 adds empty
 * text and exports no files, and setting 0 stands for an output that is off.
 */
#include "boards/malvoro/ConfigMalvoro.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "boards/kit/ClockChipBlocks.h"
#include "platform/Assert.h"
#include "platform/Paths.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr const char* kUnit = "ConfigMalvoro";
constexpr const char* kCrLf = "\r\n";

// A controller file: the folder below the project, the file, its resource.
struct TControllerFile {
    // Joined to the file name with a forward slash in the .qsf and with platform::kPathSep on
    // disk, so it carries no separator of its own.
    const char* folder;
    const char* file;
    const char* resource;
};
// The .qsf lines, the export and ControllerFiles all read these tables, so a file added here
// reaches all three; table order is also export order.
const TControllerFile kCdcm6208Files[] = {
    {"cdcm6208", "I2C_CDCM6208_Config.v", "MALVORO_CDCM6208_config_verilog"},
    {"cdcm6208", "I2C_CDCM6208_Controller.v", "MALVORO_CDCM6208_controller_verilog"},
};
const TControllerFile kLmk04906Files[] = {
    {"lmk04906", "SPI_LMK04906_Config.v", "MALVORO_LMK04906_config_verilog"},
};

// CDCM6208 frequencies by output and setting 1-3 (0: no such setting).
const float kCdcm6208MHz[TConfigMalvoro::kCdcm6208Outputs][3] = {{100, 125, 150}, {100, 125, 150}, {150, 0, 0},
                                                                 {150, 0, 0},     {100, 0, 0},     {133.33333f, 0, 0}};
// Indexed by setting minus 1, so setting 2 gives 644.53125; the form's combos list their entries
// in the same order.
const float kLmk04906MHz[2] = {322.265625f, 644.53125f};

// The disable define of each output, in output order, with the bit the
// controller gives that output.
struct TDisableBit {
    const char* name;
    const char* bits;
};
// Rows follow the record's outputs, but the bits do not: SATA host is output 2 with bit 3, PCIe is
// output 4 with bit 2. Look the bit up here instead of shifting by the output number.
const TDisableBit kDisableBits[TConfigMalvoro::kCdcm6208Outputs] = {
    {"CDCM6208_FMCA_DISABLE_BIT", "000001"},      {"CDCM6208_FMCD_DISABLE_BIT", "000010"},
    {"CDCM6208_SATA_HOST_DISABLE_BIT", "001000"}, {"CDCM6208_SATA_DEVICE_DISABLE_BIT", "010000"},
    {"CDCM6208_PCIE_DISABLE_BIT", "000100"},      {"CDCM6208_DDR3_DISABLE_BIT", "100000"},
};

struct TSelectBit {
    const char* name;
    unsigned code;
};
// Rows run FMCA to FMCD like the record. The codes are distinct single bits, so they can be ORed:
// FMCA and FMCD at 644.53125 MHz give 8 | 4 = 4'hc.
const TSelectBit kSelectBits[TConfigMalvoro::kLmk04906Outputs] = {
    {"FMCA_644M53125_BIT", 8}, {"FMCB_644M53125_BIT", 2}, {"FMCC_644M53125_BIT", 1}, {"FMCD_644M53125_BIT", 4}};

// The one setting that raises an output's select bit; settings 0 and 1 both leave it clear.
constexpr uint8_t kLmk644MHz = 2;

std::string IncludesQsf(bool inUse, const char* title, const TControllerFile* files, size_t count) {
    // An unused chip yields an empty string, which lets ExtraQsfText join both results without
    // testing them.
    if (!inUse) return {};
    std::vector<std::string> lines;
    for (size_t i = 0; i < count; ++i)
        lines.push_back(Format("set_global_assignment -name VERILOG_FILE %s/%s", files[i].folder, files[i].file));
    return kit::QsfBlock(title, lines);
}

// The first lines of both chips' blocks, up to "//  Signal declarations".
std::string BlockHead(const char* chip) {
    const std::string banner = "//=======================================================\r\n";
    return std::string("\r\n\r\n") + banner + "//  External PLL " + chip + " Configuration =================\r\n" +
           banner + kCrLf + "//  Signal declarations\r\n";
}

// `names` joined by " | ", each after a back-quote; `none` when empty.
std::string OrOfDefines(const std::vector<const char*>& names, const char* none) {
    // A Verilog assign needs a right-hand side, so an empty list gives the zero literal passed in
    // `none`.
    if (names.empty()) return none;
    std::string s;
    for (const char* n : names) s += (s.empty() ? "`" : " | `") + std::string(n);
    return s;
}

// Writes the files in order; false at the first failure, after which no
// further file is tried.
bool Export(const std::string& projectDir, const TControllerFile* files, size_t count, std::string* failure) {
    for (size_t i = 0; i < count; ++i) {
        // `projectDir` is joined without a separator and therefore has to end with one.
        const std::string path = projectDir + files[i].folder + platform::kPathSep + files[i].file;
        // Files written before a failure stay on disk.
        if (!TConfigBoard::ExportResource(path, files[i].resource, failure)) return false;
    }
    return true;
}

}  // namespace

TConfigMalvoro::TConfigMalvoro() : TConfigBoardRecord(MAINBOARD_MALVORO) {}

void TConfigMalvoro::SetDefaults(MALVORO_CONFIG& c) {
    // The wipe comes first because it would erase everything set below; it also leaves DDR3, PCIe,
    // SATA and both clock chips off.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_MALVORO;
    c.Size = sizeof c;
    c.nBoardType = 0;
    std::strcpy(c.szProjectName, "MALVORO");
    // The form's kFlags table states these same first-start choices through its TFlagDefault::Off
    // marks, so the two have to change together.
    for (uint8_t* flag : {&c.bClock, &c.bLed, &c.bKey, &c.bSwitch, &c.bSma, &c.bTemp, &c.bPowerMonitor, &c.bUart2Usb,
                          &c.bSdCard, &c.bFan, &c.bSsram, &c.bFlash})
        *flag = 1;
    ClockChipDefaults(c);
}

void TConfigMalvoro::ClockChipDefaults(MALVORO_CONFIG& c) {
    // FMC-A and FMC-D start at 125 MHz, both SATA clocks at 150, PCIe off and DDR3 at 133.33.
    const uint8_t cdcm[kCdcm6208Outputs] = {2, 2, 1, 1, 0, 1};
    std::memcpy(c.nCdcm6208FreqSel, cdcm, sizeof cdcm);
    // A byte fill is enough since each entry is one byte; all four outputs become setting 2,
    // 644.53125 MHz.
    std::memset(c.nLmk04906FreqSel, 2, sizeof c.nLmk04906FreqSel);
}

float TConfigMalvoro::Cdcm6208OutputMHz(int8_t n) const {
    BOARD_ASSERT(kUnit, n >= 0 && n < kCdcm6208Outputs);
    const uint8_t setting = m_Config.nCdcm6208FreqSel[n];
    // Settings past 3 and the table's empty places both come out as 0: output 4 gives 100 at
    // setting 1 and 0 at setting 2. The chip's own flag, bCdcm6208, plays no part in the result.
    return setting >= 1 && setting <= 3 ? kCdcm6208MHz[n][setting - 1] : 0.0f;
}

float TConfigMalvoro::Lmk04906OutputMHz(int8_t n) const {
    BOARD_ASSERT(kUnit, n >= 0 && n < kLmk04906Outputs);
    const uint8_t setting = m_Config.nLmk04906FreqSel[n];
    return setting == 1 || setting == 2 ? kLmk04906MHz[setting - 1] : 0.0f;
}

// The LMK04906 comes first here but second in ExtraVerilogText; swapping either order changes the
// text of generated projects.
std::string TConfigMalvoro::ExtraQsfText() { return MakeLmk04906IncludesQsf() + MakeCdcm6208IncludesQsf(); }

std::string TConfigMalvoro::ExtraVerilogText() { return MakeCdcm6208Verilog() + MakeLmk04906Verilog(); }

std::string TConfigMalvoro::MakeLmk04906IncludesQsf() const {
    return IncludesQsf(m_Config.bLmk04906, "# Includes LMK04906 Controller File(s)", kLmk04906Files,
                       std::size(kLmk04906Files));
}

std::string TConfigMalvoro::MakeCdcm6208IncludesQsf() const {
    return IncludesQsf(m_Config.bCdcm6208, "# Includes CDCM6208 Controller Files", kCdcm6208Files,
                       std::size(kCdcm6208Files));
}

std::string TConfigMalvoro::Cdcm6208ModeDefine() const {
    const uint8_t* sel = m_Config.nCdcm6208FreqSel;
    // With FMC-A at 0 and FMC-D at 3 the result is CDCM6208_MODE_2. With both at 0 it falls to
    // CDCM6208_MODE_0, while both disable bits are set in the generated text.
    const uint8_t setting = sel[0] != 0 ? sel[0] : sel[1];
    return setting == 2 ? "CDCM6208_MODE_1" : setting == 3 ? "CDCM6208_MODE_2" : "CDCM6208_MODE_0";
}

std::string TConfigMalvoro::MakeCdcm6208Verilog() const {
    if (!m_Config.bCdcm6208) return {};
    // Collects the outputs at setting 0; with only PCIe and DDR3 off, the generated OR is 000100 |
    // 100000 = 100100.
    std::vector<const char*> disabled;
    for (int n = 0; n < kCdcm6208Outputs; ++n)
        if (m_Config.nCdcm6208FreqSel[n] == 0) disabled.push_back(kDisableBits[n].name);

    std::string s = BlockHead("CDCM6208");
    s += "`define CDCM6208_MODE_0  2'd0   //FMCA(100),FMCD(100),"
         "PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)\r\n"
         "`define CDCM6208_MODE_1  2'd1   //FMCA(125),FMCD(125),"
         "PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)\r\n"
         "`define CDCM6208_MODE_2  2'd2   //FMCA(150),FMCD(150),"
         "PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)\r\n";
    s += kCrLf;
    // All six defines are written whatever the settings, so the OR below can name any of them.
    for (const TDisableBit& d : kDisableBits) s += Format("`define %s\t\t6'b%s\r\n", d.name, d.bits);
    s += kCrLf;
    // The block uses CPU_RESET_n, OSC_50_B3B, CLOCK_SCL and CLOCK_SDA without declaring them; the
    // module it is placed in has to.
    s += "wire    [1:0]   cdcm6208_freq_select;\r\n"
         "wire    [5:0]   cdcm6208_freq_disable;\r\n"
         "wire            cdcm6208_reset_n;\r\n"
         "wire            cdcm6208_i2c_done;\r\n"
         "\r\n"
         "//  Structural coding\r\n"
         "assign cdcm6208_reset_n = CPU_RESET_n;\r\n";
    s += "assign cdcm6208_freq_select = `" + Cdcm6208ModeDefine() + ";\r\n";
    s += "assign cdcm6208_freq_disable = " + OrOfDefines(disabled, "6'b000000") + ";\r\n";
    s += "\r\n"
         "I2C_CDCM6208_Config I2C_CDCM6208_Config_inst(\r\n"
         "\t.iCLK(OSC_50_B3B), //50MHZ\r\n"
         "\t.iRST_N(cdcm6208_reset_n),\r\n"
         "\r\n"
         "\t.iFREQ_SELECT(cdcm6208_freq_select),\r\n"
         "\t.iFREQ_DISABLE(cdcm6208_freq_disable),\r\n"
         "\r\n"
         "\t// i2c\r\n"
         "\t.I2C_SCLK(CLOCK_SCL),\r\n"
         "\t.I2C_SDAT(CLOCK_SDA),\r\n"
         "\r\n"
         // The line ends in a bare LF, as the generated files have always had it.
         "\t.I2C_DONE(cdcm6208_i2c_done)\n"
         ");\r\n";
    return s;
}

std::string TConfigMalvoro::MakeLmk04906Verilog() const {
    if (!m_Config.bLmk04906) return {};
    std::vector<const char*> fast;
    for (int n = 0; n < kLmk04906Outputs; ++n)
        if (m_Config.nLmk04906FreqSel[n] == kLmk644MHz) fast.push_back(kSelectBits[n].name);

    std::string s = BlockHead("LMK04906");
    for (const TSelectBit& b : kSelectBits) s += Format("`define %s  4'h%x   //644.53125 MHz\r\n", b.name, b.code);
    s += "\r\n"
         "wire [3:0]      lmk04906_freq_select;\r\n"
         "wire            lmk04906_reset_n;\r\n"
         "wire            lmk04906_spi_done;\r\n"
         "\r\n"
         "//  Structural coding\r\n"
         "assign lmk04906_reset_n = CPU_RESET_n;\r\n";
    s += "assign lmk04906_freq_select = " + OrOfDefines(fast, "4'b0000") + ";\r\n";
    s += "\r\n"
         "SPI_LMK04906_Config  SPI_LMK04906_Config_inst(\r\n"
         "\t.clk50(OSC_50_B4A), //50MHZ\r\n"
         "\t.rst_n(lmk04906_reset_n),\r\n"
         "\t.iFREQ_SELECT(lmk04906_freq_select),\r\n"
         "\r\n"
         "\t// spi\r\n"
         "\t.LMK04906_CLK(LMK04906_CLK),\r\n"
         "\t.LMK04906_DATAIN(LMK04906_DATAIN),\r\n"
         "\t.LMK04906_LE(LMK04906_LE),\r\n"
         // A bare LF, as in the CDCM6208 block.
         "\t.SPI_DONE(lmk04906_spi_done)\n"
         ");\r\n";
    return s;
}

std::vector<TVerilogFile> TConfigMalvoro::ControllerFiles() {
    std::vector<TVerilogFile> files;
    // No flag is tested: the list covers both chips even when they are off, with paths relative to
    // the project folder.
    auto add = [&files](const TControllerFile* list, size_t count) {
        for (size_t i = 0; i < count; ++i)
            files.push_back({std::string(list[i].folder) + platform::kPathSep + list[i].file, list[i].resource});
    };
    add(kCdcm6208Files, std::size(kCdcm6208Files));
    add(kLmk04906Files, std::size(kLmk04906Files));
    return files;
}

bool TConfigMalvoro::ExportVerilogIP(const std::string& projectDir, std::string* failure) {
    bool result = true;
    // With neither chip in use nothing is written and the result is true. After a failed CDCM6208
    // export the LMK04906 is not tried, so `failure` is not touched again.
    if (m_Config.bCdcm6208) result = Export(projectDir, kCdcm6208Files, std::size(kCdcm6208Files), failure);
    if (result && m_Config.bLmk04906) result = Export(projectDir, kLmk04906Files, std::size(kLmk04906Files), failure);
    return result;
}
