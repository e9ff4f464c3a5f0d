// The dispatcher's routes to these maps, the board-derived standards they
// pass, and the printed maps of two cards as golden files.
#include <gtest/gtest.h>

#include <string>

#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "support/MapChecks.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using testing_support::PinAt;

namespace {

struct RouteCase {
    uint8_t card, board;
    int pins;
    int position;  // a pin whose standard the board decides
    uint8_t iostd;
    int position2 = 0;  // a second one (the SATA card's I2C pair)
    uint8_t iostd2 = 0;
};

}  // namespace

using testing_support::RunTestTool;

TEST(HsmcMediaCardsDispatch, RoutesPassTheBoardDerivedStandards) {
    const RouteCase cases[] = {
        {DAUGHTER_DVI, MAINBOARD_MORVAST, 77, 33, 3},
        {DAUGHTER_DVI, MAINBOARD_GALLOWYN, 77, 34, 6},
        {DAUGHTER_NET, MAINBOARD_MORVAST, 74, 33, 3},
        {DAUGHTER_NET, MAINBOARD_PASTOVIN, 74, 34, 6},
        {DAUGHTER_VASKIN, MAINBOARD_MORVAST, 84, 33, 3},
        {DAUGHTER_VASKIN, MAINBOARD_BRENVIK, 84, 33, 6},
        {DAUGHTER_POMRET_HSMC, MAINBOARD_MORVAST, 71, 34, 3},
        {DAUGHTER_POMRET_HSMC, MAINBOARD_GALLOWYN, 71, 34, 6},
        {DAUGHTER_BRANNIC, MAINBOARD_MORVAST, 84, 33, 3},
        {DAUGHTER_BRANNIC, MAINBOARD_SKELLAN, 84, 33, 6},
        {DAUGHTER_SFP, MAINBOARD_GALLOWYN, 83, 13, 35},
        {DAUGHTER_SFP, MAINBOARD_BRENVIK, 83, 30, 35},
        {DAUGHTER_SFP, MAINBOARD_PASTOVIN, 83, 13, 36},
        // "1.4-V PCML" on every board, the Pastovin included.
        {DAUGHTER_SDI, MAINBOARD_PASTOVIN, 52, 25, 35},
        {DAUGHTER_SDI, MAINBOARD_MORVAST, 52, 32, 35},
        {DAUGHTER_SATA, MAINBOARD_GALLOWYN, 85, 1, 35, 33, 6},
        {DAUGHTER_SATA, MAINBOARD_MORVAST, 85, 1, 35, 34, 3},
        {DAUGHTER_SATA, MAINBOARD_PASTOVIN, 85, 32, 36, 33, 6},
        {DAUGHTER_YSELT, MAINBOARD_BRENVIK, 15, 17, 35},
        {DAUGHTER_YSELT, MAINBOARD_PASTOVIN, 15, 30, 36},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card) + " board " + std::to_string(c.board));
        TDaughterBoard d;
        ASSERT_TRUE(d.BuildCard(c.card, c.board, 0, 8, ""));
        EXPECT_EQ(d.PinCount(), 160);
        EXPECT_EQ(d.ActivePinCount(), c.pins);
        EXPECT_EQ(d.GetType(), CONNECTOR_HSMC);
        ASSERT_NE(PinAt(d, c.position), nullptr);
        EXPECT_EQ(PinAt(d, c.position)->GetIOStandard(), c.iostd);
        if (c.position2) {
            EXPECT_EQ(PinAt(d, c.position2)->GetIOStandard(), c.iostd2);
        }
    }
}

// The DVI card on the Morvast (I2C pair "1.8 V") and the SATA/SAS card on the
// Gallowyn (two argument standards, LVDS clock, the lone LED at 111).
TEST(HsmcMediaCardsDispatch, PrintedMapsMatchGoldenFiles) {
    const std::string dvi = RunTestTool("quorrel-card", "--card 6 --board 8").out;
    ASSERT_FALSE(dvi.empty()) << "quorrel-card did not run; build the quorrel-card target";
    testing_support::ExpectGolden(dvi, "cards_hsmc_media/dvi_morvast.txt");
    testing_support::ExpectGolden(RunTestTool("quorrel-card", "--card 23 --board 12").out,
                                  "cards_hsmc_media/sata_gallowyn.txt");
}
