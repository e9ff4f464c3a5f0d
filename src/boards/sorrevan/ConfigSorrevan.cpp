/*
 * Supplies the board-specific half of a Si5340 settings class: the frequency tables for chip B,
 * the termination assignments and the Verilog for chip B's controller. The record holds small
 * indices; the lookup functions turn them into MHz for the board definition, and
 * MakeSi5340BVerilog turns the same indices into a named select code. Both readings must stay in
 * step, so a new frequency needs a table entry, a name part and matching defines.
 */
#include "boards/sorrevan/ConfigSorrevan.h"

#include <iterator>
#include <vector>

#include "boards/kit/ClockChipBlocks.h"

namespace {

// Indexed by the stored selection. Entry 0 stands for an output not in use, so the real
// frequencies start at 1.
const double kDdr3MHz[] = {0, 200, 233.333, 266.667};
const double kQdrMHz[] = {0, 225, 233.333, 250, 275};
const double kPcieMHz[] = {0, 100};

// N is deduced from the table, so the bound follows when entries are added. An index past the end
// gives 0.0: kPcieMHz has two entries, so index 2 returns 0.0.
template <size_t N>
double Entry(const double (&table)[N], uint8_t index) {
    return index < N ? table[index] : 0.0;
}

// The controller's one selection for all three outputs, in its code order.
const si5340::TDefine kChipBDefines[] = {
    {"DDR266_QDR275_PCIE100", "4'h0"}, {"DDR233_QDR275_PCIE100", "4'h1"}, {"DDR200_QDR275_PCIE100", "4'h2"},
    {"DDR266_QDR250_PCIE100", "4'h3"}, {"DDR233_QDR250_PCIE100", "4'h4"}, {"DDR200_QDR250_PCIE100", "4'h5"},
    {"DDR266_QDR225_PCIE100", "4'h6"}, {"DDR233_QDR225_PCIE100", "4'h7"}, {"DDR200_QDR225_PCIE100", "4'h8"},
    {"DDR266_QDR233_PCIE100", "4'h9"}, {"DDR233_QDR233_PCIE100", "4'hA"}, {"DDR200_QDR233_PCIE100", "4'hB"},
};

constexpr const char* kClock = "CLK_50_B2J";
const TConfigSorrevan::TBoardData kData = {MAINBOARD_SORREVAN, kClock, "", "SORREVAN_", ""};

}  // namespace

TConfigSorrevan::TConfigSorrevan() : TConfigSi5340Board(kData) {}

std::vector<TVerilogFile> TConfigSorrevan::ControllerFiles() { return TConfigSi5340Board::ControllerFiles(kData); }

// One nonzero selection among DDR3, QDRII+ and PCIe is enough, since a single controller sets up
// all three outputs.
bool TConfigSorrevan::IsSi5340BUsed() const {
    for (int32_t s : m_Config.nSi5340BFreqSel)
        if (s != 0) return true;
    return false;
}

double TConfigSorrevan::Si5340BDdr3MHz(uint8_t index) { return Entry(kDdr3MHz, index); }
double TConfigSorrevan::Si5340BQdrMHz(uint8_t index) { return Entry(kQdrMHz, index); }
double TConfigSorrevan::Si5340BPcieMHz(uint8_t index) { return Entry(kPcieMHz, index); }

// Gathers lines in a fixed order, DDR3 clocks first and QSFP+ last, and wraps them under one
// heading. A block that is not selected contributes no lines of its own.
std::string TConfigSorrevan::MakeTerminationQsf() const {
    const SORREVAN_CONFIG& c = m_Config;
    std::vector<std::string> lines;
    if (c.bDdr3[0]) si5340::AddDifferentialInput(lines, "DDR3A_REFCLK_p");
    if (c.bDdr3[1]) si5340::AddDifferentialInput(lines, "DDR3B_REFCLK_p");
    si5340::AddQdrTerminations(lines, c.bQdrii, 4);
    if (c.bPcie) si5340::AddPcieTerminations(lines);
    if (c.bPcieRefClock) si5340::AddAcCoupledRefclk(lines, "OB_PCIE_REFCLK_p");
    si5340::AddQsfpTerminations(lines, c.bQsfp, 4);
    return kit::QsfBlock("# Termination Settings", lines);
}

std::string TConfigSorrevan::ChipBVerilog() const {
    const int32_t* b = m_Config.nSi5340BFreqSel;
    return MakeSi5340BVerilog(uint8_t(b[0]), uint8_t(b[1]), uint8_t(b[2]));
}

std::string TConfigSorrevan::MakeSi5340BVerilog(uint8_t ddr, uint8_t qdr, uint8_t pcie) {
    (void)pcie;  // the PCIe output is always 100 MHz
    // Selection 0 and values beyond the table take the highest frequency, because the controller's
    // code needs a part for each output even when one is unused.
    const char* ddrPart = ddr == 1 ? "DDR200_" : ddr == 2 ? "DDR233_" : "DDR266_";
    const char* qdrPart = qdr == 1 ? "QDR225_" : qdr == 2 ? "QDR233_" : qdr == 3 ? "QDR250_" : "QDR275_";
    // The parts must join into a name from kChipBDefines. DDR 2 and QDR 3 give
    // DDR233_QDR250_PCIE100, code 4'h4; the three DDR and four QDR parts make 12 names, and the
    // table has all of them. The backtick makes it a Verilog macro reference.
    const std::string select = std::string("    .iPLL_OUT_FREQ_SEL(`") + ddrPart + qdrPart + "PCIE100),";
    return si5340::ChipVerilog({'b',
                                kClock,
                                std::vector<si5340::TDefine>(std::begin(kChipBDefines), std::end(kChipBDefines)),
                                24,
                                {select},
                                "config_done"});
}
