// Wendle and Wendle2: multi-touch LCD with camera and sensors. Both share
// the LCD, touch and light-sensor wiring from position 83 on; the Wendle
// carries a parallel camera and an acceleration sensor, the Wendle2 a MIPI
// camera bridge and a motion sensor, and the two differ in a few pins of
// the shared range as well.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// The pins both cards give alike.
const pinmap::Row kWendleCommon[] = {
    {"83-86", "LCD_UPDN,LCD_DITH,LCD_RSTB,LCD_MODE", "out", "2.5 V", ""},
    {"89", "LCD_DE", "out", "2.5 V", ""},
    {"91", "LCD_SHLR", "out", "2.5 V", ""},
    {"101-104", "LCD_B[3],LCD_B[7],LCD_B[2],LCD_B[6]", "out", "2.5 V", ""},
    {"107-110", "LCD_B[1],LCD_B[5],LCD_B[0],LCD_B[4]", "out", "2.5 V", ""},
    {"113-114", "LSENSOR_ADDR_SEL,LCD_G[7]", "out", "2.5 V", ""},
    {"116", "LCD_G[6]", "out", "2.5 V", ""},
    {"119", "LSENSOR_SDA", "inout", "2.5 V", ""},
    {"120", "LCD_G[5]", "out", "2.5 V", ""},
    {"121", "LSENSOR_INT", "in", "2.5 V", ""},
    {"122", "LCD_G[4]", "out", "2.5 V", ""},
    {"125-128", "LCD_R[7],LCD_G[3],LCD_R[6],LCD_G[2]", "out", "2.5 V", ""},
    {"131-134", "LCD_R[5],LCD_G[1],LCD_R[4],LCD_G[0]", "out", "2.5 V", ""},
    {"137-139", "LCD_R[3],LCD_DIM,LCD_R[2]", "out", "2.5 V", ""},
    {"143", "LCD_R[1]", "out", "2.5 V", ""},
    {"145", "LCD_R[0]", "out", "2.5 V", ""},
    {"146", "TOUCH_INT_n", "in", "2.5 V", ""},
    {"149", "LCD_HSD", "out", "2.5 V", ""},
    {"150", "TOUCH_I2C_SDA", "inout", "2.5 V", ""},
    {"151", "LCD_VSD", "out", "2.5 V", ""},
    {"157", "LCD_DCLK", "out", "2.5 V", ""},
};

// Rows for the Wendle alone, at positions that kWendleCommon leaves free, so neither table
// replaces a row of the other. LSENSOR_SCL at 115 and TOUCH_I2C_SCL at 152 have the same name and
// position on both cards, but are outputs here and inout on the Wendle2. A row holds one
// direction, which is why they cannot move to the common table.
const pinmap::Row kWendle[] = {
    {"41", "CAMERA_SCLK", "in", "2.5 V", ""},
    {"43", "CAMERA_SDATA", "inout", "2.5 V", ""},
    {"47-50", "CAMERA_FVAL,CAMERA_D[0],CAMERA_LVAL,CAMERA_D[1]", "in", "2.5 V", ""},
    {"53-54", "CAMERA_STROBE,CAMERA_D[2]", "in", "2.5 V", ""},
    {"55", "CAMERA_TRIGGER", "out", "2.5 V", ""},
    {"56", "CAMERA_D[3]", "in", "2.5 V", ""},
    {"59", "CAMERA_RESET_n", "out", "2.5 V", ""},
    {"60", "CAMERA_D[4]", "in", "2.5 V", ""},
    {"61", "GSENSOR_CS_n", "out", "2.5 V", ""},
    {"62", "CAMERA_D[5]", "in", "2.5 V", ""},
    {"65-68", "GSENSOR_INT1,CAMERA_D[6],GSENSOR_INT2,CAMERA_D[7]", "in", "2.5 V", ""},
    {"71", "GSENSOR_ALT_ADDR", "out", "2.5 V", ""},
    {"72", "CAMERA_D[8]", "in", "2.5 V", ""},
    {"73", "GSENSOR_SDA_SDI_SDIO", "inout", "2.5 V", ""},
    {"74", "CAMERA_D[9]", "in", "2.5 V", ""},
    {"77", "GSENSOR_SCL_SCLK", "out", "2.5 V", ""},
    {"78", "CAMERA_D[10]", "in", "2.5 V", ""},
    {"80", "CAMERA_D[11]", "in", "2.5 V", ""},
    {"90", "LCD_POWER_CTL", "out", "2.5 V", ""},
    {"95", "CAMERA_XCLKIN", "out", "2.5 V", ""},
    {"96", "CAMERA_PIXCLK", "in", "2.5 V", ""},
    {"115", "LSENSOR_SCL", "out", "2.5 V", ""},
    {"152", "TOUCH_I2C_SCL", "out", "2.5 V", ""},
};

// Rows for the Wendle2 alone, again without touching a position of kWendleCommon. LCD_POWER_CTL is
// at 79 here and at 90 on the Wendle, while 90 carries the input MIPI_PIXEL_D[11] on this card.
// Loading the wrong card's table would therefore make the FPGA drive a line that the camera bridge
// drives too. The pixel bus is not in one run: bits 13 and 12 are at 42 and 44, bits 0 to 9 lie
// between 48 and 74, and bits 11 and 10 follow at 90 and 92.
const pinmap::Row kWendle2[] = {
    {"41", "MIPI_I2C_SCL", "inout", "2.5 V", ""},
    {"42", "MIPI_PIXEL_D[13]", "in", "2.5 V", ""},
    {"43", "MIPI_I2C_SDA", "inout", "2.5 V", ""},
    {"44", "MIPI_PIXEL_D[12]", "in", "2.5 V", ""},
    {"47", "MIPI_RESET_n", "out", "2.5 V", ""},
    {"48", "MIPI_PIXEL_D[0]", "in", "2.5 V", ""},
    {"49", "MIPI_CS_n", "out", "2.5 V", ""},
    {"50", "MIPI_PIXEL_D[1]", "in", "2.5 V", ""},
    {"54", "MIPI_PIXEL_D[2]", "in", "2.5 V", ""},
    {"56", "MIPI_PIXEL_D[3]", "in", "2.5 V", ""},
    {"59", "CAMERA_I2C_SDA", "inout", "2.5 V", ""},
    {"60", "MIPI_PIXEL_D[4]", "in", "2.5 V", ""},
    {"61", "MPU_CS_n", "out", "2.5 V", ""},
    {"62", "MIPI_PIXEL_D[5]", "in", "2.5 V", ""},
    {"65-66", "MPU_INT,MIPI_PIXEL_D[6]", "in", "2.5 V", ""},
    {"67", "MPU_FSYNC", "out", "2.5 V", ""},
    {"68", "MIPI_PIXEL_D[7]", "in", "2.5 V", ""},
    {"71", "MPU_AD0_SDO", "out", "2.5 V", ""},
    {"72", "MIPI_PIXEL_D[8]", "in", "2.5 V", ""},
    {"73", "MPU_SDA_SDI", "inout", "2.5 V", ""},
    {"74", "MIPI_PIXEL_D[9]", "in", "2.5 V", ""},
    {"77", "MPU_SCL_SCLK", "inout", "2.5 V", ""},
    {"78", "MIPI_PIXEL_VS", "in", "2.5 V", ""},
    {"79", "LCD_POWER_CTL", "out", "2.5 V", ""},
    {"80", "MIPI_PIXEL_HS", "in", "2.5 V", ""},
    {"90", "MIPI_PIXEL_D[11]", "in", "2.5 V", ""},
    {"92", "MIPI_PIXEL_D[10]", "in", "2.5 V", ""},
    {"95", "MIPI_REFCLK", "out", "2.5 V", ""},
    {"96", "MIPI_PIXEL_CLK", "in", "2.5 V", ""},
    {"97", "MIPI_MCLK", "out", "2.5 V", ""},
    {"115", "LSENSOR_SCL", "inout", "2.5 V", ""},
    {"140", "CAMERA_I2C_SCL", "inout", "2.5 V", ""},
    {"144", "CAMERA_PWDN_n", "out", "2.5 V", ""},
    {"152", "TOUCH_I2C_SCL", "inout", "2.5 V", ""},
};

}  // namespace

// A change to kWendleCommon reaches this card and the Wendle2 alike, so a pin that differs on one
// of them belongs in both cards' own tables.
void LoadHsmcWendlePins(TConnector& c) { pinmap::Walk(c, 160, {kWendleCommon, kWendle}); }

// Neither table uses arg, so no standard is passed. A row added to kWendle2 at a position of the
// common table would overlap it, and the layer order would then matter; today it does not.
void LoadHsmcWendle2Pins(TConnector& c) { pinmap::Walk(c, 160, {kWendleCommon, kWendle2}); }
