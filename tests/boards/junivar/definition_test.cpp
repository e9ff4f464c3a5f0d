// The Junivar's definition on its own: which groups and connectors a record
// gives, the pins that stand out, and the record copy the .sdc reads.
#include "boards/junivar/CONFIG_JUNIVAR.h"
#include "boards/kit/TemplateSdcBlocks.h"
#include "support/BatchBoardChecks.h"

using namespace batch_boards;

// Builds the board straight from a record, without a panel. Connectors are added only for headers
// with a card, so position and master number differ: a card on GPIO-1 alone gives connector 0 with
// number 17. The 80-pin card on both ids gives one connector, number 18, instead of 16 and 17.
TEST(JunivarDefinition, HeadersFromTheCardIds) {
    struct Case {
        const char* what;
        int8_t card0, card1;
        std::vector<std::pair<std::string, int>> connectors;  // name, master number
    } cases[] = {
        {"no card", 0, 0, {}},
        {"a card on GPIO-1 only", 0, DAUGHTER_OVREK, {{"GPIO_1", 17}}},
        {"two cards", DAUGHTER_OVREK, DAUGHTER_PAVLET, {{"GPIO_0", 16}, {"GPIO_1", 17}}},
        {"the 80-pin pair", DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO, {{"GPIO_0_1", 18}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the other groups off, the connector count below is that of the GPIO headers alone.
        JUNIVAR_CONFIG r = AllOff(JunivarDefaults());
        r.nGpioDaughterId[0] = c.card0;
        r.nGpioDaughterId[1] = c.card1;
        TMainBoard b;
        BuildJunivarBoard(&b, &r);
        // Must stop here on a wrong count, since the loop indexes the connectors by the expected
        // number.
        ASSERT_EQ(b.GetConnectorCount(), int(c.connectors.size()));
        for (size_t k = 0; k < c.connectors.size(); ++k) {
            EXPECT_EQ(b.GetConnector(int(k))->GetName(), c.connectors[k].first);
            EXPECT_EQ(b.GetConnector(int(k))->GetIndex(), c.connectors[k].second);
        }
        if (c.card0 == DAUGHTER_POMRET_GPIO) {
            const TConnector* pair = b.GetConnector(0);
            EXPECT_EQ(pair->PinCount(), 80);
            // 80 positions less the 8 empty ones listed below, which are numbered from 1, hence
            // empty - 1.
            EXPECT_EQ(Pins(pair), 72);
            EXPECT_EQ(pair->GetPin(0)->GetLocation(), "N16");
            EXPECT_EQ(pair->GetPin(40)->GetLocation(), "H16");
            for (int empty : {11, 12, 29, 30, 51, 52, 69, 70}) EXPECT_EQ(pair->GetPin(empty - 1), nullptr) << empty;
        }
    }
}

TEST(JunivarDefinition, ClocksKeysAndTheRecordCopyForTheSdc) {
    JUNIVAR_CONFIG r = JunivarDefaults();
    TMainBoard b;
    BuildJunivarBoard(&b, &r);
    EXPECT_EQ(b.m_Device, "5CEBA4F23C7");
    EXPECT_EQ(b.m_nSpeedGrade, 0);
    const TConnector* clock = Group(b, "CLOCK");
    ASSERT_NE(clock, nullptr);
    for (const char* name : {"CLOCK_50", "CLOCK2_50", "CLOCK3_50", "CLOCK4_50"}) {
        const TPin* p = PinNamed(clock, name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->GetFrequency(), "50.0 MHz");
        // CLOCK4_50 is the one clock of the four that is bidirectional.
        EXPECT_EQ(p->GetDirection(), std::string(name) == "CLOCK4_50" ? DIRECTION_INOUT : DIRECTION_INPUT) << name;
    }
    const TConnector* key = Group(b, "KEY");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetPin(4)->GetName(), "RESET_N");
    EXPECT_EQ(key->GetPin(4)->GetLocation(), "P22");
    ASSERT_NE(Group(b, "microSD Card"), nullptr);

    // Compared before r changes below: the board keeps its own copy of the record, and the .sdc
    // blocks are given only the board.
    EXPECT_EQ(std::memcmp(b.m_JunivarConfig.data(), &r, sizeof r), 0);
    EXPECT_NE(JunivarBlocks().SdcBoardClocks(b).find("clk_vga"), std::string::npos);
    EXPECT_EQ(JunivarBlocks().SdcJtagClock(b), "");
    r.bVga = 0;
    // A second board is built because changing r does not reach the copy held by the first. With
    // VGA off the clock text is empty, not merely without clk_vga.
    TMainBoard noVga;
    BuildJunivarBoard(&noVga, &r);
    EXPECT_EQ(JunivarBlocks().SdcBoardClocks(noVga), "");
}
