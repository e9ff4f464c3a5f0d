/*
 * Turns a board's external PLL settings into Verilog source text. ExtPllBlockVerilog reads a flag
 * and three entries from the settings record and makes a code with a frequency comment from each;
 * ExtPllInstanceVerilog then writes the declarations, the start-up logic and the controller
 * instance around those codes. The wiring names are pasted in unchanged, so they have to be valid
 * in the module that receives the text. Lines end in CRLF.
 */
#include "model/ExtPllVerilog.h"

#include "model/MainBoard.h"

#include "platform/Text.h"

using platform::Format;

TVerilogFile ExtPllCtrlFile() { return {"EXT_PLL_CTRL.v", "EXT_PLL_CTRL_VERILOG"}; }

// The declared signal names are fixed, so a module can take this text once; a second copy would
// declare the same names again.
std::string ExtPllInstanceVerilog(const ExtPllCode (&codes)[3], const ExtPllWiring& w) {
    std::string s =
        "//  Signal declarations\r\n"
        "wire [ 3: 0] clk1_set_wr, clk2_set_wr, clk3_set_wr;\r\n"
        "wire         rstn;\r\n"
        "wire         conf_ready;\r\n"
        "wire         counter_max;\r\n"
        "wire  [7:0]  counter_inc;\r\n"
        "reg   [7:0]  auto_set_counter;\r\n"
        "reg          conf_wr;\r\n"
        "\r\n"
        "//  Structural coding\r\n";
    // The array counts from 0 and the clocks from 1: codes[0] with code 4 and comment "100 MHZ"
    // becomes "assign clk1_set_wr = 4'd4; //100 MHZ". A code has to fit the four-bit wire.
    for (int d = 0; d < 3; ++d)
        s += Format("assign clk%d_set_wr = 4'd%d; //%s\r\n", d + 1, codes[d].code, codes[d].comment.c_str());
    s += "\r\n";
    s += Format("assign rstn = %s;\r\n", w.rstn);
    s += "assign counter_max = &auto_set_counter;\r\n"
         "assign counter_inc = auto_set_counter + 1'b1;\r\n"
         "\r\n";
    s += Format("always @(posedge %s or negedge rstn)\r\n", w.osc);
    // The counter gains one per clock after reset and reaches 255, where counter_max goes high, on
    // the 255th edge; the 256th sets conf_wr. The counter then stands still, so conf_wr stays high
    // until the next reset.
    s += "\tif(!rstn)\r\n"
         "\tbegin\r\n"
         "\t\tauto_set_counter <= 0;\r\n"
         "\t\tconf_wr <= 0;\r\n"
         "\tend \r\n"
         "\telse if (counter_max)\r\n"
         "\t\tconf_wr <= 1;\r\n"
         "\telse\r\n"
         "\t\tauto_set_counter <= counter_inc;\r\n"
         "\r\n"
         "\r\n"
         "ext_pll_ctrl ext_pll_ctrl_Inst(\r\n";
    s += Format("\t.osc_50(%s), //50MHZ\r\n", w.osc);
    s += "\t.rstn(rstn),\r\n";
    const char* devices[3] = {w.device1, w.device2, w.device3};
    for (int d = 0; d < 3; ++d) {
        s += "\r\n";
        s += Format("\t// device %d (%s)\r\n", d + 1, devices[d]);
        s += Format("\t.clk%d_set_wr(clk%d_set_wr),\r\n", d + 1, d + 1);
        // The empty parentheses leave this output of the instance open, since nothing in the
        // generated text uses it.
        s += Format("\t.clk%d_set_rd(),\r\n", d + 1);
    }
    s += "\r\n"
         "\t// setting trigger\r\n"
         "\t.conf_wr(conf_wr), // 1T 50MHz \r\n"
         "\t.conf_rd(), // 1T 50MHz\r\n"
         "\r\n"
         "\t// status \r\n"
         "\t.conf_ready(conf_ready),\r\n"
         "\r\n"
         "\t// 2-wire interface \r\n";
    s += Format("\t.max_sclk(%s),\r\n", w.sclk);
    s += Format("\t.max_sdat(%s)\r\n", w.sdat);
    s += "\r\n"
         ");\r\n";
    return s;
}

std::string ExtPllBlockVerilog(const uint8_t* record, size_t flag, size_t firstIndex, const ExtPllWiring& w) {
    if (record[flag] == 0) return {};
    ExtPllCode codes[3];
    for (int d = 0; d < 3; ++d) {
        const uint8_t entry = record[firstIndex + d];
        // The list position is also the code written to the controller, so reordering
        // kExtPllFrequencyList would change what a stored entry selects. Entry 12 gives "625";
        // entry 13 falls back to 0, "Unchange".
        const uint8_t idx = entry < 13 ? entry : 0;
        codes[d] = {idx, std::string(kExtPllFrequencyList[idx]) + " MHZ"};
    }
    return "\r\n\r\n"
           "//=======================================================\r\n"
           "//  External PLL Configuration ==========================\r\n"
           "//=======================================================\r\n"
           "\r\n" +
           ExtPllInstanceVerilog(codes, w);
}
