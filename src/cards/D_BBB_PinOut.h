#pragma once
// Names of the BBB expansion header's pins (rows P8 and P9) in the header
// modes whose naming the Pravelle board definition looks up pin by pin.
#include <cstdint>
#include <string>

// One compiled-in record per header pin; an empty name means the mode leaves
// the pin unused.
struct BBB_PIN_INFO {
    char szName[32];
    int32_t Direction;
    int32_t IoStandard;
};
static_assert(sizeof(BBB_PIN_INFO) == 40);

enum : uint8_t { BBB_MODE_DEFAULT = 1, BBB_MODE_WIFI_BLE = 2, BBB_MODE_7 = 10 };
constexpr int BBB_HEADER_PINS = 46;

// Mode 2 or 10, header 0 (P8) or 1 (P9), PinIndex 1..46: sets all three
// outputs (an empty name for a pin the mode leaves out) and returns true.
// Any other mode returns false and leaves the outputs alone. Mode 1, another
// header in modes 2 and 10, and a pin outside 1..46 are internal errors.
bool GetBbbPinInfo(uint8_t mode, uint8_t header, int32_t PinIndex, int32_t& ioStandard, int32_t& direction,
                   std::string& name);
