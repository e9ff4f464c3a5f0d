#pragma once
// The header location strings of the Spindra and the Ketterin (notation:
// boards/kit/DefinitionKit.h).
namespace spindra {
extern const char* const kSpindraGpioLocations[2];
extern const char* const kKetterinGpioLocations[2];
}  // namespace spindra
