// The timing constraints file: the board model's clocks and the fixed
// blocks of a few boards.
#include "generate/Quorrel.h"
#include "model/MainBoard.h"
#include "platform/Text.h"

namespace {

#define STARS "#**************************************************************\r\n"

const char* const kTvClock = "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n";
const char* const kSdramClock = "create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n";
const char* const kAudioClocks =
    "# AUDIO : 48kHz 384fs 32-bit data\r\n"
    "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n"
    "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n";
const char* const kVgaClock =
    "# VGA : 640x480@60Hz\r\n"
    "#create_clock -period \"25.18 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 800x600@60Hz\r\n"
    "#create_clock -period \"40.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1024x768@60Hz\r\n"
    "#create_clock -period \"65.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1280x1024@60Hz\r\n"
    "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n";

// One board-clock block and the record flag that asks for it.
struct ClockBlock {
    size_t flag;
    const char* text;
};

// The Lavenrod shares the Marrick's blocks but never fills that record, and
// no definition fills the Junivar's, so theirs read as not ticked.
const ClockBlock kMarrickClocks[] = {{143, kTvClock}, {141, kSdramClock}, {142, kAudioClocks}, {140, kVgaClock}};
const ClockBlock kTovrelleClocks[] = {{144, kTvClock}, {143, kAudioClocks}, {140, kVgaClock}};
const ClockBlock kJunivarClocks[] = {{140, kVgaClock}};

template <size_t N>
std::string Blocks(const uint8_t* record, const ClockBlock (&blocks)[N]) {
    std::string s;
    for (const ClockBlock& b : blocks)
        if (record[b.flag]) s += b.text;
    return s;
}

}  // namespace

std::string TQuorrel::SdcBoardClocks(const TMainBoard& board) {
    std::string s;
    switch (board.GetMainBoardId()) {
        case MAINBOARD_MARRICK:
        case MAINBOARD_LAVENROD: s = Blocks(board.m_MarrickConfig.data(), kMarrickClocks); break;
        case MAINBOARD_TOVRELLE: s = Blocks(board.m_TovrelleConfig.data(), kTovrelleClocks); break;
        case MAINBOARD_JUNIVAR: s = Blocks(board.m_JunivarConfig.data(), kJunivarClocks); break;
    }
    if (!s.empty()) s += "\r\n";
    return s;
}

std::string TQuorrel::SdcJtagClock(const TMainBoard& board) {
    switch (board.GetMainBoardId()) {
        case MAINBOARD_MARRICK:
        case MAINBOARD_TOVRELLE:
        case MAINBOARD_SPINDRA:
        case MAINBOARD_KETTERIN:
        case MAINBOARD_LAVENROD:
            return "# for enhancing USB BlasterII to be reliable, 25MHz\r\n"
                   "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n"
                   "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n"
                   "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n"
                   "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n"
                   "\r\n";
    }
    return {};
}

std::string TQuorrel::SdcInputDelays(const TMainBoard& board) {
    if (board.GetMainBoardId() != MAINBOARD_MARRICK) return {};
    const auto& r = board.m_MarrickConfig;
    const bool sdram = r[141] != 0, tv = r[143] != 0;
    std::string s;
    if (sdram || tv) s += "# Board Delay (Data) + Propagation Delay - Board Delay (Clock)\r\n";
    if (sdram)
        s += "set_input_delay -max -clock clk_dram -0.048 [get_ports DRAM_DQ*]\r\n"
             "set_input_delay -min -clock clk_dram -0.057 [get_ports DRAM_DQ*]\r\n"
             "\r\n";
    if (tv)
        s += "set_input_delay -max -clock tv_27m 3.508 -clock_fall [get_ports TD_DATA*]\r\n"
             "set_input_delay -min -clock tv_27m -2.539 -clock_fall [get_ports TD_DATA*]\r\n"
             "set_input_delay -max -clock tv_27m 3.654 -clock_fall [get_ports TD_HS]\r\n"
             "set_input_delay -min -clock tv_27m -2.454 -clock_fall [get_ports TD_HS]\r\n"
             "set_input_delay -max -clock tv_27m 3.652 -clock_fall [get_ports TD_VS]\r\n"
             "set_input_delay -min -clock tv_27m -2.456 -clock_fall [get_ports TD_VS]\r\n"
             "\r\n";
    return s;
}

std::string TQuorrel::SdcOutputDelays(const TMainBoard& board) {
    if (board.GetMainBoardId() != MAINBOARD_MARRICK) return {};
    const auto& r = board.m_MarrickConfig;
    const bool sdram = r[141] != 0, vga = r[140] != 0;
    std::string s;
    if (sdram || vga)
        s += "# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n"
             "# min : Board Delay (Data) - Board Delay (Clock) - th (External Device)\r\n";
    if (sdram)
        s += "set_output_delay -max -clock clk_dram 1.452  [get_ports DRAM_DQ*]\r\n"
             "set_output_delay -min -clock clk_dram -0.857 [get_ports DRAM_DQ*]\r\n"
             "set_output_delay -max -clock clk_dram 1.531 [get_ports DRAM_ADDR*]\r\n"
             "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_ADDR*]\r\n"
             "set_output_delay -max -clock clk_dram 1.533  [get_ports DRAM_*DQM]\r\n"
             "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_*DQM]\r\n"
             "set_output_delay -max -clock clk_dram 1.510  [get_ports DRAM_BA*]\r\n"
             "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_BA*]\r\n"
             "set_output_delay -max -clock clk_dram 1.520  [get_ports DRAM_RAS_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.780 [get_ports DRAM_RAS_N]\r\n"
             "set_output_delay -max -clock clk_dram 1.5000  [get_ports DRAM_CAS_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_CAS_N]\r\n"
             "set_output_delay -max -clock clk_dram 1.545 [get_ports DRAM_WE_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.755 [get_ports DRAM_WE_N]\r\n"
             "set_output_delay -max -clock clk_dram 1.496  [get_ports DRAM_CKE]\r\n"
             "set_output_delay -min -clock clk_dram -0.804 [get_ports DRAM_CKE]\r\n"
             "set_output_delay -max -clock clk_dram 1.508  [get_ports DRAM_CS_N]\r\n"
             "set_output_delay -min -clock clk_dram -0.792 [get_ports DRAM_CS_N]\r\n"
             "\r\n";
    if (vga)
        s += "set_output_delay -max -clock clk_vga 0.220 [get_ports VGA_R*]\r\n"
             "set_output_delay -min -clock clk_vga -1.506 [get_ports VGA_R*]\r\n"
             "set_output_delay -max -clock clk_vga 0.212 [get_ports VGA_G*]\r\n"
             "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_G*]\r\n"
             "set_output_delay -max -clock clk_vga 0.264 [get_ports VGA_B*]\r\n"
             "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_B*]\r\n"
             "set_output_delay -max -clock clk_vga 0.215 [get_ports VGA_BLANK]\r\n"
             "set_output_delay -min -clock clk_vga -1.485 [get_ports VGA_BLANK]\r\n"
             "\r\n";
    return s;
}

bool TQuorrel::WriteSdc(const TMainBoard& board, const std::string& fileName) {
    auto heading = [](const char* h) { return std::string(STARS) + h + STARS; };
    std::string s = STARS
        "# This .sdc file is created by Velmora Tool.\r\n"
        "# Users are recommended to modify this file to match users logic.\r\n" STARS "\r\n";
    s += heading("# Create Clock\r\n");
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i) {
            const TPin* p = con->GetPin(i);
            if (!p || p->IsClock() != 1) continue;
            if (!p->GetFrequency().empty())
                s += platform::Format("create_clock -period \"%s\" [get_ports %s]\r\n", p->GetFrequency().c_str(),
                                      p->GetName().c_str());
            else if (p->GetClockPeriod() != 0)
                s += platform::Format("create_clock -period %.3fns [get_ports %s]\r\n",
                                      static_cast<double>(p->GetClockPeriod()), p->GetName().c_str());
        }
    }
    s += "\r\n";
    s += SdcBoardClocks(board);
    s += SdcJtagClock(board);
    s += heading("# Create Generated Clock\r\n") + "derive_pll_clocks\r\n" + "\r\n\r\n\r\n";
    s += heading("# Set Clock Latency\r\n") + "\r\n\r\n\r\n";
    s += heading("# Set Clock Uncertainty\r\n") + "derive_clock_uncertainty\r\n" + "\r\n\r\n\r\n";
    s += heading("# Set Input Delay\r\n") + SdcInputDelays(board) + "\r\n\r\n\r\n";
    s += heading("# Set Output Delay\r\n") + SdcOutputDelays(board) + "\r\n\r\n\r\n";
    for (const char* h : {"# Set Clock Groups\r\n", "# Set False Path\r\n", "# Set Multicycle Path\r\n",
                          "# Set Maximum Delay\r\n", "# Set Minimum Delay\r\n", "# Set Input Transition\r\n",
                          "# Set Load\r\n"})
        s += heading(h) + "\r\n\r\n\r\n";
    return quorrel_detail::WriteProjectFile(fileName, s);
}
