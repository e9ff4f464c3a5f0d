#pragma once
// The Tovrelle's GPIO header location string (notation: boards/kit/DefinitionKit.h).
namespace tovrelle {
extern const char* const kGpioLocations;
}  // namespace tovrelle
