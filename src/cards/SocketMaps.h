#pragma once
// The memory-socket maps, reached only through TDaughterBoard's socket
// functions. Arguments: the differential-strobe flag, the IO standard of the
// serial-bus pins (arg) and of the address-select pins (argB).
#include <cstdint>

#include "model/Connector.h"

void LoadSodimmDdr2Pins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);
void LoadSodimmDdr3LowerCasePins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);
void LoadSodimmDdr3Sstl15Pins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);
void LoadSodimmDdr3Pins(TConnector& c, uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);
