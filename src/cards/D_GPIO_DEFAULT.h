#pragma once
// The generic maps of the 40-pin GPIO header.
#include <cstdint>
#include <string>

#include "model/Connector.h"

// Numbered naming (GPIO[0..35]) with the naming flag set, the legacy
// GPIO_D / GPIO_CLKIN / GPIO_CLKOUT naming with it clear.
void LoadGpioDefaultPins(TConnector& c, uint8_t numberedNaming, uint8_t ioStandard);
// BUS[0..35], the bus name used exactly as given.
void LoadGpioDefaultBusPins(TConnector& c, const std::string& busName, uint8_t ioStandard);
// Name suffixes that the connector prefix completes; always "3.3-V LVTTL".
void LoadGpioDefaultFennickPins(TConnector& c);
