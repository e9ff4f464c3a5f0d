// Strell and Strell2: 8-inch LCD with touch controller and camera; the
// Strell2 adds an acceleration sensor on positions the Strell leaves free.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// Builds both cards from layers of rows: a base table for camera, touch and LCD, and a small
// sensor table that is added for the Strell2. Directions are seen from the FPGA, whatever the name
// says: TOUCH_DIN and CAMERA_XCLKIN are outputs, TOUCH_DOUT is an input. A row has a single
// direction, so a run of positions is split where it changes, as at 78, 79 and 80, which go in,
// out and in.
const pinmap::Row kStrell[] = {
    {"60", "CAMERA_D[0]", "in", "2.5 V", ""},
    {"62", "CAMERA_D[1]", "in", "2.5 V", ""},
    {"66-68", "CAMERA_D[2],CAMERA_STROBE,CAMERA_D[3]", "in", "2.5 V", ""},
    {"71-74", "CAMERA_LVAL,CAMERA_D[4],CAMERA_FVAL,CAMERA_D[5]", "in", "2.5 V", ""},
    {"78", "CAMERA_D[6]", "in", "2.5 V", ""},
    {"79", "CAMERA_RESET_N", "out", "2.5 V", ""},
    {"80", "CAMERA_D[7]", "in", "2.5 V", ""},
    {"84", "CAMERA_D[8]", "in", "2.5 V", ""},
    {"85", "CAMERA_SCLK", "out", "2.5 V", ""},
    {"86", "CAMERA_D[9]", "in", "2.5 V", ""},
    {"89", "CAMERA_TRIGGER", "out", "2.5 V", ""},
    {"90", "CAMERA_D[10]", "in", "2.5 V", ""},
    {"91", "CAMERA_SDATA", "inout", "2.5 V", ""},
    {"92", "CAMERA_D[11]", "in", "2.5 V", ""},
    {"95", "CAMERA_XCLKIN", "out", "2.5 V", ""},
    {"96", "CAMERA_PIXCLK", "in", "2.5 V", ""},
    {"107-108", "LCD_DIM,TOUCH_DCLK", "out", "2.5 V", ""},
    {"110", "TOUCH_CS_N", "out", "2.5 V", ""},
    {"114-115", "TOUCH_DIN,LCD_B[5]", "out", "2.5 V", ""},
    {"116", "TOUCH_BUSY", "in", "2.5 V", ""},
    {"120", "TOUCH_DOUT", "in", "2.5 V", ""},
    {"121", "LCD_B[4]", "out", "2.5 V", ""},
    {"122", "TOUCH_PENIRQ_N", "in", "2.5 V", ""},
    {"125", "LCD_B[3]", "out", "2.5 V", ""},
    {"127", "LCD_R[0]", "out", "2.5 V", ""},
    {"131-133", "LCD_R[1],LCD_DEN,LCD_R[2]", "out", "2.5 V", ""},
    {"137-140", "LCD_R[3],LCD_G[0],LCD_R[4],LCD_G[1]", "out", "2.5 V", ""},
    {"143-146", "LCD_R[5],LCD_G[2],LCD_B[0],LCD_G[3]", "out", "2.5 V", ""},
    {"149-152", "LCD_B[1],LCD_G[4],LCD_B[2],LCD_G[5]", "out", "2.5 V", ""},
    {"157", "LCD_NCLK", "out", "2.5 V", ""},
};

// The sensor's wires are all inputs on this card, its data and clock included.
const pinmap::Row kStrell2Sensor[] = {
    {"41", "GSENSOR_INT1", "in", "2.5 V", ""},         {"43", "GSENSOR_INT2", "in", "2.5 V", ""},
    {"49", "GSENSOR_CS_n", "in", "2.5 V", ""},         {"53", "GSENSOR_ALT_ADDR", "in", "2.5 V", ""},
    {"55", "GSENSOR_SDA_SDI_SDIO", "in", "2.5 V", ""}, {"57", "GSENSOR_SCL_SCLK", "in", "2.5 V", ""},
};

}  // namespace

// No arguments are passed because no row uses arg or a %s prefix. The sensor positions from 41 to
// 57 stay without a signal here.
void LoadHsmcStrellPins(TConnector& c) { pinmap::Walk(c, 160, {kStrell}); }

// The two tables share no position, the sensor ending at 57 and the camera starting at 60, so the
// order of the layers makes no difference.
void LoadHsmcStrell2Pins(TConnector& c) { pinmap::Walk(c, 160, {kStrell, kStrell2Sensor}); }
