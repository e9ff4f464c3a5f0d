/*
 * Supplies constraint text for the .sdc file: fixed blocks held as constants, and a class that
 * picks among them for a board. Each block ends its own lines, so blocks can be appended without a
 * separator.
 */
#include "boards/kit/TemplateSdcBlocks.h"

namespace templatesdc {

const char* const kTvClock = "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n";
const char* const kSdramClock = "create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n";
const char* const kAudioClocks =
    "# AUDIO : 48kHz 384fs 32-bit data\r\n"
    "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n"
    "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n";
// Only the last mode is active; the other three begin with # and are comments to the Tcl reader,
// because all four use the name clk_vga.
const char* const kVgaClock =
    "# VGA : 640x480@60Hz\r\n"
    "#create_clock -period \"25.18 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 800x600@60Hz\r\n"
    "#create_clock -period \"40.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1024x768@60Hz\r\n"
    "#create_clock -period \"65.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1280x1024@60Hz\r\n"
    "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n";
const char* const kJtagClock =
    "# for enhancing USB BlasterII to be reliable, 25MHz\r\n"
    "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n"
    "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n"
    "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n"
    "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n"
    "\r\n";

}  // namespace templatesdc

// The record is read as bytes at each flag's offset, and any nonzero byte adds the block. The text
// follows table order, not the order of the flags in the record.
std::string TSdcBlocks::SdcBoardClocks(const TMainBoard& board) const {
    std::string s;
    for (size_t k = 0; k < m_clockCount; ++k)
        if (m_record(board)[m_clocks[k].flag.offset]) s += m_clocks[k].text;
    return s;
}

std::string TSdcBlocks::SdcJtagClock(const TMainBoard&) const { return m_jtag ? templatesdc::kJtagClock : ""; }
