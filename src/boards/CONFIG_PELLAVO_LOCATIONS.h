#pragma once
// The Pellavo's header location strings (notation: boards/DefinitionKit.h).
namespace pellavo {
extern const char* const kGpioLocations[2];
}  // namespace pellavo
