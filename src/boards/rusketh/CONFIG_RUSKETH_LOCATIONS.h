#pragma once
// The Rusketh's location strings (notation: boards/kit/DefinitionKit.h).
namespace rusketh {
extern const char* const kLedLocations;
extern const char* const kKeyLocations;
extern const char* const kDdrLocations;
extern const char* const kFlashSsramLocations;
extern const char* const kHsmcLocations;
}  // namespace rusketh
