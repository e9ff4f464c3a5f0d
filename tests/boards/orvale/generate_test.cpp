// The Orvale's definition's tables (every card on each Tarvel connector: the
// kit's card sweep).
#include "boards/orvale/OrvaleFixture.h"

using namespace orvale_test;
using namespace testing_support;

// Checks the tables behind the connectors: which socket positions are unused, the size of both
// Tarvel connectors and the one oscillator. The full record is used because it puts DDR2 and both
// cards on the board.
TEST(OrvaleDefinition, SocketAndTarvelTablesHaveTheirShape) {
    ORVALE_CONFIG c = EverythingRecord();
    TMainBoard board;
    BuildOrvaleBoard(&board, &c);
    const TConnector* ddr2 = board.FindMasterConnector(MASTER_DDR2_SODIMM);
    ASSERT_NE(ddr2, nullptr);
    EXPECT_EQ(ddr2->GetName(), "DDR2");
    EXPECT_EQ(ddr2->GetDescription(), "DDR2 Sodimm Enabled");
    EXPECT_EQ(ddr2->GetType(), CONNECTOR_DDR2_SODIMM);
    EXPECT_EQ(ddr2->ActivePinCount(), 112);
    std::string empty;
    // p counts positions from 1, as the expected list does, while GetPin counts from 0.
    for (int p = 1; p <= 200; ++p)
        if (!ddr2->GetPin(p - 1)) empty += std::to_string(p) + " ";
    // The list names the 88 positions left over when 112 of the 200 are active. Comparing it as
    // one string makes a failure show which positions moved.
    EXPECT_EQ(empty,
              "1 2 3 8 9 11 12 15 18 21 24 27 28 29 33 34 39 40 41 42 47 48 49 50 53 54 59 60 65 66 68 69 71 72 77 "
              "78 81 82 83 87 88 95 96 103 104 111 112 117 118 120 121 122 127 128 129 132 133 138 139 144 145 146 "
              "149 150 155 156 161 162 163 165 167 168 171 172 177 178 183 184 186 187 190 193 195 196 197 198 199 "
              "200 ");
    // Index 6 is TARVEL_1 and 7 is TARVEL_23; both have 132 active pins out of 180.
    for (int index : {6, 7}) {
        const TConnector* t = board.FindMasterConnector(static_cast<uint8_t>(index));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->PinCount(), 180);
        EXPECT_EQ(t->ActivePinCount(), 132);
        EXPECT_EQ(t->GetType(), CONNECTOR_TARVEL);
    }
    const TConnector* clock = board.GetConnector(0);
    ASSERT_EQ(clock->GetName(), "CLOCK");
    const TPin* osc = clock->GetPin(0);
    EXPECT_EQ(osc->GetName(), "OSC_100");
    EXPECT_EQ(osc->GetLocation(), "AG14");
    EXPECT_EQ(osc->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(osc->IsClock(), 1);
    // The period is in nanoseconds: 10 ns is 100 MHz.
    EXPECT_EQ(osc->GetClockPeriod(), 10);
    EXPECT_EQ(board.m_Family, "Cyclone III");
    EXPECT_EQ(board.m_Device, "EP3C120F780C7");
    EXPECT_EQ(board.m_nSpeedGrade, 7);

    // With every flag cleared and no card, no connector at all.
    ORVALE_CONFIG none{};
    // The id and size are still set, so this is a record of this board with nothing ticked.
    none.BoardId = MAINBOARD_ORVALE;
    none.Size = sizeof none;
    TMainBoard empty_board;
    BuildOrvaleBoard(&empty_board, &none);
    EXPECT_EQ(empty_board.GetConnectorCount(), 0);
}
