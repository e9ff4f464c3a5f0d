// Harrel-FMC: MIPI camera, HDMI transmitter and the Drell header, all
// single-ended in rows C, D, G and H.
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

namespace {

// A "/n" after a range is its step, so "90-98/4" covers positions 90, 94 and 98 and gives them
// MIPI_PIXEL_D[9], MIPI_PIXEL_D[1] and MIPI_PIXEL_VS. Rows may interleave, as "91-99/4" does with
// it, but must not share a position. The number of names has to equal the number of positions:
// "134-146/3" has five of each. A bus range may also run downwards: "HDMI_TX_D[23..22]" puts bit
// 23 on 287 and bit 22 on 288.
const FmcRow kRows[] = {
    {"90-98/4", "MIPI_PIXEL_D[9],MIPI_PIXEL_D[1],MIPI_PIXEL_VS", "in", "2.5 V", 0x01},
    {"91-99/4", "MIPI_PIXEL_D[6],MIPI_PIXEL_D[2],MIPI_PIXEL_HS", "in", "2.5 V", 0x01},
    {"102-103", "DRELL_D[0..1]", "inout", "2.5 V", 0x01},
    {"106-107", "HDMI_TX_D[3],CAMERA_PWDN_n", "out", "2.5 V", 0x01},
    {"134-146/3", "HDMI_TX_D[17],HDMI_TX_D[13],HDMI_I2S[1],HDMI_TX_CLK,HDMI_TX_D[5]", "out", "2.5 V", 0x01},
    {"135-147/3", "HDMI_TX_D[16],HDMI_TX_D[10],HDMI_MCLK,HDMI_TX_D[7],HDMI_TX_D[2]", "out", "2.5 V", 0x01},
    {"155", "DRELL_D[3]", "inout", "2.5 V", 0x01},
    {"242-243", "DRELL_D[6..7]", "inout", "2.5 V", 0x01},
    {"246", "DRELL_D[2]", "inout", "2.5 V", 0x01},
    {"249-255/3", "MIPI_PIXEL_D[8],MIPI_PIXEL_D[4],MIPI_PIXEL_D[3]", "in", "2.5 V", 0x01},
    {"250-259/3", "MIPI_PIXEL_D[7],MIPI_PIXEL_D[5],MIPI_PIXEL_D[0],HDMI_TX_INT", "in", "2.5 V", 0x01},
    {"258", "MIPI_REFCLK", "out", "2.5 V", 0x01},
    {"261-262", "MIPI_I2C_SCL,MIPI_I2C_SDA", "inout", "2.5 V", 0x01},
    {"264-265", "MIPI_RESET_n,MIPI_CS_n", "out", "2.5 V", 0x01},
    {"267-268", "CAMERA_I2C_SCL,CAMERA_I2C_SDA", "inout", "2.5 V", 0x01},
    {"270-271", "HDMI_I2C_SDA,HDMI_I2C_SCL", "inout", "2.5 V", 0x01},
    {"273", "MIPI_PIXEL_CLK", "in", "2.5 V", 0x01},
    {"274-276/2", "HDMI_TX_VS,HDMI_I2S[2]", "out", "2.5 V", 0x01},
    {"277", "HDMI_SCLK", "out", "2.5 V", 0x01},
    {"284-285", "DRELL_D[4..5]", "inout", "2.5 V", 0x01},
    {"287-288", "HDMI_TX_D[23..22]", "out", "2.5 V", 0x01},
    {"290-291", "HDMI_TX_D[21..20]", "out", "2.5 V", 0x01},
    {"293-294", "HDMI_TX_D[19..18]", "out", "2.5 V", 0x01},
    {"296-317/3",
     "HDMI_TX_D[15],HDMI_TX_D[12],HDMI_TX_D[9],HDMI_TX_D[6],HDMI_TX_D[1],HDMI_TX_DE,HDMI_SPDIF,HDMI_I2S[3]", "out",
     "2.5 V", 0x01},
    {"297-318/3",
     "HDMI_TX_D[14],HDMI_TX_D[11],HDMI_TX_D[8],HDMI_TX_D[4],HDMI_TX_D[0],HDMI_TX_HS,HDMI_I2S[0],HDMI_LRCLK", "out",
     "2.5 V", 0x01},
};

}  // namespace

const FmcTable32& szFmcHarrel() {
    // The rows are expanded on the first call only; later calls return the same table.
    static const FmcTable32 t = BuildFmcTable32(kRows);
    return t;
}

// The walk mode isn't part of the table but chosen here: this card passes SkipMark, while the
// HDMI-FMC card passes NotFitted to the same function, so a new card's map can't simply copy
// either call.
void LoadFmcHarrelPins(TConnector& c) { WalkFmcCardTable(c, szFmcHarrel(), FmcCardWalk::SkipMark); }
