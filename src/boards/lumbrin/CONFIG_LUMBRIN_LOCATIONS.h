#pragma once
// The Lumbrin's header location strings (notation: boards/kit/DefinitionKit.h).
namespace lumbrin {
extern const char* const kGpioLocations[2];
}  // namespace lumbrin
