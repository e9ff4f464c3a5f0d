#pragma once
// The Holvenne's connector location strings (notation: boards/DefinitionKit.h).
namespace holvenne {
extern const char* const kGpioLocations;
extern const char* const kHsmcLocations;
}  // namespace holvenne
