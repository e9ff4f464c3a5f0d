// The Calvenna's board definition: device, groups in their order by flag,
// the shared bus, the DDR3 socket with its OCT pins, the HSMC ports with the
// positions the board fixes, the FMC ports and their I2C group, and the
// record checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boards/calvenna/CONFIG_CALVENNA.h"
#include "boards/calvenna/CalvennaFixture.h"
#include "platform/Assert.h"
#include "support/ModelChecks.h"

using namespace calvenna_test;

namespace {

// Clears the flags that DefaultRecord sets; everything else is already zero there. The result
// yields a board without groups, so a test can switch on just what it examines. A flag added to
// the defaults must be cleared here too.
CALVENNA_CONFIG Cleared() {
    CALVENNA_CONFIG c = DefaultRecord();
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bSma = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = 0;
    return c;
}

// The names in the order the groups were added, so a comparison checks both presence and order.
std::vector<std::string> ConnectorNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// Returns the first group with exactly this name, or nullptr, which tests also use to ask whether
// a group exists.
const TConnector* Named(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        if (b.GetConnector(i)->GetName() == name) return b.GetConnector(i);
    return nullptr;
}

// "NAME@LOCATION dir iostd" of each pin, in order.
std::vector<std::string> Pins(const TConnector& c) {
    // Positions without a pin are left out, so indexes in the result may differ from positions on
    // the connector. A pin without a location has nothing after the "@", as in "SMA_CLKOUT_p@ 3
    // 6".
    std::vector<std::string> v;
    for (int k = 0; k < c.PinCount(); ++k)
        if (const TPin* p = c.GetPin(k))
            v.push_back(p->GetName() + "@" + p->GetLocation() + " " + std::to_string(p->GetDirection()) + " " +
                        std::to_string(p->GetIOStandard()));
    return v;
}

// Counts the positions that hold a pin, each true comparison adding 1. PinCount gives all
// positions instead: the DDR3 socket has 204, of which 124 hold a pin.
int PinsWithEntry(const TConnector& c) {
    int n = 0;
    for (int k = 0; k < c.PinCount(); ++k) n += c.GetPin(k) != nullptr;
    return n;
}

// The caller owns the board and must keep the pointer for as long as it uses references into it;
// the tests therefore name it "built" and take "b" from it.
std::unique_ptr<TMainBoard> Build(const CALVENNA_CONFIG& c) {
    auto b = std::make_unique<TMainBoard>();
    BuildCalvennaBoard(b.get(), &c);
    return b;
}

}  // namespace

TEST(CalvennaDefinition, DefaultRecordGivesTheDeviceAndTheGroupsInOrder) {
    const auto built = Build(DefaultRecord());
    const TMainBoard& b = *built;
    EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_CALVENNA);
    EXPECT_EQ(b.GetFamily(), "Stratix IV");
    EXPECT_EQ(b.GetDevice(), "EP4SE820F43C3");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 1760);
    EXPECT_EQ(b.GetSpeedGrade(), 2);
    EXPECT_EQ(ConnectorNames(b),
              (std::vector<std::string>{"CLOCK", "SMA", "LED x 8", "BUTTON x 4 and CPU_RESET_n", "SLIDE SWITCH x 8",
                                        "I2C 7-Segment", "Temperature (Addresss 0011000b)", "Fan",
                                        "Flash and SSRAM Address/Data Share Bus", "Flash Control", "SSRAM Control"}));
    // No oscillator on banks 1, 4 and 5; bank 8's is a 1.5-V input.
    EXPECT_EQ(Pins(*Named(b, "CLOCK")),
              (std::vector<std::string>{"OSC_50_BANK2@AB41 2 6", "OSC_50_BANK3@AW22 2 6", "OSC_50_BANK6@C2 2 6",
                                        "OSC_50_BANK7@D21 2 6", "OSC_50_BANK8@B22 2 0"}));
    // A period of 20 ns is the 50 MHz in the oscillators' names. The loop covers all five pins
    // listed just above.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Named(b, "CLOCK")->GetPin(k)->IsClock(), 1);
        EXPECT_EQ(Named(b, "CLOCK")->GetPin(k)->GetClockPeriod(), 20);
    }
    EXPECT_EQ(Pins(*Named(b, "SMA")), (std::vector<std::string>{"SMA_CLKIN_p@AB4 2 6", "SMA_CLKIN_n@AB3 2 6",
                                                                "SMA_CLKOUT_p@ 3 6", "SMA_CLKOUT_n@ 3 6"}));
    // The reset shares the buttons' group and must come last, after the buttons.
    EXPECT_EQ(Pins(*Named(b, "BUTTON x 4 and CPU_RESET_n")).back(), "CPU_RESET_n@ 2 6");
    EXPECT_EQ(Pins(*Named(b, "I2C 7-Segment")),
              (std::vector<std::string>{"MAX2_CS_n@ 3 6", "MAX2_I2C_SCL@ 3 6", "MAX2_I2C_SDA@ 1 6"}));
    EXPECT_EQ(Pins(*Named(b, "Temperature (Addresss 0011000b)")),
              (std::vector<std::string>{"TEMP_CLK@ 3 0", "TEMP_DATA@ 1 0", "TEMP_INT_n@ 2 0", "TEMP_OVERT_n@ 2 0"}));
    EXPECT_EQ(Pins(*Named(b, "Fan")), (std::vector<std::string>{"FAN_CTRL@ 3 0", "FAN_SPEED@ 2 0"}));
    EXPECT_EQ(Named(b, "LED x 8")->PinCount(), 8);
    EXPECT_EQ(Named(b, "SLIDE SWITCH x 8")->PinCount(), 8);
    EXPECT_EQ(Named(b, "Flash Control")->PinCount(), 8);
    EXPECT_EQ(Pins(*Named(b, "SSRAM Control")).back(), "SSRAM_ZZ@ 3 6");
    EXPECT_EQ(Named(b, "SSRAM Control")->PinCount(), 12);
    testing_support::ExpectModelInvariants(b);
}

TEST(CalvennaDefinition, GroupsFollowTheirFlags) {
    // Each row starts from the cleared record and applies one change through a lambda without
    // captures, which converts to the plain function pointer. The connector list is complete, so a
    // group that appears without its flag fails the row as well.
    struct Case {
        const char* what;
        void (*set)(CALVENNA_CONFIG&);
        std::vector<std::string> connectors;
        int busPins;  // data and address lines of the shared bus, 0 without it
    } cases[] = {
        {"nothing ticked, no card", [](CALVENNA_CONFIG&) {}, {}, 0},
        {"the SSRAM alone: the lower 20 address lines",
         [](CALVENNA_CONFIG& c) { c.bSSRAM = 1; },
         {"Flash and SSRAM Address/Data Share Bus", "SSRAM Control"},
         16 + 20},
        {"the flash alone: 25 address lines",
         [](CALVENNA_CONFIG& c) { c.bFlash = 1; },
         {"Flash and SSRAM Address/Data Share Bus", "Flash Control"},
         16 + 25},
        {"the DDR3 socket and its OCT pins",
         [](CALVENNA_CONFIG& c) { c.bDDR3 = 1; },
         {"DDR3 SODIMM", "OCT RUP/RDN for Altera DDR3 NewPHY Controller"},
         0},
        {"a card on HSMC-B only",
         [](CALVENNA_CONFIG& c) { c.nHSMCDaughterId[1] = DAUGHTER_HSMC_DEFAULT; },
         {"HSMC-B"},
         0},
        {"a card on FMC-C only: the C/D half of the I2C group",
         [](CALVENNA_CONFIG& c) { c.nFMCDaughterId[2] = DAUGHTER_FMC_HPC_ALTERA; },
         {"FMC-C", "FMC I2C"},
         0},
        {"cards on FMC-B and FMC-D: both halves",
         [](CALVENNA_CONFIG& c) { c.nFMCDaughterId[1] = c.nFMCDaughterId[3] = DAUGHTER_FMC_HPC_ALTERA; },
         {"FMC-B", "FMC-D", "FMC I2C"},
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CALVENNA_CONFIG c = Cleared();
        k.set(c);
        const auto built = Build(c);
        const TMainBoard& b = *built;
        EXPECT_EQ(ConnectorNames(b), k.connectors);
        // The bus exists only in the two memory rows, so its pins are checked only there. Whether
        // it should exist is already settled by the names above.
        if (const TConnector* bus = Named(b, "Flash and SSRAM Address/Data Share Bus")) {
            EXPECT_EQ(bus->PinCount(), k.busPins);
            // The 16 data lines take indexes 0 to 15, so the address lines begin at 16, with
            // number 1 and not 0.
            EXPECT_EQ(bus->GetPin(16)->GetName(), "FSM_A[1]");
            // The last pin closes the address range: with the SSRAM alone, 36 pins put FSM_A[20]
            // at index 35; with the flash, 41 pins put FSM_A[25] at index 40.
            EXPECT_EQ(bus->GetPin(k.busPins - 1)->GetName(), "FSM_A[" + std::to_string(k.busPins - 16) + "]");
        }
    }
}

TEST(CalvennaDefinition, MemorySocketAndOctPins) {
    CALVENNA_CONFIG c = Cleared();
    c.bDDR3 = 1;
    const auto built = Build(c);
    const TMainBoard& b = *built;
    const TConnector* socket = Named(b, "DDR3 SODIMM");
    // Stops here if the socket is missing, since everything below reads through the pointer.
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->GetType(), CONNECTOR_DDR3_SODIMM);
    EXPECT_EQ(socket->GetKind(), 1);
    EXPECT_EQ(socket->GetIndex(), MASTER_DDR3_SODIMM);
    EXPECT_EQ(socket->GetDescription(), "");
    EXPECT_EQ(socket->PinCount(), 204);
    // 204 positions less 124 pins leave 80 without an entry, which the loop below has to skip.
    EXPECT_EQ(PinsWithEntry(*socket), 124);
    for (int k = 0; k < socket->PinCount(); ++k)
        if (const TPin* p = socket->GetPin(k)) {
            // The socket leaves direction and standard to the module, unlike the OCT pins below,
            // which fix both.
            EXPECT_EQ(p->GetDirection(), DIRECTION_BY_DAUGHTER) << k;
            EXPECT_EQ(p->GetIOStandard(), IOSTD_BY_DAUGHTER) << k;
        }
    const TConnector* oct = Named(b, "OCT RUP/RDN for Altera DDR3 NewPHY Controller");
    ASSERT_NE(oct, nullptr);
    EXPECT_EQ(oct->GetType(), CONNECTOR_NONE);
    // These two pins form a group of their own, with real locations, and come with the socket's
    // flag rather than one of their own.
    EXPECT_EQ(Pins(*oct), (std::vector<std::string>{"mem_oct_rdn@J32 2 0", "mem_oct_rup@K32 2 0"}));
}

TEST(CalvennaDefinition, HsmcPortsFixTheirClockInputsAndI2cStandard) {
    // One row for each HSMC port. Directions and standards are the same in both rows; only the
    // locations differ, so swapped port maps would show up here.
    struct Port {
        int port;
        std::vector<std::string> fixed;  // positions 33, 34, 40, 96, 98
    } ports[] = {
        {0, {"@D20 4 6", "@A19 4 6", "@D22 2 0", "@B21 2 54", "@A21 2 54"}},
        {1, {"@D14 4 6", "@A10 4 6", "@C22 2 0", "@AA41 2 54", "@AA42 2 54"}},
    };
    for (const Port& k : ports) {
        SCOPED_TRACE(k.port);
        CALVENNA_CONFIG c = Cleared();
        c.nHSMCDaughterId[k.port] = DAUGHTER_HSMC_DEFAULT;
        const auto built = Build(c);
        const TMainBoard& b = *built;
        // Only one port has a card and all else is cleared, so the single connector must be that
        // port, and index 0 is safe to read below.
        ASSERT_EQ(b.GetConnectorCount(), 1);
        const TConnector& m = *b.GetConnector(0);
        // Relies on the port constants being consecutive: port 1 must be MASTER_HSMC_A + 1.
        EXPECT_EQ(m.GetIndex(), MASTER_HSMC_A + k.port);
        EXPECT_EQ(m.GetKind(), 1);
        EXPECT_EQ(m.GetType(), CONNECTOR_HSMC);
        // 'A' + 1 is an int, so the cast back to char is needed to append the letter: port 1 gives
        // "HSMC-B connect to" and the card's name.
        EXPECT_EQ(m.GetDescription(),
                  std::string("HSMC-") + char('A' + k.port) + " connect to " + BoardName(DAUGHTER_HSMC_DEFAULT));
        EXPECT_EQ(m.PinCount(), 160);
        EXPECT_EQ(PinsWithEntry(m), 84);
        std::vector<std::string> fixed;
        // Positions count from 1 and GetPin from 0, so position 33 is read at index 32.
        for (int pos : {33, 34, 40, 96, 98}) {
            const TPin* p = m.GetPin(pos - 1);
            ASSERT_NE(p, nullptr) << pos;
            // The pin's name is left out on purpose of the comparison, which therefore covers only
            // location, direction and standard.
            fixed.push_back("@" + p->GetLocation() + " " + std::to_string(p->GetDirection()) + " " +
                            std::to_string(p->GetIOStandard()));
        }
        EXPECT_EQ(fixed, k.fixed);
        // These positions must have no entry at all; a pin here would change the count of 84 as
        // well.
        for (int pos : {1, 32, 35, 38, 45, 46, 51, 52, 159, 160}) EXPECT_EQ(m.GetPin(pos - 1), nullptr) << pos;
    }
}

TEST(CalvennaDefinition, FmcPortsAndTheirI2cGroup) {
    CALVENNA_CONFIG c = Cleared();
    // The same card on all four ports, so the ports can differ only by their index and letter.
    for (int p = 0; p < 4; ++p) c.nFMCDaughterId[p] = DAUGHTER_FMC_HPC_ALTERA;
    const auto built = Build(c);
    const TMainBoard& b = *built;
    EXPECT_EQ(ConnectorNames(b), (std::vector<std::string>{"FMC-A", "FMC-B", "FMC-C", "FMC-D", "FMC I2C"}));
    for (int p = 0; p < 4; ++p) {
        // The ports come first and in order, as the names just checked show, so connector p is
        // port p.
        const TConnector& m = *b.GetConnector(p);
        EXPECT_EQ(m.GetIndex(), MASTER_FMC_A + p);
        EXPECT_EQ(m.GetType(), CONNECTOR_FMC_HPC);
        EXPECT_EQ(m.PinCount(), 400);
        // 168 of the 400 positions hold a pin, the same number on each port.
        EXPECT_EQ(PinsWithEntry(m), 168);
        EXPECT_EQ(m.GetDescription(),
                  std::string("FMC-") + char('A' + p) + " connect to " + BoardName(DAUGHTER_FMC_HPC_ALTERA));
    }
    // The I2C group follows the ports at index 4. The A/B half comes before the C/D half, each
    // with a clock and a data pin, and both are present because each pair has a card.
    EXPECT_EQ(Pins(*b.GetConnector(4)), (std::vector<std::string>{"FMAB_CLK@AD30 3 6", "FMAB_SDA@AG38 1 6",
                                                                  "FMCD_CLK@AG37 3 6", "FMCD_SDA@AD31 1 6"}));
}

TEST(CalvennaDefinition, RecordOfAnotherBoardOrSizeStopsTheProgram) {
    // Turns a failed assertion into an exception, so the test can catch it and go on to the next
    // row.
    platform::ThrowOnAssert();
    // Each row spoils one field of an otherwise valid record, so the condition that fails can only
    // be the one named in the row.
    struct Case {
        const char* condition;
        void (*spoil)(CALVENNA_CONFIG&);
    } cases[] = {
        {"Config.BoardId == MAINBOARD_CALVENNA", [](CALVENNA_CONFIG& c) { c.BoardId = MAINBOARD_TINDREL; }},
        {"Config.Size == sizeof(CALVENNA_CONFIG)", [](CALVENNA_CONFIG& c) { c.Size = 923; }},
    };
    for (const Case& k : cases) {
        CALVENNA_CONFIG c = DefaultRecord();
        k.spoil(c);
        TMainBoard b;
        try {
            BuildCalvennaBoard(&b, &c);
            // Reached only when the build accepted the spoiled record.
            ADD_FAILURE() << k.condition;
        } catch (const platform::AssertionFailure& f) {
            // The condition is compared as text, so rewording the assertion or renaming its
            // variable means changing the table too.
            EXPECT_EQ(f.condition, k.condition);
            EXPECT_EQ(f.file, "CONFIG_CALVENNA");
        }
    }
    // The handler is shared by the whole program, so it is put back for the tests that run after
    // this one.
    platform::SetAssertHandler(nullptr);
}
