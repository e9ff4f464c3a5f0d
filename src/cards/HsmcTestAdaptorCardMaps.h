#pragma once
// Maps of the HSMC test, interface, adaptor, display, HDMI and Camera Link
// cards. Each appends exactly 160 entries to a cleared daughter board.
#include <cstdint>

#include "model/Connector.h"

// Test and interface cards.
void LoadHsmcDebugPins(TConnector& c, int32_t mainBoardId);
void LoadHsmcLoopbackPins(TConnector& c, uint8_t withTransceivers, uint8_t ioStd);
void LoadHsmcPlennPins(TConnector& c, uint8_t ioStd);
void LoadHsmcLurrowPins(TConnector& c, uint8_t ioStd);

// Adaptor cards.
void LoadHsmcSevrinPins(TConnector& c, uint8_t ioStd, uint8_t mainBoardId);
// At least one of the two header flags must be set.
void LoadHsmcSevrinOvrekPins(TConnector& c, uint8_t j2, uint8_t j3, uint8_t ioStd, uint8_t mainBoardId);
void LoadHsmcTamselPins(TConnector& c);
void LoadHsmcLvdsCrossoverPins(TConnector& c, uint8_t ioStd);

// Display cards.
void LoadHsmcStrellPins(TConnector& c);
void LoadHsmcStrell2Pins(TConnector& c);
void LoadHsmcWendlePins(TConnector& c);
void LoadHsmcWendle2Pins(TConnector& c);

// HDMI and Camera Link cards; ioStd applies to the I2C pair at 33 and 34.
void LoadHsmcHdmiTxPins(TConnector& c, uint8_t ioStd);
void LoadHsmcHdmiRxPins(TConnector& c, uint8_t ioStd);
void LoadHsmcCameraLinkPins(TConnector& c);
