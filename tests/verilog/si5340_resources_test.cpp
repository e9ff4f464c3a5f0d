// The Si5340 controller files the Sorrevan and the Gorrivent export: every
// name a project asks for is there (in the lower case the export forms), holds
// the module its file is named after, has CR LF line ends, and carries the
// bytes that the simulations, lint and synthesis of tests/verilog ran on.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace {

const char* const kFiles[] = {
    "clock_divider",
    "edge_detector",
    "i2c_bus_controller",
    "initial_config",
    "si5340a_clk_frq_sel_gen",
    "si5340a_controller",
    "si5340a_freq_prameter_selector",
    "si5340a_i2c_reg_controller",
    "si5340b_clk_frq_sel_gen",
    "si5340b_controller",
    "si5340b_freq_prameter_selector",
    "si5340b_i2c_reg_controller",
};

struct Board {
    const char* name;
    const char* commonPrefix;  // before the four common files' names
    const char* chipPrefix;    // before the Si5340A and Si5340B files' names
};

const Board kBoards[] = {{"sorrevan", "sorrevan_", ""}, {"gorrivent", "gorrivent_", "gorrivent_"}};

std::string ModuleName(const std::string& text) {
    const size_t at = text.find("\nmodule ");
    if (at == std::string::npos) return "";
    size_t end = at + 8;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    return text.substr(at + 8, end - at - 8);
}

}  // namespace

TEST(Si5340Resources, EveryBoardFileIsThereAsSimulated) {
    for (const Board& b : kBoards) {
        for (size_t i = 0; i < std::size(kFiles); ++i) {
            const std::string file = kFiles[i];
            const std::string name = std::string(i < 4 ? b.commonPrefix : b.chipPrefix) + file + "_verilog";
            SCOPED_TRACE(name);
            const auto data = platform::FindResource(name);
            ASSERT_TRUE(data.has_value());
            const std::string text(*data);
            EXPECT_EQ(ModuleName(text), file);
            ASSERT_GE(text.size(), 2u);
            EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
            for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
                ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "bare LF at byte " << at;
            EXPECT_EQ(text, testing_support::ReadFile(std::string(QUORREL_SI5340_DIR) + "/si5340_" + b.name + "/" +
                                                      file + ".v"));
        }
    }
}

// The Sorrevan's and the Gorrivent's Si5340B differ in their frequency plans
// only: the files that hold the plan are their own, the rest is shared.
TEST(Si5340Resources, TheBoardsShareAllButTheSi5340BPlan) {
    for (const char* file : kFiles) {
        const std::string f = file;
        const bool own = f == "si5340b_freq_prameter_selector" || f == "si5340b_i2c_reg_controller";
        const bool common = f.rfind("si5340", 0) != 0;
        const auto sorrevan = platform::FindResource((common ? "sorrevan_" : "") + f + "_verilog");
        const auto gorrivent = platform::FindResource("gorrivent_" + f + "_verilog");
        ASSERT_TRUE(sorrevan && gorrivent) << f;
        EXPECT_EQ(*sorrevan == *gorrivent, !own) << f;
    }
}
