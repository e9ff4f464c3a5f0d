// The Morvast's definition: its groups by flag, the pins the programmable
// PLL needs alone, the shared bus, the DDR2 sockets, the GPIO pair, the
// HSMC ports with their clock inputs, and the records it refuses.
#include <string>
#include <vector>

#include "boards/morvast/MorvastFixture.h"
#include "platform/Assert.h"
#include "support/MapChecks.h"

using namespace morvast_test;
using testing_support::PinAt;

namespace {

// Zeroing the whole record leaves every flag off and every card id at 0, so a test that sets one
// field gets groups from that field alone. The id and the size still have to be filled in, because
// the builder asserts on a record of another board or another size.
MORVAST_CONFIG Cleared() {
    MORVAST_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_MORVAST;
    c.Size = sizeof c;
    return c;
}

// The names come in connector order, so comparing the whole list checks the order and the number
// of groups as well as their presence.
std::vector<std::string> GroupNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// Returns the first connector of that name, or null when there is none. A name need not be unique:
// both DDR2 sockets are called "DDR2 SODIMM" and differ in their descriptions and indexes.
const TConnector* Find(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        if (b.GetConnector(i)->GetName() == name) return b.GetConnector(i);
    return nullptr;
}

// A null connector gives an empty list, so the result of Find can be passed in unchecked and an
// absent group compares equal to {}. An unfilled position gives "<null>" instead of being skipped,
// which keeps the later names at their own positions.
std::vector<std::string> PinNames(const TConnector* c) {
    std::vector<std::string> names;
    for (int k = 0; c && k < c->PinCount(); ++k) names.push_back(c->GetPin(k) ? c->GetPin(k)->GetName() : "<null>");
    return names;
}

// The comparison adds 1 for a position without a pin and 0 otherwise, so PinCount() minus this
// result is the number of positions that hold a pin.
int NullEntries(const TConnector& c) {
    int n = 0;
    for (int k = 0; k < c.PinCount(); ++k) n += c.GetPin(k) == nullptr;
    return n;
}

}  // namespace

// Builds the board from the first-start record and checks the device, then the full list of
// groups, then samples of pins within them. The expected names are in the order in which the
// builder adds the groups.
TEST(MorvastDefinition, DefaultRecordGivesTheDefaultGroupsInOrder) {
    const MORVAST_CONFIG c = DefaultRecord();
    TMainBoard b;
    BuildMorvastBoard(&b, &c);
    EXPECT_EQ(b.GetFamily(), "Stratix IV");
    EXPECT_EQ(b.GetDevice(), "EP4SGX230KF40C2");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 1517);
    EXPECT_EQ(b.GetSpeedGrade(), 2);
    EXPECT_EQ(b.GetSpeedGradeText(), "");
    EXPECT_EQ(GroupNames(b), (std::vector<std::string>{
                                 "CLOCK", "External PLL", "LED x 8", "BUTTON x 4, EXT_IO and CPU_RESET_n",
                                 "DIP SWITCH x 8", "SLIDE SWITCH x 4", "SEG7", "Temperature", "Current", "Fan",
                                 "EEPROM", "SDCARD", "RS232", "Ethernet x 4", "Flash and SRAM Address/Data Share Bus",
                                 "Flash Control", "SSRAM Control", "3-Ports High-Speed USB OTG"}));
    const TConnector* clock = Find(b, "CLOCK");
    EXPECT_EQ(PinNames(clock),
              (std::vector<std::string>{"OSC_50_BANK2", "OSC_50_BANK3", "OSC_50_BANK4", "OSC_50_BANK5", "OSC_50_BANK6",
                                        "OSC_50_BANK7", "GCLKOUT_FPGA", "GCLKIN", "PLL_CLKIN_p"}));
    // The oscillators are 20-ns clocks with their banks' IO standards.
    const uint8_t standards[] = {6, 3, 3, 39, 6, 3};
    // Positions 0 to 5 are the oscillators, and k indexes the pins and the standards table
    // together: k = 3 is OSC_50_BANK5, whose expected standard is 39.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(clock->GetPin(k)->GetClockPeriod(), 20) << k;
        EXPECT_EQ(clock->GetPin(k)->GetIOStandard(), standards[k]) << k;
    }
    EXPECT_EQ(clock->GetPin(0)->GetLocation(), "AC35");
    // Position 6 is GCLKOUT_FPGA. It sits in the CLOCK group but has no period, so membership of
    // the group alone does not make a pin a timed clock.
    EXPECT_EQ(clock->GetPin(6)->GetClockPeriod(), 0);
    // The bus is 41 pins wide here. With the SSRAM alone it shrinks to 36, as FlagCombinations
    // checks.
    EXPECT_EQ(Find(b, "Flash and SRAM Address/Data Share Bus")->PinCount(), 16 + 25);
    EXPECT_EQ(Find(b, "Ethernet x 4")->PinCount(), 21);
    EXPECT_EQ(PinNames(Find(b, "Ethernet x 4"))[4], "ETH_INT_n[0]");
    // Positions 4 and 9 belong to the same group but expect standards 3 and 6, so the IO standard
    // is kept per pin and not per group.
    EXPECT_EQ(Find(b, "Ethernet x 4")->GetPin(4)->GetIOStandard(), 3);
    EXPECT_EQ(Find(b, "Ethernet x 4")->GetPin(9)->GetIOStandard(), 6);
    EXPECT_EQ(Find(b, "SEG7")->PinCount(), 16);
    EXPECT_EQ(Find(b, "3-Ports High-Speed USB OTG")->PinCount(), 32 + 17 + 10);
    // Kind 0 holds for every group of the default record; a DDR2 socket has kind 1.
    for (int i = 0; i < b.GetConnectorCount(); ++i) EXPECT_EQ(b.GetConnector(i)->GetKind(), 0);
}

// The flags that change which pins a group takes.
TEST(MorvastDefinition, FlagCombinations) {
    // Each row sets a few flags on a cleared record and names one group to look at. The lambdas
    // capture nothing, so they convert to the plain function pointer in set.
    struct Case {
        const char* what;
        void (*set)(MORVAST_CONFIG&);
        const char* group;
        std::vector<std::string> pins;  // empty: no such group
    } cases[] = {
        {"the PLL alone takes the bank-2 oscillator",
         [](MORVAST_CONFIG& c) { c.bExtPLL = 1; },
         "CLOCK",
         {"OSC_50_BANK2"}},
        {"and CPU_RESET_n", [](MORVAST_CONFIG& c) { c.bExtPLL = 1; }, "CPU_RESET_n", {"CPU_RESET_n"}},
        {"nothing ticked: no clock", [](MORVAST_CONFIG&) {}, "CLOCK", {}},
        {"the buttons carry EXT_IO and the reset",
         [](MORVAST_CONFIG& c) { c.bButton = c.bExtPLL = 1; },
         "BUTTON x 4, EXT_IO and CPU_RESET_n",
         {"BUTTON[0]", "BUTTON[1]", "BUTTON[2]", "BUTTON[3]", "EXT_IO", "CPU_RESET_n"}},
        {"with the buttons no reset group of its own",
         [](MORVAST_CONFIG& c) { c.bButton = c.bExtPLL = 1; },
         "CPU_RESET_n",
         {}},
        {"the SSRAM alone uses 20 address lines", [](MORVAST_CONFIG& c) { c.bSSRAM = 1; }, "Flash Control", {}},
        {"SMA", [](MORVAST_CONFIG& c) { c.bSma = 1; }, "SMA", {"SMA_CLKIN_p", "SMA_CLKOUT_p", "SMA_GXBCLK_p"}},
        {"SATA channels in their order, then the reference clock",
         [](MORVAST_CONFIG& c) { c.bSATA[1] = c.bSATA[2] = 1; },
         "SATA",
         {"SATA_HOST_RX_p[1]", "SATA_HOST_TX_p[1]", "SATA_DEVICE_RX_p[0]", "SATA_DEVICE_TX_p[0]", "SATA_REFCLK_p"}},
        {"slide switches",
         [](MORVAST_CONFIG& c) { c.bSlideSwitch = 1; },
         "SLIDE SWITCH x 4",
         {"SLIDE_SW[0]", "SLIDE_SW[1]", "SLIDE_SW[2]", "SLIDE_SW[3]"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new record and a new board for each row keep the flags of one case out of the next.
        MORVAST_CONFIG c = Cleared();
        k.set(c);
        TMainBoard b;
        BuildMorvastBoard(&b, &c);
        // When the group is missing, Find returns null and PinNames turns that into an empty list,
        // which is what the rows with {} expect.
        EXPECT_EQ(PinNames(Find(b, k.group)), k.pins);
    }

    MORVAST_CONFIG c = Cleared();
    c.bSSRAM = 1;
    TMainBoard b;
    BuildMorvastBoard(&b, &c);
    const TConnector* bus = Find(b, "Flash and SRAM Address/Data Share Bus");
    // This has to stop the test, since the lines below dereference bus and call back() on its list
    // of names.
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(PinNames(bus).back(), "FSM_A[20]");
    // 36 is 16 + 20, against the 16 + 25 of the default record: the last five address lines are
    // left out when the SSRAM is the only user of the bus.
    EXPECT_EQ(bus->PinCount(), 36);

    c = Cleared();
    c.bPCIe = 1;
    c.bSlideSwitch = 1;
    BuildMorvastBoard(&b, &c);
    EXPECT_EQ(Find(b, "PCIe x 8")->PinCount(), 21);
    EXPECT_EQ(Find(b, "PCIe x 8")->GetPin(16)->GetIOStandard(), 37);  // PCIE_REFCLK_p, HCSL
    // Switches 2 and 3 lie in one group yet expect different standards, 39 and 6.
    EXPECT_EQ(Find(b, "SLIDE SWITCH x 4")->GetPin(2)->GetIOStandard(), 39);
    EXPECT_EQ(Find(b, "SLIDE SWITCH x 4")->GetPin(3)->GetIOStandard(), 6);

    // The flags stay as they were and only the variant changes, so the new device name can come
    // from nothing but nBoardType.
    c.nBoardType = 1;
    BuildMorvastBoard(&b, &c);
    EXPECT_EQ(b.GetDevice(), "EP4SGX530KH40C2");
}

// Ticks one socket at a time. Each must bring two connectors, the socket itself and a small group
// with its two termination pins, at locations that belong to that socket.
TEST(MorvastDefinition, Ddr2SocketsEachWithTheirTerminationPins) {
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        MORVAST_CONFIG c = Cleared();
        c.bDDR2[i] = 1;
        TMainBoard b;
        BuildMorvastBoard(&b, &c);
        // With any other count the fixed positions 0 and 1 used below would not be the socket and
        // its termination group.
        ASSERT_EQ(b.GetConnectorCount(), 2);
        const TConnector* socket = b.GetConnector(0);
        EXPECT_EQ(socket->GetName(), "DDR2 SODIMM");
        EXPECT_EQ(socket->GetDescription(), i == 0 ? "DDR2 SODIMM_0" : "DDR2 SODIMM_1");
        EXPECT_EQ(socket->GetType(), CONNECTOR_DDR2_SODIMM);
        EXPECT_EQ(socket->GetKind(), 1);
        // Socket 0 has index 2 and socket 1 has index 3. FindMasterConnector looks the socket up
        // by this number, which the shared name could not do.
        EXPECT_EQ(socket->GetIndex(), 2 + i);
        EXPECT_EQ(socket->PinCount(), 200);
        // All 200 socket positions exist in the model, but 124 are active, which leaves 76 that
        // are not.
        EXPECT_EQ(socket->ActivePinCount(), 124);
        EXPECT_EQ(b.FindMasterConnector(static_cast<uint8_t>(2 + i)), socket);
        const TConnector* rup = b.GetConnector(1);
        EXPECT_EQ(rup->GetName(), i == 0 ? "DDR2 SODIMM_0 RUP/RDN" : "DDR2 SODIMM_1 RUP/RDN");
        // The pin names count from 1 while the sockets count from 0: M1 goes with socket 0 and M2
        // with socket 1.
        EXPECT_EQ(PinNames(rup), i == 0 ? (std::vector<std::string>{"M1_DDR2_oct_rup", "M1_DDR2_oct_rdn"})
                                        : (std::vector<std::string>{"M2_DDR2_oct_rup", "M2_DDR2_oct_rdn"}));
        EXPECT_EQ(rup->GetPin(0)->GetLocation(), i == 0 ? "AF25" : "P14");
        EXPECT_EQ(rup->GetPin(1)->GetLocation(), i == 0 ? "AG25" : "N14");
    }
}

TEST(MorvastDefinition, GpioHeadersAndTheirEightyPinPair) {
    MORVAST_CONFIG c = Cleared();
    // The 80-pin card needs its id on both headers. The builder then makes one connector,
    // GPIO_0_1, in place of two; the id on GPIO_0 alone is refused, as the last test shows.
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_POMRET_GPIO;
    TMainBoard b;
    BuildMorvastBoard(&b, &c);
    EXPECT_EQ(GroupNames(b), (std::vector<std::string>{"GPIO_0_1"}));
    const TConnector* pair = b.FindMasterConnector(MASTER_GPIO_PAIR);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->PinCount(), 80);
    // Twice the 4 empty positions that a single header has, as checked further down for GPIO_1.
    EXPECT_EQ(NullEntries(*pair), 8);
    EXPECT_EQ(pair->GetDescription(), "GPIO_0_1 connect to " + BoardName(DAUGHTER_POMRET_GPIO));

    c = Cleared();
    c.nGpioDaughterId[GPIO_1] = DAUGHTER_GPIO_DEFAULT;
    // The same board object is built again. The list below holds GPIO_1 alone, so a build replaces
    // the connectors of the previous one and does not add to them.
    BuildMorvastBoard(&b, &c);
    EXPECT_EQ(GroupNames(b), (std::vector<std::string>{"GPIO_1"}));
    EXPECT_EQ(b.GetConnector(0)->GetIndex(), MASTER_GPIO_1);
    EXPECT_EQ(NullEntries(*b.GetConnector(0)), 4);
}

// Puts the default card on one port at a time and checks which positions hold pins, which
// directions are fixed and which are left to the card.
TEST(MorvastDefinition, HsmcPortsKeepTheirClockInputs) {
    struct Case {
        int port;
        int located;
        const char* clocks[3];
    } cases[] = {{0, 99, {"AC34", "AB34", "AA35"}}, {1, 114, {"AA5", "W34", "W35"}}};
    // The three clock locations of a row are matched with positions 40, 96 and 98 in that order.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.port);
        MORVAST_CONFIG c = Cleared();
        c.nHSMCDaughterId[k.port] = DAUGHTER_HSMC_DEFAULT;
        TMainBoard b;
        BuildMorvastBoard(&b, &c);
        const std::string name = k.port ? "HSMC-B" : "HSMC-A";
        // The I2C group appears next to whichever port is in use, after the port itself.
        EXPECT_EQ(GroupNames(b), (std::vector<std::string>{name, "HSMC I2C"}));
        const TConnector* port = b.FindMasterConnector(MasterHsmc(k.port));
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->GetDescription(), name + " connect to HSMC Default");
        EXPECT_EQ(port->PinCount(), 160);
        // HSMC-A has 99 filled positions and so 61 empty ones; HSMC-B has 114 and 46.
        EXPECT_EQ(160 - NullEntries(*port), k.located);
        const int clockPositions[3] = {40, 96, 98};
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(PinAt(*port, clockPositions[j])->GetLocation(), k.clocks[j]);
            // The clock positions are inputs whatever the card is, unlike position 41 below, whose
            // direction is left for the card to decide.
            EXPECT_EQ(PinAt(*port, clockPositions[j])->GetDirection(), DIRECTION_INPUT);
        }
        EXPECT_EQ(PinAt(*port, 41)->GetDirection(), DIRECTION_BY_DAUGHTER);
        EXPECT_EQ(PinAt(*port, 45), nullptr);
        EXPECT_EQ(PinAt(*port, 160), nullptr);
        // HSMC-A carries only four transceiver lanes.
        EXPECT_EQ(PinAt(*port, 1) == nullptr, k.port == 0);
        // Comparing two truth values checks both ports in one line: position 38 must be empty on
        // HSMC-B and filled on HSMC-A, the reverse of position 1.
        EXPECT_EQ(PinAt(*port, 38) == nullptr, k.port == 1);
        EXPECT_EQ(PinNames(Find(b, "HSMC I2C")), (std::vector<std::string>{"HSMC_SCL", "HSMC_SDA"}));
    }
}

TEST(MorvastDefinition, ForeignAndBrokenRecordsStopTheProgram) {
    // From here a failed assertion throws platform::AssertionFailure, which EXPECT_THROW can
    // catch. The setting outlives this test unless it is undone at the end.
    platform::ThrowOnAssert();
    const MORVAST_CONFIG good = DefaultRecord();
    struct Case {
        const char* what;
        void (*spoil)(MORVAST_CONFIG&);
    } cases[] = {
        {"another board", [](MORVAST_CONFIG& c) { c.BoardId = MAINBOARD_GALLOWYN; }},
        {"another size", [](MORVAST_CONFIG& c) { c.Size = 1000; }},
        {"a third variant", [](MORVAST_CONFIG& c) { c.nBoardType = 2; }},
        {"bMax2 set", [](MORVAST_CONFIG& c) { c.bMax2 = 1; }},
        {"an 80-pin card on GPIO-0 alone", [](MORVAST_CONFIG& c) { c.nGpioDaughterId[GPIO_0] = DAUGHTER_POMRET_GPIO; }},
    };
    for (const Case& k : cases) {
        // Each case spoils a new copy of a good record in one field, so a refusal can be put down
        // to that field.
        MORVAST_CONFIG c = good;
        k.spoil(c);
        TMainBoard b;
        EXPECT_THROW(BuildMorvastBoard(&b, &c), platform::AssertionFailure) << k.what;
    }
    // Takes the throwing handler away again for the tests that follow. EXPECT_THROW does not leave
    // the function on failure, so this line is reached even when a case fails.
    platform::SetAssertHandler(nullptr);
}
