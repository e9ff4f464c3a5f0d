#pragma once
// The Vornel's header location strings (notation: boards/kit/DefinitionKit.h).
namespace vornel {
extern const char* const kGpioLocations[2];
}  // namespace vornel
