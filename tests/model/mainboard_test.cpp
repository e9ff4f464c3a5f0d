/*
 * Checks the main board model and the free functions around it: board ids, prefix clashes, clock
 * chip frequencies and reading integers from a record. The model tests build a TMainBoard, hand it
 * connectors through AddConnector, then query it by list position, connector number or kind.
 * Connectors are moved into the board, so a test that still needs one, or a pin on it, keeps a raw
 * pointer or asks the board. Tests that expect an assertion call platform::ThrowOnAssert first,
 * which makes a failed one arrive as an AssertionFailure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ModelFixtures.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "support/MapChecks.h"
#include "support/TestSupport.h"

using model_fixtures::Master;
using testing_support::PinAt;

TEST(MainBoard, NewModelIsEmptyAndZero) {
    TMainBoard b;
    EXPECT_EQ(b.GetConnectorCount(), 0);
    EXPECT_TRUE(b.GetFamily().empty() && b.GetDevice().empty() && b.GetPackage().empty() &&
                b.GetSpeedGradeText().empty());
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 0);
    EXPECT_EQ(b.GetSpeedGrade(), 0);
    EXPECT_EQ(b.GetBoardId(), 0);
    EXPECT_EQ(b.m_pConfigBoard, nullptr);
    auto allZero = [](const auto& a) {
        for (uint8_t v : a)
            if (v) return false;
        return true;
    };
    EXPECT_TRUE(allZero(b.m_MorvastConfig) && allZero(b.m_GallowynConfig) && allZero(b.m_PastovinConfig) &&
                allZero(b.m_KelmarinConfig) && allZero(b.m_OstrivoConfig) && allZero(b.m_WendaroConfig) &&
                allZero(b.m_MarrickConfig) && allZero(b.m_TovrelleConfig) && allZero(b.m_JunivarConfig));
    // Lookup by position throws when there is no such connector, whereas FindMasterConnector
    // reports a miss with a null pointer.
    EXPECT_THROW(b.GetConnector(0), std::out_of_range);
}

TEST(MainBoard, ClearConnectorsStartsAfresh) {
    TMainBoard b;
    EXPECT_EQ(b.AddConnector(Master(CONNECTOR_GPIO40, 40, 16)), 0);
    EXPECT_EQ(b.AddConnector(Master(CONNECTOR_GPIO40, 40, 17)), 1);
    // Clearing also restarts the numbering: the next connector added gets position 0 again, not 2.
    b.ClearConnectors();
    EXPECT_EQ(b.GetConnectorCount(), 0);
    EXPECT_EQ(b.FindMasterConnector(16), nullptr);
    EXPECT_EQ(b.AddConnector(Master(CONNECTOR_HSMC, 160, 8)), 0);
    EXPECT_EQ(b.GetConnector(0)->GetType(), CONNECTOR_HSMC);
}

TEST(MainBoard, FindMasterConnectorMatchesKindOneOnly) {
    TMainBoard b;
    auto group = std::make_unique<TConnector>("LED", "", CONNECTOR_NONE, -1);
    group->SetIndex(17);  // an on-board group with the number, but kind 0
    TConnector* g = group.get();
    b.AddConnector(std::move(group));
    EXPECT_EQ(b.FindMasterConnector(17), nullptr);
    b.AddConnector(Master(CONNECTOR_GPIO40, 40, 16));
    b.AddConnector(Master(CONNECTOR_GPIO40, 40, 17));
    // Number 17 sits at positions 0 and 2; the search has to pass over the first because of its
    // kind.
    EXPECT_EQ(b.FindMasterConnector(17), b.GetConnector(2));
    EXPECT_EQ(b.FindMasterConnector(16), b.GetConnector(1));
    EXPECT_NE(b.FindMasterConnector(17), g);
    EXPECT_EQ(b.FindMasterConnector(4), nullptr);
}

TEST(MainBoard, IsLocationUsedIgnoresCaseAndInactivePins) {
    TMainBoard b;
    auto c = std::make_unique<TConnector>("CLOCK", "", CONNECTOR_NONE, -1);
    // The null entry takes position 0, so the location search has to step over an empty slot to
    // reach the real pin at position 1.
    c->AddPin(nullptr);
    TPin* pin = c.get()->GetPin(c->AddPin(std::make_unique<TPin>("CLK", "AB34", DIRECTION_INPUT, 8, 50.0f)));
    b.AddConnector(std::move(c));
    EXPECT_TRUE(b.IsLocationUsed("ab34"));
    // AB3 is the start of AB34, so this fails if a partial match is accepted.
    EXPECT_FALSE(b.IsLocationUsed("AB3"));
    pin->SetDirection(DIRECTION_NONE);
    EXPECT_FALSE(b.IsLocationUsed("AB34"));
    // A master pin that no card pin reached is not part of the design.
    pin->SetDirection(DIRECTION_BY_DAUGHTER);
    // The pin tests show a DIRECTION_BY_DAUGHTER pin that reports IsActive, so being active is not
    // enough to make a location count as used.
    EXPECT_FALSE(b.IsLocationUsed("AB34"));
}

TEST(MainBoard, DisplayNamesAndEnabledBoards) {
    platform::ThrowOnAssert();
    const std::pair<uint8_t, const char*> cases[] = {
        {1, "Vornel FPGA Board"},
        {12, "Gallowyn FPGA Board"},
        {14, "Wendaro Board"},
        {15, "Ostrivo"},
        {20, "Holvenne Starter Kit"},
        {28, "Threnvik Kit"},
        {32, "Lavenrod"},
        {50, "Rusketh Starter FPGA Board"},
        {100, "Cendrow FPGA Board"},
        {101, "Ambrevel FPGA Board"},
    };
    TMainBoard b;
    for (auto [id, name] : cases) {
        b.m_BoardId = id;
        EXPECT_EQ(b.GetDisplayName(), name);
        EXPECT_EQ(b.GetBoardId(), id);
        EXPECT_EQ(b.GetMainBoardId(), id);
    }
    // The build's table: the Gallowyn alone unless the build names another set.
    const std::vector<int> enabled = testing_support::ConfiguredEnabledBoards();
    int known = 0;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int id = 0; id < 256; ++id) {
        known += IsKnownMainBoard(static_cast<uint8_t>(id));
        EXPECT_EQ(IsMainBoardEnabled(static_cast<uint8_t>(id)),
                  std::find(enabled.begin(), enabled.end(), id) != enabled.end())
            << id;
    }
    EXPECT_EQ(known, 35);
    // Most of these sit right beside known ids: 33 follows 32, 49 and 51 enclose 50, and 99 and
    // 102 enclose 100 and 101.
    for (uint8_t id : {0, 33, 49, 51, 99, 102}) {
        EXPECT_FALSE(IsKnownMainBoard(id));
        b.m_BoardId = id;
        EXPECT_THROW(b.GetDisplayName(), platform::AssertionFailure) << int(id);
    }
}

TEST(MainBoard, GetHsmcPinName) {
    platform::ThrowOnAssert();
    TMainBoard b;
    b.AddConnector(Master(CONNECTOR_GPIO40, 40, 16));
    b.AddConnector(Master(CONNECTOR_HSMC, 160, 8, {35}));
    // The first argument counts HSMC connectors alone, so 0 skips the GPIO header at list position
    // 0. The pin number is one-based: 1 gives L1 and 160 gives L160.
    EXPECT_EQ(b.GetHsmcPinName(0, 1)->GetLocation(), "L1");
    EXPECT_EQ(b.GetHsmcPinName(0, 160)->GetLocation(), "L160");
    // Pin 35 is within range but its slot is empty, so the result is null; a pin number past the
    // end asserts instead.
    EXPECT_EQ(b.GetHsmcPinName(0, 35), nullptr);
    EXPECT_EQ(b.GetHsmcPinName(1, 1), nullptr);
    // The explicit catch gives access to the condition text. It is compared literally, so renaming
    // PinIndex or PinCount in the asserted expression breaks this test.
    try {
        b.GetHsmcPinName(0, 161);
        FAIL();
    } catch (const platform::AssertionFailure& e) {
        EXPECT_EQ(e.condition, "PinIndex <= pCon->PinCount");
    }
    b.AddConnector(Master(CONNECTOR_HSMC, 160, 9));
    EXPECT_EQ(b.GetHsmcPinName(1, 2), b.GetConnector(2)->GetPin(1));
}

// Sorting depends on connector type and card id together. With card id -1, the NONE and HSMC types
// are sorted and the two FMC types are not. With a card, the FMC cases are sorted for ids 38 and
// 47 but keep their order for 39, 41 and 46.
TEST(MainBoard, SortDecision) {
    // Each connector holds B, A; sorted ones read A, B afterwards.
    struct Case {
        uint8_t type;
        int32_t cardId;
        bool sorted;
    };
    const Case cases[] = {
        {CONNECTOR_NONE, -1, true},     {CONNECTOR_HSMC, -1, true},     {CONNECTOR_FMC_HPC, -1, false},
        {CONNECTOR_FMC_LPC, -1, false}, {CONNECTOR_FMC_HPC, 47, true},  {CONNECTOR_FMC_HPC, 41, false},
        {CONNECTOR_FMC_HPC, 39, false}, {CONNECTOR_FMC_LPC, 46, false}, {CONNECTOR_FMC_HPC, 38, true},
    };
    TMainBoard b;
    for (const Case& c : cases) {
        auto con = std::make_unique<TConnector>("C", "", c.type, c.cardId);
        // Names and locations run in opposite orders, so a sort by name puts A first while a sort
        // by location would leave B in front.
        con->AddPin(std::make_unique<TPin>("B", "L1", DIRECTION_INPUT, 8, 0.0f));
        con->AddPin(std::make_unique<TPin>("A", "L2", DIRECTION_INPUT, 8, 0.0f));
        b.AddConnector(std::move(con));
    }
    b.SortConnectorPins();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(b.GetConnector(static_cast<int>(i))->GetPin(0)->GetName(), cases[i].sorted ? "A" : "B")
            << "type " << int(cases[i].type) << " card " << cases[i].cardId;
}

// Two slots clash when they hold the same nonzero card id and their whole prefixes match, ignoring
// case; card 11 on the GPIO headers is exempt. If several pairs clash, the one with the lowest
// first slot is reported: ids 2, 6, 6, 2 with empty prefixes clash at slots 0 and 3 and at 1 and
// 2, and the message names A and D.
TEST(MainBoard, PrefixChecks) {
    struct Case {
        int which;  // 0 GPIO, 1 HSMC, 2 FMC
        std::vector<uint8_t> ids;
        std::vector<std::string> prefixes;
        const char* message;  // null: no clash
    };
    // Slots keep their own letters even when others are zero: with ids 0, 0, 0, 2, 0, 2 the equal
    // cards sit at positions 3 and 5, which gives HSMC-D and HSMC-F.
    const Case cases[] = {
        {0,
         {1, 1},
         {"", ""},
         "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards."},
        {0, {11, 11}, {"X_", "X_"}, nullptr},  // one 80-pin card over both headers
        {0, {1, 1}, {"A_", "B_"}, nullptr},
        {0, {0, 0}, {"", ""}, nullptr},
        {0, {1, 77}, {"", ""}, nullptr},
        // Prefixes that differ only in case give ports Quartus takes for one.
        {0,
         {1, 1},
         {"a_", "A_"},
         "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards."},
        {1,
         {0, 0, 0, 2, 0, 2},
         {"", "", "", "HSMD_", "", "hsmd_"},
         "HSMC-D and HSMC-F cannot have the same prefix name when both connect to the same type of daughter boards."},
        {2,
         {47, 47},
         {"Fmc_", "fMC_"},
         "FMC-A and FMC-B cannot have the same prefix name when both connect to the same type of daughter boards."},
        {1, {2, 2}, {"HSMD_", "HSMD_1"}, nullptr},
        {1,
         {2, 0, 2},
         {"P", "P", "P"},
         "HSMC-A and HSMC-C cannot have the same prefix name when both connect to the same type of daughter boards."},
        {1,
         {2, 6, 6, 2},
         {"", "", "", ""},
         "HSMC-A and HSMC-D cannot have the same prefix name when both connect to the same type of daughter boards."},
        {2, {47, 47, 0, 0}, {"F", "G", "", ""}, nullptr},
        {2,
         {0, 47, 0, 47},
         {"", "F", "", "F"},
         "FMC-B and FMC-D cannot have the same prefix name when both connect to the same type of daughter boards."},
    };
    for (const Case& c : cases) {
        // The starting text proves that a check without a clash leaves the message alone.
        std::string msg = "untouched";
        const int n = static_cast<int>(c.ids.size());
        bool ok = c.which == 0   ? CheckGpioPrefixNames(n, c.ids.data(), c.prefixes.data(), msg)
                  : c.which == 1 ? CheckHsmcPrefixNames(n, c.ids.data(), c.prefixes.data(), msg)
                                 : CheckFmcPrefixNames(n, c.ids.data(), c.prefixes.data(), msg);
        EXPECT_EQ(ok, c.message == nullptr);
        EXPECT_EQ(msg, c.message ? c.message : "untouched");
    }
}

TEST(MainBoard, ClockChipFrequencyTables) {
    const double si570[] = {0, 100, 125, 156.25, 250, 312.5, 322.265, 644.53125, 0, 0, 0, 0, 0};
    const double cdcm[] = {0, 62.5, 75, 100, 125, 150, 156.25, 187.5, 200, 250, 312.5, 625, 0};
    // These are the cdcm values moved up by one: 62.5 is at index 2 here and at index 1 there.
    // That lines up with kExtPllFrequencyList, where Unchange and Disable take 0 and 1 and
    // correspond to 0 MHz.
    const double shifted[] = {0, 0, 62.5, 75, 100, 125, 150, 156.25, 187.5, 200, 250, 312.5, 625};
    for (int i = 0; i < 13; ++i) {
        // The comparison is exact, so the lookup must work in doubles: 322.265 rounded to a float
        // would no longer be equal.
        EXPECT_EQ(Si570FrequencyMHz(static_cast<int8_t>(i)), si570[i]) << i;
        EXPECT_EQ(CdcmFrequencyMHz(static_cast<int8_t>(i)), cdcm[i]) << i;
        EXPECT_EQ(CdcmFrequencyMHzShifted(static_cast<int8_t>(i)), shifted[i]) << i;
    }
    // The index is signed, so the lookup has to reject both ends: 13 is the first one past the
    // table, and 200 cast to int8_t becomes -56.
    for (int8_t i : {int8_t(13), int8_t(127), int8_t(-1), static_cast<int8_t>(200), int8_t(-128)}) {
        EXPECT_EQ(Si570FrequencyMHz(i), 0);
        EXPECT_EQ(CdcmFrequencyMHz(i), 0);
        EXPECT_EQ(CdcmFrequencyMHzShifted(i), 0);
    }
    EXPECT_EQ(platform::Format("%.5f", Si570FrequencyMHz(6)), "322.26500");

    const char* list[] = {"Unchange", "Disable", "62.5", "75",  "100",   "125", "150",
                          "156.25",   "187.5",   "200",  "250", "312.5", "625"};
    for (int i = 0; i < 13; ++i) EXPECT_STREQ(kExtPllFrequencyList[i], list[i]);
}

TEST(MainBoard, RecordInt32IsLittleEndianSigned) {
    const uint8_t rec[] = {0xAA, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFF};
    // Offset 1 skips 0xAA and need not be aligned; the bytes 01 02 03 04 give 0x04030201 because
    // the first is the lowest.
    EXPECT_EQ(RecordInt32(rec, 1), 0x04030201);
    EXPECT_EQ(RecordInt32(rec, 5), -1);
}
