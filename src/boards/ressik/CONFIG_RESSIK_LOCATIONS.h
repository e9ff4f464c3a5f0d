#pragma once
// Ressik FPGA locations of its two expansion connectors, one string per
// connector (notation in boards/kit/DefinitionKit.h).

namespace ressik {

extern const char* const kGpioLocations;
extern const char* const kHsmcLocations;

}  // namespace ressik
