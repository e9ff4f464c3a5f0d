#pragma once
// The Tindrel's location strings (notation: boards/kit/DefinitionKit.h).
namespace tindrel {
extern const char* const kLedLocations;
extern const char* const kButtonLocations;
extern const char* const kSwitchLocations;
extern const char* const kDipLocations;
extern const char* const kHexLocations[2];
extern const char* const kOtgDataLocations;
extern const char* const kOtgAddressLocations;
extern const char* const kDdr2Locations;
extern const char* const kGpioLocations[2];
// One string per Tarvel connector, its pin positions only (kit::TarvelLocations).
extern const char* const kTarvelLocations[4];
}  // namespace tindrel
