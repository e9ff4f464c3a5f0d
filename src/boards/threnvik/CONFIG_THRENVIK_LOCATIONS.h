#pragma once
// The Threnvik's Drell 2x6 header, eight signal positions (notation:
// boards/kit/DefinitionKit.h).
namespace threnvik {
extern const char* const kDrellLocations;
}  // namespace threnvik
