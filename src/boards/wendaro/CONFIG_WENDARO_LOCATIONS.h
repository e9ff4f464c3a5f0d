#pragma once
// Wendaro FPGA locations of its two expansion connectors, one string per
// connector (notation in boards/kit/DefinitionKit.h).

namespace wendaro {

extern const char* const kGpioLocations;
extern const char* const kHsmcLocations;

}  // namespace wendaro
