// Kelmarin FPGA locations of the memories and cages, one string per part
// (notation in boards/kit/DefinitionKit.h: "?" a pin whose location is not filled
// in yet, "-" no FPGA pin at that position). Locations not yet known stay
// "?" until they are copied from the board's documentation.
// Strings that read as the Pastovin's do so only while they are "?": they stay
// this board's own.
#include "boards/kelmarin/CONFIG_KELMARIN_LOCATIONS.h"

namespace kelmarin {

// 68 pins each, in the order of s5::AddQdrPins.
const char* const kQdrLocations[4] = {"?*68", "?*68", "?*68", "?*68"};

// TX_p, RX_p, RATESEL[0..1], LOS, MOD0_PRSNT_n, MOD1_SCL, MOD2_SDA, TXDISABLE, TXFAULT.
const char* const kSfpLocations[4] = {"?*10", "?*10", "?*10", "?*10"};

// The two DDR3 SODIMM sockets, positions 1 to 204; both route the same 124
// positions (the address straps SA0 and SA1 are not among them).
#define KELMARIN_DDR3_SOCKET                                                                                       \
    "1..3:- 4..7:? 8..9:- 10..12:? 13..14:- 15..18:? 19..20:- 21..24:? 25..26:- 27..30:? 31..32:- 33..36:? "       \
    "37..38:- 39..42:? 43..44:- 45..47:? 48..49:- 50..53:? 54..55:- 56..59:? 60..61:- 62..64:? 65..66:- 67..70:? " \
    "71..72:- 73..74:? 75..77:- 78..80:? 81..82:- 83..86:? 87..88:- 89..92:? 93..94:- 95..98:? 99..100:- "         \
    "101..104:? 105..106:- 107..110:? 111..112:- 113..116:? 117..118:- 119..121:? 122..128:- 129..132:? "          \
    "133..134:- 135..137:? 138..139:- 140..143:? 144..145:- 146..149:? 150..151:- 152..154:? 155..156:- "          \
    "157..160:? 161..162:- 163..166:? 167..168:- 169..171:? 172..173:- 174..177:? 178..179:- 180..183:? "          \
    "184..185:- 186..188:? 189..190:- 191..194:? 195..197:- 198:? 199:- 200:? 201:- 202:? 203..204:-"
const char* const kDdr3Locations[2] = {KELMARIN_DDR3_SOCKET, KELMARIN_DDR3_SOCKET};

}  // namespace kelmarin
