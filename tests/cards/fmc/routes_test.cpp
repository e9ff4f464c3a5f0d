#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/PinMap.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "support/MapChecks.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

using testing_support::ExpectGolden;
using testing_support::ExpectMapInvariants;
using testing_support::PinAt;
using testing_support::Summarize;

using testing_support::RunTestTool;

TEST(FmcTarvelRoutes, OneRoutePerMapAndNoneForTarvelDefault) {
    std::set<int> ids;
    for (const CardRoute& r : FmcTarvelCardRoutes()) EXPECT_TRUE(ids.insert(r.id).second) << int(r.id);
    std::set<int> want = {15, 16, 20, 75};
    for (int id = 39; id <= 53; ++id) want.insert(id);
    EXPECT_EQ(ids, want);
    EXPECT_FALSE(HasCardMap(DAUGHTER_TARVEL_DEFAULT));
}

// Through the dispatcher: every card of this group on a board whose derived
// values differ from the defaults, which these maps must not read.
TEST(FmcTarvelRoutes, DispatcherBuildsEveryCard) {
    struct Case {
        uint8_t id;
        int pins;
    };
    const Case cases[] = {{15, 129}, {16, 137}, {20, 77},  {39, 214}, {40, 80}, {41, 138}, {42, 204},
                          {43, 173}, {44, 215}, {45, 76},  {46, 81},  {47, 42}, {48, 96},  {49, 129},
                          {50, 93},  {51, 27},  {52, 136}, {53, 97},  {75, 68}};
    for (const Case& k : cases) {
        for (uint8_t board : {uint8_t(MAINBOARD_GALLOWYN), uint8_t(MAINBOARD_MORVAST)}) {
            TDaughterBoard d;
            ASSERT_TRUE(d.BuildCard(k.id, board, 0, 39, "BUS")) << int(k.id);
            const std::string what = "card " + std::to_string(k.id);
            EXPECT_EQ(Summarize(d).pins, k.pins) << what;
            EXPECT_EQ(d.GetType(), DaughterConnectorType(k.id)) << what;
            ExpectMapInvariants(d, ConnectorPositionCount(d.GetType()), what, false);
        }
    }
}

TEST(FmcTarvelRoutes, TarvelDefaultIsRefused) {
    TDaughterBoard d;
    EXPECT_FALSE(d.BuildCard(DAUGHTER_TARVEL_DEFAULT, MAINBOARD_GALLOWYN, 0, 8, ""));
    EXPECT_EQ(d.PinCount(), 0);
}

// The printed maps, whole: a generic FMC map, the JESD adapter with its two
// spare positions, and the swapped ADC34J45 table.
TEST(FmcTarvelRoutes, PrintedMapsMatchGoldenFiles) {
    for (const char* card : {"39", "50", "51"}) {
        const std::string out = RunTestTool("quorrel-card", std::string("--card ") + card + " --board 12").out;
        ASSERT_FALSE(out.empty()) << "quorrel-card gave nothing for card " << card;
        ExpectGolden(out, std::string("cards_fmc/card") + card + "_board12.txt");
    }
}
