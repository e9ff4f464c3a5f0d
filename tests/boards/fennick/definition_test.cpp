// The Fennick's board definition: device, groups in their order by flag,
// the I2C group's name, the two headers with their input-only positions, and
// the record checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/fennick/CONFIG_FENNICK.h"
#include "boards/fennick/FennickFixture.h"
#include "platform/Assert.h"

using namespace fennick_test;

namespace {

// Checks the board model that BuildFennickBoard makes from a settings record, without opening the
// panel. Each test fills a FENNICK_CONFIG, builds a fresh TMainBoard from it and reads back its
// connectors and pins, mostly as strings so that one comparison covers names, order, locations and
// directions. The tests with a table of cases start from this helper's record, which has every
// group tick off, so the connectors they find come from the fields that the row sets. The last
// test passes records that the builder must refuse.
FENNICK_CONFIG Cleared() {
    FENNICK_CONFIG c = DefaultRecord();
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bSDRAM = c.bADC = c.bAccelerometer = c.bEEPROM = c.bEPCS = c.bHeader =
        0;
    return c;
}

std::vector<std::string> ConnectorNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// "NAME@LOCATION dir" of each pin of a group, in order.
std::vector<std::string> Pins(const TConnector& c) {
    std::vector<std::string> v;
    // Null positions are skipped, so an index into the result equals the pin index only for a
    // group without gaps. A pin with no location leaves nothing between the @ and the space, as in
    // "DRAM_DQ[0]@ 1".
    for (int k = 0; k < c.PinCount(); ++k)
        if (const TPin* p = c.GetPin(k))
            v.push_back(p->GetName() + "@" + p->GetLocation() + " " + std::to_string(p->GetDirection()));
    return v;
}

}  // namespace

TEST(FennickDefinition, DefaultRecordGivesTheDeviceAndEveryGroupInOrder) {
    const FENNICK_CONFIG c = DefaultRecord();
    TMainBoard b;
    BuildFennickBoard(&b, &c);
    EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_FENNICK);
    EXPECT_EQ(b.GetFamily(), "Cyclone IV E");
    EXPECT_EQ(b.GetDevice(), "EP4CE22F17C6");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 256);
    EXPECT_EQ(b.GetSpeedGrade(), 6);
    // The order matters as much as the names: the checks below fetch groups by these positions,
    // such as 4 for SDRAM and 8 for the 2x13 header.
    EXPECT_EQ(ConnectorNames(b), (std::vector<std::string>{"CLOCK", "LED", "KEY", "SW", "SDRAM", "EPCS",
                                                           "Accelerometer and EEPROM", "ADC", "2x13 GPIO Header"}));
    const TPin* clock = b.GetConnector(0)->GetPin(0);
    EXPECT_EQ(clock->GetName(), "CLOCK_50");
    EXPECT_EQ(clock->GetLocation(), "R8");
    EXPECT_EQ(clock->IsClock(), 1);
    EXPECT_EQ(clock->GetClockPeriod(), 20);
    EXPECT_EQ(Pins(*b.GetConnector(2)), (std::vector<std::string>{"KEY[0]@J15 2", "KEY[1]@E1 2"}));
    EXPECT_EQ(Pins(*b.GetConnector(3)),
              (std::vector<std::string>{"SW[0]@M1 2", "SW[1]@T8 2", "SW[2]@B9 2", "SW[3]@M15 2"}));
    const std::vector<std::string> sdram = Pins(*b.GetConnector(4));
    // 39 pins in three runs: 10 control pins at 0 to 9, 16 DRAM_DQ from 10, and 13 DRAM_ADDR from
    // 26 (10 + 16). The size is asserted because the slice and fixed indexes below would read past
    // a shorter list.
    ASSERT_EQ(sdram.size(), 10u + 16u + 13u);
    EXPECT_EQ(std::vector<std::string>(sdram.begin(), sdram.begin() + 10),
              (std::vector<std::string>{"DRAM_BA[0]@M7 3", "DRAM_BA[1]@M6 3", "DRAM_DQM[0]@R6 3", "DRAM_DQM[1]@T5 3",
                                        "DRAM_RAS_N@L2 3", "DRAM_CAS_N@L1 3", "DRAM_CKE@L7 3", "DRAM_CLK@R4 3",
                                        "DRAM_WE_N@C2 3", "DRAM_CS_N@P6 3"}));
    EXPECT_EQ(sdram[10], "DRAM_DQ[0]@ 1");  // locations the board's documentation supplies
    EXPECT_EQ(sdram[26], "DRAM_ADDR[0]@ 3");
    EXPECT_EQ(Pins(*b.GetConnector(5)),
              (std::vector<std::string>{"EPCS_DATA0@H2 2", "EPCS_DCLK@H1 3", "EPCS_NCSO@D2 3", "EPCS_ASDO@C1 3"}));
    EXPECT_EQ(Pins(*b.GetConnector(7)),
              (std::vector<std::string>{"ADC_CS_N@A10 3", "ADC_SADDR@B10 3", "ADC_SCLK@B14 3", "ADC_SDAT@A9 2"}));
    const std::vector<std::string> header = Pins(*b.GetConnector(8));
    // 13 bus pins, GPIO_2[0] to GPIO_2[12], then 3 inputs, so index 12 is the last of the bus and
    // the slice from 13 holds the inputs.
    ASSERT_EQ(header.size(), 16u);
    EXPECT_EQ(header[12], "GPIO_2[12]@ 1");
    EXPECT_EQ(std::vector<std::string>(header.begin() + 13, header.end()),
              (std::vector<std::string>{"GPIO_2_IN[0]@E15 2", "GPIO_2_IN[1]@E16 2", "GPIO_2_IN[2]@M16 2"}));
    for (int g = 0; g < b.GetConnectorCount(); ++g)
        for (int k = 0; k < b.GetConnector(g)->PinCount(); ++k)
            EXPECT_EQ(b.GetConnector(g)->GetPin(k)->GetIOStandard(), 8) << b.GetConnector(g)->GetName() << " " << k;
}

// The two ticks share one connector instead of adding one each. The accelerometer brings two pins
// of its own after the bus pins, while ticking the EEPROM as well changes the name but not the
// pins.
TEST(FennickDefinition, TheI2cGroupIsNamedByWhatIsTicked) {
    struct Case {
        uint8_t accelerometer, eeprom;
        std::vector<std::string> groups;
        std::vector<std::string> pins;
    } cases[] = {
        {0, 0, {}, {}},
        {0, 1, {"EEPROM"}, {"I2C_SCLK@F2 3", "I2C_SDAT@F1 1"}},
        {1, 0, {"Accelerometer"}, {"I2C_SCLK@F2 3", "I2C_SDAT@F1 1", "G_SENSOR_CS_N@G5 3", "G_SENSOR_INT@M2 2"}},
        {1,
         1,
         {"Accelerometer and EEPROM"},
         {"I2C_SCLK@F2 3", "I2C_SDAT@F1 1", "G_SENSOR_CS_N@G5 3", "G_SENSOR_INT@M2 2"}},
    };
    for (const Case& k : cases) {
        FENNICK_CONFIG c = Cleared();
        c.bAccelerometer = k.accelerometer;
        c.bEEPROM = k.eeprom;
        TMainBoard b;
        BuildFennickBoard(&b, &c);
        EXPECT_EQ(ConnectorNames(b), k.groups) << int(k.accelerometer) << int(k.eeprom);
        if (b.GetConnectorCount() == 1) {
            EXPECT_EQ(Pins(*b.GetConnector(0)), k.pins);
        }
    }
}

TEST(FennickDefinition, HeadersHaveFixedInputsAtOneAndThreeAndNoPinAtTheSupplyPositions) {
    struct Case {
        int8_t ids[2];
        std::vector<std::string> masters;  // name@index "description"
    } cases[] = {
        {{0, 0}, {}},
        {{1, 0}, {"GPIO_0@16 GPIO_0 connect to GPIO Default"}},
        {{0, DAUGHTER_OVREK}, {"GPIO_1@17 GPIO_1 connect to " + BoardName(DAUGHTER_OVREK)}},
        {{1, 1}, {"GPIO_0@16 GPIO_0 connect to GPIO Default", "GPIO_1@17 GPIO_1 connect to GPIO Default"}},
    };
    const char* inputs[2][2] = {{"A8", "B8"}, {"T9", "R9"}};
    for (const Case& k : cases) {
        FENNICK_CONFIG c = Cleared();
        c.nGpioDaughterId[0] = k.ids[0];
        c.nGpioDaughterId[1] = k.ids[1];
        TMainBoard b;
        BuildFennickBoard(&b, &c);
        std::vector<std::string> got;
        for (int i = 0; i < b.GetConnectorCount(); ++i) {
            const TConnector* m = b.GetConnector(i);
            // The index belongs to the header, not to the place in the connector list: with a card
            // on GPIO_1 alone, connector 0 still has index 17.
            got.push_back(m->GetName() + "@" + std::to_string(m->GetIndex()) + " " + m->GetDescription());
            ASSERT_EQ(m->GetType(), CONNECTOR_GPIO40);
            ASSERT_EQ(m->GetKind(), 1);
            ASSERT_EQ(m->PinCount(), 40);
            const int j = m->GetIndex() - 16;
            for (int p = 1; p <= 40; ++p) {
                SCOPED_TRACE(m->GetName() + " position " + std::to_string(p));
                const TPin* pin = m->GetPin(p - 1);
                if (p == 11 || p == 12 || p == 29 || p == 30) {
                    EXPECT_EQ(pin, nullptr);
                    continue;
                }
                ASSERT_NE(pin, nullptr);
                const bool fixed = p == 1 || p == 3;
                EXPECT_EQ(pin->GetDirection(), fixed ? DIRECTION_INPUT : DIRECTION_BY_DAUGHTER);
                EXPECT_EQ(pin->GetIOStandard(), IOSTD_BY_DAUGHTER);
                // Integer division picks the column: position 1 gives 0 and position 3 gives 1, so
                // position 3 of GPIO_1 (j = 1) must be at R9. The remaining positions must have an
                // empty location.
                EXPECT_EQ(pin->GetLocation(), fixed ? inputs[j][p / 2] : "");
            }
        }
        EXPECT_EQ(got, k.masters);
    }
}

TEST(FennickDefinition, ARecordOfAnotherIdOrSizeStops) {
    platform::ThrowOnAssert();
    for (int what = 0; what < 2; ++what) {
        // The case picks which field gets 11. For Size the cast writes just its first byte, and it
        // gives both branches the same type so that the conditional can be assigned to. The other
        // field stays right, so each pass isolates one check.
        FENNICK_CONFIG c = DefaultRecord();
        (what == 0 ? c.BoardId : reinterpret_cast<uint8_t&>(c.Size)) = 11;
        TMainBoard b;
        try {
            BuildFennickBoard(&b, &c);
            ADD_FAILURE() << what;
        } catch (const platform::AssertionFailure& e) {
            EXPECT_EQ(e.file, "CONFIG_FENNICK");
            EXPECT_EQ(e.condition,
                      what == 0 ? "Config.BoardId == MAINBOARD_FENNICK" : "Config.Size == sizeof(FENNICK_CONFIG)");
        }
    }
    // Removes the throwing handler, so that it does not stay in force for later tests in the same
    // process.
    platform::SetAssertHandler(nullptr);
}
