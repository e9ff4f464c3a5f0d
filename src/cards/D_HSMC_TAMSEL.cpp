// Tamsel adaptor for an image-sensor headboard. Only the positive half of
// each LVDS pair is named; the negative halves are empty slots.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// Gives the headboard's signals their connector positions, using stepped ranges where a bus takes
// one position in six, and passes the table to pinmap::Walk. The range 66-90/6 stands for 66, 72,
// 78, 84 and 90, which take IMG_DIN[11] down to IMG_DIN[7]; braces count inside a name, so 103 is
// BUF_HISPI_DATA1_EN and 115 BUF_HISPI_DATA3_EN. The LVDS lanes are out of order: 0, 2, 3, 1.
const pinmap::Row kTamsel[] = {
    {"42", "IMG_IN_FV", "in", "2.5 V", ""},
    {"43", "CK_FPGA_MCLK", "out", "2.5 V", ""},
    {"48", "IMG_IN_LV", "in", "2.5 V", ""},
    {"54", "IMG_DIN[3]", "in", "2.5 V", ""},
    {"60", "IMG_DIN[2]", "in", "2.5 V", ""},
    {"61", "SENSOR_RST", "out", "2.5 V", ""},
    {"66-90/6", "IMG_DIN[11..7]", "in", "2.5 V", ""},
    {"67", "SHUTTER", "out", "2.5 V", ""},
    {"73", "DEMO2_I2C_SCL", "out", "2.5 V", ""},
    {"79", "DEMO2_I2C_SDA", "inout", "2.5 V", ""},
    {"85", "BUF_HISPI_CLK0_EN", "out", "2.5 V", ""},
    {"91", "BUF_HISPI_DATA0_EN", "out", "2.5 V", ""},
    {"96", "CK_IMG_IN_PIXCLK", "in", "2.5 V", ""},
    {"102-114/6", "IMG_DIN[6..4]", "in", "2.5 V", ""},
    {"103-115/6", "BUF_HISPI_DATA{1..3}_EN", "out", "2.5 V", ""},
    {"120", "IMG_DIN[1]", "in", "2.5 V", ""},
    {"126", "IMG_DIN[0]", "in", "2.5 V", ""},
    {"132", "LVDS_DATA_p[0]", "in", "LVDS", ""},
    {"138", "LVDS_DATA_p[2]", "in", "LVDS", ""},
    {"144", "LVDS_DATA_p[3]", "in", "LVDS", ""},
    {"150", "LVDS_DATA_p[1]", "in", "LVDS", ""},
    {"156", "CK_LVDS_CLK0_p", "in", "LVDS", ""},
};

}  // namespace

// The standards are fixed in the rows, so the caller has none to choose.
void LoadHsmcTamselPins(TConnector& c) { pinmap::Walk(c, 160, {kTamsel}); }
