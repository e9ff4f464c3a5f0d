// Generic use of the 2x6 Drell header: its eight signal lines as one bus.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
const pinmap::Row kDrell[] = {
    {"1-8", "GPIO[0..7]", "inout", "3.3-V LVTTL", ""},
};
}  // namespace

void LoadDrellDefaultPins(TConnector& c) { pinmap::Walk(c, 8, {kDrell}); }
