#pragma once
// The Ketterin's header location strings (notation: boards/kit/DefinitionKit.h).
namespace ketterin {
extern const char* const kGpioLocations[2];
}  // namespace ketterin
