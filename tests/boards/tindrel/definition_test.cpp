// The Tindrel's definition: devices by board type, groups, the DDR2 socket
// and the connectors each mode gives up.
#include "boards/tindrel/TindrelFixture.h"

#include "platform/Assert.h"

using namespace tindrel_test;

namespace {

// Returns the first connector of that name, or null, which the tests read as "not on this board".
// The board keeps ownership.
const TConnector* Find(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        if (b.GetConnector(i)->GetName() == name) return b.GetConnector(i);
    return nullptr;
}

// Counts the positions that hold a pin; PinCount() also counts the open ones. GPIO_0_1, for
// example, has 80 positions and 72 pins.
int Pins(const TConnector* c) {
    int n = 0;
    for (int i = 0; i < c->PinCount(); ++i) n += c->GetPin(i) ? 1 : 0;
    return n;
}

}  // namespace

TEST(TindrelDefinition, BoardTypesPickTheDeviceAndOthersTheFirst) {
    struct Case {
        uint8_t type;
        const char* device;
        int speed;
    } cases[] = {{0, "EP3SL150F1152C3", 2},   {1, "EP3SE260F1152C2", 2}, {2, "EP3SL340H1152C2", 2},
                 {3, "EP3SL340H1152C3", 3},   {4, "EP3SL150F1152C3", 2}, {5, "EP3SL150F1152C3", 2},
                 {0xFF, "EP3SL150F1152C3", 2}};
    for (const Case& k : cases) {
        TINDREL_CONFIG c = DefaultRecord();
        c.nBoardType = k.type;
        // The builder adds to the board it is given, so each type gets a new one.
        TMainBoard b;
        BuildTindrelBoard(&b, &c);
        EXPECT_EQ(b.m_Device, k.device) << int(k.type);
        EXPECT_EQ(b.m_nSpeedGrade, k.speed) << int(k.type);
        // The family as Quartus spells it.
        EXPECT_EQ(b.m_Family, "Stratix III");
        EXPECT_EQ(b.m_Package, "FBGA");
        EXPECT_EQ(b.m_nDeviceFilterPinCount, 1152);
    }
}

TEST(TindrelDefinition, GroupsInOrderWithTheirPinsAndDirections) {
    TINDREL_CONFIG c = DefaultRecord();
    TMainBoard b;
    BuildTindrelBoard(&b, &c);
    const char* names[] = {"CLOCK",       "LED",  "BUTTON",  "SWITCH", "DIP SWITCH",
                           "Temperature", "SEG7", "USB OTG", "SDCARD"};
    const int counts[] = {8, 24, 4, 4, 8, 3, 16, 59, 5};
    // DefaultRecord() ticks ten boxes but nine groups result, because SMA has none. The assertion
    // also keeps the loop below within the connectors there are.
    ASSERT_EQ(b.GetConnectorCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(b.GetConnector(i)->GetName(), names[i]);
        EXPECT_EQ(b.GetConnector(i)->PinCount(), counts[i]) << names[i];
    }
    // The buttons are inputs.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find(b, "BUTTON")->GetPin(i)->GetDirection(), DIRECTION_INPUT);
    const TConnector* clk = Find(b, "CLOCK");
    EXPECT_EQ(clk->GetPin(0)->GetLocation(), "T33");
    EXPECT_EQ(clk->GetPin(7)->GetName(), "EXT_CLK_IN");
    EXPECT_EQ(clk->GetPin(7)->GetDirection(), DIRECTION_INPUT);
    // The external clock input has no known rate and so a period of 0, unlike the clock at
    // position 5 with its 20.
    EXPECT_EQ(clk->GetPin(7)->GetClockPeriod(), 0);
    EXPECT_EQ(clk->GetPin(5)->GetClockPeriod(), 20);
    EXPECT_EQ(Find(b, "LED")->GetPin(23)->GetName(), "LEDB[7]");
    EXPECT_EQ(Find(b, "USB OTG")->GetPin(32)->GetName(), "OTG_A[1]");

    // Clears twelve bytes from bOSC on, which relies on the group flags lying together in the
    // record.
    std::memset(&c.bOSC, 0, 12);
    TMainBoard none;
    BuildTindrelBoard(&none, &c);
    EXPECT_EQ(none.GetConnectorCount(), 0);  // SMA adds nothing
}

TEST(TindrelDefinition, ConnectorsByModeWithTheirPositions) {
    const uint8_t card = TarvelCardWithMap();
    const uint8_t g40 = GpioCardOfType(CONNECTOR_GPIO40), g80 = GpioCardOfType(CONNECTOR_GPIO80);
    ASSERT_GT(card, 0);
    TINDREL_CONFIG c = DefaultRecord();
    // Clears the default groups, so the four connectors counted below come from the cards alone.
    std::memset(&c.bOSC, 0, 10);
    for (int8_t& id : c.nTarvelDaughterId) id = static_cast<int8_t>(card);
    {
        TMainBoard b;
        BuildTindrelBoard(&b, &c);
        ASSERT_EQ(b.GetConnectorCount(), 4);
        // The same card sits on all four connectors, yet TARVEL-A carries two pins fewer than the
        // others.
        const int pins[4] = {130, 132, 132, 132};
        for (int n = 0; n < 4; ++n) {
            const TConnector* t = b.GetConnector(n);
            EXPECT_EQ(t->GetName(), std::string("TARVEL-") + char('A' + n));
            EXPECT_EQ(t->PinCount(), 180);
            EXPECT_EQ(Pins(t), pins[n]);
            // The index gives the connector's place on the board: 12 for TARVEL-A up to 15 for
            // TARVEL-D.
            EXPECT_EQ(t->GetIndex(), 12 + n);
        }
    }
    // The record still holds cards for TARVEL-A and TARVEL-B, but with both modes on these
    // connectors are left out.
    c.bGPIO = c.bDDR2 = 1;
    // GPIO_0 keeps id 0, so only the second header appears.
    c.nGpioDaughterId[GPIO_1] = static_cast<int8_t>(g40);
    {
        TMainBoard b;
        BuildTindrelBoard(&b, &c);
        EXPECT_EQ(Find(b, "TARVEL-A"), nullptr);
        EXPECT_EQ(Find(b, "TARVEL-B"), nullptr);
        EXPECT_EQ(Find(b, "GPIO_0"), nullptr);
        ASSERT_NE(Find(b, "GPIO_1"), nullptr);
        EXPECT_EQ(Pins(Find(b, "GPIO_1")), 36);
        const TConnector* ddr2 = Find(b, "DDR2 SODIMM");
        ASSERT_NE(ddr2, nullptr);
        EXPECT_EQ(ddr2->PinCount(), 200);
        // Of the socket's 200 positions 121 are active.
        EXPECT_EQ(ddr2->ActivePinCount(), 121);
    }
    // An 80-pin card spans both headers, so the record names it twice and the model has one
    // connector, GPIO_0_1.
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = static_cast<int8_t>(g80);
    TMainBoard b;
    BuildTindrelBoard(&b, &c);
    ASSERT_NE(Find(b, "GPIO_0_1"), nullptr);
    EXPECT_EQ(Find(b, "GPIO_0_1")->PinCount(), 80);
    EXPECT_EQ(Pins(Find(b, "GPIO_0_1")), 72);
}

TEST(TindrelDefinition, ARecordOfAnotherBoardStops) {
    // A failed assertion has to throw here for EXPECT_THROW to see it, so this comes before the
    // build.
    platform::ThrowOnAssert();
    TINDREL_CONFIG c = DefaultRecord();
    c.BoardId = MAINBOARD_FENNICK;
    TMainBoard b;
    EXPECT_THROW(BuildTindrelBoard(&b, &c), platform::AssertionFailure);
    // The handler is shared by the whole process, so it is reset before other tests run.
    platform::SetAssertHandler(nullptr);
}
