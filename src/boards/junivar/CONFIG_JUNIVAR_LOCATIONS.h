#pragma once
// The Junivar's header location strings (notation: boards/kit/DefinitionKit.h).
namespace junivar {
extern const char* const kGpioLocations[2];
}  // namespace junivar
