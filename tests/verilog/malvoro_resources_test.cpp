// The Malvoro's clock-chip controller files: each resource a project asks for
// is there (in any case of its name), holds its module with the ports in the
// order the generated top level and the other module connect them, has CR LF
// line ends only, and carries the bytes the simulations, lint and synthesis
// of tests/verilog ran on.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace {

struct ControllerFile {
    const char* resource;
    const char* path;  // below the build's copy of the project folders
    const char* module;
    std::vector<std::string> ports;
};

const ControllerFile kFiles[] = {
    {"MALVORO_CDCM6208_config_verilog",
     "cdcm6208/I2C_CDCM6208_Config.v",
     "I2C_CDCM6208_Config",
     {"iCLK", "iRST_N", "iFREQ_SELECT", "iFREQ_DISABLE", "I2C_SCLK", "I2C_SDAT", "I2C_DONE"}},
    {"MALVORO_CDCM6208_controller_verilog",
     "cdcm6208/I2C_CDCM6208_Controller.v",
     "I2C_CDCM6208_Controller",
     {"CLOCK", "I2C_SCLK", "I2C_SDAT", "I2C_DATA", "GO", "END", "ACK", "RST_n", "SD_COUNTER", "SDO"}},
    {"MALVORO_LMK04906_config_verilog",
     "lmk04906/SPI_LMK04906_Config.v",
     "SPI_LMK04906_Config",
     {"clk50", "rst_n", "iFREQ_SELECT", "LMK04906_CLK", "LMK04906_DATAIN", "LMK04906_LE", "SPI_DONE"}},
};

// The module's name and its port names in declaration order.
std::pair<std::string, std::vector<std::string>> ModuleHeader(const std::string& text) {
    std::smatch m;
    static const std::regex header(R"(\nmodule\s+(\w+)\s*(?:#\s*\([^;]*?\)\s*)?\(([^;]*?)\);)");
    if (!std::regex_search(text, m, header)) return {};
    std::vector<std::string> ports;
    static const std::regex port(R"((?:input|output|inout)\s+(?:wire|reg)?\s*(?:\[[^\]]*\])?\s*(\w+))");
    const std::string list = m[2];
    for (std::sregex_iterator it(list.begin(), list.end(), port), end; it != end; ++it) ports.push_back((*it)[1]);
    return {m[1], ports};
}

}  // namespace

TEST(MalvoroResources, EveryControllerFileIsThereAsSimulated) {
    for (const ControllerFile& f : kFiles) {
        SCOPED_TRACE(f.resource);
        std::string upper = f.resource;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (const std::string& name : {std::string(f.resource), upper}) {
            const auto data = platform::FindResource(name);
            ASSERT_TRUE(data.has_value()) << name;
        }
        const std::string text(*platform::FindResource(f.resource));
        const auto [module, ports] = ModuleHeader(text);
        EXPECT_EQ(module, f.module);
        EXPECT_EQ(ports, f.ports);
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "bare LF at byte " << at;
        for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
            ASSERT_TRUE(at + 1 < text.size() && text[at + 1] == '\n') << "bare CR at byte " << at;
        EXPECT_EQ(text, testing_support::ReadFile(std::string(QUORREL_MALVORO_DIR) + "/" + f.path));
    }
}
