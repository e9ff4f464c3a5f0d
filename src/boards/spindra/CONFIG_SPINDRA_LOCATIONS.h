#pragma once
// The Spindra's header location strings (notation: boards/kit/DefinitionKit.h).
namespace spindra {
extern const char* const kGpioLocations[2];
}  // namespace spindra
