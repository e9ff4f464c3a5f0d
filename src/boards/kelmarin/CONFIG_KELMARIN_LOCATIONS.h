#pragma once
// The Kelmarin's location strings (notation: boards/kit/DefinitionKit.h).
namespace kelmarin {
extern const char* const kQdrLocations[4];
extern const char* const kSfpLocations[4];
extern const char* const kDdr3Locations[2];
}  // namespace kelmarin
