// The Brenvik's definition of one node: its groups in order, the shared I2C
// bus's name, the pins whose locations the board's documentation must give,
// the DDR2 socket and the HSMC ports.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boards/brenvik/BrenvikFixture.h"
#include "model/MainBoard.h"

using namespace brenvik_test;

namespace {

// Reduces a board to pairs of name and active pin count in connector order, so one vector
// comparison checks which groups exist, their order and their size at once. The count is of active
// pins, not positions: HSMC-C has 160 positions but is listed with 82.
std::vector<std::pair<std::string, int>> Groups(const TMainBoard& b) {
    std::vector<std::pair<std::string, int>> v;
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        v.emplace_back(b.GetConnector(i)->GetName(), b.GetConnector(i)->ActivePinCount());
    return v;
}

// Walks the connectors in order and returns the first pin with this name, or nullptr when the
// board has none. GetPin gives null for a position without a pin, so the name is read only after
// that check.
const TPin* PinNamed(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i) {
        const TConnector* c = b.GetConnector(i);
        for (int k = 0; k < c->PinCount(); ++k)
            if (c->GetPin(k) && c->GetPin(k)->GetName() == name) return c->GetPin(k);
    }
    return nullptr;
}

// Exact, case-sensitive match on the group's name. The nullptr for a missing group is itself a
// result: tests compare it with nullptr to show that a flag removed the group.
const TConnector* Find(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        if (b.GetConnector(i)->GetName() == name) return b.GetConnector(i);
    return nullptr;
}

}  // namespace

TEST(BrenvikDefinition, DefaultsGiveTheGroupsInOrderOnEitherNode) {
    const BRENVIK_CONFIG c = DefaultRecord();
    const std::vector<std::pair<std::string, int>> expected = {
        {"CLOCK", 7},
        {"SMA", 8},
        {"LED x 8", 8},
        {"BUTTON x 8", 8},
        {"SWITCH x 8", 8},
        {"Temperature", 3},
        {"Fan", 1},
        {"16x2 Character LCD", 2},
        {"LCD+Temperatur+EEPROM I2C Shared Bus", 2},
        {"High-Speed USB-FIFO", 16},
        {"SDCARD", 7},
        {"Ethernet x 4", 20},
        {"Flash and SRAM Address/Data Share Bus", 41},
        {"Flash Control", 7},
        {"SSRAM Control", 8},
    };
    // One record serves both nodes, so the two default blocks must describe the same groups. The
    // device, family and speed grade must not depend on the node either.
    for (int node = 0; node < 2; ++node) {
        TMainBoard b;
        BuildBrenvikBoard(&b, &c, node);
        EXPECT_EQ(Groups(b), expected) << node;
        EXPECT_EQ(b.m_Device, "EP4SGX230KF40C2");
        EXPECT_EQ(b.m_Family, "Stratix IV");
        EXPECT_EQ(b.m_nDeviceFilterPinCount, 1517);
        EXPECT_EQ(b.m_nSpeedGrade, 2);
    }
}

TEST(BrenvikDefinition, TheSharedI2cBusIsNamedAfterItsParts) {
    // Each row sets the three flags and lists what remains after filtering. The LCD group appears
    // when either the LCD or the EEPROM is ticked, as the 0, 0, 1 row shows, while the temperature
    // sensor alone brings only the bus.
    struct Case {
        uint8_t lcd, temp, eeprom;
        std::vector<std::string> groups;  // the LCD group and the bus, as added
    } cases[] = {
        {1, 1, 1, {"16x2 Character LCD", "LCD+Temperatur+EEPROM I2C Shared Bus"}},
        {0, 0, 1, {"16x2 Character LCD", "EEPROM I2C Shared Bus"}},
        {0, 1, 0, {"Temperatur I2C Shared Bus"}},
        {1, 0, 1, {"16x2 Character LCD", "LCD+EEPROM I2C Shared Bus"}},
        {0, 0, 0, {}},
    };
    for (const Case& k : cases) {
        BRENVIK_CONFIG c = DefaultRecord();
        // The flags go into block 1 because node 1 is built below. Block 0 keeps its defaults,
        // whose bus name is the full one, so a build that read the wrong block would fail every
        // row but the first.
        c.F[1].bLCD = k.lcd;
        c.F[1].bTemp = k.temp;
        c.F[1].bEEPROM = k.eeprom;
        TMainBoard b;
        BuildBrenvikBoard(&b, &c, 1);
        std::vector<std::string> seen;
        // The filter keeps the board's order, so the comparison also requires the LCD group to
        // come before the bus. With all three flags at 0 nothing may be left.
        for (const auto& [name, count] : Groups(b))
            if (name == "16x2 Character LCD" || name.find("I2C Shared Bus") != std::string::npos) seen.push_back(name);
        EXPECT_EQ(seen, k.groups);
        // The sensor's own group follows its flag alone, whatever the bus is called. Its name ends
        // in "e", unlike the "Temperatur" in the bus's name, so the two cannot match each other.
        EXPECT_EQ(Find(b, "Temperature") != nullptr, k.temp != 0);
    }
}

// The pins the board's data placed all at one FPGA pin have none, the
// buttons are inputs and the switches 20-ns clocks.
TEST(BrenvikDefinition, PinsOfOneSharedLocationWaitForTheDocumentation) {
    const BRENVIK_CONFIG c = DefaultRecord();
    TMainBoard b;
    BuildBrenvikBoard(&b, &c, 0);
    for (const char* name : {"TEMP_CLK", "LCD_PWR_ON", "LCD_BL_ON", "I2C_SDA", "I2C_SCL", "USB_RESET_n", "ETH_RST_n",
                             "FLASH_OE_n", "SSRAM_CE_n"}) {
        const TPin* p = PinNamed(b, name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->GetLocation(), "") << name;
        EXPECT_EQ(p->GetIOStandard(), 8) << name;
    }
    // Asked of the whole board, so a pin missing from the list above would also fail the test if
    // it took this location.
    EXPECT_FALSE(b.IsLocationUsed("P4"));
    EXPECT_EQ(PinNamed(b, "TEMP_DATA")->GetLocation(), "P1");
    for (int i = 0; i < 8; ++i) {
        const TPin* button = PinNamed(b, platform::Format("BUTTON[%d]", i));
        EXPECT_EQ(button->GetDirection(), DIRECTION_INPUT);
        const TPin* sw = PinNamed(b, platform::Format("SW[%d]", i));
        EXPECT_EQ(sw->IsClock(), 1);
        EXPECT_EQ(sw->GetClockPeriod(), 20);
    }
    // The OSC_B indexes do not start at 0: element 0 must be absent, and element 2 exists without
    // being a clock.
    EXPECT_EQ(PinNamed(b, "OSC_B[2]")->IsClock(), 0);
    EXPECT_EQ(PinNamed(b, "OSC_B[0]"), nullptr);
    EXPECT_EQ(PinNamed(b, "OSC_B[7]")->GetLocation(), "A19");
}

TEST(BrenvikDefinition, EveryGroupTickedWithCardsOnEveryPort) {
    BRENVIK_CONFIG c = EverythingRecord();
    TMainBoard b;
    BuildBrenvikBoard(&b, &c, 0);
    const auto groups = Groups(b);
    // Only the last twelve groups are compared, as the default record's test covers the ordinary
    // ones. The subtraction needs a board of at least twelve groups.
    const std::vector<std::pair<std::string, int>> tail(groups.end() - 12, groups.end());
    EXPECT_EQ(tail, (std::vector<std::pair<std::string, int>>{{"PCIe x 8", 22},
                                                              {"FPGA Bridge (Transceiver x 8)", 17},
                                                              {"Flash and SRAM Address/Data Share Bus", 41},
                                                              {"Flash Control", 7},
                                                              {"SSRAM Control", 8},
                                                              {"DDR3", 71},
                                                              {"DDR2 SODIMM", 124},
                                                              {"HSMC-A", 98},
                                                              {"HSMC-B", 98},
                                                              {"HSMC-C", 82},
                                                              {"HSMC-D", 82},
                                                              {"HSMC I2C", 2}}));
    const TMainBoard& all = b;
    const TConnector* hsmcC = Find(all, "HSMC-C");
    EXPECT_EQ(hsmcC->PinCount(), 160);
    // 160 positions less the 82 active pins listed above leave 78.
    EXPECT_EQ(hsmcC->PinCount() - hsmcC->ActivePinCount(), 78);
    // Positions without a pin are skipped. Every pin present must leave direction and I/O standard
    // to the card, because the port itself fixes neither.
    for (int k = 0; k < 160; ++k)
        if (const TPin* p = hsmcC->GetPin(k)) {
            EXPECT_EQ(p->GetDirection(), DIRECTION_BY_DAUGHTER);
            EXPECT_EQ(p->GetIOStandard(), IOSTD_BY_DAUGHTER);
        }
    // The I2C group is not part of a port, so its pins carry a standard of their own instead of
    // the card's.
    EXPECT_EQ(PinNamed(all, "HSMC_SCL")->GetIOStandard(), 6);
    // The socket names itself twice in the files' banners: "# DDR2 SODIMM, DDR2 SODIMM".
    EXPECT_EQ(Find(all, "DDR2 SODIMM")->GetDescription(), "DDR2 SODIMM");
}

TEST(BrenvikDefinition, EqualNodesGiveEqualPinsAndTheNodeChoosesTheBlock) {
    BRENVIK_CONFIG c = EverythingRecord();
    // With block 1 a copy of block 0, any difference between the two boards could come only from
    // the node number.
    c.F[1] = c.F[0];
    TMainBoard b0, b1;
    BuildBrenvikBoard(&b0, &c, 0);
    BuildBrenvikBoard(&b1, &c, 1);
    // This must stop the test on failure, because the loops below index the second board with the
    // first one's counts.
    ASSERT_EQ(Groups(b0), Groups(b1));
    for (int i = 0; i < b0.GetConnectorCount(); ++i)
        for (int k = 0; k < b0.GetConnector(i)->PinCount(); ++k) {
            const TPin* p = b0.GetConnector(i)->GetPin(k);
            const TPin* q = b1.GetConnector(i)->GetPin(k);
            // Pins must also be missing at the same positions, which equal active counts alone
            // would not show.
            ASSERT_EQ(p == nullptr, q == nullptr);
            if (p) {
                EXPECT_EQ(p->GetName() + p->GetLocation(), q->GetName() + q->GetLocation());
            }
        }

    // Undoes the copy, so block 1 has its own settings again: no DDR3 and no card on HSMC-A, but
    // one on HSMC-B. Building node 1 must follow these and not block 0.
    c = EverythingRecord();
    TMainBoard two;
    BuildBrenvikBoard(&two, &c, 1);
    EXPECT_EQ(Find(two, "DDR3"), nullptr);
    EXPECT_EQ(Find(two, "HSMC-A"), nullptr);
    EXPECT_NE(Find(two, "HSMC-B"), nullptr);
}

TEST(BrenvikDefinition, SsramAloneUsesTwentyAddressLines) {
    BRENVIK_CONFIG c = DefaultRecord();
    // Cleared in block 0, the one built below. The address lines count from 1, so twenty of them
    // end at FSM_A[20], and neither index 0 nor 21 may exist.
    c.F[0].bFlash = 0;
    TMainBoard b;
    BuildBrenvikBoard(&b, &c, 0);
    EXPECT_EQ(Find(b, "Flash Control"), nullptr);
    EXPECT_NE(PinNamed(b, "FSM_A[20]"), nullptr);
    EXPECT_EQ(PinNamed(b, "FSM_A[21]"), nullptr);
    EXPECT_EQ(PinNamed(b, "FSM_A[0]"), nullptr);
}

TEST(BrenvikDefinition, ADeviceByteBeyondTheVariantsLeavesTheDeviceEmpty) {
    BRENVIK_CONFIG c = DefaultRecord();
    // The type written out for the first pair gives the list its element type, to which {7, ""}
    // then converts. Type 1 selects another device than the default record's, and 7 lies past the
    // table and must give an empty name.
    for (auto [type, device] : {std::pair<uint8_t, const char*>{1, "EP4SGX530KH40C2"}, {7, ""}}) {
        c.nBoardType = type;
        TMainBoard b;
        BuildBrenvikBoard(&b, &c, 0);
        EXPECT_EQ(b.m_Device, device);
    }
}
