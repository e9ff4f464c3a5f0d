#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/Connector.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

// A connector holding the given names in order; "" is an empty entry.
std::unique_ptr<TConnector> Holding(const std::vector<std::string>& names) {
    auto c = std::make_unique<TConnector>("G", "", CONNECTOR_NONE, -1);
    int pos = 0;
    for (const std::string& n : names) {
        ++pos;
        c->AddPin(n.empty() ? nullptr : std::make_unique<TPin>(n, DIRECTION_INOUT, 8, pos, 0));
    }
    return c;
}

std::vector<std::string> Names(const TConnector& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.PinCount(); ++i) out.push_back(c.GetPin(i) ? c.GetPin(i)->GetName() : "");
    return out;
}

}  // namespace

TEST(Connector, NewConnector) {
    TConnector c("HSMC-A", "HSMC-A connect to x", CONNECTOR_HSMC, -1);
    EXPECT_EQ(c.GetDaughterId(), -1);
    EXPECT_EQ(c.GetKind(), 0);
    EXPECT_EQ(c.GetIndex(), 0);
    EXPECT_EQ(c.GetDaughterType(), 0);
    EXPECT_EQ(c.GetType(), CONNECTOR_HSMC);
    EXPECT_EQ(c.GetName(), "HSMC-A");
    EXPECT_EQ(c.GetDescription(), "HSMC-A connect to x");
    EXPECT_EQ(c.PinCount(), 0);
}

TEST(Connector, CountsAndClear) {
    TConnector c("GPIO_0", "", CONNECTOR_GPIO40, -1);
    for (int pos = 1; pos <= 40; ++pos) {
        bool empty = pos == 11 || pos == 12 || pos == 29 || pos == 30;
        int place = c.AddPin(empty ? nullptr
                                   : std::make_unique<TPin>("", "L" + std::to_string(pos), DIRECTION_BY_DAUGHTER,
                                                            IOSTD_BY_DAUGHTER, 0.0f));
        EXPECT_EQ(place, pos - 1);
    }
    EXPECT_EQ(c.PinCount(), 40);
    EXPECT_EQ(c.ActivePinCount(), 36);
    for (int pos = 1; pos <= 10; ++pos) c.GetPin(pos - 1)->SetDirection(DIRECTION_NONE);
    EXPECT_EQ(c.ActivePinCount(), 26);
    EXPECT_EQ(c.GetPin(10), nullptr);
    EXPECT_THROW(c.GetPin(40), std::out_of_range);
    EXPECT_THROW(c.GetPin(-1), std::out_of_range);
    c.ClearPins();
    EXPECT_EQ(c.PinCount(), 0);
    EXPECT_EQ(c.ActivePinCount(), 0);
}

TEST(Connector, SortPins) {
    struct Case {
        std::vector<std::string> in, out;
    };
    const Case cases[] = {
        {{"B", "A"}, {"A", "B"}},
        {{"D[10]", "D[9]", "D[2]"}, {"D[2]", "D[9]", "D[10]"}},
        // Empty entries stay where they are; the pins sort around them.
        {{"A", "", "C", "B"}, {"A", "", "B", "C"}},
        {{"", "Z", "", "Y", "X"}, {"", "X", "", "Y", "Z"}},
        // A bus member against a plain name compares whole names: 'S' < '['.
        {{"DQ[0]", "DQS"}, {"DQS", "DQ[0]"}},
        // Different bases compare by base, ordinally and case-sensitively.
        {{"b[0]", "B[1]", "A[5]"}, {"A[5]", "B[1]", "b[0]"}},
        // A proper prefix is the smaller.
        {{"LEDR", "LED"}, {"LED", "LEDR"}},
        {{}, {}},
        {{"ONLY"}, {"ONLY"}},
    };
    for (const Case& c : cases) {
        auto con = Holding(c.in);
        con->SortPins();
        EXPECT_EQ(Names(*con), c.out);
    }
}

TEST(Connector, SortPinsFollowsTheExchangeProcedure) {
    // "D[5" has no "]", so it compares by whole name, and the three names
    // form a cycle: D[9] < D[10] by index, D[10] < D[5 < D[9] by name. Only
    // the exchange procedure itself fixes this result.
    auto con = Holding({"D[9]", "D[5", "D[10]"});
    con->SortPins();
    EXPECT_EQ(Names(*con), (std::vector<std::string>{"D[10]", "D[5", "D[9]"}));

    auto con2 = Holding({"DQ[1]", "DQS", "DQ[0]"});
    con2->SortPins();
    EXPECT_EQ(Names(*con2), (std::vector<std::string>{"DQS", "DQ[0]", "DQ[1]"}));
}

// Names come from settings files: brackets without a number sort without an exception.
TEST(Connector, SortTakesBracketsWithoutANumber) {
    auto con = Holding({"A[x]", "A[1]"});
    EXPECT_NO_THROW(con->SortPins());
    EXPECT_EQ(Names(*con).size(), 2u);
    auto apart = Holding({"B[1]", "A[x]", "C"});
    EXPECT_NO_THROW(apart->SortPins());
    EXPECT_EQ(Names(*apart), (std::vector<std::string>{"A[x]", "B[1]", "C"}));
}

namespace {

// The exchange procedure as written down, reading both names afresh at
// every comparison. Entries are places into `names` ("" an empty entry);
// returns the places in their sorted order.
std::vector<size_t> ReferenceExchangeSort(const std::vector<std::string>& names) {
    struct Parts {
        bool bus;
        std::string base, index;
    };
    auto parts = [](const std::string& n) {
        const size_t open = n.find('['), close = n.find(']');
        const bool bus = open != std::string::npos && close != std::string::npos;
        return Parts{bus, open == std::string::npos ? "" : n.substr(0, open),
                     bus && close > open ? n.substr(open + 1, close - open - 1) : ""};
    };
    auto greater = [](const std::string& a, const std::string& b) {
        for (size_t k = 0; k < a.size() && k < b.size(); ++k)
            if (a[k] != b[k]) return static_cast<unsigned char>(a[k]) > static_cast<unsigned char>(b[k]);
        return a.size() > b.size();
    };
    // An index that is no number reads as -1, as a pin's bus index does.
    auto IndexOrNone = [](const std::string& text) {
        int v;
        return platform::TryStrToInt(text, v) ? v : -1;
    };
    std::vector<size_t> list(names.size());
    for (size_t k = 0; k < list.size(); ++k) list[k] = k;
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            const std::string& a = names[list[i]];
            const std::string& b = names[list[j]];
            if (a.empty() || b.empty()) continue;
            const Parts pa = parts(a), pb = parts(b);
            bool exchange;
            if (pa.bus && pb.bus)
                exchange =
                    pa.base == pb.base ? IndexOrNone(pb.index) < IndexOrNone(pa.index) : greater(pa.base, pb.base);
            else
                exchange = greater(a, b);
            if (exchange) std::swap(list[i], list[j]);
        }
    }
    return list;
}

// The places (into the unsorted list) of the connector's entries, in order.
std::vector<size_t> Places(const TConnector& c) {
    std::vector<size_t> out;
    for (int i = 0; i < c.PinCount(); ++i)
        out.push_back(c.GetPin(i) ? static_cast<size_t>(c.GetPin(i)->GetDaughterPinIndex() - 1) : size_t(i));
    return out;
}

}  // namespace

TEST(Connector, SortMatchesTheExchangeProcedurePinForPin) {
    // Buses of one base and of several, plain names beside bus members of
    // the same stem, equal names, an equal index written twice, names that
    // only look like buses, bytes above 0x7F, and empty entries.
    const std::vector<std::string> awkward = {
        "DQ[0]",  "DQS",  "",        "DQ[10]", "DQ[9]", "DQ[1]",    "DQ[01]",   "DQ[1]", "DQ",  "DQS[0]", "",
        "LED",    "LEDR", "LED",     "LED[0]", "LED[",  "LED]2[",   "LED]1[x]", "[7]",   "[3]", "",       "b[0]",
        "B[1]",   "A[5]", "A[ 2]",   "A[-1]",  "A[+3]", "\xc3\xa9", "Z",        "a",     "CLK", "CLK_P",  "CLK[0]",
        "CLK[0]", "",     "D[2][1]", "D[2]",   "D[10]", "D]x[1]",   "",         "A[x]",
    };
    // A board's names, all different: buses past ten members (whose names
    // sort otherwise than their indexes), a base that is a prefix of
    // another, plain names among them. The comparison orders these wholly,
    // and they go straight to their places; with the plain DQS_N, which
    // sorts by name between DQS[0] and DQ[0] while DQ[0] comes before
    // DQS[0] by base, it has a cycle, and only the procedure settles them.
    std::vector<std::string> board = {"KEY", "", "CLOCK_50", "CLOCK2_50", "FAN_CTRL", "", "SMA_CLKIN"};
    for (const char* base : {"DQ", "DQS", "DQS_N", "LED", "LEDR", "HEX0", "HEX1"})
        for (int k = 0; k < (std::string(base).size() == 2 ? 12 : 3); ++k)
            board.push_back(std::string(base) + "[" + std::to_string(k) + "]");
    std::vector<std::string> cyclic = board;
    cyclic.push_back("DQS_N");

    for (const auto& list : {awkward, board, cyclic}) {
        std::vector<std::string> names = list;
        std::mt19937 shuffler(29);
        for (int round = 0; round < 60; ++round) {
            auto con = Holding(names);
            con->SortPins();
            const std::vector<size_t> expected = ReferenceExchangeSort(names);
            ASSERT_EQ(Places(*con), expected) << "round " << round << " of a list of " << list.size();
            if (round == 0)
                std::reverse(names.begin(), names.end());
            else
                std::shuffle(names.begin(), names.end(), shuffler);
        }
    }
}

TEST(Connector, TypeNamesAndPositions) {
    platform::ThrowOnAssert();
    const std::tuple<uint8_t, const char*, int> cases[] = {
        {CONNECTOR_HSMC, "HSMC", 160},
        {CONNECTOR_TARVEL, "TARVEL", 180},
        {CONNECTOR_GPIO40, "GPIO", 40},
        {CONNECTOR_GPIO80, "GPIO", 80},
        {CONNECTOR_DDR2_SODIMM, "DDR2 SODIMM", 200},
        {CONNECTOR_DDR3_SODIMM, "DDR3 SODIMM", 204},
        {CONNECTOR_FMC_HPC, "FMC HPC", 400},
        {CONNECTOR_FMC_LPC, "FMC LPC", 400},
        {CONNECTOR_DRELL_2x6, "DRELL 2x6", 8},
    };
    for (auto [type, name, positions] : cases) {
        EXPECT_EQ(ConnectorTypeName(type), name);
        EXPECT_EQ(ConnectorPositionCount(type), positions);
    }
    EXPECT_THROW(ConnectorTypeName(CONNECTOR_NONE), platform::AssertionFailure);
    EXPECT_THROW(ConnectorTypeName(10), platform::AssertionFailure);
}

TEST(Connector, TarvelToHsmc) {
    const std::pair<int, int> cases[] = {
        {1, -1},   {2, 160},  {3, 157},  {4, 158},  {5, 155},  {6, 156},  {7, -1},   {8, -1},   {9, 151},  {12, 150},
        {117, 43}, {118, 44}, {119, 41}, {120, 42}, {121, -1}, {130, -1}, {131, 33}, {132, 34}, {133, -1}, {180, -1},
    };
    for (auto [t, h] : cases) EXPECT_EQ(TarvelToHsmcPin(t), h) << t;

    // 83 positions map, each HSMC position at most once.
    std::vector<int> seen(161, 0);
    int mapped = 0;
    for (int t = 1; t <= 180; ++t) {
        int h = TarvelToHsmcPin(t);
        if (h == -1) continue;
        ++mapped;
        ASSERT_GE(h, 1);
        ASSERT_LE(h, 160);
        EXPECT_EQ(++seen[static_cast<size_t>(h)], 1) << h;
    }
    EXPECT_EQ(mapped, 83);
}
