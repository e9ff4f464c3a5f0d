// The card tool's printed maps of two cards, compared whole.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"
#include "support/ToolChecks.h"

// Both Ovrek cameras on the Skellan: the board's input patch, the two camera
// prefixes and the switched-off header pins (direction 0, name kept); and the
// HDMI receiver on the Morvast, whose I2C pair takes "1.8 V".
using testing_support::RunTestTool;

TEST(HsmcTestAdaptorCardMaps, PrintedMapsMatchGoldenFiles) {
    const std::string ovrek = RunTestTool("quorrel-card", "--card 58 --board 5").out;
    ASSERT_FALSE(ovrek.empty()) << "quorrel-card did not run; build the quorrel-card target";
    testing_support::ExpectGolden(ovrek, "cards_hsmc_test_adaptor/sevrin_both_ovrek_skellan.txt");
    testing_support::ExpectGolden(RunTestTool("quorrel-card", "--card 32 --board 8").out,
                                  "cards_hsmc_test_adaptor/hdmi_rx_morvast.txt");
}
