#pragma once
// The Pravelle's BBB header halves, 46 positions each (notation:
// boards/kit/DefinitionKit.h).
namespace pravelle {
extern const char* const kBbbP8Locations;
extern const char* const kBbbP9Locations;
}  // namespace pravelle
