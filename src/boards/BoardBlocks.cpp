// The blocks of the boards that do not provide their own yet: a board that
// is written on the board kit keeps its blocks with its definition and
// joins the table below by its own row.
#include <cstring>
#include <iterator>

#include "boards/CONFIG_CALVENNA.h"
#include "boards/CONFIG_CENDROW.h"
#include "boards/CONFIG_FENNICK.h"
#include "boards/CONFIG_GALLOWYN.h"
#include "boards/CONFIG_JUNIVAR.h"
#include "boards/CONFIG_KETTERIN.h"
#include "boards/CONFIG_LUMBRIN.h"
#include "boards/CONFIG_MARRICK.h"
#include "boards/CONFIG_MORVAST.h"
#include "boards/CONFIG_ORVALE.h"
#include "boards/CONFIG_PELLAVO.h"
#include "boards/CONFIG_QUASSET.h"
#include "boards/CONFIG_SPINDRA.h"
#include "boards/CONFIG_TOVRELLE.h"
#include "boards/CONFIG_VORNEL.h"
#include "boards/EXTRA_S5.h"
#include "boards/TemplateSdcBlocks.h"
#include "model/BoardBlocks.h"
#include "model/ExtPllVerilog.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

#define NCEO "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\""
#define RULE "#============================================================\r\n"
#define REGULAR_IO(what) "set_global_assignment -name " what " \"USE AS REGULAR IO\"\r\n"
#define TOGGLE_0MHZ "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to "

namespace {

// One block of a board's .qsf text: written always (no locations) or when
// any of the comma-separated locations is in use.
struct QsfRule {
    uint8_t boardId;
    const char* anyOfLocations;
    const char* text;
};

const QsfRule kQsfRules[] = {
    {MAINBOARD_SKELLAN, nullptr, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n"},
    {MAINBOARD_SKELLAN, "P28", NCEO "\r\n"},
    {MAINBOARD_DREVALT, "P9",
     "\r\n" RULE "# Transceiver \r\n" RULE
     "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to HSMC_REF_CLK_p\r\n"
     "\r\n"},
    {MAINBOARD_PRAVELLE, "C7,D6,D8,E10,E9",
     "\r\n" RULE "# disable config pin so bank8 can use 1.2V \r\n" RULE
     "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n"
     "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n"
     "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n"
     "\r\n"},
    {MAINBOARD_RUSKETH, "D1", REGULAR_IO("RESERVE_DATA1_AFTER_CONFIGURATION")},
    {MAINBOARD_RUSKETH, "H3", REGULAR_IO("RESERVE_DATA0_AFTER_CONFIGURATION")},
    {MAINBOARD_RUSKETH, "E18", NCEO "\r\n"},
};


bool AnyInUse(const TMainBoard& board, const char* locations) {
    std::string list = locations;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (board.IsLocationUsed(list.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

std::string RulesText(const TMainBoard& board) {
    std::string s;
    for (const QsfRule& r : kQsfRules)
        if (r.boardId == board.GetMainBoardId() && (!r.anyOfLocations || AnyInUse(board, r.anyOfLocations)))
            s += r.text;
    return s;
}

std::string WendaroExtraQsf(const TMainBoard& board) {
    const auto& r = board.m_WendaroConfig;
    std::string s;
    if (board.IsLocationUsed("AE7")) s += NCEO "\r\n";
    if (r[146]) s += "set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n";
    if (r[292] != 4) return s;  // only the HSMC LVDS card needs the toggle rates

    s += RULE "# When Wendaro HSMC is configued as LVDS, configure the following pins to avoid compile error.\r\n" RULE;
    if (r[139])
        for (int i = 0; i <= 3; ++i) s += platform::Format(TOGGLE_0MHZ "KEY[%d]\r\n", i);
    if (r[140])
        for (int i = 0; i <= 17; ++i) s += platform::Format(TOGGLE_0MHZ "SW[%d]\r\n", i);
    if (r[137]) {
        for (int i = 0; i <= 8; ++i) s += platform::Format(TOGGLE_0MHZ " LEDG[%d]\r\n", i);
        for (int i = 0; i <= 17; ++i) s += platform::Format(TOGGLE_0MHZ " LEDR[%d]\r\n", i);
    }
    if (r[138]) s += TOGGLE_0MHZ "HEX2[3]\r\n";
    if (r[144]) s += TOGGLE_0MHZ "LCD_ON\r\n";
    if (r[148]) s += TOGGLE_0MHZ "G_SENSOR_INT1\r\n";
    if (r[154] || r[155]) s += TOGGLE_0MHZ "PCIE_WAKE_N\r\n";
    // The prefix runs to its terminator or to the record's end.
    const char* prefix = reinterpret_cast<const char*>(r.data() + 293);
    const std::string hsmcPrefix(prefix, strnlen(prefix, r.size() - 293));
    const std::string p = hsmcPrefix.empty() ? std::string("HSMC_") : hsmcPrefix;
    s += platform::Format(TOGGLE_0MHZ "%sD[1]\r\n", p.c_str());
    s += platform::Format(TOGGLE_0MHZ "%sD[3]\r\n", p.c_str());
    s += TOGGLE_0MHZ "FAN_CTRL\r\n";
    return s;
}


using namespace templatesdc;

const uint8_t* MarrickRecord(const TMainBoard& board) { return board.m_MarrickConfig.data(); }

// The .qsf rules of the table above and nothing else.
class TRuleBlocks : public TBoardBlocks {
public:
    std::string ExtraQsfText(const TMainBoard& board) const override { return RulesText(board); }
};

class TWendaroBlocks : public TBoardBlocks {
public:
    std::string ExtraQsfText(const TMainBoard& board) const override { return WendaroExtraQsf(board); }
    std::string ExtraVerilogText(const TMainBoard&) const override {
        return platform::Format("\r\n\t//////////// %s //////////\r\n", "FAN Control") +
               "assign FAN_CTRL = 1'bz; // turn on FAN" + "\r\n" + "\r\n";
    }
};

// The external-PLL controller that the boards with PLL chips behind their
// board controller instantiate.
const TVerilogFile kExtPllCtrl{"EXT_PLL_CTRL.v", "EXT_PLL_CTRL_VERILOG"};

// The Si570 controller and the modules it is built of.
std::vector<TVerilogFile> Si570Files() {
    std::vector<TVerilogFile> files;
    for (const char* f : {"si570_controller", "clock_divider", "edge_detector", "i2c_bus_controller",
                          "i2c_controller", "i2c_reg_controller", "initial_config"})
        files.push_back({std::string(f) + ".v", std::string(f) + "_verilog"});
    return files;
}

// The Pastovin's and the Ostrivo's chips: the Si570 (field at 156) and the
// CDCM61004 (at 160).
std::vector<TVerilogFile> Si570AndCdcmFiles(const uint8_t* record) {
    std::vector<TVerilogFile> files;
    if (RecordInt32(record, 156) != 0) files = Si570Files();
    if (RecordInt32(record, 160) != 0) files.push_back({"CDCM6100x_Config.v", "cdcm6100x_config_verilog"});
    return files;
}

// The Kelmarin's external PLL unless both of its fields at 168 and 172 are
// 1, and its Si570 (field at 164).
std::vector<TVerilogFile> KelmarinFiles(const TMainBoard& board) {
    const uint8_t* record = board.m_KelmarinConfig.data();
    std::vector<TVerilogFile> files;
    if (!(RecordInt32(record, 168) == 1 && RecordInt32(record, 172) == 1)) files.push_back(kExtPllCtrl);
    if (RecordInt32(record, 164) != 0)
        for (const TVerilogFile& f : Si570Files()) files.push_back(f);
    return files;
}
std::vector<TVerilogFile> OstrivoFiles(const TMainBoard& board) { return Si570AndCdcmFiles(board.m_OstrivoConfig.data()); }
std::vector<TVerilogFile> PastovinFiles(const TMainBoard& board) {
    return Si570AndCdcmFiles(board.m_PastovinConfig.data());
}

// The Stratix V boards' clock-chip Verilog.
class TStratixVBlocks : public TBoardBlocks {
public:
    TStratixVBlocks(std::string (*make)(const TMainBoard&), std::vector<TVerilogFile> (*files)(const TMainBoard&))
        : m_make(make), m_files(files) {}
    std::string ExtraVerilogText(const TMainBoard& board) const override { return m_make(board); }
    std::vector<TVerilogFile> VerilogFiles(const TMainBoard& board) const override { return m_files(board); }

private:
    std::string (*m_make)(const TMainBoard&);
    std::vector<TVerilogFile> (*m_files)(const TMainBoard&);
};

// The settings-class boards: their settings object writes both blocks.
class TSettingsClassBlocks : public TBoardBlocks {
public:
    std::string ExtraQsfText(const TMainBoard& board) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExtraQsfText();
    }
    std::string ExtraVerilogText(const TMainBoard& board) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExtraVerilogText();
    }
    bool ExportOwnVerilog(const TMainBoard& board, const std::string& projectFolder) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExportVerilogIP(projectFolder);
    }
};

const TRuleBlocks kRules;
const TBoardBlocks kNothing;
const TWendaroBlocks kWendaro;
const TStratixVBlocks kKelmarin(&MakeKelmarinExtraVerilog, &KelmarinFiles);
const TStratixVBlocks kOstrivo(&MakeOstrivoExtraVerilog, &OstrivoFiles);
const TStratixVBlocks kPastovin(&MakePastovinExtraVerilog, &PastovinFiles);
const TSettingsClassBlocks kSettingsClass;
// The Lavenrod shares the Marrick's board clocks but never fills that
// record, so its flags read as not ticked.
const TSdcBlocks kLavenrod(&MarrickRecord, kMarrickSdcClocks, true);

struct BlocksRow {
    uint8_t boardId;
    const TBoardBlocks& (*blocks)();
};

const TBoardBlocks& Rules() { return kRules; }
const TBoardBlocks& Nothing() { return kNothing; }
const TBoardBlocks& Wendaro() { return kWendaro; }
const TBoardBlocks& Kelmarin() { return kKelmarin; }
const TBoardBlocks& Ostrivo() { return kOstrivo; }
const TBoardBlocks& Pastovin() { return kPastovin; }
const TBoardBlocks& SettingsClass() { return kSettingsClass; }
const TBoardBlocks& Lavenrod() { return kLavenrod; }

// One row per board that has a definition (the Nimbrel and the Ambrevel have none).
const BlocksRow kBlocks[] = {
    {MAINBOARD_VORNEL, &VornelBlocks}, {MAINBOARD_QUASSET, &QuassetBlocks}, {MAINBOARD_LUMBRIN, &LumbrinBlocks},
    {MAINBOARD_PELLAVO, &PellavoBlocks}, {MAINBOARD_SKELLAN, &Rules},   {MAINBOARD_TINDREL, &Nothing},
    {MAINBOARD_BRENVIK, &Nothing},  {MAINBOARD_MORVAST, &MorvastBlocks}, {MAINBOARD_CALVENNA, &CalvennaBlocks},
    {MAINBOARD_FENNICK, &FennickBlocks}, {MAINBOARD_ORVALE, &OrvaleBlocks},    {MAINBOARD_GALLOWYN, &GallowynBlocks},
    {MAINBOARD_RESSIK, &Nothing},   {MAINBOARD_WENDARO, &Wendaro}, {MAINBOARD_OSTRIVO, &Ostrivo},
    {MAINBOARD_KELMARIN, &Kelmarin}, {MAINBOARD_PASTOVIN, &Pastovin}, {MAINBOARD_DREVALT, &Rules},
    {MAINBOARD_HOLVENNE, &Nothing}, {MAINBOARD_MARRICK, &MarrickBlocks}, {MAINBOARD_TOVRELLE, &TovrelleBlocks},
    {MAINBOARD_SPINDRA, &SpindraBlocks},  {MAINBOARD_KETTERIN, &KetterinBlocks}, {MAINBOARD_JUNIVAR, &JunivarBlocks},
    {MAINBOARD_PRAVELLE, &Rules},   {MAINBOARD_SORREVAN, &SettingsClass}, {MAINBOARD_THRENVIK, &Nothing},
    {MAINBOARD_MALVORO, &SettingsClass}, {MAINBOARD_FRISANDE, &Nothing}, {MAINBOARD_GORRIVENT, &SettingsClass},
    {MAINBOARD_LAVENROD, &Lavenrod}, {MAINBOARD_RUSKETH, &Rules},   {MAINBOARD_CENDROW, &CendrowBlocks},
};

}  // namespace
const TBoardBlocks& BoardBlocksOf(uint8_t boardId) {
    for (const BlocksRow& r : kBlocks)
        if (r.boardId == boardId) return r.blocks();
    // No definition fills a model for this id.
    Q_ASSERT(!"a board with a definition");
    return kNothing;
}
