#pragma once
// The Gallowyn's location strings (notation: boards/kit/DefinitionKit.h).
namespace gallowyn {
extern const char* const kHsmcLocations[6];
extern const char* const kGpioLocations[2];
extern const char* const kDdr3Locations;
}  // namespace gallowyn
