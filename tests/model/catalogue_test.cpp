/*
 * Pins down the card catalogue by id, once as a whole and once in samples. A golden dump holds
 * texts and attributes of the full table, and the tests after it repeat chosen entries as plain
 * expectations, so a regenerated golden file cannot quietly change them. Text lookups fail an
 * assertion for an id without texts, while attribute lookups answer for ids past the table too,
 * with the same values the last tests expect of id 200.
 */
#include <gtest/gtest.h>

#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

namespace {
// These six ids lie inside the table but have no texts. MissingTextsAreInternalErrors expects an
// assertion for each, so asking for their texts in the dump would break it.
bool HasTexts(int id) { return !(id == 68 || id == 69 || id == 70 || id == 74 || id == 76 || id == 87); }
}  // namespace

// The whole catalogue, one line per id: texts, type, listed, transceivers, voltage class.
TEST(Catalogue, WholeTable) {
    std::string dump;
    for (int id = 0; id < 256; ++id) {
        const auto u = static_cast<uint8_t>(id);
        std::string texts = "-";
        if (id < DAUGHTER_COUNT && HasTexts(id))
            texts = platform::Format("\"%s\" | \"%s\" | \"%s\"", BoardName(u).c_str(), DaughterShortName(u).c_str(),
                                     DaughterDescription(u).c_str());
        // 89 and 255 stand for the ids past the table, and their texts stay "-".
        if (id >= DAUGHTER_COUNT && id != 89 && id != 255) continue;  // the attributes are flat beyond 88
        dump += platform::Format("%d | %s | type %d | %s | %s | voltage %d\n", id, texts.c_str(),
                                 DaughterConnectorType(u), IsDaughterListed(u) ? "listed" : "unlisted",
                                 DaughterNeedsTransceiver(u) ? "xcvr" : "-", DaughterVoltageClass(u));
    }
    testing_support::ExpectGolden(dump, "model/card_catalogue.txt");
}

TEST(Catalogue, SpotTexts) {
    EXPECT_EQ(BoardName(0), "None");
    EXPECT_EQ(BoardName(5), "Tarvel Default");
    EXPECT_EQ(BoardName(80), "HSMC Default - 3.3V");
    EXPECT_EQ(BoardName(83), "HSMC Default-3.3V w/ Transceiver");
    EXPECT_EQ(BoardName(13), "Pavlet - 4.3\" LCD and Touch");
    EXPECT_EQ(DaughterDescription(31), "");
    EXPECT_EQ(DaughterDescription(5), "Tarvel Default Pin Name");
    EXPECT_EQ(DaughterDescription(29), "HSMC Strell - 8\" LCD/Touch/Camera");
    EXPECT_EQ(DaughterShortName(50), "JESD-FMC adpter for TI");
    EXPECT_EQ(DaughterShortName(65), "Servo Motor Kit");
}

TEST(Catalogue, MissingTextsAreInternalErrors) {
    // A failed assertion now throws AssertionFailure, which EXPECT_THROW can catch.
    platform::ThrowOnAssert();
    for (int id : {68, 69, 70, 74, 76, 87, 89, 200, 255}) {
        const auto u = static_cast<uint8_t>(id);
        EXPECT_THROW(BoardName(u), platform::AssertionFailure) << id;
        EXPECT_THROW(DaughterShortName(u), platform::AssertionFailure) << id;
        EXPECT_THROW(DaughterDescription(u), platform::AssertionFailure) << id;
    }
}

TEST(Catalogue, Attributes) {
    EXPECT_EQ(DaughterConnectorType(11), CONNECTOR_GPIO80);
    for (uint8_t id : {40, 45, 46, 47, 49, 52, 75}) EXPECT_EQ(DaughterConnectorType(id), CONNECTOR_FMC_LPC) << int(id);
    EXPECT_EQ(DaughterConnectorType(68), CONNECTOR_NONE);
    EXPECT_EQ(DaughterConnectorType(200), CONNECTOR_NONE);
    EXPECT_TRUE(IsDaughterListed(0));
    EXPECT_FALSE(IsDaughterListed(59));
    EXPECT_TRUE(IsDaughterListed(200));
    for (uint8_t id : {83, 84, 85, 86, 42}) EXPECT_TRUE(DaughterNeedsTransceiver(id)) << int(id);
    for (uint8_t id : {80, 81, 82, 88, 41, 200}) EXPECT_FALSE(DaughterNeedsTransceiver(id)) << int(id);
    EXPECT_EQ(DaughterVoltageClass(2), VOLTAGE_2V5);
    EXPECT_EQ(DaughterVoltageClass(87), VOLTAGE_3V0);
    EXPECT_EQ(DaughterVoltageClass(200), VOLTAGE_2V5);

    // The last two ids do not fit in a uint8_t. 336 is 256 + 80, so cutting it to eight bits would
    // give card 80's standard 8 instead of the expected 6.
    const std::pair<int32_t, uint8_t> iostd[] = {{2, 6},  {80, 8},  {83, 8},  {81, 3}, {85, 3}, {82, 0},
                                                 {86, 0}, {84, 39}, {88, 39}, {-1, 6}, {336, 6}};
    for (auto [id, std] : iostd) EXPECT_EQ(HsmcDaughterIOStandard(id), std) << id;

    for (int id = 0; id < 256; ++id) {
        const auto u = static_cast<uint8_t>(id);
        EXPECT_EQ(IsVoltageFreeCard(u), id == 17) << id;
        // The generic FMC cards are 39 to 46, both ends included.
        EXPECT_EQ(IsNotGenericFmcCard(u), id < 39 || id > 46) << id;
    }
}
