/*
 * Looks up the name, direction and IO standard of one BBB header pin in a given header mode. The
 * compact row lists are expanded into four tables of 46 records, one for each pairing of the two
 * modes with the two headers. GetBbbPinInfo picks a table by mode and header and indexes it by pin
 * number less one, so a table's order has to follow the header's pin numbers.
 */
#include "cards/D_BBB_PinOut.h"

#include <array>
#include <cstring>

#include "cards/PinMap.h"
#include "platform/Assert.h"

namespace {

// The names of a row are dealt out over its pin range in order: "11-12" puts BLE_DIO6 on pin 11
// and BLE_DIO7 on pin 12. Pins without a row, such as 1 to 10 and 13, end up with an empty name.
const pinmap::Row kWifiBleP8[] = {
    {"11-12", "BLE_DIO6,BLE_DIO7", "in", "3.3-V LVTTL", ""}, {"14", "BLE_DIO8", "in", "3.3-V LVTTL", ""},
    {"15", "WIFI_HIB_N", "out", "3.3-V LVTTL", ""},          {"16", "WIFI_IRQ", "in", "3.3-V LVTTL", ""},
    {"17-18", "WIFI_ANT,BLE_ANT", "out", "3.3-V LVTTL", ""}, {"26", "BLE_DIO9", "in", "3.3-V LVTTL", ""},
    {"33", "WIFI_UART_CTS", "in", "3.3-V LVTTL", ""},        {"35", "WIFI_UART_RTS", "out", "3.3-V LVTTL", ""},
};

const pinmap::Row kWifiBleP9[] = {
    {"11-12", "WIFI_UART_RXD,BLE_DIO10", "in", "3.3-V LVTTL", ""},
    {"13", "WIFI_UART_TXD", "out", "3.3-V LVTTL", ""},
    {"15", "BLE_DIO11", "in", "3.3-V LVTTL", ""},
    {"17", "WIFI_SPI_CS_N", "out", "3.3-V LVTTL", ""},
    {"18", "WIFI_SPI_MISO", "in", "3.3-V LVTTL", ""},
    {"19", "EEPROM_I2C_SCL", "out", "3.3-V LVTTL", ""},
    {"20", "EEPROM_I2C_SDA", "inout", "3.3-V LVTTL", ""},
    {"21-22", "WIFI_SPI_MOSI,WIFI_SPI_SCLK", "out", "3.3-V LVTTL", ""},
    {"23", "BLE_DIO12", "in", "3.3-V LVTTL", ""},
    {"24", "BLE_I2C_SCL", "inout", "3.3-V LVTTL", ""},
    {"25", "BLE_DIO13", "in", "3.3-V LVTTL", ""},
    {"26", "BLE_I2C_SDA", "inout", "3.3-V LVTTL", ""},
    {"27-29", "BLE_DIO14,BLE_SPI_CS_N,BLE_SPI_MOSI", "in", "3.3-V LVTTL", ""},
    {"30", "BLE_SPI_MISO", "out", "3.3-V LVTTL", ""},
    {"31", "BLE_SPI_SCLK", "in", "3.3-V LVTTL", ""},
    {"42", "BLE_DIO15", "in", "3.3-V LVTTL", ""},
};

// The gpio numbers don't rise with the pins, so the order within a row matters: in "3-10" pin 5 is
// gpio1[2] and pin 7 is gpio2[2]. Only pins 1 and 2 have no row here.
const pinmap::Row kMode7P8[] = {
    {"3-10", "gpio1[6],gpio1[7],gpio1[2],gpio1[3],gpio2[2],gpio2[3],gpio2[5],gpio2[4]", "inout", "3.3-V LVTTL", ""},
    {"11-18", "gpio1[13],gpio1[12],gpio0[23],gpio0[26],gpio1[15],gpio1[14],gpio0[27],gpio2[1]", "inout", "3.3-V LVTTL",
     ""},
    {"19-26", "gpio0[22],gpio1[31],gpio1[30],gpio1[5],gpio1[4],gpio1[1],gpio1[0],gpio1[29]", "inout", "3.3-V LVTTL",
     ""},
    {"27-34", "gpio2[22],gpio2[24],gpio2[23],gpio2[25],gpio0[10],gpio0[11],gpio0[9],gpio2[17]", "inout", "3.3-V LVTTL",
     ""},
    {"35-42", "gpio0[8],gpio2[16],gpio2[14],gpio2[15],gpio2[12],gpio2[13],gpio2[10],gpio2[11]", "inout", "3.3-V LVTTL",
     ""},
    {"43-46", "gpio2[8],gpio2[9],gpio2[6],gpio2[7]", "inout", "3.3-V LVTTL", ""},
};

// Pins 1 to 10, 32 to 40 and 43 to 46 have no row and so stay unnamed.
const pinmap::Row kMode7P9[] = {
    {"11-18", "gpio0[30],gpio1[28],gpio0[31],gpio1[18],gpio1[16],gpio1[19],gpio0[5],gpio0[4]", "inout", "3.3-V LVTTL",
     ""},
    {"19-26", "gpio0[13],gpio0[12],gpio0[3],gpio0[2],gpio1[17],gpio0[15],gpio3[21],gpio0[14]", "inout", "3.3-V LVTTL",
     ""},
    {"27-31", "gpio3[19],gpio3[17],gpio3[15],gpio3[16],gpio3[14]", "inout", "3.3-V LVTTL", ""},
    {"41-42", "gpio0[20],gpio0[7]", "inout", "3.3-V LVTTL", ""},
};

using BbbTable = std::array<BBB_PIN_INFO, BBB_HEADER_PINS>;

// Pins a mode leaves out are recorded as unnamed inout LVTTL pins.
BbbTable MakeTable(pinmap::Layer rows) {
    // The braces zero every record, which supplies the terminator that the strncpy below doesn't
    // write for a name of full length.
    BbbTable table{};
    int k = 0;
    for (const pinmap::Entry& e : pinmap::Expand(BBB_HEADER_PINS, {rows})) {
        BBB_PIN_INFO& r = table[static_cast<size_t>(k++)];
        // A name may have 31 characters at most, since the 32nd byte of szName is kept for the
        // terminator.
        Q_ASSERT(e.name.size() < sizeof r.szName);
        std::strncpy(r.szName, e.name.c_str(), sizeof r.szName - 1);
        r.Direction = e.used ? e.dir : 1;
        r.IoStandard = e.used ? e.iostd : 8;
    }
    return table;
}

// This accessor and the three after it build their table on the first call. Initialising a local
// static runs once even if threads race for it, and the returned reference stays good for later
// calls.
const BbbTable& szBbbWifiBleP8() {
    static const BbbTable t = MakeTable(kWifiBleP8);
    return t;
}
const BbbTable& szBbbWifiBleP9() {
    static const BbbTable t = MakeTable(kWifiBleP9);
    return t;
}
const BbbTable& szBbbMode7P8() {
    static const BbbTable t = MakeTable(kMode7P8);
    return t;
}
const BbbTable& szBbbMode7P9() {
    static const BbbTable t = MakeTable(kMode7P9);
    return t;
}

}  // namespace

bool GetBbbPinInfo(uint8_t mode, uint8_t header, int32_t PinIndex, int32_t& ioStandard, int32_t& direction,
                   std::string& name) {
    Q_ASSERT(PinIndex > 0);
    Q_ASSERT(mode != BBB_MODE_DEFAULT);
    const BbbTable* table = nullptr;
    if (mode == BBB_MODE_WIFI_BLE) {
        Q_ASSERT(header <= 1);
        table = header == 0 ? &szBbbWifiBleP8() : &szBbbWifiBleP9();
    } else if (mode == BBB_MODE_7) {
        Q_ASSERT(header <= 1);
        table = header == 0 ? &szBbbMode7P8() : &szBbbMode7P9();
    } else {
        return false;
    }
    // A header row has 46 pins; an index past them must not read past the table.
    Q_ASSERT(PinIndex <= BBB_HEADER_PINS);
    // Pins count from 1 and records from 0: pin 11 of P8 in mode 2 reads record 10, BLE_DIO6.
    const BBB_PIN_INFO& r = (*table)[static_cast<size_t>(PinIndex - 1)];
    name = r.szName;
    direction = r.Direction;
    ioStandard = r.IoStandard;
    return true;
}
