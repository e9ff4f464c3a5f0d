// Sevrin adaptor: the HSMC connector brought out to two 36-signal PIO
// headers, J3 (GPIO1_*) and J2 (GPIO0_*, 60 positions higher), optionally
// with an Ovrek camera on either or both headers.
#include <string>
#include <vector>

#include "cards/HsmcTestAdaptorCardMaps.h"
#include "cards/PinMap.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"

namespace {

// Whole names, not bus members: the headers number their pins this way.
const pinmap::Row kSevrin[] = {
    {"47-50", "GPIO1_35,GPIO1_31,GPIO1_33,GPIO1_29", "inout", "arg", ""},
    {"53-56", "GPIO1_34,GPIO1_27,GPIO1_32,GPIO1_25", "inout", "arg", ""},
    {"59-62", "GPIO1_30,GPIO1_23,GPIO1_28,GPIO1_21", "inout", "arg", ""},
    {"65-68", "GPIO1_26,GPIO1_19,GPIO1_24,GPIO1_17", "inout", "arg", ""},
    {"71-74", "GPIO1_22,GPIO1_15,GPIO1_20,GPIO1_13", "inout", "arg", ""},
    {"77-80", "GPIO1_14,GPIO1_11,GPIO1_12,GPIO1_9", "inout", "arg", ""},
    {"83-86", "GPIO1_10,GPIO1_7,GPIO1_8,GPIO1_5", "inout", "arg", ""},
    {"89-92", "GPIO1_6,GPIO1_3,GPIO1_4,GPIO1_1", "inout", "arg", ""},
    {"95-98", "GPIO1_18,GPIO1_2,GPIO1_16,GPIO1_0", "inout", "arg", ""},
    {"107-110", "GPIO0_35,GPIO0_31,GPIO0_33,GPIO0_29", "inout", "arg", ""},
    {"113-116", "GPIO0_34,GPIO0_27,GPIO0_32,GPIO0_25", "inout", "arg", ""},
    {"119-122", "GPIO0_30,GPIO0_23,GPIO0_28,GPIO0_21", "inout", "arg", ""},
    {"125-128", "GPIO0_26,GPIO0_19,GPIO0_24,GPIO0_17", "inout", "arg", ""},
    {"131-134", "GPIO0_22,GPIO0_15,GPIO0_20,GPIO0_13", "inout", "arg", ""},
    {"137-140", "GPIO0_14,GPIO0_11,GPIO0_12,GPIO0_9", "inout", "arg", ""},
    {"143-146", "GPIO0_10,GPIO0_7,GPIO0_8,GPIO0_5", "inout", "arg", ""},
    {"149-152", "GPIO0_6,GPIO0_3,GPIO0_4,GPIO0_1", "inout", "arg", ""},
    {"155-158", "GPIO0_18,GPIO0_2,GPIO0_16,GPIO0_0", "inout", "arg", ""},
};

// The Skellan drives these four header lines itself, so they are inputs there.
const pinmap::Row szSevrinSkellanPatch[] = {
    {"96", "GPIO1_2", "in", "arg", ""},
    {"98", "GPIO1_0", "in", "arg", ""},
    {"156", "GPIO0_2", "in", "arg", ""},
    {"158", "GPIO0_0", "in", "arg", ""},
};

// The camera's signals as they sit on header J3; "%s" is the prefix that
// tells two cameras apart. Header J2 carries them kJ2AboveJ3 positions higher.
const pinmap::Row szOvrek_J3[] = {
    {"60", "%sSDATA", "inout", "arg", ""},
    {"62", "%sLVAL", "in", "arg", ""},
    {"66", "%sTRIGGER", "out", "arg", ""},
    {"67", "%sSCLK", "inout", "arg", ""},
    {"68", "%sRESET_N", "out", "arg", ""},
    {"71", "%sFVAL", "in", "arg", ""},
    {"73-74", "%sSTROBE,%sD[0]", "in", "arg", ""},
    {"78-80", "%sD[2],%sD[1],%sD[4]", "in", "arg", ""},
    {"83-86", "%sD[3],%sD[6],%sD[5],%sD[8]", "in", "arg", ""},
    {"89-92", "%sD[7],%sD[10],%sD[9],%sD[11]", "in", "arg", ""},
    {"97", "%sXCLKIN", "out", "arg", ""},
    {"98", "%sPIXCLK", "in", "arg", ""},
};
constexpr int kJ2AboveJ3 = 60;
constexpr int kPositions = 160;

std::vector<pinmap::Entry> SevrinEntries(uint8_t ioStd, uint8_t mainBoardId) {
    const pinmap::Args args{{ioStd}, ""};
    if (mainBoardId == MAINBOARD_SKELLAN) return pinmap::Expand(kPositions, {kSevrin, szSevrinSkellanPatch}, args);
    return pinmap::Expand(kPositions, {kSevrin}, args);
}

// Camera names and directions replace the header pins at the camera's
// positions; a position without a header pin takes nothing.
void PlaceCamera(std::vector<pinmap::Entry>& map, int shift, const char* prefix, uint8_t ioStd) {
    const std::vector<pinmap::Entry> camera = pinmap::Expand(kPositions, {szOvrek_J3}, {{ioStd}, prefix});
    for (size_t i = 0; i < camera.size(); ++i) {
        if (!camera[i].used) continue;
        pinmap::Entry& target = map.at(i + static_cast<size_t>(shift));
        if (target.used) target = camera[i];
    }
}

// The header pins a camera does not use stay in their slots but carry no
// direction, so no generated file mentions them.
void SwitchOffNonCamera(std::vector<pinmap::Entry>& map, int first, int last) {
    for (int p = first; p <= last; ++p) {
        pinmap::Entry& e = map[static_cast<size_t>(p - 1)];
        if (e.used && e.name.find("OVREK") == std::string::npos) e.dir = DIRECTION_NONE;
    }
}

}  // namespace

void LoadHsmcSevrinPins(TConnector& c, uint8_t ioStd, uint8_t mainBoardId) {
    pinmap::Append(c, SevrinEntries(ioStd, mainBoardId));
}

void LoadHsmcSevrinOvrekPins(TConnector& c, uint8_t j2, uint8_t j3, uint8_t ioStd, uint8_t mainBoardId) {
    Q_ASSERT(j2 || j3);
    std::vector<pinmap::Entry> map = SevrinEntries(ioStd, mainBoardId);
    if (j2 && j3) {
        PlaceCamera(map, kJ2AboveJ3, "OVREK_0_", ioStd);
        PlaceCamera(map, 0, "OVREK_1_", ioStd);
        SwitchOffNonCamera(map, 1, 160);
    } else if (j2) {
        PlaceCamera(map, kJ2AboveJ3, "OVREK_", ioStd);
        SwitchOffNonCamera(map, 100, 160);
    } else {
        PlaceCamera(map, 0, "OVREK_", ioStd);
        SwitchOffNonCamera(map, 1, 99);
    }
    pinmap::Append(c, map);
}
