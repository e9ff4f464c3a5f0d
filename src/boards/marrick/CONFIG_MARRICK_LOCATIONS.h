#pragma once
// The Marrick's header location strings (notation: boards/kit/DefinitionKit.h).
namespace marrick {
extern const char* const kGpioLocations[2];
}  // namespace marrick
