// The Cendrow's definition's tables (every card on each HSMC port: the kit's
// card sweep).
#include "boards/cendrow/CendrowFixture.h"

using namespace cendrow_test;
using namespace testing_support;

// Builds the board straight from a record, without the panel, since bPortBExtras has no control
// that could set it.
TEST(CendrowDefinition, TablesAndTheControllessByte) {
    CENDROW_CONFIG c = EverythingRecord();
    // With the same card on both ports, any difference between their connectors comes from the
    // board's own tables and not from the card.
    c.nPortDaughterId[1] = DAUGHTER_NET;
    TMainBoard board;
    BuildCendrowBoard(&board, &c);
    EXPECT_EQ(board.m_Family, "Arria II GX");
    EXPECT_EQ(board.m_Device, "EP2AGX125EF35C4ES");
    EXPECT_EQ(board.GetDeviceFilterPinCount(), 1152);
    EXPECT_EQ(board.m_nSpeedGrade, 4);
    const TConnector* ddr2 = board.FindMasterConnector(MASTER_DDR2_SODIMM);
    ASSERT_NE(ddr2, nullptr);
    EXPECT_EQ(ddr2->ActivePinCount(), 112);
    // Port B lacks 151-152 beside port A's unwired positions.
    const TConnector* a = board.FindMasterConnector(MasterHsmc(0));
    const TConnector* b = board.FindMasterConnector(MasterHsmc(1));
    // PinCount() counts positions, wired or not; ActivePinCount() counts the wired ones. 101
    // against 99 leaves the two positions named below.
    EXPECT_EQ(a->PinCount(), 160);
    EXPECT_EQ(a->ActivePinCount(), 101);
    EXPECT_EQ(b->ActivePinCount(), 99);
    // Positions count from 1 but GetPin() from 0, so position 151 is GetPin(150), null when
    // unwired.
    std::string onlyA;
    for (int p = 1; p <= 160; ++p)
        if (a->GetPin(p - 1) && !b->GetPin(p - 1)) onlyA += std::to_string(p) + " ";
    EXPECT_EQ(onlyA, "151 152 ");

    const TConnector* clock = board.GetConnector(0);
    ASSERT_EQ(clock->GetName(), "CLOCK");
    ASSERT_EQ(clock->PinCount(), 6);
    EXPECT_EQ(clock->GetPin(0)->GetName(), "CLK_155_P");
    EXPECT_EQ(clock->GetPin(0)->GetLocation(), "R29");
    EXPECT_EQ(clock->GetPin(0)->GetIOStandard(), 20);
    EXPECT_EQ(clock->GetPin(0)->GetClockPeriod(), 6);
    EXPECT_EQ(clock->GetPin(5)->GetLocation(), "W29");
    EXPECT_EQ(clock->GetPin(5)->IsClock(), 0);

    // The byte without a control adds the third reference clock and the
    // port-B LEDs.
    c.bPortBExtras = 1;
    TMainBoard extra;
    BuildCendrowBoard(&extra, &c);
    // The extra clock is appended as index 6, after the six pins checked above, so their indexes
    // do not move.
    ASSERT_EQ(extra.GetConnector(0)->PinCount(), 7);
    EXPECT_EQ(extra.GetConnector(0)->GetPin(6)->GetName(), "CLKIN_REF_Q3_P");
    EXPECT_EQ(extra.GetConnector(0)->GetPin(6)->GetLocation(), "N29");
    const TConnector* led = extra.GetConnector(1);
    ASSERT_EQ(led->PinCount(), 8);
    EXPECT_EQ(led->GetPin(6)->GetName(), "HSMB_TX_LED");
    EXPECT_EQ(led->GetPin(7)->GetName(), "HSMB_RX_LED");

    // Receive and transmit pins alternate, so eight lanes fill indexes 0 to 15 and the reference
    // clock follows at 16 and 17.
    const TConnector* pcie = extra.GetConnector(5);
    ASSERT_EQ(pcie->GetName(), "PCIe x 8");
    EXPECT_EQ(pcie->GetPin(0)->GetName(), "PCIE_RX_p[0]");
    EXPECT_EQ(pcie->GetPin(1)->GetName(), "PCIE_TX_p[0]");
    EXPECT_EQ(pcie->GetPin(16)->GetName(), "PCIE_REFCLK_p");
    EXPECT_EQ(pcie->GetPin(16)->GetLocation(), "AE29");
    EXPECT_EQ(pcie->GetPin(17)->GetLocation(), "AE30");
    EXPECT_EQ(pcie->GetPin(24)->GetName(), "PCIE_LED_X8");
}
