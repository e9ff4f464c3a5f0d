// HSMC Debug card: general-purpose lines and LED lines.
#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"
#include "model/MainBoard.h"

namespace {

// HSM_CLKCOUT0 is the card's own spelling. HSM_D stops at 37 and the LED
// lines start at 40: no line is numbered 38 or 39.
const pinmap::Row kDebug[] = {
    {"39-40", "HSM_CLKCOUT0,HSM_CLKIN0", "inout", "2.5 V", ""},
    {"41-44", "HSM_D[0..3]", "inout", "2.5 V", ""},
    {"47-50", "HSM_D[4..7]", "inout", "2.5 V", ""},
    {"53-56", "HSM_D[8..11]", "inout", "2.5 V", ""},
    {"59-62", "HSM_D[12..15]", "inout", "2.5 V", ""},
    {"65-68", "HSM_D[16..19]", "inout", "2.5 V", ""},
    {"71-74", "HSM_D[20..23]", "inout", "2.5 V", ""},
    {"77-80", "HSM_D[24..27]", "inout", "2.5 V", ""},
    {"83-86", "HSM_D[28..31]", "inout", "2.5 V", ""},
    {"89-92", "HSM_D[32..35]", "inout", "2.5 V", ""},
    {"95-96", "HSM_D[36..37]", "inout", "2.5 V", ""},
    {"101-104", "HSM_D_LED[40..43]", "inout", "2.5 V", ""},
    {"107-110", "HSM_D_LED[44..47]", "inout", "2.5 V", ""},
    {"113-116", "HSM_D_LED[48..51]", "inout", "2.5 V", ""},
    {"119-122", "HSM_D_LED[52..55]", "inout", "2.5 V", ""},
    {"125-128", "HSM_D_LED[56..59]", "inout", "2.5 V", ""},
    {"131-134", "HSM_D_LED[60..63]", "inout", "2.5 V", ""},
    {"137-140", "HSM_D_LED[64..67]", "inout", "2.5 V", ""},
    {"143-146", "HSM_D_LED[68..71]", "inout", "2.5 V", ""},
    {"149-152", "HSM_D_LED[72..75]", "inout", "2.5 V", ""},
    {"155-158", "HSM_D_LED[76..79]", "inout", "2.5 V", ""},
    {"160", "HSM_PSNTn", "in", "2.5 V", ""},
};

// On these two boards position 96 is wired as an input.
const pinmap::Row kDebugInputAt96[] = {
    {"96", "HSM_D_IN[37]", "in", "2.5 V", ""},
};

}  // namespace

void LoadHsmcDebugPins(TConnector& c, int32_t mainBoardId) {
    if (mainBoardId == MAINBOARD_MORVAST || mainBoardId == MAINBOARD_CALVENNA)
        pinmap::Walk(c, 160, {kDebug, kDebugInputAt96});
    else
        pinmap::Walk(c, 160, {kDebug});
}
