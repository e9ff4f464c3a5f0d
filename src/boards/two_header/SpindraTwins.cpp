/*
 * Supplies the pin rows that both versions of the board share. Each function returns a new vector
 * of names, locations, directions and I/O standards. SpindraVersionBoard puts each list into a
 * group, and the group's rows reach the board only while its flag is ticked. The HPS list is
 * joined from kit parts and names no location here.
 */
#include "boards/two_header/SpindraTwins.h"

#include "boards/kit/HpsPins.h"
#include "boards/kit/IoStandards.h"

namespace spindra {

namespace {
using namespace iostd;
}  // namespace

std::vector<kit::TPinRow> AdcRows() {
    return {{"ADC_CONVST", "U9", OUT, LVTTL},
            {"ADC_SCK", "V10", OUT, LVTTL},
            {"ADC_SDI", "AC4", OUT, LVTTL},
            {"ADC_SDO", "AD4", IN, LVTTL}};
}

// Names and locations pair up by position: ARDUINO_IO[0] is AG13 and ARDUINO_IO[15] is AG11, so a
// location dropped in between would shift the later pins.
std::vector<kit::TPinRow> ArduinoRows() {
    return {
        {"ARDUINO_IO[0..15]", "AG13 AF13 AG10 AG9 U14 U13 AG8 AH8 AF17 AE15 AF15 AG16 AH11 AH12 AH9 AG11", IO, LVTTL},
        {"ARDUINO_RESET_N", "AH7", IO, LVTTL}};
}

std::vector<kit::TPinRow> ClockRows() {
    return {{"FPGA_CLK1_50", "V11", IN, LVTTL, 0, 0, "50.0 MHz"},
            {"FPGA_CLK2_50", "Y13", IN, LVTTL, 0, 0, "50.0 MHz"},
            {"FPGA_CLK3_50", "E11", IN, LVTTL, 0, 0, "50.0 MHz"}};
}

std::vector<kit::TPinRow> HpsRows() {
    using hps::Row;
    return hps::Join({
        {Row("HPS_CONV_USB_N", IO)},
        hps::Ddr3Rows(hps::V1_5),
        hps::EnetRows(),
        {Row("HPS_GSENSOR_INT", IO), Row("HPS_I2C0_SCLK", IO), Row("HPS_I2C0_SDAT", IO), Row("HPS_I2C1_SCLK", IO),
         Row("HPS_I2C1_SDAT", IO), Row("HPS_KEY", IO), Row("HPS_LED", IO), Row("HPS_LTC_GPIO", IO)},
        hps::SdToUsbRows(),
    });
}

std::vector<kit::TPinRow> KeyRows() { return {{"KEY[0..1]", "AH17 AH16", IN, LVTTL}}; }

std::vector<kit::TPinRow> LedRows() { return {{"LED[0..7]", "W15 AA24 V16 V15 AF26 AE26 Y16 AA23", OUT, LVTTL}}; }

}  // namespace spindra
