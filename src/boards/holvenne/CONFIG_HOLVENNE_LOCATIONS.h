#pragma once
// The Holvenne's connector location strings (notation: boards/kit/DefinitionKit.h).
namespace holvenne {
extern const char* const kGpioLocations;
extern const char* const kHsmcLocations;
}  // namespace holvenne
