// The BBB header lookup of the Pravelle board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/D_BBB_PinOut.h"
#include "model/Pin.h"
#include "platform/Assert.h"

namespace {

// One lookup's return value together with its three output parameters, so that a test can compare
// them after the call.
struct Info {
    bool ok;
    int32_t iostd, dir;
    std::string name;
};

// The default arguments are markers that no expected result uses: -1 for both numbers and
// "unchanged" for the name. Whatever still holds its marker afterwards was not written by the
// lookup. Passing an earlier result as the last argument reuses its values as the starting state
// instead.
Info Lookup(uint8_t mode, uint8_t header, int32_t pin, Info i = {false, -1, -1, "unchanged"}) {
    i.ok = GetBbbPinInfo(mode, header, pin, i.iostd, i.dir, i.name);
    return i;
}

// Both ends are included: Span(11, 31) has 21 entries.
std::vector<int> Span(int a, int b) {
    std::vector<int> v;
    for (int p = a; p <= b; ++p) v.push_back(p);
    return v;
}

}  // namespace

TEST(BbbPinInfo, EachTableNamesExactlyItsPins) {
    struct Table {
        uint8_t mode, header;
        std::vector<int> named;
    };
    std::vector<int> mode7P9 = Span(11, 31);
    // Positions 32 to 40 have no name in this table, so the list jumps from 31 to 41 and holds 21
    // + 2 = 23 pins.
    mode7P9.insert(mode7P9.end(), {41, 42});
    const std::vector<Table> tables = {
        {BBB_MODE_WIFI_BLE, 0, {11, 12, 14, 15, 16, 17, 18, 26, 33, 35}},
        {BBB_MODE_WIFI_BLE, 1, {11, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 42}},
        {BBB_MODE_7, 0, Span(3, 46)},
        {BBB_MODE_7, 1, mode7P9},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(testing::Message() << "mode " << int(t.mode) << " header " << int(t.header));
        std::vector<int> named;
        // Each pin of the header is asked for, named or not. An unnamed pin is still a successful
        // lookup, with standard 8, an empty name and the inout direction.
        for (int pin = 1; pin <= BBB_HEADER_PINS; ++pin) {
            const Info i = Lookup(t.mode, t.header, pin);
            ASSERT_TRUE(i.ok);
            EXPECT_EQ(i.iostd, 8) << pin;
            if (!i.name.empty()) {
                named.push_back(pin);
            } else {
                EXPECT_EQ(i.dir, DIRECTION_INOUT) << pin;
            }
        }
        // Comparing the complete lists catches a surplus name as well as a missing one. Both sides
        // must be in ascending order.
        EXPECT_EQ(named, t.named);
    }
}

TEST(BbbPinInfo, SpotRows) {
    struct Case {
        uint8_t mode, header;
        int pin;
        const char* name;
        int dir;
    };
    const Case cases[] = {
        {BBB_MODE_7, 0, 3, "gpio1[6]", DIRECTION_INOUT},
        {BBB_MODE_7, 0, 46, "gpio2[7]", DIRECTION_INOUT},
        {BBB_MODE_7, 1, 25, "gpio3[21]", DIRECTION_INOUT},
        {BBB_MODE_7, 1, 42, "gpio0[7]", DIRECTION_INOUT},
        {BBB_MODE_WIFI_BLE, 0, 12, "BLE_DIO7", DIRECTION_INPUT},
        {BBB_MODE_WIFI_BLE, 0, 15, "WIFI_HIB_N", DIRECTION_OUTPUT},
        {BBB_MODE_WIFI_BLE, 0, 35, "WIFI_UART_RTS", DIRECTION_OUTPUT},
        {BBB_MODE_WIFI_BLE, 1, 19, "EEPROM_I2C_SCL", DIRECTION_OUTPUT},
        {BBB_MODE_WIFI_BLE, 1, 20, "EEPROM_I2C_SDA", DIRECTION_INOUT},
        {BBB_MODE_WIFI_BLE, 1, 29, "BLE_SPI_MOSI", DIRECTION_INPUT},
        {BBB_MODE_WIFI_BLE, 1, 30, "BLE_SPI_MISO", DIRECTION_OUTPUT},
        {BBB_MODE_WIFI_BLE, 1, 42, "BLE_DIO15", DIRECTION_INPUT},
    };
    for (const Case& c : cases) {
        const Info i = Lookup(c.mode, c.header, c.pin);
        EXPECT_EQ(i.name, c.name);
        EXPECT_EQ(i.dir, c.dir) << c.name;
    }
}

TEST(BbbPinInfo, AnUnusedPinEmptiesTheNameOfTheCallBefore) {
    Info i = Lookup(BBB_MODE_WIFI_BLE, 0, 12);
    ASSERT_EQ(i.name, "BLE_DIO7");
    // The earlier result goes back in, so the name holds "BLE_DIO7" when the call starts. A lookup
    // that merely skipped the name for an unused pin would leave that old text in place.
    i = Lookup(BBB_MODE_WIFI_BLE, 0, 13, i);
    EXPECT_TRUE(i.ok);
    EXPECT_EQ(i.name, "");
}

TEST(BbbPinInfo, OtherModesTouchNothing) {
    // An unknown mode is an ordinary false result with the outputs left alone. This differs from
    // BBB_MODE_DEFAULT, which the next test expects to raise an assertion.
    for (uint8_t mode : {0, 3, 9, 11, 255}) {
        const Info i = Lookup(mode, 0, 5);
        EXPECT_FALSE(i.ok) << int(mode);
        EXPECT_EQ(i.name, "unchanged");
        EXPECT_EQ(i.dir, -1);
        EXPECT_EQ(i.iostd, -1);
    }
}

TEST(BbbPinInfo, RefusesWhatNoCallerPasses) {
    // Turns a failed assertion into an exception, which EXPECT_THROW can then observe.
    platform::ThrowOnAssert();
    struct Case {
        uint8_t mode, header;
        int pin;
    };
    // Pin 0, the Default mode, a third header, and pins past the 46 of a row.
    const Case cases[] = {{BBB_MODE_7, 0, 0},        {BBB_MODE_DEFAULT, 0, 5}, {BBB_MODE_WIFI_BLE, 2, 5},
                          {BBB_MODE_7, 2, 5},        {BBB_MODE_7, 1, 47},      {BBB_MODE_WIFI_BLE, 0, 1000},
                          {BBB_MODE_WIFI_BLE, 1, -3}};
    for (const Case& c : cases) {
        // The function is called directly and not through Lookup, because Lookup fills its own
        // copy, which would be lost when the exception passes through. This local survives and
        // shows that the name was not touched before the refusal.
        Info i{false, -1, -1, "unchanged"};
        EXPECT_THROW(GetBbbPinInfo(c.mode, c.header, c.pin, i.iostd, i.dir, i.name), platform::AssertionFailure)
            << int(c.mode) << "/" << int(c.header) << "/" << c.pin;
        EXPECT_EQ(i.name, "unchanged");
    }
}
