#pragma once
// Pin maps of the cards for the 40-pin GPIO header (and the one 80-pin card
// that takes a pair of them) and for the 2x6 Drell header. Maps with an
// IO-standard argument give it to every pin that does not fix its own.
#include <cstdint>

#include "model/Connector.h"

// Camera and display cards.
void LoadGpioOvrekPins(TConnector& c, uint8_t ioStandard);
void LoadGpioPavletPins(TConnector& c, uint8_t ioStandard);
void LoadGpioQenbyPins(TConnector& c, uint8_t ioStandard);
void LoadGpioOrrickPins(TConnector& c, uint8_t ioStandard);
void LoadGpioOrrick2Pins(TConnector& c, uint8_t ioStandard);
void LoadGpioZandrelPins(TConnector& c);
void LoadGpioHarrelPins(TConnector& c, uint8_t ioStandard);

// Converter, USB, sensor and kit cards.
void LoadGpio80PomretPins(TConnector& c, uint8_t ioStandard);
void LoadGpioDovrikFifoPins(TConnector& c, uint8_t ioStandard);
void LoadGpioDovrikNativePins(TConnector& c, uint8_t ioStandard);
void LoadGpioGavrelPins(TConnector& c);
void LoadGpioRovannaPins(TConnector& c);
void LoadGpioPoiselPins(TConnector& c);
void LoadGpioGriskPins(TConnector& c);
void LoadGpioTolvanePins(TConnector& c);
void LoadGpioArduinoPins(TConnector& c);

// Drell 2x6 header cards.
void LoadDrellDefaultPins(TConnector& c);
void LoadDrellVensilPins(TConnector& c);
