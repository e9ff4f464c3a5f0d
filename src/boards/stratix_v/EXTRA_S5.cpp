/*
 * Writes the Verilog that configures the clock chips of three Stratix V boards and lists the
 * controller source files that go with it. For each board, a Make function produces the text and a
 * VerilogFiles function the file list, both reading the chip choices from the board's raw record
 * at fixed byte offsets. The two must test the same fields in the same way, or the text would
 * instantiate a controller whose file is not listed. The ControllerFiles functions take no board
 * and list what any setting can need.
 */
#include "boards/stratix_v/EXTRA_S5.h"

#include <array>

#include "model/ExtPllVerilog.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

const char kRule[] = "//=======================================================\r\n";

// Indexed by the external-PLL setting code.
const std::array<const char*, 13> kExtPllCodeNames = {"Unchange", "Disabled",  "62.5 MHz",   "75 MHz",    "100 MHz",
                                                      "125 MHz",  "150 MHz",   "156.25 MHz", "187.5 MHz", "200 MHz",
                                                      "250 MHz",  "312.5 MHz", "625 MHz"};

// A code beyond the list comes only from a settings file edited by hand; it
// gets an empty name rather than a read past the table.
const char* ExtPllCodeName(uint8_t code) { return code < kExtPllCodeNames.size() ? kExtPllCodeNames[code] : ""; }

// Entry n assigns code n and belongs to combo index n + 1, since index 0 means the chip is off.
const std::array<const char*, 11> kDesiredFreqLines = {
    "assign desired_freq = 4'd0;  // 62.5 \tMHz",  "assign desired_freq = 4'd1;  // 75 \tMHz",
    "assign desired_freq = 4'd2;  // 100 \tMHz",   "assign desired_freq = 4'd3;  // 125 \tMHz",
    "assign desired_freq = 4'd4;  // 150 \tMHz",   "assign desired_freq = 4'd5;  // 156.25\tMHz",
    "assign desired_freq = 4'd6;  // 187.5 \tMHz", "assign desired_freq = 4'd7;  // 200 \tMHz",
    "assign desired_freq = 4'd8;  // 250 \tMHz",   "assign desired_freq = 4'd9;  // 312.5 \tMHz",
    "assign desired_freq = 4'd10; // 625 \tMHz"};

// Also shifted by one: index 1 selects 3'b000 and index 7 selects 3'b110.
const std::array<const char*, 7> kSi570ModeTexts = {"3'b000", "3'b001", "3'b010", "3'b011",
                                                    "3'b100", "3'b101", "3'b110"};

// The record's combo fields are tested as whole 32-bit values and then used by their low byte.
struct TClockChipFields {
    // Callers fill this struct by position, so the Si570 must stay first; swapping the members
    // would exchange the two chips' settings.
    int32_t si570;
    int32_t cdcm61004;
};

// A field of 0 means the chip is off and adds no text. When both are on, the CDCM61004 block comes
// first.
std::string MakeCdcmAndSi570(const TClockChipFields& f) {
    std::string text;
    if (f.cdcm61004 != 0) text += MakeCdcm61004Verilog(static_cast<uint8_t>(f.cdcm61004));
    if (f.si570 != 0) text += MakeSi570Verilog(static_cast<uint8_t>(f.si570), "CPU_RESET_n");
    return text;
}

}  // namespace

std::string MakeSi570Verilog(uint8_t index, const char* resetName) {
    // The range test comes before the subtraction, so index 0 cannot reach outside the table.
    // Index 3 gives 3'b010; an index outside 1 to 7 leaves the port's parentheses empty.
    const char* mode = index >= 1 && index <= kSi570ModeTexts.size() ? kSi570ModeTexts[index - 1] : "";
    std::string s = "\r\n\r\n";
    s += kRule;
    s += Format("//  Configure SI570 as %.5f MHz =====================\r\n",
                Si570FrequencyMHz(static_cast<int8_t>(index)));
    s += kRule;
    s += "\r\n";
    s += "si570_controller si570_controller_inst(\r\n";
    s += "    .iCLK(OSC_50_B3B), // system   clock 50mhz \r\n";
    s += Format("    .iRST_n(%s), // system reset;\r\n", resetName);
    s += Format("    .iFREQ_MODE(%s),\r\n", mode);
    s += "    .I2C_CLK(CLOCK_SCL),\r\n";
    s += "    .I2C_DATA(CLOCK_SDA),\r\n";
    s += "    .oController_Ready()\r\n";
    s += ");\r\n";
    return s;
}

std::string MakeCdcm61004Verilog(uint8_t index) {
    std::string s = "\r\n\r\n";
    s += kRule;
    s += Format("//  Configure CDCM61004 as %.2f MHz ====================\r\n",
                CdcmFrequencyMHz(static_cast<int8_t>(index)));
    s += kRule;
    s += "wire [3:0] desired_freq;\r\n";
    s += "\r\n";
    for (size_t n = 0; n < kDesiredFreqLines.size(); ++n) {
        // All eleven assignments are written, and those not chosen are commented out. Index 4
        // leaves n = 3 live, which is 4'd3 for 125 MHz. Two live lines would drive desired_freq
        // twice.
        if (n + 1 != index) s += "//";
        s += kDesiredFreqLines[n];
        s += "\r\n";
    }
    s += "\r\n";
    s += "CDCM6100x_Config CDCM61004_Config_inst(\r\n";
    s += "\t.clk_50m(OSC_50_B3B),\r\n";
    s += "\t.recal_n(CPU_RESET_n),\r\n";
    s += "\t.desired_freq(desired_freq),\r\n";
    s += "\t.CLK_CE(CLK_CE),\r\n";
    s += "\t.CLK_OD(CLK_OD),\r\n";
    s += "\t.CLK_OS(CLK_OS),\r\n";
    s += "\t.CLK_PR(CLK_PR),\r\n";
    s += "\t.CLK_RST_n(CLK_RST_n)\r\n";
    s += ");\r\n";
    s += "\r\n";
    return s;
}

// The codes index kExtPllCodeNames, where 0 is "Unchange" and 1 is "Disabled", so they are not the
// combo indexes of MakeCdcm61004Verilog: 125 MHz is code 5 here and index 4 there. The heading
// names the first two codes only, while all three go to the instance.
std::string MakeExtPllCtrlVerilog(uint8_t c1, uint8_t c2, uint8_t c3) {
    std::string s = "\r\n\r\n";
    s += kRule;
    s += "//  CDCM61001/CDCM61004 External PLL Configuration \r\n";
    s += Format("//      Configure CDCM61001 as %s\r\n", ExtPllCodeName(c1));
    s += Format("//      Configure CDCM61004 as %s\r\n", ExtPllCodeName(c2));
    s += kRule;
    s += "\r\n";
    const ExtPllCode codes[3] = {{c1, ExtPllCodeName(c1)}, {c2, ExtPllCodeName(c2)}, {c3, ExtPllCodeName(c3)}};
    static const ExtPllWiring kWiring = {
        "CPU_RESET_n", "OSC_50_B3B", "SFP1G_REFCLK_p", "SATA_HOST_REFCLK_p/SATA_DEVICE_REFCLK_p",
        "reserved",    "PLL_SCL",    "PLL_SDA"};
    s += ExtPllInstanceVerilog(codes, kWiring);
    return s;
}

std::string MakeKelmarinExtraVerilog(const TMainBoard& board) {
    // The offsets below hold for the Kelmarin's record alone.
    if (board.m_BoardId != MAINBOARD_KELMARIN)
        platform::AssertFailed("m_BoardId == MAINBOARD_KELMARIN", __FILE__, __LINE__);
    const uint8_t* rec = board.m_KelmarinConfig.data();
    const int32_t si570 = RecordInt32(rec, 164);
    const int32_t cdcm61004 = RecordInt32(rec, 168);
    const int32_t cdcm61001 = RecordInt32(rec, 172);
    std::string text;
    // Off is 1 for the two CDCM chips but 0 for the Si570. One controller serves both CDCM chips,
    // so the block is dropped only when both are 1; with 7 and 1 it is written as 156.25 MHz and
    // Disabled. The CDCM61001 is passed first although its field comes later in the record.
    if (!(cdcm61001 == 1 && cdcm61004 == 1))
        text += MakeExtPllCtrlVerilog(static_cast<uint8_t>(cdcm61001), static_cast<uint8_t>(cdcm61004), 0);
    if (si570 != 0) text += MakeSi570Verilog(static_cast<uint8_t>(si570), "CPU_RESET_n");
    return text;
}

std::string MakeOstrivoExtraVerilog(const TMainBoard& board) {
    if (board.m_BoardId != MAINBOARD_OSTRIVO)
        platform::AssertFailed("m_BoardId == MAINBOARD_OSTRIVO", __FILE__, __LINE__);
    const uint8_t* rec = board.m_OstrivoConfig.data();
    // Offset 156 is the Si570 and 160 the CDCM61004, in the order TClockChipFields expects.
    return MakeCdcmAndSi570({RecordInt32(rec, 156), RecordInt32(rec, 160)});
}

std::string MakePastovinExtraVerilog(const TMainBoard& board) {
    if (board.m_BoardId != MAINBOARD_PASTOVIN)
        platform::AssertFailed("m_BoardId == MAINBOARD_PASTOVIN", __FILE__, __LINE__);
    const uint8_t* rec = board.m_PastovinConfig.data();
    return MakeCdcmAndSi570({RecordInt32(rec, 156), RecordInt32(rec, 160)});
}

namespace {

// The Si570 controller and the modules it is built of.
void AddSi570Files(std::vector<TVerilogFile>& files) {
    // Each name yields a file name and a second name for its text: i2c_controller becomes
    // i2c_controller.v and i2c_controller_verilog.
    for (const char* f : {"si570_controller", "clock_divider", "edge_detector", "i2c_bus_controller", "i2c_controller",
                          "i2c_reg_controller", "initial_config"})
        files.push_back({std::string(f) + ".v", std::string(f) + "_verilog"});
}

// The files of the chips in use, in export order.
std::vector<TVerilogFile> ClockChipFiles(bool extPll, bool si570, bool cdcm) {
    std::vector<TVerilogFile> files;
    if (extPll) files.push_back(ExtPllCtrlFile());
    if (si570) AddSi570Files(files);
    if (cdcm) files.push_back({"CDCM6100x_Config.v", "cdcm6100x_config_verilog"});
    return files;
}

// The Pastovin's and the Ostrivo's chips: the Si570 (field at 156) and the
// CDCM61004 (at 160).
std::vector<TVerilogFile> Si570AndCdcmFiles(const uint8_t* record) {
    // These are the same non-zero tests as in MakeCdcmAndSi570; change both together.
    return ClockChipFiles(false, RecordInt32(record, 156) != 0, RecordInt32(record, 160) != 0);
}

}  // namespace

// The external PLL unless both CDCM fields (168, 172) are 1, then the Si570 (164).
std::vector<TVerilogFile> KelmarinVerilogFiles(const TMainBoard& board) {
    const uint8_t* record = board.m_KelmarinConfig.data();
    // Mirrors the conditions in MakeKelmarinExtraVerilog. The last argument is false because this
    // board's CDCM chips are set through the external PLL controller, not through
    // CDCM6100x_Config.
    return ClockChipFiles(!(RecordInt32(record, 168) == 1 && RecordInt32(record, 172) == 1),
                          RecordInt32(record, 164) != 0, false);
}
std::vector<TVerilogFile> OstrivoVerilogFiles(const TMainBoard& board) {
    return Si570AndCdcmFiles(board.m_OstrivoConfig.data());
}
std::vector<TVerilogFile> PastovinVerilogFiles(const TMainBoard& board) {
    return Si570AndCdcmFiles(board.m_PastovinConfig.data());
}
// Gives the external PLL file and the seven Si570 files, whatever the settings. A chip added to
// KelmarinVerilogFiles must be added here too.
std::vector<TVerilogFile> KelmarinControllerFiles() { return ClockChipFiles(true, true, false); }
std::vector<TVerilogFile> Si570AndCdcmControllerFiles() { return ClockChipFiles(false, true, true); }
