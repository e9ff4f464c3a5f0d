/*
 * Supplies the Gorrivent's own part of the Si5340 settings class: the memory clock frequencies,
 * the termination assignments and the Verilog for the second clock chip. The base class gets the
 * board's names through kData, and calls for chip B arrive through the overrides.
 */
#include "boards/gorrivent/ConfigGorrivent.h"

#include <vector>

#include "boards/kit/ClockChipBlocks.h"

namespace {

// Indexed by combo entry; entry 0 means the chip is not used.
const double kQdrMHz[] = {0, 225, 250, 275};
constexpr const char* kClock = "CLK_50_B2F";
const TConfigGorrivent::TBoardData kData = {MAINBOARD_GORRIVENT, kClock, "si5340a_config_done", "GORRIVENT_",
                                            "GORRIVENT_"};

}  // namespace

TConfigGorrivent::TConfigGorrivent() : TConfigSi5340Board(kData) {}

std::vector<TVerilogFile> TConfigGorrivent::ControllerFiles() { return TConfigSi5340Board::ControllerFiles(kData); }

bool TConfigGorrivent::IsSi5340BUsed() const { return m_Config.nSi5340BFreqSel != 0; }

double TConfigGorrivent::Si5340BQdrMHz(uint8_t index) { return index < 4 ? kQdrMHz[index] : 0.0; }

// The counts 6 and 4 must match the lengths of bQdrii and bQsfp.
std::string TConfigGorrivent::MakeTerminationQsf() const {
    const GORRIVENT_CONFIG& c = m_Config;
    std::vector<std::string> lines;
    si5340::AddQdrTerminations(lines, c.bQdrii, 6);
    if (c.bPcie) si5340::AddPcieTerminations(lines);
    si5340::AddQsfpTerminations(lines, c.bQsfp, 4);
    return kit::QsfBlock("# Termination Settings", lines);
}

std::string TConfigGorrivent::ChipBVerilog() const { return MakeSi5340BVerilog(uint8_t(m_Config.nSi5340BFreqSel)); }

std::string TConfigGorrivent::MakeSi5340BVerilog(uint8_t sel) {
    // Entries other than 1 and 2, including 0, fall to 275 MHz. The controller's codes run
    // opposite to the combo: entry 1 is 225 MHz, code 4'h2.
    const char* name = sel == 1 ? "REFCLK_QDR225" : sel == 2 ? "REFCLK_QDR250" : "REFCLK_QDR275";
    return si5340::ChipVerilog({'b',
                                kClock,
                                {{"REFCLK_QDR275", "4'h0"}, {"REFCLK_QDR250", "4'h1"}, {"REFCLK_QDR225", "4'h2"}},
                                16,
                                {std::string("    .iPLL_OUT_FREQ_SEL(`") + name + "),"},
                                "si5340b_config_done"});
}
