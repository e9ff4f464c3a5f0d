// The board-specific texts the writers put into the .qsf and the top-level
// module, and the module's port list.
#include <cstring>

#include "boards/EXTRA_S5.h"
#include "model/ExtPllVerilog.h"
#include "model/MainBoard.h"
#include "model/PinParsing.h"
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

// The three Cyclone boards whose NCEO line has no line end: every text that
// follows it in the file starts with one.
const QsfRule kQsfRules[] = {
    {MAINBOARD_VORNEL, "K22", NCEO "\r\n"},
    {MAINBOARD_QUASSET, "W20", NCEO},
    {MAINBOARD_LUMBRIN, "AE24", NCEO},
    {MAINBOARD_PELLAVO, "AD25", NCEO},
    {MAINBOARD_SKELLAN, nullptr, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n"},
    {MAINBOARD_SKELLAN, "P28", NCEO "\r\n"},
    {MAINBOARD_MORVAST, nullptr,
     "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"
     "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n"
     "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n"},
    {MAINBOARD_CALVENNA, nullptr, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"1.5 V\"\r\n"},
    {MAINBOARD_FENNICK, "F16", NCEO "\r\n"},
    {MAINBOARD_FENNICK, "C1",
     REGULAR_IO("RESERVE_FLASH_NCE_AFTER_CONFIGURATION") REGULAR_IO("RESERVE_DATA0_AFTER_CONFIGURATION")
         REGULAR_IO("RESERVE_DATA1_AFTER_CONFIGURATION") REGULAR_IO("RESERVE_DCLK_AFTER_CONFIGURATION")},
    {MAINBOARD_ORVALE, "P28", NCEO "\r\n"},
    {MAINBOARD_GALLOWYN, nullptr, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"},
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
    {MAINBOARD_CENDROW, nullptr,
     "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n"
     "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n"},
};

// Boards whose .qsf gets nothing of their own.
const uint8_t kNoQsfText[] = {6, 7, 13, 15, 16, 18, 20, 21, 22, 23, 24, 25, 28, 30, 32};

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

// A frequency index outside the list (a settings file is trusted by its
// length) leaves the chip unchanged rather than reading past the list.
uint8_t PllIndex(uint8_t index) { return index < 13 ? index : 0; }

// The external-PLL block of the two boards with three PLL chips behind the
// board controller; they differ in clock, reset and wiring names only.
std::string ExtPllVerilog(const uint8_t* record, size_t flag, size_t firstIndex, const ExtPllWiring& w) {
    if (record[flag] == 0) return {};
    ExtPllCode codes[3];
    for (int d = 0; d < 3; ++d) {
        const uint8_t idx = PllIndex(record[firstIndex + d]);
        codes[d] = {idx, std::string(kExtPllFrequencyList[idx]) + " MHZ"};
    }
    return "\r\n\r\n"
           "//=======================================================\r\n"
           "//  External PLL Configuration ==========================\r\n"
           "//=======================================================\r\n"
           "\r\n" +
           ExtPllInstanceVerilog(codes, w);
}

const ExtPllWiring kGallowynWiring = {"1'b1", "OSC_50_BANK1", "HSMA_REFCLK", "HSME_REFCLK", "PGM_GXB_CLK", "MAX2_I2C_SCL",
                                      "MAX2_I2C_SDA"};
const ExtPllWiring kMorvastWiring = {"CPU_RESET_n", "OSC_50_BANK2", "HSMA_REFCLK", "HSMB_REFCLK",
                                     "PLL_CLKIN/SATA_REFCLK", "MAX_I2C_SCLK", "MAX_I2C_SDAT"};

}  // namespace

std::string TMainBoard::ExtraQsfText() const {
    switch (m_BoardId) {
        case MAINBOARD_WENDARO:
            return WendaroExtraQsf();
        case MAINBOARD_SORREVAN:
        case MAINBOARD_MALVORO:
        case MAINBOARD_GORRIVENT:
            Q_ASSERT(m_pConfigBoard);
            return m_pConfigBoard->ExtraQsfText();
    }
    std::string s;
    bool known = false;
    for (const QsfRule& r : kQsfRules) {
        if (r.boardId != m_BoardId) continue;
        known = true;
        if (!r.anyOfLocations || AnyInUse(*this, r.anyOfLocations)) s += r.text;
    }
    for (uint8_t id : kNoQsfText) known = known || id == m_BoardId;
    Q_ASSERT(known);
    return s;
}

std::string TMainBoard::WendaroExtraQsf() const {
    const auto& r = m_WendaroConfig;
    std::string s;
    if (IsLocationUsed("AE7")) s += NCEO "\r\n";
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

std::string TMainBoard::GetVerilogPortList() const {
    TPinParsing parsing;
    // The last port of the whole list goes without its comma, so the
    // pieces are kept until the end.
    std::vector<std::pair<std::string, bool>> pieces;  // text, is a port
    for (const auto& c : m_pConnectorList) {
        if (!c->GetDescription().empty())
            pieces.push_back({platform::Format("\r\n\t//////////// %s, %s //////////\r\n", c->GetName().c_str(),
                                               c->GetDescription().c_str()),
                              false});
        else
            pieces.push_back({platform::Format("\r\n\t//////////// %s //////////\r\n", c->GetName().c_str()), false});
        if (!parsing.Parse(*c)) throw EPortGroupingError("port grouping of " + c->GetName() + " failed");
        for (int i = 0; i < parsing.GetPortCount(); ++i) pieces.push_back({parsing.GetPortDeclaration(i), true});
    }
    size_t last = pieces.size();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].second) last = i;
    std::string s;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].second)
            s += pieces[i].first;
        else
            s += platform::Format(i == last ? "\t%s\r\n" : "\t%s,\r\n", pieces[i].first.c_str());
    }
    return s;
}

std::string TMainBoard::ExtraVerilogText() const {
    switch (m_BoardId) {
        case MAINBOARD_MORVAST: return MorvastExtPllVerilog();
        case MAINBOARD_GALLOWYN: return GallowynExtPllVerilog();
        case MAINBOARD_WENDARO: return WendaroFanVerilog();
        case MAINBOARD_OSTRIVO: return MakeOstrivoExtraVerilog(*this);
        case MAINBOARD_KELMARIN: return MakeKelmarinExtraVerilog(*this);
        case MAINBOARD_PASTOVIN: return MakePastovinExtraVerilog(*this);
        case MAINBOARD_SORREVAN:
        case MAINBOARD_MALVORO:
        case MAINBOARD_GORRIVENT:
            Q_ASSERT(m_pConfigBoard);
            return m_pConfigBoard->ExtraVerilogText();
        case MAINBOARD_NIMBREL:
            // No definition fills a model for this board.
            Q_ASSERT(m_BoardId != MAINBOARD_NIMBREL);
            return {};
    }
    return {};
}

std::string TMainBoard::MorvastExtPllVerilog() const {
    Q_ASSERT(m_BoardId == MAINBOARD_MORVAST);
    return ExtPllVerilog(m_MorvastConfig.data(), 160, 162, kMorvastWiring);
}

std::string TMainBoard::GallowynExtPllVerilog() const {
    Q_ASSERT(m_BoardId == MAINBOARD_GALLOWYN);
    return ExtPllVerilog(m_GallowynConfig.data(), 148, 150, kGallowynWiring);
}

std::string TMainBoard::WendaroFanVerilog() const {
    Q_ASSERT(m_BoardId == MAINBOARD_WENDARO);
    return platform::Format("\r\n\t//////////// %s //////////\r\n", "FAN Control") +
           "assign FAN_CTRL = 1'bz; // turn on FAN" + "\r\n" + "\r\n";
}
