// Malvoro projects written in-process from the definition, with the cards
// attached as the panel attaches them: the files read back by tclsh and
// verilator with the exported controllers, the controllers' ports present
// whatever groups are ticked, a bus split over the two chips' groups
// declared once, and no clock of 0 MHz in the timing file.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "boards/malvoro/MalvoroFixture.h"
#include "generate/Quorrel.h"
#include "support/ModelChecks.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using namespace malvoro_test;
using namespace testing_support;

namespace {

struct Project {
    std::string folder, qsf, sdc, v;
    std::vector<std::string> controllers;
};

// Builds, attaches the record's cards with one prefix per connector and
// writes the project "M" into `dir`.
Project Generate(const MALVORO_CONFIG& record, const TempDir& dir) {
    Built b;
    b.settings.m_Config = record;
    b.Build();
    const MALVORO_CONFIG& c = b.settings.m_Config;
    const char* prefixes[4] = {"FA_", "FB_", "FC_", "FD_"};
    for (int port = 0; port < 4; ++port) {
        if (c.nFmcDaughterId[port] <= 0) continue;
        EXPECT_TRUE(b.board.AttachFmcCard(static_cast<uint8_t>(20 + port), static_cast<uint8_t>(c.nFmcDaughterId[port]),
                                          prefixes[port]));
    }
    if (c.nGpioDaughterId > 0) {
        EXPECT_TRUE(b.board.AttachGpioCard(16, c.nGpioDaughterId, "GP_", nullptr, 6));
    }
    if (c.bDdr3) {
        EXPECT_TRUE(b.board.AttachDdr3Sodimm(24, "DDR3_", 0, 0, 1));
    }
    ExpectModelInvariants(b.board);
    RecordingSink boxes;
    Project p;
    p.folder = dir.path();
    EXPECT_TRUE(TQuorrel().Generate(b.board, p.folder + "M.qpf")) << ::testing::PrintToString(BoxTexts(boxes));
    p.qsf = ReadFile(p.folder + "M.qsf");
    p.sdc = ReadFile(p.folder + "M.sdc");
    p.v = ReadFile(p.folder + "M.v");
    for (const char* f :
         {"cdcm6208/I2C_CDCM6208_Config.v", "cdcm6208/I2C_CDCM6208_Controller.v", "lmk04906/SPI_LMK04906_Config.v"})
        if (platform::FileExists(p.folder + f)) p.controllers.push_back(p.folder + f);
    return p;
}

void ExpectToolsAccept(const Project& p) {
    for (const char* ext : {".qsf", ".sdc"}) {
        const ToolResult r = TclSourceProjectFile(p.folder + "M" + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    const ToolResult lint = VerilatorLint(p.folder + "M.v", "M", p.controllers);
    EXPECT_TRUE(lint.ok) << lint.output;
}

bool DeclaresInput(const std::string& v, const std::string& port) {
    return std::regex_search(v, std::regex("\\binput\\b[^;,\\n]*\\b" + port + "\\b"));
}

}  // namespace

// Both chips with CLOCK and KEY clear: the controllers' clocks and reset are
// still ports of the top level, and the project lints with the controllers.
TEST(MalvoroProjects, ChipsWithoutClockAndKeyGroups) {
    for (int chips = 1; chips < 4; ++chips) {
        SCOPED_TRACE(chips);
        MALVORO_CONFIG c = Defaults();
        c.bClock = c.bKey = 0;
        c.bCdcm6208 = chips & 1;
        c.bLmk04906 = (chips & 2) != 0;
        TempDir dir;
        const Project p = Generate(c, dir);
        for (const char* port : {"OSC_50_B3B", "OSC_50_B4A", "CPU_RESET_n"})
            EXPECT_TRUE(DeclaresInput(p.v, port)) << port;
        EXPECT_EQ(p.v.find("BUTTON"), std::string::npos);
        EXPECT_EQ(p.v.find("OSC_50_B8D"), std::string::npos);
        EXPECT_EQ(p.controllers.size(), size_t((chips & 1 ? 2 : 0) + (chips & 2 ? 1 : 0)));
        ExpectToolsAccept(p);
    }
}

// Every group, both chips at every output's frequency and a card on every
// connector; then the chips with outputs off: their pins are gone from the
// project, and the timing file never constrains a clock of 0 MHz.
TEST(MalvoroProjects, EverythingAndOutputsOff) {
    {
        TempDir dir;
        const Project p = Generate(Everything(), dir);
        EXPECT_EQ(p.controllers.size(), 3u);
        for (const char* pin : {"DDR3_REFCLK_p", "FMCB_ONBOARD_REFCLK_p", "SATA_HOST_REFCLK_p"})
            EXPECT_NE(p.sdc.find(pin), std::string::npos) << pin;
        EXPECT_NE(p.sdc.find("133.333328"), std::string::npos);
        // FMC-A's and FMC-D's reference clocks [0] (CDCM6208) and [1]
        // (LMK04906) sit in two groups and are one port each.
        for (const char* bus : {"FMCA_ONBOARD_REFCLK_p", "FMCD_ONBOARD_REFCLK_p"}) {
            const std::regex port(std::string("\\b") + bus + "\\b");
            EXPECT_EQ(std::distance(std::sregex_iterator(p.v.begin(), p.v.end(), port), std::sregex_iterator()), 1)
                << bus;
            EXPECT_TRUE(std::regex_search(p.v, std::regex(std::string("input\\s+\\[1:0\\]\\s+") + bus + ","))) << bus;
        }
        ExpectToolsAccept(p);
    }
    MALVORO_CONFIG c = Everything();
    const uint8_t cdcm[] = {0, 2, 0, 1, 0, 2};  // DDR3 has no entry 2: off as well
    std::memcpy(c.nCdcm6208FreqSel, cdcm, sizeof cdcm);
    const uint8_t lmk[] = {0, 0, 1, 3};
    std::memcpy(c.nLmk04906FreqSel, lmk, sizeof lmk);
    TempDir dir;
    const Project p = Generate(c, dir);
    for (const char* gone : {"FMCA_ONBOARD_REFCLK_p", "SATA_HOST_REFCLK_p", "PCIE_ONBOARD_REFCLK_p", "DDR3_REFCLK_p",
                             "FMCB_ONBOARD_REFCLK_p", "FMCD_ONBOARD_REFCLK_p[1]"}) {
        EXPECT_EQ(p.sdc.find(gone), std::string::npos) << gone;
        EXPECT_EQ(p.qsf.find(gone), std::string::npos) << gone;
    }
    for (const char* kept : {"FMCD_ONBOARD_REFCLK_p[0]", "SATA_DEVICE_REFCLK_p", "FMCC_ONBOARD_REFCLK_p[0]"})
        EXPECT_NE(p.sdc.find(kept), std::string::npos) << kept;
    EXPECT_EQ(p.sdc.find(" 0.000000"), std::string::npos);
    EXPECT_EQ(p.sdc.find("-period 0"), std::string::npos);
    EXPECT_NE(p.v.find("assign cdcm6208_freq_select = `CDCM6208_MODE_1;"), std::string::npos);
    ExpectToolsAccept(p);
}
