#pragma once
// What the Ressik and the Skellan carry alike, ball for ball: both boards'
// two 50 MHz oscillators and their SMA clock input sit at the same balls of
// the same Cyclone IV E package, with the same IO standard. Their other
// rows stay each board's own: where two of them read alike, they do so only
// because their locations are not filled in yet ("?").
#include "boards/kit/DefinitionKit.h"
#include "boards/kit/IoStandards.h"
#include "model/Pin.h"

namespace ressikskellan {

inline const kit::TPinRow kClock50 = {"CLOCK_50", "Y2", iostd::IN, iostd::LVTTL, 0, 20};
inline const kit::TPinRow kClock2_50 = {"CLOCK2_50", "AG14", iostd::IN, iostd::LVTTL, 0, 20};
inline const kit::TPinRow kSmaClockIn = {"SMA_CLKIN", "AH14", iostd::IN, iostd::LVTTL};

}  // namespace ressikskellan
