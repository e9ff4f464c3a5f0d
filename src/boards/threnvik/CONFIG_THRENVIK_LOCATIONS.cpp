/*
 * Holds the FPGA pin locations of the Drell header's signal positions.
 */
#include "boards/threnvik/CONFIG_THRENVIK_LOCATIONS.h"

namespace threnvik {

const char* const kDrellLocations = "Y17 AA17 V16 W15 AB16 AA16 Y16 W16";

}  // namespace threnvik
