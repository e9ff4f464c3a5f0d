#pragma once
// The Fennick's location strings (notation: boards/kit/DefinitionKit.h).
namespace fennick {
extern const char* const kLedLocations;
extern const char* const kSdramDataLocations;
extern const char* const kSdramAddressLocations;
extern const char* const kHeaderLocations;
extern const char* const kGpioLocations[2];
}  // namespace fennick
