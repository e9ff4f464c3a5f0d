#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"
#include "support/MapChecks.h"

using testing_support::ExpectMapInvariants;
using testing_support::PinAt;
using testing_support::Summarize;

namespace {

constexpr uint8_t k1V8 = 3, k2V5 = 6, kLvds = 21, k1V4Pcml = 35, k1V5Pcml = 36;

using Loader = std::function<void(TConnector&)>;

struct Filled {
    TConnector c{"", "", CONNECTOR_NONE, -1};
    explicit Filled(const Loader& load) { load(c); }
};

std::string Row(int position) { return std::string(1, "ABCDEFGHJK"[(position - 1) / 40]); }

}  // namespace

TEST(FmcTables, RecordCountsAndPositions) {
    EXPECT_EQ(FmcRecordCount(szFmcHpcVita()), 217);
    EXPECT_EQ(FmcRecordCount(szFmcHpcAltera()), 206);
    EXPECT_EQ(FmcRecordCount(szFmcHpcAlteraVelmora()), 217);
    // Position = row * 40 + column: C2 is 82, H4 is 284, K40 is 400.
    EXPECT_STREQ(szFmcHpcVita()[82 - 1].szName, "DP0_C2M_P");
    EXPECT_STREQ(szFmcHpcVita()[284 - 1].szName, "CLK0_M2C_P");
    EXPECT_EQ(szFmcHpcVita()[284 - 1].Flags, FMC_FLAG_CLK_IN);
    EXPECT_STREQ(szFmcHpcVita()[400 - 1].szName, "");
    EXPECT_EQ(szFmcHpcVita()[91 - 1].Flags, FMC_FLAG_USER_IO | FMC_FLAG_NEG);
    EXPECT_EQ(szFmcHpcVita()[61 - 1].Flags, FMC_FLAG_XCVR_REFCLK | FMC_FLAG_NEG);
    // An empty record is zero throughout.
    const FMC_PIN_INFO16& none = szFmcHpcVita()[1 - 1];
    EXPECT_EQ(none.Direction | none.IoStandard | none.Flags, 0);
}

TEST(FmcTables, VelmoraTableIsAlteraWithRowKAndRowJNegativesReplaced) {
    std::set<int> changed;
    for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p) {
        const auto& a = szFmcHpcAltera()[p - 1];
        const auto& v = szFmcHpcAlteraVelmora()[p - 1];
        if (std::string(a.szName) != v.szName || a.Direction != v.Direction || a.IoStandard != v.IoStandard ||
            a.Flags != v.Flags)
            changed.insert(p);
    }
    std::set<int> expected;
    for (int p = 327; p <= 357; ++p)
        if ((p - 327) % 3 == 0) expected.insert(p);  // the eleven row-J negatives (327, 330, ... 357)
    for (int p = 364; p <= 398; ++p)
        if (IsFmcKRowPin(p)) expected.insert(p);
    EXPECT_EQ(changed, expected);
    EXPECT_STREQ(szFmcHpcAlteraVelmora()[364 - 1].szName, "HA_TX_p[8]");
    EXPECT_EQ(szFmcHpcAlteraVelmora()[364 - 1].Flags, FMC_FLAG_SINGLE);
    EXPECT_STREQ(szFmcHpcAlteraVelmora()[339 - 1].szName, "HA_RX_n[7]");
    EXPECT_STREQ(szFmcHpcAltera()[364 - 1].szName, "DP_M2C_p[10]");  // the base table is untouched
}

TEST(FmcTables, RowKSignalPositions) {
    int count = 0;
    for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p) count += IsFmcKRowPin(p);
    EXPECT_EQ(count, 24);
    for (auto [p, k] : {std::pair{361, false},
                        {363, false},
                        {364, true},
                        {365, true},
                        {366, false},
                        {367, true},
                        {396, false},
                        {397, true},
                        {398, true},
                        {399, false},
                        {400, false}})
        EXPECT_EQ(IsFmcKRowPin(p), k) << p;
}

// Every generic map, with the dispatcher's values and with the other values
// of each walker's contract.
TEST(FmcGenericMaps, CountsAndInvariants) {
    struct Case {
        const char* what;
        Loader load;
        int pins;
        bool pairsComplete;  // every _p pin has its _n
    };
    const Case cases[] = {
        {"card 39", [](TConnector& c) { LoadFmcHpcVitaPins(c, 1, k2V5, 0); }, 214, false},
        {"card 40", [](TConnector& c) { LoadFmcLpcVitaPins(c, 1, k2V5); }, 80, false},
        {"card 41", [](TConnector& c) { LoadFmcHpcAlteraPins(c, 0, k2V5, 1); }, 138, false},
        {"card 42", [](TConnector& c) { LoadFmcHpcAlteraPins(c, 1, k2V5, 1); }, 204, false},
        {"card 43", [](TConnector& c) { LoadFmcHpcAlteraVelmoraPins(c, 0, k2V5, 1); }, 173, false},
        {"card 44", [](TConnector& c) { LoadFmcHpcAlteraVelmoraPins(c, 1, k2V5, 1); }, 215, false},
        {"card 45", [](TConnector& c) { LoadFmcLpcAlteraPins(c, 0, k2V5, 1); }, 76, true},
        {"card 46", [](TConnector& c) { LoadFmcLpcAlteraPins(c, 1, k2V5, 1); }, 81, false},
        {"VITA in LVDS", [](TConnector& c) { LoadFmcHpcVitaPins(c, 1, kLvds, 0); }, 132, false},
        {"VITA row K excluded", [](TConnector& c) { LoadFmcHpcVitaPins(c, 1, k2V5, 1); }, 190, false},
        {"Altera row K dropped", [](TConnector& c) { LoadFmcHpcAlteraPins(c, 1, k2V5, 0); }, 180, false},
        {"Altera row K dropped, no lanes", [](TConnector& c) { LoadFmcHpcAlteraPins(c, 0, k2V5, 0); }, 138, false},
        {"Velmora row K dropped", [](TConnector& c) { LoadFmcHpcAlteraVelmoraPins(c, 0, k2V5, 0); }, 149, false},
        {"LPC Altera disabled", [](TConnector& c) { LoadFmcLpcAlteraPins(c, 1, k2V5, 0); }, 0, true},
    };
    for (const Case& k : cases) {
        Filled f(k.load);
        EXPECT_EQ(Summarize(f.c).pins, k.pins) << k.what;
        ExpectMapInvariants(f.c, FMC_HPC_PIN_NUM, k.what, k.pairsComplete);
        for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p) {
            if (const TPin* pin = PinAt(f.c, p)) {
                EXPECT_EQ(pin->GetI2cPin(), 0) << k.what << " at " << p;
            }
        }
    }
}

// The flag rules, one position at a time: which records become pins and
// with which IO standard. -1 for "no pin".
TEST(FmcGenericMaps, FlagRules) {
    struct Case {
        const char* rule;
        Loader load;
        int position;
        const char* name;
        int iostd;
    };
    const Loader vita = [](TConnector& c) { LoadFmcHpcVitaPins(c, 1, k1V8, 0); };
    const Loader vitaLvds = [](TConnector& c) { LoadFmcHpcVitaPins(c, 1, kLvds, 0); };
    const Loader vitaNoLanes = [](TConnector& c) { LoadFmcHpcVitaPins(c, 0, k1V8, 0); };
    const Loader vitaNoRowK = [](TConnector& c) { LoadFmcHpcVitaPins(c, 1, k1V8, 1); };
    const Loader altera = [](TConnector& c) { LoadFmcHpcAlteraPins(c, 1, kLvds, 1); };
    const Loader alteraNoRowK = [](TConnector& c) { LoadFmcHpcAlteraPins(c, 1, k2V5, 0); };
    const Loader velmora = [](TConnector& c) { LoadFmcHpcAlteraVelmoraPins(c, 0, kLvds, 1); };
    const Loader velmoraNoRowK = [](TConnector& c) { LoadFmcHpcAlteraVelmoraPins(c, 0, kLvds, 0); };
    const Loader lpcVita = [](TConnector& c) { LoadFmcLpcVitaPins(c, 1, k1V8); };
    const Case cases[] = {
        {"single-ended keeps its standard", vita, 41, "CLK_DIR", k2V5},
        {"single-ended keeps its standard", vitaLvds, 110, "SCL", k2V5},
        {"single-ended keeps its standard", altera, 326, "HA_RX_p[5]", k2V5},
        {"single-ended keeps its standard", velmora, 365, "HA_TX_n[8]", k2V5},
        {"user pair takes the pair standard", vita, 90, "LA06_P", k1V8},
        {"user pair takes the pair standard", vita, 91, "LA06_N", k1V8},
        {"clock-capable pair (0x06)", vita, 128, "LA01_P_CC", k1V8},
        {"clock input pair (0x04)", vita, 285, "CLK0_M2C_N", k1V8},
        {"bidirectional clock pair (0x08)", vita, 365, "CLK2_BIDIR_N", k1V8},
        {"reference clock keeps LVDS, negative dropped", vita, 124, "GBTCLK_M2C_P", kLvds},
        {"reference clock keeps LVDS, negative dropped", vita, 125, nullptr, -1},
        {"lane keeps its PCML", vita, 3, "DP1_M2C_N", k1V5Pcml},
        {"LVDS lane DP0_M2C drops its negative", vita, 87, nullptr, -1},
        {"Altera lanes in 1.4-V PCML", altera, 87, "DP_M2C_n[0]", k1V4Pcml},
        {"LVDS pairs keep the positive half", vitaLvds, 90, "LA06_P", kLvds},
        {"LVDS pairs drop the negative half", vitaLvds, 91, nullptr, -1},
        {"bidirectional clock negatives carry no 0x80", vitaLvds, 323, "CLK3_BIDIR_N", kLvds},
        {"Altera 0x88 negative dropped in LVDS", altera, 323, nullptr, -1},
        {"lanes only when asked", vitaNoLanes, 2, nullptr, -1},
        {"lanes only when asked", vitaNoLanes, 60, nullptr, -1},
        {"lanes only when asked", vita, 2, "DP1_M2C_P", k1V5Pcml},
        {"VITA row K kept with flag 0", vita, 364, "CLK2_BIDIR_P", k1V8},
        {"VITA row K excluded with flag 1", vitaNoRowK, 364, nullptr, -1},
        {"Altera row K kept with flag 1", altera, 364, "DP_M2C_p[10]", k1V4Pcml},
        {"Altera row K dropped with flag 0", alteraNoRowK, 364, nullptr, -1},
        {"Altera row K dropped with flag 0", alteraNoRowK, 398, nullptr, -1},
        {"Velmora row K kept with flag 1", velmora, 398, "HB_TX_n[10]", k2V5},
        {"Velmora row K dropped with flag 0", velmoraNoRowK, 398, nullptr, -1},
        {"Velmora row J outside the gate", velmoraNoRowK, 357, "HB_TX_n[7]", k2V5},
        {"LPC keeps row C", lpcVita, 82, "DP0_C2M_P", k1V5Pcml},
        {"LPC keeps row H", lpcVita, 284, "CLK0_M2C_P", k1V8},
        {"LPC drops row A", lpcVita, 2, nullptr, -1},
        {"LPC drops row B", lpcVita, 41, nullptr, -1},
        {"LPC drops row E", lpcVita, 162, nullptr, -1},
        {"LPC drops row J", lpcVita, 322, nullptr, -1},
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

TEST(FmcGenericMaps, VitaCard39LacksExactlyThreeRecords) {
    Filled f([](TConnector& c) { LoadFmcHpcVitaPins(c, 1, k2V5, 0); });
    std::set<int> missing;
    for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p)
        if (szFmcHpcVita()[p - 1].szName[0] && !PinAt(f.c, p)) missing.insert(p);
    EXPECT_EQ(missing, (std::set<int>{61, 87, 125}));
    // Directions come from the table.
    EXPECT_EQ(PinAt(f.c, 2)->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(PinAt(f.c, 22)->GetDirection(), DIRECTION_OUTPUT);
    EXPECT_EQ(PinAt(f.c, 90)->GetDirection(), DIRECTION_INOUT);
}

TEST(FmcGenericMaps, LowPinCountMapsStayInRowsCDGH) {
    for (const Loader& load : {Loader([](TConnector& c) { LoadFmcLpcVitaPins(c, 1, k2V5); }),
                               Loader([](TConnector& c) { LoadFmcLpcAlteraPins(c, 1, k2V5, 1); })}) {
        Filled f(load);
        std::set<std::string> rows;
        for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p)
            if (PinAt(f.c, p)) rows.insert(Row(p));
        EXPECT_EQ(rows, (std::set<std::string>{"C", "D", "G", "H"}));
    }
}

TEST(FmcGenericMaps, Card42HasOnlyThePositiveReferenceClocks) {
    Filled f([](TConnector& c) { LoadFmcHpcAlteraPins(c, 1, k2V5, 1); });
    int lanes = 0;
    std::set<std::string> refclk;
    for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p) {
        const TPin* pin = PinAt(f.c, p);
        if (!pin) continue;
        if (pin->GetName().rfind("DP_", 0) == 0) {
            ++lanes;
            EXPECT_EQ(pin->GetIOStandard(), k1V4Pcml) << pin->GetName();
        }
        if (pin->GetName().rfind("GBTCLK", 0) == 0) refclk.insert(pin->GetName());
    }
    EXPECT_EQ(lanes, 64);  // 16 lanes each way, both halves
    EXPECT_EQ(refclk, (std::set<std::string>{"GBTCLK_M2C_p[0]", "GBTCLK_M2C_p[1]"}));
}
