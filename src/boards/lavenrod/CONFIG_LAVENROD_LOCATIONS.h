#pragma once
// The Lavenrod's connector locations (notation: boards/kit/DefinitionKit.h).
namespace lavenrod {
extern const char* const kGpioLocations;
extern const char* const kHsmcLocations;
}  // namespace lavenrod
