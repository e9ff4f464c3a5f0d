// Plenn card: Santa Cruz interface, SD card socket and Mictor connector.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"

namespace {

// Describes the card as a table of connector positions and hands it to pinmap::Walk together with
// the caller's connector. A row pairs a position or range with the same number of names, in order,
// and gives them one direction and one I/O standard, so 41-42 puts PLENN_SD_DAT[0] at 41 and
// PLENN_SD_DAT[3] at 42. Bus indexes follow the wiring, not the position: 61 carries
// HSPROTO_IO[33] and 65 carries HSPROTO_IO[32], so sorting them would assign the wrong pins.
// Positions without a row, such as 45 and 46, carry no signal.
const pinmap::Row kPlenn[] = {
    {"33", "PLENN_SDA", "inout", "arg", ""},
    {"34", "PLENN_SCL", "out", "arg", ""},
    {"39", "PLENN_SD_DAT[1]", "inout", "2.5 V", ""},
    {"40", "PLENN_SD_WPn", "in", "2.5 V", ""},
    {"41-42", "PLENN_SD_DAT[0],PLENN_SD_DAT[3]", "inout", "2.5 V", ""},
    {"43", "PLENN_SD_CLK", "out", "2.5 V", ""},
    {"44", "PLENN_SD_DAT[2]", "inout", "2.5 V", ""},
    {"47", "PLENN_SD_CMD", "inout", "2.5 V", ""},
    {"48", "HSPROTO_RESET", "out", "2.5 V", ""},
    {"49-50", "HSPROTO_IO[40],HSPROTO_IO[0]", "inout", "2.5 V", ""},
    {"53-56", "HSPROTO_IO[29],HSPROTO_IO[1],HSPROTO_IO[30],HSPROTO_IO[2]", "inout", "2.5 V", ""},
    {"59-62", "HSPROTO_IO[31],HSPROTO_IO[3],HSPROTO_IO[33],HSPROTO_IO[4]", "inout", "2.5 V", ""},
    {"65-68", "HSPROTO_IO[32],HSPROTO_IO[5],HSPROTO_IO[35],HSPROTO_IO[6]", "inout", "2.5 V", ""},
    {"71-74", "HSPROTO_IO[34],HSPROTO_IO[7],HSPROTO_IO[37],HSPROTO_IO[8]", "inout", "2.5 V", ""},
    {"77-80", "HSPROTO_IO[36],HSPROTO_IO[9],HSPROTO_IO[39],HSPROTO_IO[10]", "inout", "2.5 V", ""},
    {"83-86", "HSPROTO_IO[38],HSPROTO_IO[11],HSPROTO_IO[15],HSPROTO_IO[12]", "inout", "2.5 V", ""},
    {"89-92", "HSPROTO_IO[16],HSPROTO_IO[13],HSPROTO_IO[17],HSPROTO_IO[14]", "inout", "2.5 V", ""},
    {"95", "OSC", "out", "2.5 V", ""},
    {"96-98", "EXT_CLK,CLK1,CLK2", "in", "2.5 V", ""},
    {"101-104", "MICTOR_D[0],MICTOR_D[14],MICTOR_D[1],MICTOR_D[15]", "inout", "2.5 V", ""},
    {"107-110", "MICTOR_D[4],MICTOR_D[16],MICTOR_D[5],MICTOR_D[17]", "inout", "2.5 V", ""},
    {"113-116", "MICTOR_D[2],MICTOR_D[18],MICTOR_D[3],MICTOR_D[19]", "inout", "2.5 V", ""},
    {"119-122", "MICTOR_D[6],MICTOR_D[20],MICTOR_D[13],MICTOR_D[21]", "inout", "2.5 V", ""},
    {"125-128", "MICTOR_D[12],MICTOR_D[22],MICTOR_D[11],MICTOR_D[23]", "inout", "2.5 V", ""},
    {"131-134", "MICTOR_D[10],MICTOR_D[24],MICTOR_D[9],HSPROTO_IO[23]", "inout", "2.5 V", ""},
    {"137-140", "MICTOR_D[8],HSPROTO_IO[24],MICTOR_D[7],HSPROTO_IO[25]", "inout", "2.5 V", ""},
    {"143-146", "HSPROTO_IO[18],HSPROTO_IO[26],HSPROTO_IO[19],HSPROTO_IO[27]", "inout", "2.5 V", ""},
    {"149", "HSPROTO_IO[20]", "inout", "2.5 V", ""},
    {"150", "HSPROTO_CARDSEL", "out", "2.5 V", ""},
    {"151-152", "HSPROTO_IO[21],HSPROTO_IO[28]", "inout", "2.5 V", ""},
    {"155", "HSPROTO_IO[22]", "inout", "2.5 V", ""},
    {"156", "MICTOR_CLK", "in", "2.5 V", ""},
    {"157", "TR_CLK", "out", "2.5 V", ""},
};

}  // namespace

void LoadHsmcPlennPins(TConnector& c, uint8_t ioStd) { pinmap::Walk(c, 160, {kPlenn}, {{ioStd}, ""}); }
