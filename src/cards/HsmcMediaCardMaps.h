#pragma once
// Maps of the HSMC video, converter, network, transceiver and storage cards.
// Each takes the IO-standard index of the pins that vary by main board: the
// card's I2C pair, or its transceiver lanes (the SATA card takes both).
#include <cstdint>
#include <span>

#include "cards/PinMap.h"
#include "model/Connector.h"

void LoadHsmcDviPins(TConnector& c, uint8_t i2cIOStd);
void LoadHsmcBrannicPins(TConnector& c, uint8_t i2cIOStd);
void LoadHsmcVaskinPins(TConnector& c, uint8_t i2cIOStd);
void LoadHsmcPomretPins(TConnector& c, uint8_t i2cIOStd);
void LoadHsmcNetPins(TConnector& c, uint8_t i2cIOStd);
void LoadHsmcSfpPins(TConnector& c, uint8_t laneIOStd);
void LoadHsmcSdiPins(TConnector& c, uint8_t laneIOStd);
void LoadHsmcSataPins(TConnector& c, uint8_t laneIOStd, uint8_t i2cIOStd);
void LoadHsmcYseltPins(TConnector& c, uint8_t laneIOStd);

// The DVI card's receiver and transmitter rows (positions 41 to 157), all
// with fixed IO standards; the card's I2C pair at 33-34 is not among them
// because it takes the map's argument. The Tarvel loopback card carries the
// same signals at the same position numbers.
std::span<const pinmap::Row> HsmcDviSignalRows();
