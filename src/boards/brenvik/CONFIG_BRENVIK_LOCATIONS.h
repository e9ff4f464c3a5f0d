#pragma once
// The Brenvik's location strings (notation: boards/kit/DefinitionKit.h); both
// nodes share them.
namespace brenvik {
extern const char* const kOscLocations;
extern const char* const kHsmcLocations[4];
extern const char* const kDdr2Locations;
}  // namespace brenvik
