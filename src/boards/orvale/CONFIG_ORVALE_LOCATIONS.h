#pragma once
// The Orvale's location strings (notation: boards/kit/DefinitionKit.h).
namespace orvale {
extern const char* const kLedLocations;
extern const char* const kButtonLocations;
extern const char* const kGpioLocations;
// The 132 wired positions of each Tarvel connector, in position order.
extern const char* const kTarvel23Wired;
extern const char* const kTarvel1Wired;
}  // namespace orvale
