#pragma once
// The Frisande's connector locations (notation: boards/kit/DefinitionKit.h).
namespace frisande {
extern const char* const kGpioLocations;
}  // namespace frisande
