#pragma once
// The Quasset's header location strings (notation: boards/kit/DefinitionKit.h).
namespace quasset {
extern const char* const kGpioLocations[2];
}  // namespace quasset
