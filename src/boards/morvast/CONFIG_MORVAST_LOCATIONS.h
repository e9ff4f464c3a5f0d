#pragma once
// Morvast FPGA locations, one string per connector (notation in boards/kit/DefinitionKit.h).
namespace morvast {
extern const char* const kHsmcLocations[2];
extern const char* const kGpioLocations[2];
extern const char* const kDdr2Locations[2];
}  // namespace morvast
