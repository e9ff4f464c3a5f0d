#pragma once
// The Gallowyn's location tables (see the .cpp for the notation).
namespace gallowyn {
extern const char* const kHsmcLocations[6][160];
extern const char* const kGpioLocations[2][40];
extern const char* const kPcieLocations[2][12];
extern const char* const kFsmDLocations[32];
extern const char* const kFsmALocations[25];
extern const char* const kDdr3Locations[204];
}  // namespace gallowyn
