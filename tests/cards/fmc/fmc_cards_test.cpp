#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"
#include "support/MapChecks.h"

using testing_support::ExpectMapInvariants;
using testing_support::PinAt;
using testing_support::Summarize;

namespace {

constexpr uint8_t k2V5 = 6, kLvds = 21, k1V5Pcml = 36;

using Loader = std::function<void(TConnector&)>;

struct Filled {
    TConnector c{"", "", CONNECTOR_NONE, -1};
    explicit Filled(const Loader& load) { load(c); }
};

// Pins as "position name", for comparing where signals land.
std::map<int, std::string> PinsByPosition(const TConnector& c) {
    std::map<int, std::string> out;
    for (int p = 1; p <= c.PinCount(); ++p)
        if (const TPin* pin = PinAt(c, p)) out[p] = pin->GetName();
    return out;
}

}  // namespace

TEST(FmcCardMaps, CountsAndInvariants) {
    struct Case {
        const char* what;
        Loader load;
        int records, wantRecords;
        int pins;
    };
    const Case cases[] = {
        {"47 Yselt-FMC", LoadFmcYseltPins, FmcRecordCount(szFmcYselt()), 46, 42},
        {"48 12G SDI-FMC", LoadFmcSdiPins, FmcRecordCount(szFmcSdi()), 98, 96},
        {"49 HDMI-FMC", LoadFmcHdmiPins, FmcRecordCount(szFmcHdmi()), 129, 129},
        {"50 JESD-FMC", LoadFmcJesdForTiPins, FmcRecordCount(szFmcJesdForTi()), 101, 93},
        {"51 ADC34J45", [](TConnector& c) { LoadFmcTiAdc34j45Pins(c, 1); }, FmcRecordCount(szFmcTiAdc34j45()), 31, 27},
        {"51 ADC34J45 unswapped", [](TConnector& c) { LoadFmcTiAdc34j45Pins(c, 0); }, FmcRecordCount(szFmcTiAdc34j45()),
         31, 27},
        {"52 NET-FMC", LoadFmcNetPins, FmcRecordCount(szFmcNet()), 148, 136},
        {"53 USBC-FMC", LoadFmcUsbcPins, FmcRecordCount(szFmcUsbc()), 97, 97},
        {"75 Harrel-FMC", LoadFmcHarrelPins, FmcRecordCount(szFmcHarrel()), 68, 68},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.records, k.wantRecords) << k.what << ": table records";
        Filled f(k.load);
        EXPECT_EQ(Summarize(f.c).pins, k.pins) << k.what;
        // Negative halves are dropped in LVDS, so pairs are not checked here.
        ExpectMapInvariants(f.c, FMC_HPC_PIN_NUM, k.what, false);
        for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p) {
            const TPin* pin = PinAt(f.c, p);
            if (!pin) continue;
            EXPECT_EQ(pin->GetI2cPin(), 0) << k.what << " at " << p;
            EXPECT_EQ(pin->IsClock(), 0) << k.what << " at " << p;
        }
    }
}

// Card maps keep every record's own IO standard and load lanes without
// being asked; the LVDS negative half is recognised per walk.
TEST(FmcCardMaps, WhichRecordsBecomePins) {
    struct Case {
        const char* rule;
        Loader load;
        int position;
        const char* name;  // nullptr: no pin
        int iostd;
    };
    const Case cases[] = {
        {"Yselt: lane kept, own PCML", LoadFmcYseltPins, 2, "XCVR_RX_p[1]", k1V5Pcml},
        {"Yselt: n[0] ends in a bracket", LoadFmcYseltPins, 87, "XCVR_RX_n[0]", kLvds},
        {"Yselt: LVDS name ending in n", LoadFmcYseltPins, 61, nullptr, -1},
        {"Yselt: LVDS name ending in n", LoadFmcYseltPins, 125, nullptr, -1},
        {"Yselt: LVDS name ending in n", LoadFmcYseltPins, 253, nullptr, -1},
        {"Yselt: 2.5 V name ending in N", LoadFmcYseltPins, 131, "DP_SINK_N", k2V5},
        {"Yselt: 2.5 V name ending in N", LoadFmcYseltPins, 249, "DP_SRC_RE_N", k2V5},
        {"SDI: PCML reference clock keeps both halves", LoadFmcSdiPins, 61, "XCVR_REF_CLK_n[1]", k1V5Pcml},
        {"SDI: LVDS clock ending in n", LoadFmcSdiPins, 243, nullptr, -1},
        {"SDI: LVDS clock ending in n", LoadFmcSdiPins, 285, nullptr, -1},
        {"NET: upper-case N dropped", LoadFmcNetPins, 247, nullptr, -1},
        {"NET: P kept", LoadFmcNetPins, 246, "NET0_S_CLKP", kLvds},
        {"NET: N in a middle row", LoadFmcNetPins, 170, nullptr, -1},
        {"JESD: PCML negative kept", LoadFmcJesdForTiPins, 49, "DP8_M2C_N", k1V5Pcml},
        {"JESD: 0x82 dropped", LoadFmcJesdForTiPins, 125, nullptr, -1},
        {"JESD: 0x82 dropped", LoadFmcJesdForTiPins, 271, nullptr, -1},
        {"JESD: 2.5 V clock pair kept", LoadFmcJesdForTiPins, 247, "CLK_LA0_0M", k2V5},
        {"Harrel: rows C, D, G, H only", LoadFmcHarrelPins, 273, "MIPI_PIXEL_CLK", k2V5},
        {"USBC: single-ended AUX pair", LoadFmcUsbcPins, 265, "DP_AUX_n", k2V5},
    };
    for (const Case& k : cases) {
        Filled f(k.load);
        const TPin* pin = PinAt(f.c, k.position);
        const std::string where = std::string(k.rule) + " at " + std::to_string(k.position);
        if (!k.name) {
            EXPECT_EQ(pin, nullptr) << where;
            continue;
        }
        ASSERT_NE(pin, nullptr) << where;
        EXPECT_EQ(pin->GetName(), k.name) << where;
        EXPECT_EQ(pin->GetIOStandard(), k.iostd) << where;
    }
}

// The two card walks read different flags; the card tables set neither
// 0x40 nor (apart from the transceiver negatives) 0x80, so a small table
// shows both rules.
TEST(FmcCardMaps, WalksReadTheirOwnFlags) {
    const FmcRow rows[] = {
        {"1", "A_p", "in", "LVDS", 0x02},       {"2", "A_n", "in", "LVDS", 0x82}, {"3", "B", "out", "2.5 V", 0x81},
        {"4", "C", "out", "2.5 V", 0x41},       {"5", "D_n", "in", "LVDS", 0x02}, {"6", "E_N", "in", "LVDS", 0x02},
        {"7", "F_n", "in", "1.5-V PCML", 0x90},
    };
    const FmcTable32 table = BuildFmcTable32(rows);
    struct Case {
        FmcCardWalk walk;
        std::set<int> pins;
    };
    const Case cases[] = {
        {FmcCardWalk::NotFitted, {1, 4, 6}},        // 0x80 = not fitted; LVDS "…n" dropped by name
        {FmcCardWalk::NotFittedUpperN, {1, 4, 5}},  // the NET card's upper-case N
        {FmcCardWalk::SkipMark, {1, 3, 5, 6, 7}},   // 0x40 skipped; 0x80 dropped only in LVDS
    };
    for (const Case& k : cases) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        WalkFmcCardTable(c, table, k.walk);
        ASSERT_EQ(c.PinCount(), FMC_HPC_PIN_NUM);
        std::set<int> got;
        for (const auto& [p, name] : PinsByPosition(c)) got.insert(p);
        EXPECT_EQ(got, k.pins) << static_cast<int>(k.walk);
    }
}

TEST(FmcCardMaps, LowPinCountCardsKeepTheirOtherRows) {
    // No row filter in the card walks: Yselt (an LPC card) names rows A and B.
    Filled f(LoadFmcYseltPins);
    EXPECT_NE(PinAt(f.c, 2), nullptr);   // A2
    EXPECT_NE(PinAt(f.c, 60), nullptr);  // B20
}

TEST(FmcTiAdc34j45, SwapIndexMapsFourteenPositionsOneWay) {
    const std::map<int, int> partner = {{383, 208}, {382, 314}, {380, 207}, {379, 273}, {365, 303},
                                        {364, 302}, {342, 274}, {253, 306}, {252, 305}, {220, 253},
                                        {219, 252}, {211, 271}, {210, 270}, {201, 315}};
    for (int i = 0; i < FMC_HPC_PIN_NUM; ++i) {
        auto it = partner.find(i + 1);
        EXPECT_EQ(GetFmcTiAdc34j45SwapIndex(i), it == partner.end() ? i : it->second - 1) << "position " << i + 1;
    }
}

TEST(FmcTiAdc34j45, SwappedTableMovesTenRecords) {
    BuildFmcTiAdc34j45Table();
    std::set<int> differ;
    for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p)
        if (std::memcmp(&szFmcTiAdc34j45()[p - 1], &szFmcTiAdc34j45Swapped[p - 1], sizeof(FMC_PIN_INFO32)))
            differ.insert(p);
    EXPECT_EQ(differ, (std::set<int>{379, 273, 342, 274, 382, 314, 252, 305, 253, 306}));
    EXPECT_STREQ(szFmcTiAdc34j45Swapped[306 - 1].szName, "SYNCM");
    for (int p : {379, 342, 382, 252, 253}) EXPECT_STREQ(szFmcTiAdc34j45Swapped[p - 1].szName, "") << p;
}

TEST(FmcTiAdc34j45, SwappedMapLandsOnTheAdapterPositions) {
    Filled first([](TConnector& c) { LoadFmcTiAdc34j45Pins(c, 1); });
    for (int p : {252, 253, 342, 379, 382}) EXPECT_EQ(PinAt(first.c, p), nullptr) << p;
    EXPECT_EQ(PinAt(first.c, 306), nullptr);  // SYNCM, the LVDS negative half
    const std::map<int, std::string> moved = {{273, "OVRA"}, {274, "OVRC"}, {305, "SYNCP"}, {314, "SYNC"}};
    for (const auto& [p, name] : moved) {
        ASSERT_NE(PinAt(first.c, p), nullptr) << p;
        EXPECT_EQ(PinAt(first.c, p)->GetName(), name);
    }
    // The work table is rebuilt from its base rows each time.
    Filled second([](TConnector& c) { LoadFmcTiAdc34j45Pins(c, 1); });
    EXPECT_EQ(PinsByPosition(first.c), PinsByPosition(second.c));

    Filled plain([](TConnector& c) { LoadFmcTiAdc34j45Pins(c, 0); });
    EXPECT_EQ(PinAt(plain.c, 379)->GetName(), "OVRA");
    EXPECT_EQ(PinAt(plain.c, 252)->GetName(), "SYNCP");
    EXPECT_EQ(PinAt(plain.c, 273), nullptr);

    // The adapter's own table names these positions as the swap puts them.
    Filled jesd(LoadFmcJesdForTiPins);
    for (const auto& [p, name] : moved) EXPECT_EQ(PinAt(jesd.c, p)->GetName(), name) << p;
    EXPECT_STREQ(szFmcJesdForTi()[306 - 1].szName, "SYNCM");
}

TEST(FmcJesdForTi, TheTwoSparePositionsHaveDistinctNames) {
    Filled f(LoadFmcJesdForTiPins);
    const TPin* f1 = PinAt(f.c, 201);
    const TPin* h35 = PinAt(f.c, 315);
    ASSERT_TRUE(f1 && h35);
    EXPECT_EQ(f1->GetName(), "F1");
    EXPECT_EQ(f1->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(h35->GetName(), "H35");
    EXPECT_EQ(h35->GetDirection(), DIRECTION_OUTPUT);
    EXPECT_EQ(h35->GetIOStandard(), k2V5);
    EXPECT_EQ(szFmcJesdForTi()[315 - 1].Flags, FMC_FLAG_SINGLE);
}
