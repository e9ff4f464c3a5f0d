#pragma once
// What the two MAX 10 boards with a template panel, the Pravelle and the
// Threnvik, share in their definitions: the device, and the groups whose
// signals and directions are alike on both and only their balls and IO
// standards differ (audio codec, QSPI flash, humidity sensor, DDR3).
#include <cstdint>
#include <vector>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"

namespace max10 {

// IO standards of the two boards.
using namespace iostd;

extern const kit::TDeviceRow kDevice[1];

// A clock input constrained by its frequency text ("50.0 MHz").
kit::TPinRow Clock(const char* name, const char* location, uint8_t ioStandard, const char* frequency);

// A group of rows in one call.
void AddRows(TMainBoard* board, const char* group, const std::vector<kit::TPinRow>& rows);

// The audio codec: the twelve balls in the order BCLK, GPIO_MFP5, RESET_n,
// SDA_MOSI, WCLK, DIN_MFP1, MCLK, SCLK_MFP3, SCL_SS_n, SPI_SELECT,
// DOUT_MFP2, MISO_MFP4.
std::vector<kit::TPinRow> AudioRows(const char* const (&balls)[12], uint8_t ioStandard);
// The QSPI flash, all 3.3-V LVTTL: the four data balls as one string.
std::vector<kit::TPinRow> FlashRows(const char* data, const char* dclk, const char* ncso, const char* reset);
// The humidity and temperature sensor, all 3.3-V LVTTL.
std::vector<kit::TPinRow> HumidityRows(const char* drdy, const char* scl, const char* sda);

// The DDR3 memory of `lanes` byte lanes (2 or 3). The strobes' negative
// halves get an IO standard and no ball: the fitter places them beside the
// positive halves.
struct TDdr3Balls {
    int lanes;
    const char* address;  // A[0..14]
    const char* bank;     // BA[0..2]
    const char* cas;
    const char* cke;
    const char* ckN;
    const char* ckP;
    const char* clk50;  // the memory's own 50 MHz input, or null
    const char* cs;
    const char* dm;    // one per lane
    const char* dq;    // eight per lane
    const char* dqsP;  // one per lane
    const char* odt;
    const char* ras;
    const char* reset;
    const char* we;
};
std::vector<kit::TPinRow> Ddr3Rows(const TDdr3Balls& balls);

}  // namespace max10
