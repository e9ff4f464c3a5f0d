#include "boards/orvale/CONFIG_ORVALE_LOCATIONS.h"

// "?" where the board's documentation supplies the location.
namespace orvale {
const char* const kLedLocations = "?*4";
const char* const kButtonLocations = "?*2";
const char* const kGpioLocations = "?*10";
const char* const kTarvel23Wired = "?*132";
const char* const kTarvel1Wired = "?*132";
}  // namespace orvale
