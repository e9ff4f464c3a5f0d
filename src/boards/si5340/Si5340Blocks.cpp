/*
 * Produces what the clock-chip pair adds to a project: .qsf lines, top-level Verilog, and the list
 * and export of the controller files. The .qsf includes, the file list and the export draw on the
 * same three name arrays and go through them in the same order, common files first, so the project
 * names the files that the export writes. For the first chip's Verilog, OutputAVerilog fills a
 * TChipBlock from the output table and ChipVerilog turns it into text. The functions share
 * constant tables but no changing state; results are returned or appended to the caller's vector.
 */
#include "boards/si5340/Si5340Blocks.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <sstream>

#include "boards/kit/ClockChipBlocks.h"
#include "boards/kit/DefinitionKit.h"
#include "model/Pin.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/Configboard.h"

namespace si5340 {
namespace {

const char* const kFolder = "si5340_controller";
// The lambdas below take arrays of exactly four names, so a list of another length needs their
// parameter type changed too. The spelling "prameter" in the chip lists is part of the file name
// and, through ResourceName, of the resource name; both have to agree with it.
const char* const kCommonFiles[] = {"clock_divider.v", "edge_detector.v", "i2c_bus_controller.v", "initial_config.v"};
const char* const kChipAFiles[] = {"si5340a_clk_frq_sel_gen.v", "si5340a_controller.v",
                                   "si5340a_freq_prameter_selector.v", "si5340a_i2c_reg_controller.v"};
const char* const kChipBFiles[] = {"si5340b_clk_frq_sel_gen.v", "si5340b_controller.v",
                                   "si5340b_freq_prameter_selector.v", "si5340b_i2c_reg_controller.v"};

struct OutputA {
    double mhz;
    const char* define;
};
// By combo entry; the define codes are the controller's own encoding.
const OutputA kOutputA[] = {{0, "SI5340A_POWER_DOWN"},       {100, "SI5340A_100M"},           {125, "SI5340A_125M"},
                            {156.25, "SI5340A_156M25"},      {250, "SI5340A_250M"},           {312.5, "SI5340A_312M5"},
                            {322.265, "SI5340A_322M265625"}, {644.53125, "SI5340A_644M53125"}};

const char* const kCrLf = "\r\n";

// The count leaves out the lead: Rule('/', 55) is 57 characters long.
std::string Rule(char lead, int count) { return std::string(lead == '#' ? "#" : "//") + std::string(count, '='); }

}  // namespace

// 0.0 stands for the powered-down entry 0 as well as for an index past the table.
double OutputAMHz(uint8_t index) { return index < std::size(kOutputA) ? kOutputA[index].mhz : 0.0; }

// The result is pasted after a backtick in OutputAVerilog, so an index from there has to be 0 to 7
// to name a macro.
std::string OutputADefine(uint8_t index) { return index < std::size(kOutputA) ? kOutputA[index].define : ""; }

std::vector<double> TableFrequencies(double (*mhz)(uint8_t), int entries) {
    std::vector<double> v;
    // entries counts entry 0 as well: 8 gives seven frequencies, with entry 1 at v[0].
    for (int i = 1; i < entries; ++i) v.push_back(mhz(static_cast<uint8_t>(i)));
    return v;
}

void AddDifferentialInput(std::vector<std::string>& lines, const std::string& port) {
    lines.push_back("set_instance_assignment -name INPUT_TERMINATION DIFFERENTIAL -to " + port);
}

void AddQdrTerminations(std::vector<std::string>& lines, const uint8_t* flags, int ports) {
    // The letter comes from the port's position, not from how many are ticked: flags 1, 0, 1 give
    // QDRIIA and QDRIIC. The array must hold at least `ports` flags.
    for (int p = 0; p < ports; ++p)
        if (flags[p]) AddDifferentialInput(lines, platform::Format("QDRII%c_REFCLK_p", 'A' + p));
}

void AddPcieTerminations(std::vector<std::string>& lines) {
    lines.push_back(
        "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_EXTERNAL_RESISTOR -to "
        "PCIE_REFCLK_p");
    lines.push_back("set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to PCIE_TX_p");
    lines.push_back("set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to PCIE_RX_p");
}

void AddAcCoupledRefclk(std::vector<std::string>& lines, const std::string& port) {
    lines.push_back("set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to " + port);
}

void AddQsfpTerminations(std::vector<std::string>& lines, const uint8_t* flags, int ports) {
    for (int p = 0; p < ports; ++p) {
        if (!flags[p]) continue;
        const std::string qsfp = platform::Format("QSFP%c_", 'A' + p);
        AddAcCoupledRefclk(lines, qsfp + "REFCLK_p");
        lines.push_back("set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to " + qsfp + "RX_p");
        lines.push_back("set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to " + qsfp + "TX_p");
    }
}

std::string IncludesQsf(bool chipA, bool chipB) {
    std::vector<std::string> lines;
    // The .qsf path is written with a forward slash whatever the platform, while the paths of
    // files on disk use kPathSep.
    auto add = [&lines](const char* const(&files)[4]) {
        for (const char* f : files)
            lines.push_back(platform::Format("set_global_assignment -name VERILOG_FILE %s/%s", kFolder, f));
    };
    if (chipA || chipB) add(kCommonFiles);
    if (chipA) add(kChipAFiles);
    if (chipB) add(kChipBFiles);
    return kit::QsfBlock("# Includes SI5340 Controller Files", lines);
}

std::string ChipVerilog(const TChipBlock& b) {
    // b.chip has to be lower case: it goes unchanged into the module and instance names, and in
    // upper case into the port names. Verilog tells the two apart, so 'a' gives si5340a_controller
    // but SI5340A_I2C_SCL.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(b.chip)));
    const std::string chip = std::string("SI5340") + upper;
    const std::string low = std::string("si5340") + b.chip;
    const std::string start = low + "_controller_start";
    std::vector<std::string> lines = {"", "", Rule('/', 55), "//  Configure " + chip + " ", Rule('/', 55)};
    for (const TDefine& d : b.defines) {
        std::string name = d.name;
        // Pads but never cuts: at width 20, SI5340A_100M gets eight blanks. Nothing else separates
        // the name from its code, so namePad has to be larger than the longest name.
        name.resize(std::max<size_t>(name.size(), static_cast<size_t>(b.namePad)), ' ');
        lines.push_back("`define " + name + d.code);
    }
    lines.push_back("");
    lines.push_back("wire " + start + ";");
    // Without a name no wire is declared, and the port line further down becomes
    // .oPLL_REG_CONFIG_DONE(), an unconnected port in Verilog.
    if (b.doneWire[0]) {
        lines.push_back(std::string("wire ") + b.doneWire + ";");
        lines.push_back("");
    }
    // Start is high while BUTTON[0] reads low. BUTTON and CPU_RESET_n are used by name, so the
    // top-level module has to have them.
    lines.push_back("assign " + start + " = ~BUTTON[0];");
    lines.push_back("");
    lines.push_back(low + "_controller " + low + "_controller(");
    lines.push_back(std::string("    .iCLK(") + b.clock + "),");
    lines.push_back("    .iRST_n(CPU_RESET_n),");
    lines.push_back("    .iStart(" + start + "),");
    // Copied as they are, so each line brings its own indent and its comma, which must stand
    // before a trailing // comment.
    for (const std::string& s : b.selections) lines.push_back(s);
    lines.push_back("    .I2C_CLK(" + chip + "_I2C_SCL),");
    lines.push_back("    .I2C_DATA(" + chip + "_I2C_SDA),");
    lines.push_back(std::string("    .oPLL_REG_CONFIG_DONE(") + b.doneWire + ")");
    lines.push_back(");");
    lines.push_back("");
    lines.push_back("assign " + chip + "_OE_n = 1'b0;");
    lines.push_back("assign " + chip + "_RST_n = CPU_RESET_n;");
    lines.push_back("");
    std::string s;
    for (const std::string& l : lines) s += l + kCrLf;
    return s;
}

std::string OutputAVerilog(const char* clock, const char* doneWire, const uint8_t (&indexes)[4]) {
    TChipBlock b{'a', clock, {}, 20, {}, doneWire};
    // In the controller's code order.
    for (const char* code : {"3'h0", "3'h1", "3'h2", "3'h3", "3'h4", "3'h5", "3'h6", "3'h7"}) {
        // Apart from 0, the codes run against the combo order: code 1 belongs to entry 7
        // (644.53125 MHz) and code 7 to entry 1 (100 MHz). code[3] is the digit after "3'h".
        const int entry = code[3] == '0' ? 0 : 8 - (code[3] - '0');
        b.defines.push_back({kOutputA[entry].define, code});
    }
    for (int o = 0; o < 4; ++o)
        b.selections.push_back(
            platform::Format("    .iPLL_OUT%d_FREQ_SEL(`%s),//QSFP-%c", o, OutputADefine(indexes[o]).c_str(), 'A' + o));
    return ChipVerilog(b);
}

std::string ResourceName(const char* prefix, const char* file) {
    std::string name = std::string(prefix) + file;
    // Cuts two characters without looking at them, so the file name has to end in ".v". The prefix
    // is put into upper case along with the name.
    name.resize(name.size() - 2);  // ".v"
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + "_VERILOG";
}

std::vector<TVerilogFile> ControllerFiles(bool chipA, bool chipB, const char* commonPrefix, const char* chipPrefix) {
    std::vector<TVerilogFile> files;
    auto add = [&files](const char* const(&names)[4], const char* prefix) {
        for (const char* f : names)
            files.push_back({std::string(kFolder) + platform::kPathSep + f, ResourceName(prefix, f)});
    };
    if (chipA || chipB) add(kCommonFiles, commonPrefix);
    if (chipA) add(kChipAFiles, chipPrefix);
    if (chipB) add(kChipBFiles, chipPrefix);
    return files;
}

bool ExportControllers(const std::string& projectDir, bool chipA, bool chipB, const char* commonPrefix,
                       const char* chipPrefix, std::string* failure) {
    bool ok = true;
    // With no chip in use this succeeds without creating the folder. Otherwise projectDir has to
    // end in a path separator, as the folder name is appended directly.
    if (!chipA && !chipB) return ok;
    const std::string folder = projectDir + kFolder + platform::kPathSep;
    if (!platform::DirectoryExists(folder)) ok = platform::CreateDir(folder);
    // errno has to be the one CreateDir left, so no call that may change it belongs between the
    // two lines.
    if (!ok && failure) *failure = platform::FolderError(folder + kCommonFiles[0], errno);
    // ok is shared by reference and tested before each file: after a failed folder or file the
    // remaining loops write nothing, and failure keeps the first message.
    auto write = [&](const char* const(&files)[4], const char* prefix) {
        for (const char* f : files)
            if (ok) ok = TConfigBoard::ExportResource(folder + f, ResourceName(prefix, f), failure);
    };
    write(kCommonFiles, commonPrefix);
    if (chipA) write(kChipAFiles, chipPrefix);
    if (chipB) write(kChipBFiles, chipPrefix);
    return ok;
}

}  // namespace si5340

namespace si5340 {

// n counts from 0: Word("A B C", 1) gives "B". Several blanks in a row count as one separator, and
// an n past the last word gives an empty string.
std::string Word(const char* list, int n) {
    std::istringstream in(list);
    std::string w;
    for (int i = 0; i <= n; ++i)
        if (!(in >> w)) return {};
    return w;
}

}  // namespace si5340
