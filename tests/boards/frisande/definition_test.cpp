// The Frisande's board definition: device, groups in their order, the
// clocks' frequency texts, and the header with its fixed IO standard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/frisande/CONFIG_FRISANDE.h"
#include "boards/frisande/FrisandeFixture.h"

using namespace frisande_test;

namespace {

// Checks the board model that BuildFrisandeBoard makes from a TConfigFrisande. One test builds the
// default record and compares the device data, the group order, the pin counts and chosen pins.
// The other clears every group tick and varies the card id, so that the 40-pin header is the only
// connector that can appear.
std::vector<std::string> ConnectorNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// Counts the pins that exist, while the connector's own PinCount counts positions: the 40-pin
// header gives 36 here and 40 there, because four positions are null.
int PinCount(const TConnector& c) {
    int n = 0;
    for (int k = 0; k < c.PinCount(); ++k) n += c.GetPin(k) != nullptr;
    return n;
}

}  // namespace

TEST(FrisandeDefinition, DefaultRecordGivesTheDeviceAndEveryGroupInOrder) {
    TConfigFrisande settings;
    settings.m_Config = DefaultRecord();
    TMainBoard b;
    BuildFrisandeBoard(&b, &settings);
    // The board keeps a pointer to the settings, not a copy, so the settings must outlive it.
    // Declaring them before the board ensures that, as locals are destroyed in reverse order.
    EXPECT_EQ(b.m_pConfigBoard, &settings);
    EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_FRISANDE);
    EXPECT_EQ(b.GetFamily(), "MAX 10 FPGA");
    EXPECT_EQ(b.GetDevice(), "10M50DAF484C7G");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 484);
    EXPECT_EQ(b.GetSpeedGrade(), 0);
    EXPECT_EQ(b.GetSpeedGradeText(), "7");
    EXPECT_EQ(ConnectorNames(b), (std::vector<std::string>{"CLOCK", "SDRAM", "SEG7", "KEY", "LED", "SW", "VGA",
                                                           "Accelerometer", "Arduino"}));
    // In the order of the names above. The 48 of SEG7 are six digits of eight pins, HEX0[0] to
    // HEX5[7], so the pin at index 47 (5 * 8 + 7) is the last one.
    const int counts[] = {3, 13 + 6 + 16 + 4, 48, 2, 10, 10, 14, 6, 17};
    for (int g = 0; g < b.GetConnectorCount(); ++g) EXPECT_EQ(PinCount(*b.GetConnector(g)), counts[g]) << g;
    const TConnector& clock = *b.GetConnector(0);
    const char* clocks[3][3] = {
        {"MAX10_CLK1_50", "P11", "50.0 MHz"}, {"MAX10_CLK2_50", "N14", "50.0 MHz"}, {"ADC_CLK_10", "N5", "10.0 MHz"}};
    for (int k = 0; k < 3; ++k) {
        const TPin* p = clock.GetPin(k);
        EXPECT_EQ(p->GetName(), clocks[k][0]);
        EXPECT_EQ(p->GetLocation(), clocks[k][1]);
        EXPECT_EQ(p->GetFrequency(), clocks[k][2]);
        EXPECT_EQ(p->IsClock(), 1);
        EXPECT_EQ(p->GetDirection(), DIRECTION_INPUT);
    }
    const TConnector& seg7 = *b.GetConnector(2);
    EXPECT_EQ(seg7.GetPin(0)->GetName(), "HEX0[0]");
    EXPECT_EQ(seg7.GetPin(47)->GetName(), "HEX5[7]");
    EXPECT_EQ(seg7.GetPin(47)->GetLocation(), "L19");
    // The keys and the Arduino reset are Schmitt-trigger inputs; nothing else.
    EXPECT_EQ(b.GetConnector(3)->GetPin(1)->GetIOStandard(), 50);
    EXPECT_EQ(b.GetConnector(8)->GetPin(16)->GetName(), "ARDUINO_RESET_N");
    EXPECT_EQ(b.GetConnector(8)->GetPin(16)->GetIOStandard(), 50);
    EXPECT_EQ(b.GetConnector(7)->GetPin(3)->GetName(), "GSENSOR_INT[1]");
}

TEST(FrisandeDefinition, TheHeaderIsBuiltForAPositiveCardIdOnly) {
    struct Case {
        // The id is a signed byte, so a stored value of 128 or more reads as negative: 128 becomes
        // -128 and must give no header, just as 0 does.
        int8_t card;
        bool header;
    } cases[] = {{0, false}, {DAUGHTER_GPIO_DEFAULT, true}, {DAUGHTER_OVREK, true}, {-128, false}, {-1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.card));
        TConfigFrisande settings;
        Record& c = settings.m_Config;
        c = DefaultRecord();
        c.bClock = c.bLed = c.bKey = c.bSwitch = c.bAccelerometer = c.bSdram = c.bVga = c.bSeg7 = c.bArduino = 0;
        c.nGpioDaughterId = k.card;
        TMainBoard b;
        BuildFrisandeBoard(&b, &settings);
        ASSERT_EQ(b.GetConnectorCount(), k.header ? 1 : 0);
        if (!k.header) continue;
        const TConnector& m = *b.GetConnector(0);
        EXPECT_EQ(m.GetName(), "GPIO");
        EXPECT_EQ(m.GetDescription(), "GPIO connect to " + BoardName(static_cast<uint8_t>(k.card)));
        EXPECT_EQ(m.GetType(), CONNECTOR_GPIO40);
        EXPECT_EQ(m.GetIndex(), 16);
        ASSERT_EQ(m.PinCount(), 40);
        EXPECT_EQ(PinCount(m), 36);
        for (int p : {11, 12, 29, 30}) EXPECT_EQ(m.GetPin(p - 1), nullptr) << p;
        EXPECT_EQ(m.GetPin(0)->GetLocation(), "V10");
        EXPECT_EQ(m.GetPin(39)->GetLocation(), "AA2");
        // The IO standard is the same on every pin whichever card is chosen, and only the
        // direction is left to the card. Null positions are passed over, having been checked
        // above.
        for (int p = 0; p < 40; ++p)
            if (const TPin* pin = m.GetPin(p)) {
                EXPECT_EQ(pin->GetIOStandard(), 8);
                EXPECT_EQ(pin->GetDirection(), DIRECTION_BY_DAUGHTER);
            }
    }
}
