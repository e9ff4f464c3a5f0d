// The card tool's printed maps of two cards, compared whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "support/TestSupport.h"

namespace {

// Runs the card tool built beside the tests and returns what it prints.
std::string RunCardTool(const std::string& args) {
    const std::string cmd = std::string(QUORREL_BINARY_DIR) + "/bin/quorrel-card " + args;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
    return out;
}

}  // namespace

// Both Ovrek cameras on the Skellan: the board's input patch, the two camera
// prefixes and the switched-off header pins (direction 0, name kept); and the
// HDMI receiver on the Morvast, whose I2C pair takes "1.8 V".
TEST(HsmcCardMaps2, PrintedMapsMatchGoldenFiles) {
    const std::string ovrek = RunCardTool("--card 58 --board 5");
    ASSERT_FALSE(ovrek.empty()) << "quorrel-card did not run; build the quorrel-card target";
    testing_support::ExpectGolden(ovrek, "cards_hsmc2/sevrin_both_ovrek_skellan.txt");
    testing_support::ExpectGolden(RunCardTool("--card 32 --board 8"), "cards_hsmc2/hdmi_rx_morvast.txt");
}
