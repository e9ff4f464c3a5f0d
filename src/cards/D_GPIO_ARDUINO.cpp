// Arduino digital adaptor on a 40-pin GPIO header: the 16 digital lines of
// the shield, numbered straight across the header's power pins.
#include "cards/GpioCardMaps.h"
#include "cards/PinMap.h"

namespace {
const pinmap::Row kArduino[] = {
    {"4-10", "Arduino_IO[0..6]", "inout", "3.3-V LVTTL", ""},
    {"13-21", "Arduino_IO[7..15]", "inout", "3.3-V LVTTL", ""},
};
}  // namespace

void LoadGpioArduinoPins(TConnector& c) { pinmap::Walk(c, 40, {kArduino}); }
