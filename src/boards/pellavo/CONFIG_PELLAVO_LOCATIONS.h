#pragma once
// The Pellavo's header location strings (notation: boards/kit/DefinitionKit.h).
namespace pellavo {
extern const char* const kGpioLocations[2];
}  // namespace pellavo
