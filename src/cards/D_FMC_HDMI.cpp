// HDMI-FMC: parallel HDMI transmitter and receiver, all single-ended.
#include "cards/FmcPinTables.h"
#include "cards/FmcTarvelMaps.h"

namespace {

// One row carries one direction, so an evenly spaced run of positions is split wherever the
// direction changes. The run 129, 132, 135 is "out", 138 is the "in" line SII9136_INT, and
// "141-147/3" goes on as "out"; to change one signal's direction, take it out of its row and give
// it a row of its own. Ranges may enclose each other as long as no position repeats: "264-268/4"
// takes 264 and 268, and "265-267/2" takes 265 and 267 between them. Direction doesn't follow from
// the kind of name: the CSCL lines are "inout", but FMC_I2C_SCL and RX0_DDC_SCL are "out".
const FmcRow kRows[] = {
    {"90-114/4", "TX_I2S[0],TX_BD[6],TX_BD[8],TX_RD[3],TX_RD[8],FMC_I2C_SCL,FMC_GA[0]", "out", "2.5 V", 0x01},
    {"91-107/4", "TX_BD[5],TX_BD[9],TX_HS,TX_RD[2],TX_GD[7]", "out", "2.5 V", 0x01},
    {"111", "FMC_I2C_SDA", "inout", "2.5 V", 0x01},
    {"128-143/3", "TX_PCLK,TX_BD[10],TX_BD[7],TX_BD[0],TX_RD[6],TX_RD[1]", "out", "2.5 V", 0x01},
    {"129-135/3", "SII9136_RST_n,TX_BD[4],TX_MCLK", "out", "2.5 V", 0x01},
    {"138", "SII9136_INT", "in", "2.5 V", 0x01},
    {"141-147/3", "TX_RD[4],TX_GD[9],TX_GD[6]", "out", "2.5 V", 0x01},
    {"146", "SII9136_SII9678_CSDA_FMC", "inout", "2.5 V", 0x01},
    {"155", "FMC_GA[1]", "out", "2.5 V", 0x01},
    {"162", "SII9679_ADV7619_CSDA_FMC", "inout", "2.5 V", 0x01},
    {"166-167", "RX_GD[3],RX_GD[1]", "in", "2.5 V", 0x01},
    {"169-190/3", "RX_GD[2],RX_BD[14],RX_BD[13],RX_BD[5],RX_BD[2],RX_AP[4],RX_RD[11],RX_GD[8]", "in", "2.5 V", 0x01},
    {"170-188/3", "RX_GD[0],RX_BD[12],RX_BD[9],RX_BD[1],RX_AP[0],RX_SCLK,RX_RD[10]", "in", "2.5 V", 0x01},
    {"191-193/2", "SII9679_RST_N_FMC,RX0_DDC_SCL", "out", "2.5 V", 0x01},
    {"194", "RX0_DDC_SDA", "inout", "2.5 V", 0x01},
    {"196", "RX_GD[15]", "in", "2.5 V", 0x01},
    {"204", "SII9679_ADV7619_CSCL_FMC", "inout", "2.5 V", 0x01},
    {"205-207/2", "RX_MCLK,RX_GD[6]", "in", "2.5 V", 0x01},
    {"208-210/2", "RX_BD[0],RX_DE", "in", "2.5 V", 0x01},
    {"211-213/2", "RX_BD[8],RX_VS", "in", "2.5 V", 0x01},
    {"214-216/2", "RX_HS,RX_BD[11]", "in", "2.5 V", 0x01},
    {"217-238/3", "RX_BD[7],RX_GD[7],RX_AP[3],RX_RD[12],RX_GD[9],RX_GD[14],RX_RD[0],RX_RD[7]", "in", "2.5 V", 0x01},
    {"219-237/3", "RX_BD[3],RX_AP[2],RX_AP[5],RX_RD[8],RX_GD[13],RX_RD[1],RX_RD[4]", "in", "2.5 V", 0x01},
    {"246", "RX_PCLK", "in", "2.5 V", 0x01},
    {"249-255/3", "ADV7619_CS_n,TX_GD[1],TX_BD[3]", "out", "2.5 V", 0x01},
    {"250-256/3", "TX_GD[3],ADV7619_RESET_n,TX_BD[2]", "out", "2.5 V", 0x01},
    {"258-259", "RX_BD[6],RX_BD[4]", "in", "2.5 V", 0x01},
    {"261-262", "TX_RD[5],TX_GD[11]", "out", "2.5 V", 0x01},
    {"264-268/4", "ADV7619_INT,RX_RD[9]", "in", "2.5 V", 0x01},
    {"265-267/2", "TX_GD[8],TX_GD[4]", "out", "2.5 V", 0x01},
    {"270-271", "RX_GD[11..12]", "in", "2.5 V", 0x01},
    {"273", "SII9678_RST_n", "out", "2.5 V", 0x01},
    {"274-276/2", "SII9678_INT,RX_RD[3]", "in", "2.5 V", 0x01},
    {"277", "RX_RD[6]", "in", "2.5 V", 0x01},
    {"287-288", "TX_SCK,TX_WS", "out", "2.5 V", 0x01},
    {"290-291", "TX_I2S[1],TX_GD[2]", "out", "2.5 V", 0x01},
    {"293-294", "TX_GD[0],TX_BD[11]", "out", "2.5 V", 0x01},
    {"296-317/3", "TX_BD[1],TX_DE,TX_RD[0],TX_DSR3L,TX_GD[5],TX_SPDIF,TX_I2S[2],TX_RD[10]", "out", "2.5 V", 0x01},
    {"297-306/3", "TX_VS,TX_RD[7],TX_GD[10],TX_DSR3R", "out", "2.5 V", 0x01},
    {"309", "SII9136_SII9678_CSCL_FMC", "inout", "2.5 V", 0x01},
    {"312-318/3", "TX_I2S[3],TX_RD[11],TX_RD[9]", "out", "2.5 V", 0x01},
    {"322-323", "RX_RD[15..14]", "in", "2.5 V", 0x01},
    {"326", "RX_GD[5]", "in", "2.5 V", 0x01},
    {"329-350/3", "RX_GD[4],RX_BD[15],RX_BD[10],RX_AP[1],SII9679_INT_FMC,RX_RD[13],RX_RD[2],RX_GD[10]", "in", "2.5 V",
     0x01},
    {"356", "RX_RD[5]", "in", "2.5 V", 0x01},
};

}  // namespace

const FmcTable32& szFmcHdmi() {
    // kRows is read just once, when the first caller arrives; the finished table then serves every
    // later call.
    static const FmcTable32 t = BuildFmcTable32(kRows);
    return t;
}

// Nothing derived from the main board reaches this map: its dispatcher route drops the CardArgs,
// so the directions and the "2.5 V" written in the rows are what the walk gets whichever board
// carries the card.
void LoadFmcHdmiPins(TConnector& c) { WalkFmcCardTable(c, szFmcHdmi(), FmcCardWalk::NotFitted); }
