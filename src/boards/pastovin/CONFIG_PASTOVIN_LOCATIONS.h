#pragma once
// The Pastovin's location strings (notation: boards/kit/DefinitionKit.h).
namespace pastovin {
extern const char* const kSfpLocations[4];
extern const char* const kHsmcLocations;
}  // namespace pastovin
