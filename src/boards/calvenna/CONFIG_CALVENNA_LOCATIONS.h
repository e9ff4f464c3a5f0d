/*
 * Declares the FPGA pin location strings of the Calvenna's connectors and on-board buses; the two
 * arrays are indexed by port, with port A at 0.
 */
#pragma once
// The Calvenna's location strings (notation: boards/kit/DefinitionKit.h).
namespace calvenna {
extern const char* const kHsmcLocations[2];
extern const char* const kFmcLocations[4];
extern const char* const kDdr3Locations;
extern const char* const kLedLocations;
extern const char* const kButtonLocations;
extern const char* const kSwitchLocations;
extern const char* const kFsmDataLocations;
extern const char* const kFsmAddressLocations;
}  // namespace calvenna
