/*
 * Follows a card from its map onto a board's connector. BuildCard derives arguments from the board
 * id, picks the map by card id and fills the positions; UpdateMasterConnector then lays those pins
 * over a master connector, position by position or through the Tarvel to HSMC table; the Attach
 * calls of TMainBoard do both for a connector found by its number. Positions count from 1 and an
 * empty one is a null entry. The masters' locations L1, L2 and so on show that a merged pin kept
 * its place on the board.
 */
#include <gtest/gtest.h>

#include <set>

#include "ModelFixtures.h"
#include "cards/PinMap.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "support/MapChecks.h"

using model_fixtures::Master;
using testing_support::PinAt;

namespace {

// A daughter board of `type` with the given card pins ("" = empty position).
std::unique_ptr<TDaughterBoard> Card(uint8_t type, const std::vector<std::string>& names) {
    auto d = std::make_unique<TDaughterBoard>();
    int pos = 0;
    for (const std::string& n : names) {
        // The position advances for empty names too, so {"A", "", "D"} puts D at card position 3
        // and not 2.
        ++pos;
        d->AddPin(n.empty() ? nullptr : std::make_unique<TPin>(n, DIRECTION_OUTPUT, 6, pos, 0));
    }
    // The merge chooses its rule by this type; a board left at CONNECTOR_NONE would not stand for
    // the card under test.
    d->SetType(type);
    return d;
}

// A pin to change in a fixture (PinAt gives read-only pins).
TPin* At(TConnector& c, int position) { return c.GetPin(position - 1); }

// Runs f and returns the source text of the condition that failed, or "no assertion" when f comes
// back normally. It depends on ThrowOnAssert having been called, which the Attach fixture does in
// SetUp.
std::string AssertText(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::AssertionFailure& e) {
        return e.condition;
    }
    return "no assertion";
}

}  // namespace

TEST(DaughterBoard, NewBoardIsEmpty) {
    TDaughterBoard d;
    EXPECT_EQ(d.GetName(), "");
    EXPECT_EQ(d.GetDescription(), "");
    EXPECT_EQ(d.GetType(), CONNECTOR_NONE);
    EXPECT_EQ(d.GetDaughterId(), -1);
    EXPECT_EQ(d.GetKind(), 0);
    EXPECT_EQ(d.PinCount(), 0);
}

TEST(DaughterBoard, DerivedArguments) {
    struct Case {
        uint8_t board;
        uint8_t S, C, X, U, N, L;
    };
    // The caller's IO standard is 7 throughout, so a replaced S shows.
    const Case cases[] = {
        {1, 7, 6, 36, 0, 0, 0},  {2, 7, 6, 36, 0, 0, 0},  {3, 7, 6, 36, 0, 1, 0},   {4, 7, 6, 36, 0, 0, 0},
        {5, 7, 6, 36, 1, 1, 0},  {6, 7, 6, 36, 0, 0, 0},  {7, 39, 6, 35, 0, 1, 0},  {8, 39, 3, 35, 0, 1, 1},
        {9, 39, 6, 36, 0, 1, 0}, {10, 7, 6, 36, 0, 1, 0}, {12, 39, 6, 35, 0, 1, 1}, {13, 7, 6, 36, 1, 1, 0},
        {14, 7, 6, 36, 1, 1, 0}, {19, 7, 6, 36, 1, 1, 0}, {20, 7, 6, 36, 1, 1, 0},  {29, 6, 6, 36, 0, 1, 0},
        {32, 7, 6, 36, 1, 1, 0}, {50, 7, 6, 36, 0, 1, 0}, {100, 7, 6, 36, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CardArgs a = DeriveCardArgs(c.board, 1, 7, "BUS");
        EXPECT_EQ(a.B, c.board);
        EXPECT_EQ(a.P, 1);
        EXPECT_EQ(a.busName, "BUS");
        // Comparing the six values as one vector shows them all when a single one differs, and the
        // widening to int makes them print as numbers instead of characters.
        EXPECT_EQ(std::vector<int>({a.S, a.C, a.X, a.U, a.N, a.L}), std::vector<int>({c.S, c.C, c.X, c.U, c.N, c.L}))
            << "board " << int(c.board);
    }
    // A null bus name comes out as empty text. The dispatcher cases below treat the two alike:
    // card 1 on board 10 gets its Fennick names with "" and with null.
    EXPECT_EQ(DeriveCardArgs(12, 0, 8, nullptr).busName, "");
}

TEST(DaughterBoard, DispatcherPicksMapAndValuesByBoard) {
    struct Case {
        uint8_t card, board;
        int32_t port;
        uint8_t iostd;
        const char* bus;
        int position;
        const char* name;
        uint8_t pinIOStd;
    };
    // Each row checks one pin, whose name tells which map ran and whose standard tells which
    // arguments reached it. For example, card 1 on board 12 is given standard 8 but its pin
    // carries 39, because DeriveCardArgs replaces the caller's value for that board; on board 10
    // the same card keeps the 8.
    const Case cases[] = {
        {1, 10, 0, 8, "GPIO_0", 1, "GPIO_0[0]", 8},  // bus name wins over the Fennick map
        {1, 10, 0, 7, "", 1, "_IN[0]", 8},           // an empty bus name counts as none
        {1, 10, 0, 7, nullptr, 2, "[0]", 8},
        {1, 2, 0, 7, nullptr, 1, "GPIO_CLKIN[0]", 7},  // legacy naming
        {1, 6, 0, 6, nullptr, 20, "GPIO_D[14]", 6},
        {1, 12, 0, 8, nullptr, 1, "GPIO[0]", 39},
        {1, 12, 0, 8, "GPIO_1", 40, "GPIO_1[35]", 39},
        {1, 29, 0, 8, nullptr, 40, "GPIO[35]", 6},
        {77, 12, 0, 8, nullptr, 1, "GPIO[0]", 6},    // only the caller's index is replaced
        {77, 10, 0, 8, nullptr, 13, "GPIO[10]", 6},  // not the Fennick map
        {78, 1, 0, 8, nullptr, 19, "GPIO_CLKOUT[0]", 3},
        {79, 3, 0, 8, nullptr, 31, "GPIO[26]", 0},
        {2, 5, 0, 8, nullptr, 1, "TX_P[7]", 36},  // upper case on board 5
        {2, 5, 0, 8, nullptr, 47, "TX_D_P[0]", 6},
        {3, 5, 0, 8, nullptr, 1, "TX_p[7]", 36},  // cards with transceivers pass no upper case
        {2, 12, 0, 8, nullptr, 1, "GXB_TX_p[7]", 35},
        {3, 8, 0, 8, nullptr, 2, "GXB_RX_p[7]", 35},
        {2, 9, 1, 8, nullptr, 155, "OUT_p2", 6},  // the port value reaches the map
        {2, 9, 0, 8, nullptr, 155, "CLKOUT_p2", 6},
        {4, 12, 0, 8, nullptr, 1, "GXB_TX_p[7]", 35},
        {4, 2, 0, 8, nullptr, 47, "TX_D_p[0]", 21},
        {4, 2, 0, 8, nullptr, 33, "SDA", 6},
        {80, 13, 0, 8, nullptr, 160, "PRSNT_N", 8},
        {81, 2, 0, 8, nullptr, 41, "D[0]", 3},
        {82, 2, 0, 8, nullptr, 41, "D[0]", 0},
        {83, 13, 0, 8, nullptr, 160, "PRSNT_n", 8},
        {84, 2, 0, 8, nullptr, 41, "D[0]", 39},
        {85, 2, 0, 8, nullptr, 1, "TX_p[7]", 36},
        {86, 2, 0, 8, nullptr, 41, "D[0]", 0},
        {88, 14, 0, 8, nullptr, 33, "I2C_SDAT", 39},
    };
    for (const Case& c : cases) {
        TDaughterBoard d;
        ASSERT_TRUE(d.BuildCard(c.card, c.board, c.port, c.iostd, c.bus));
        const TPin* p = PinAt(d, c.position);
        // This has to end the test on a null pin, since the next lines dereference it.
        ASSERT_NE(p, nullptr) << int(c.card) << " on " << int(c.board);
        EXPECT_EQ(p->GetName(), c.name) << int(c.card) << " on " << int(c.board);
        EXPECT_EQ(p->GetIOStandard(), c.pinIOStd) << int(c.card) << " on " << int(c.board);
    }
    TDaughterBoard d;
    // The board decides which positions exist: on board 12 this card has GXB_TX_p[7] at position
    // 1, while on board 8 positions 1 to 32 are empty.
    ASSERT_TRUE(d.BuildCard(2, 8, 0, 8, nullptr));
    for (int k = 1; k <= 32; ++k) EXPECT_EQ(PinAt(d, k), nullptr) << k;
}

TEST(DaughterBoard, BuildCardNamesTheBoardFromTheCatalogue) {
    const std::tuple<uint8_t, const char*, const char*, uint8_t, int> cases[] = {
        {1, "GPIO Default", "GPIO Default Pin Name", CONNECTOR_GPIO40, 40},
        {83, "HSMC Default-3.3V w/ Transceiver", "HSMC Default - 3.3V (With Transceiver)", CONNECTOR_HSMC, 160},
        {4, "HSMC LVDS Default", "HSMC LVDS Default Pin Name", CONNECTOR_HSMC, 160},
    };
    for (auto [card, name, desc, type, count] : cases) {
        TDaughterBoard d;
        ASSERT_TRUE(d.BuildCard(card, 12, 0, 8, nullptr));
        EXPECT_EQ(d.GetName(), name);
        EXPECT_EQ(d.GetDescription(), desc);
        EXPECT_EQ(d.GetType(), type);
        EXPECT_EQ(d.PinCount(), count);
    }
    // Without a map for this card the block is passed over and the test still succeeds.
    if (HasCardMap(DAUGHTER_SDI)) {
        TDaughterBoard d;
        ASSERT_TRUE(d.BuildCard(DAUGHTER_SDI, 12, 0, 8, nullptr));
        EXPECT_EQ(d.GetName(), "SDI - SD/HD/3G");
        EXPECT_EQ(d.GetDescription(), "HSMC SDI (Serial Digital Interface)");
        EXPECT_EQ(d.GetType(), CONNECTOR_HSMC);
    }
}

TEST(DaughterBoard, CardWithoutMapLeavesTheBoardEmpty) {
    for (int id : {0, 5, 9, 38, 68, 69, 70, 74, 76, 87, 89, 255}) {
        const auto u = static_cast<uint8_t>(id);
        EXPECT_FALSE(HasCardMap(u)) << id;
        TDaughterBoard d;
        // A real card goes on first, so the failing build has pins, a name and a type to clear. On
        // a fresh board the checks below would hold even if BuildCard returned without touching
        // anything.
        ASSERT_TRUE(d.BuildCard(DAUGHTER_GPIO_DEFAULT, 12, 0, 8, nullptr));
        EXPECT_FALSE(d.BuildCard(u, 12, 0, 8, nullptr)) << id;
        EXPECT_EQ(d.PinCount(), 0);
        EXPECT_EQ(d.GetName(), "");
        EXPECT_EQ(d.GetType(), CONNECTOR_NONE);
    }
    // The loop above would also accept a HasCardMap that answers false for everything; these ids
    // rule that out.
    for (uint8_t id : {1, 2, 3, 4, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 88}) EXPECT_TRUE(HasCardMap(id)) << int(id);
}

// Every routed card, wherever its map lives: one route per id, and a map that
// fills exactly its connector's positions.
TEST(DaughterBoard, EveryRouteFillsItsConnector) {
    platform::ThrowOnAssert();
    // One set spans all four tables, so an id routed in two of them fails just like one repeated
    // within a table.
    std::set<int> seen;
    for (auto table : {GenericCardRoutes(), GpioCardRoutes(), HsmcCardRoutes(), FmcTarvelCardRoutes()}) {
        for (const CardRoute& r : table) {
            EXPECT_TRUE(seen.insert(r.id).second) << "card " << int(r.id) << " routed twice";
            // DerivedArguments expects a different set of values for each of these four boards, so
            // map branches that depend on them are exercised as well.
            for (uint8_t board : {2, 8, 12, 14}) {
                TDaughterBoard d;
                ASSERT_TRUE(d.BuildCard(r.id, board, 0, 8, nullptr));
                // Null entries count here. A map that skips an empty position instead of adding a
                // null would come out short, and every later pin would merge one place too early.
                EXPECT_EQ(d.PinCount(), ConnectorPositionCount(DaughterConnectorType(r.id)))
                    << "card " << int(r.id) << " on board " << int(board);
            }
        }
    }
}

TEST(DaughterBoard, MemorySockets) {
    using Build = void (TDaughterBoard::*)(uint8_t, uint8_t, uint8_t);
    const std::tuple<Build, const char*, uint8_t, int> cases[] = {
        {&TDaughterBoard::BuildDdr2Sodimm, "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, 200},
        {&TDaughterBoard::BuildDdr3SodimmGallowyn, "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, 204},
        {&TDaughterBoard::BuildDdr3SodimmSorrevan, "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, 204},
        {&TDaughterBoard::BuildDdr3SodimmKelmarin, "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, 204},
    };
    for (auto [build, name, type, count] : cases) {
        TDaughterBoard d;
        d.AddPin(nullptr);  // a leftover entry must not shift the positions
        (d.*build)(1, 0, 0);
        EXPECT_EQ(d.GetName(), name);
        EXPECT_EQ(d.GetDescription(), name);
        EXPECT_EQ(d.GetType(), type);
        // Had the leftover null survived, the counts would be 201 and 205, and each socket pin
        // would sit one position too high.
        EXPECT_EQ(d.PinCount(), count);
    }
}

// ---- merge -----------------------------------------------------------------

TEST(Merge, GpioCardOverGpioMaster) {
    auto m = Master(CONNECTOR_GPIO40, 40, 16);
    TDaughterBoard d;
    ASSERT_TRUE(d.BuildCard(1, 12, 0, 8, nullptr));
    ASSERT_TRUE(d.UpdateMasterConnector(m.get(), "P_"));
    EXPECT_EQ(m->GetDaughterType(), CONNECTOR_GPIO40);
    // The card has no signal at these four positions. The master's pin stays in the list with its
    // location but is turned off, which leaves 40 - 4 = 36 active pins.
    for (int k : {11, 12, 29, 30}) {
        EXPECT_EQ(PinAt(*m, k)->GetDirection(), DIRECTION_NONE) << k;
        EXPECT_EQ(PinAt(*m, k)->GetName(), "") << k;
        EXPECT_EQ(PinAt(*m, k)->GetLocation(), "L" + std::to_string(k));
    }
    EXPECT_EQ(m->ActivePinCount(), 36);
    EXPECT_EQ(PinAt(*m, 1)->GetName(), "P_GPIO[0]");
    // With four positions unused, the 36 signals are numbered from 0, so the last position holds
    // index 35.
    EXPECT_EQ(PinAt(*m, 40)->GetName(), "P_GPIO[35]");
    EXPECT_EQ(PinAt(*m, 40)->GetLocation(), "L40");
    EXPECT_EQ(PinAt(*m, 40)->GetDirection(), DIRECTION_INOUT);
    EXPECT_EQ(PinAt(*m, 40)->GetIOStandard(), 39);
    EXPECT_EQ(PinAt(*m, 40)->GetDaughterPinIndex(), 40);
}

TEST(Merge, PrefixAndFixedValues) {
    // A null prefix and an empty one must both leave the card's names unchanged.
    for (const char* prefix : {static_cast<const char*>(nullptr), "", "DDR3A_"}) {
        auto m = Master(CONNECTOR_GPIO40, 3, 16);
        // A master pin takes direction and standard from the card only while it still holds the
        // BY_DAUGHTER value. Pin 2 therefore keeps 28 against the card's 6, and pin 3 stays an
        // input against the card's output.
        At(*m, 2)->SetIOStandard(28);              // fixed by the board
        At(*m, 3)->SetDirection(DIRECTION_INPUT);  // fixed by the board
        At(*m, 3)->SetFrequency("50.000000 MHz");
        At(*m, 3)->SetClock(1);
        auto d = Card(CONNECTOR_GPIO40, {"DQ[0]", "DQ[1]", "CK"});
        At(*d, 1)->SetClock(2);
        At(*d, 1)->SetClockPeriod(1);
        At(*d, 1)->SetComment("card note");
        ASSERT_TRUE(d->UpdateMasterConnector(m.get(), prefix));
        const std::string p = prefix ? prefix : "";
        EXPECT_EQ(PinAt(*m, 1)->GetName(), p + "DQ[0]");
        EXPECT_EQ(PinAt(*m, 1)->GetIOStandard(), 6);
        EXPECT_EQ(PinAt(*m, 1)->GetDirection(), DIRECTION_OUTPUT);
        EXPECT_EQ(PinAt(*m, 1)->IsClock(), 2);
        EXPECT_EQ(PinAt(*m, 1)->GetClockPeriod(), 1);
        EXPECT_EQ(PinAt(*m, 1)->GetComment(), "card note");
        EXPECT_EQ(PinAt(*m, 2)->GetIOStandard(), 28);
        EXPECT_EQ(PinAt(*m, 3)->GetDirection(), DIRECTION_INPUT);
        // The master's clock data gives way to the card's.
        EXPECT_EQ(PinAt(*m, 3)->GetFrequency(), "");
        EXPECT_EQ(PinAt(*m, 3)->IsClock(), 0);
        EXPECT_EQ(PinAt(*m, 3)->GetLocation(), "L3");
    }
}

TEST(Merge, EmptyEntriesOnEitherSide) {
    // Positions 1 and 4 have a pin on both sides, 2 only on the card, 3 only on the master, and 5
    // lies past the card's end.
    auto m = Master(CONNECTOR_GPIO40, 5, 16, {2});
    auto d = Card(CONNECTOR_GPIO40, {"A", "B", "", "D"});
    ASSERT_TRUE(d->UpdateMasterConnector(m.get(), "X_"));
    EXPECT_EQ(PinAt(*m, 2), nullptr);  // a card pin over no FPGA pin goes nowhere
    // A position the card has but leaves empty switches the pin off. That differs from position 5,
    // which the card lacks and which keeps waiting for a card.
    EXPECT_EQ(PinAt(*m, 3)->GetDirection(), DIRECTION_NONE);
    EXPECT_EQ(PinAt(*m, 4)->GetName(), "X_D");
    // Beyond the card's last position the master stays as it was.
    EXPECT_EQ(PinAt(*m, 5)->GetDirection(), DIRECTION_BY_DAUGHTER);
    EXPECT_EQ(PinAt(*m, 5)->GetName(), "");
}

TEST(Merge, LongerCardMergesOnlyTheSharedPositions) {
    auto m = Master(CONNECTOR_GPIO40, 3, 16);
    auto d = Card(CONNECTOR_GPIO40, {"A", "B", "C", "D", "E"});
    // The merge stops at the shorter side: D and E have no master position and are dropped, yet
    // the result is still true.
    ASSERT_TRUE(d->UpdateMasterConnector(m.get(), ""));
    EXPECT_EQ(m->PinCount(), 3);
    EXPECT_EQ(PinAt(*m, 3)->GetName(), "C");
}

TEST(Merge, LpcCardOnHpcMaster) {
    auto m = Master(CONNECTOR_FMC_HPC, 400, 20);
    // The names start out empty, so apart from the first and last position the card consists of
    // null entries.
    std::vector<std::string> names(400);
    names[0] = "LA_p[0]";
    names[399] = "LAST";
    auto d = Card(CONNECTOR_FMC_LPC, names);
    ASSERT_TRUE(d->UpdateMasterConnector(m.get(), "FMC_"));
    // The master keeps its own type; the card's type is recorded separately as the daughter type.
    EXPECT_EQ(m->GetType(), CONNECTOR_FMC_HPC);
    EXPECT_EQ(m->GetDaughterType(), CONNECTOR_FMC_LPC);
    EXPECT_EQ(PinAt(*m, 1)->GetName(), "FMC_LA_p[0]");
    EXPECT_EQ(PinAt(*m, 400)->GetName(), "FMC_LAST");
    // The 398 null entries of the card turned their pins off.
    EXPECT_EQ(m->ActivePinCount(), 2);

    // Not the other way round.
    auto lpc = Master(CONNECTOR_FMC_LPC, 400, 21);
    // The position counts are equal here too, so the refusal comes from the types and not from the
    // lengths.
    auto hpc = Card(CONNECTOR_FMC_HPC, names);
    EXPECT_FALSE(hpc->UpdateMasterConnector(lpc.get(), ""));
}

TEST(Merge, HsmcCardOnTarvelMaster) {
    auto m = Master(CONNECTOR_TARVEL, 180, 12, {7});
    TDaughterBoard d;
    ASSERT_TRUE(d.BuildCard(3, 12, 0, 8, nullptr));
    // Here the merge looks up each Tarvel position through TarvelToHsmcPin. Tarvel 2 takes HSMC
    // 160, which is PRSNT_n, and Tarvel 119 takes HSMC 41, which is D[0]. Locations stay those of
    // the Tarvel position.
    ASSERT_TRUE(d.UpdateMasterConnector(m.get(), "T_"));
    EXPECT_EQ(m->GetDaughterType(), CONNECTOR_HSMC);
    const std::pair<int, const char*> mapped[] = {
        {2, "T_PRSNT_n"}, {3, "T_CLKOUT_n2"}, {4, "T_CLKIN_n2"}, {5, "T_CLKOUT_p2"}, {6, "T_CLKIN_p2"}, {117, "T_D[2]"},
        {118, "T_D[3]"},  {119, "T_D[0]"},    {120, "T_D[1]"},   {131, "T_SDA"},     {132, "T_SCL"},
    };
    for (auto [t, name] : mapped) {
        EXPECT_EQ(PinAt(*m, t)->GetName(), name) << t;
        EXPECT_EQ(PinAt(*m, t)->GetLocation(), "L" + std::to_string(t));
    }
    // This entry is null on the master and also has no HSMC counterpart, so turning off unmapped
    // pins must pass over it.
    EXPECT_EQ(PinAt(*m, 7), nullptr);
    // TarvelToHsmcPin gives -1 for pins such as 1 and 180. No HSMC card can ever reach them, so
    // they are turned off instead of being left open.
    for (int t : {1, 8, 121, 125, 130, 133, 180}) EXPECT_EQ(PinAt(*m, t)->GetDirection(), DIRECTION_NONE) << t;

    // An HSMC position the card leaves empty turns the Tarvel pin off.
    auto m8 = Master(CONNECTOR_TARVEL, 180, 12);
    TDaughterBoard d8;
    ASSERT_TRUE(d8.BuildCard(2, 8, 0, 8, nullptr));  // board 8: position 160 empty
    ASSERT_TRUE(d8.UpdateMasterConnector(m8.get(), ""));
    // Tarvel 2 looks at HSMC 160, which this card leaves empty; its neighbour Tarvel 3 looks at
    // HSMC 157 and is still filled.
    EXPECT_EQ(PinAt(*m8, 2)->GetDirection(), DIRECTION_NONE);
    EXPECT_EQ(PinAt(*m8, 3)->GetName(), "CLKOUT_n2");
}

TEST(Merge, ShortHsmcCardOnTarvelMasterLeavesTheRest) {
    auto m = Master(CONNECTOR_TARVEL, 180, 12);
    // Forty positions reach Tarvel 131 and 132, which map to HSMC 33 and 34, but not Tarvel 119,
    // which maps to HSMC 41.
    auto d = Card(CONNECTOR_HSMC, std::vector<std::string>(40, "X"));
    ASSERT_TRUE(d->UpdateMasterConnector(m.get(), ""));
    EXPECT_EQ(PinAt(*m, 2)->GetDirection(), DIRECTION_BY_DAUGHTER);  // HSMC 160: the card has no such position
    EXPECT_EQ(PinAt(*m, 131)->GetName(), "X");                       // HSMC 33
}

TEST(Merge, UnsupportedPairChangesOnlyTheDaughterType) {
    auto m = Master(CONNECTOR_HSMC, 160, 8);
    TDaughterBoard d;
    ASSERT_TRUE(d.BuildCard(1, 12, 0, 8, nullptr));
    EXPECT_FALSE(d.UpdateMasterConnector(m.get(), "P_"));
    // The daughter type is set even though the merge reports failure, so a caller must go by the
    // return value to learn whether the pins were merged.
    EXPECT_EQ(m->GetDaughterType(), CONNECTOR_GPIO40);
    for (int k = 1; k <= 160; ++k) {
        EXPECT_EQ(PinAt(*m, k)->GetName(), "");
        EXPECT_EQ(PinAt(*m, k)->GetDirection(), DIRECTION_BY_DAUGHTER);
    }
}

// ---- attach functions of the model ------------------------------------------

class Attach : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ThrowOnAssert();
        // The Attach calls take no board id, so the card arguments follow from this field. It must
        // be set before a card is attached.
        board.m_BoardId = MAINBOARD_GALLOWYN;
        board.AddConnector(Master(CONNECTOR_HSMC, 160, 8));
        board.AddConnector(Master(CONNECTOR_GPIO40, 40, 16));
        board.AddConnector(Master(CONNECTOR_HSMC, 40, 17));  // a GPIO number on the wrong type
        board.AddConnector(Master(CONNECTOR_DDR3_SODIMM, 204, 24));
    }
    TMainBoard board;
};

TEST_F(Attach, GpioAndHsmcCards) {
    // The standard passed is 8, but pin 1 ends up with 39, the same replacement the dispatcher
    // cases show for board 12.
    EXPECT_TRUE(board.AttachGpioCard(16, 1, "G_", nullptr, 8));
    EXPECT_EQ(PinAt(*board.FindMasterConnector(16), 1)->GetName(), "G_GPIO[0]");
    EXPECT_EQ(PinAt(*board.FindMasterConnector(16), 1)->GetIOStandard(), 39);

    // This call takes neither a standard nor a bus name; the 35 on pin 1 matches what the
    // dispatcher cases expect of card 2 on board 12.
    EXPECT_TRUE(board.AttachHsmcCard(8, 2, "HSMA_"));
    EXPECT_EQ(PinAt(*board.FindMasterConnector(8), 1)->GetName(), "HSMA_GXB_TX_p[7]");
    EXPECT_EQ(PinAt(*board.FindMasterConnector(8), 1)->GetIOStandard(), 35);
    EXPECT_EQ(board.FindMasterConnector(8)->GetDaughterType(), CONNECTOR_HSMC);
}

TEST_F(Attach, BusNameServesTheGpioDefaultCardOnly) {
    // With card 1 the bus name would give GPIO_0[0]. Card 77 ignores it and keeps GPIO[0], and the
    // null prefix adds nothing.
    EXPECT_TRUE(board.AttachGpioCard(16, 77, nullptr, "GPIO_0", 8));
    EXPECT_EQ(PinAt(*board.FindMasterConnector(16), 1)->GetName(), "GPIO[0]");
    EXPECT_EQ(PinAt(*board.FindMasterConnector(16), 1)->GetIOStandard(), 6);
}

TEST_F(Attach, MemorySocket) {
    EXPECT_TRUE(board.AttachDdr3Sodimm(24, "DDR3_", 1, 0, 0));
    EXPECT_EQ(board.FindMasterConnector(24)->GetDaughterType(), CONNECTOR_DDR3_SODIMM);
    // The second module goes onto a socket that already carries the first one's pins, without
    // clearing it, and the attach still succeeds.
    EXPECT_TRUE(board.AttachSorrevanDdr3Sodimm(24, "DDR3A_", 1, 0, 0));
}

// The expected strings are the asserted conditions as written in the source, so renaming a
// variable there means changing them here.
TEST_F(Attach, BrokenInvariantsNameTheirCheck) {
    EXPECT_EQ(AssertText([&] { board.AttachHsmcCard(8, 1, ""); }), "Type == CONNECTOR_HSMC");
    EXPECT_EQ(AssertText([&] { board.AttachGpioCard(16, 2, "", nullptr, 8); }),
              "Type == CONNECTOR_GPIO40 || Type == CONNECTOR_GPIO80");
    // The board has no connector 20, yet the card's type check is the one that fails: the type is
    // tested before the master connector is.
    EXPECT_EQ(AssertText([&] { board.AttachFmcCard(20, 2, ""); }),
              "Type == CONNECTOR_FMC_HPC || Type == CONNECTOR_FMC_LPC");
    // Card 1 passes the type check, so the missing connector 18 is what fails.
    EXPECT_EQ(AssertText([&] { board.AttachGpioCard(18, 1, "", nullptr, 8); }), "pMasterConn");
    EXPECT_EQ(AssertText([&] { board.AttachDdr3Sodimm(25, "", 1, 0, 0); }), "pMasterConn");
    // Connector 17 exists and card 1 is a GPIO card, so both earlier checks pass. Its HSMC type
    // then makes UpdateMasterConnector return false, and since that call is itself the asserted
    // condition, its text is what comes back.
    EXPECT_EQ(AssertText([&] { board.AttachGpioCard(17, 1, "", nullptr, 8); }),
              "pDaughter->UpdateMasterConnector(pMasterConn, pPrefixName)");
}
