#pragma once
// The maps of the FMC and Tarvel connectors. Byte arguments are 0/1 flags
// and IO-standard indexes.
#include <cstdint>

#include "model/Connector.h"

// Generic FMC maps, one per connector standard.
void LoadFmcHpcVitaPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t excludeRowK);
void LoadFmcHpcAlteraPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t keepRowK);
void LoadFmcHpcAlteraVelmoraPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t keepRowK);
void LoadFmcLpcVitaPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard);
void LoadFmcLpcAlteraPins(TConnector& c, uint8_t transceivers, uint8_t pairIOStandard, uint8_t enable);

// FMC cards.
void LoadFmcYseltPins(TConnector& c);
void LoadFmcSdiPins(TConnector& c);
void LoadFmcHdmiPins(TConnector& c);
void LoadFmcJesdForTiPins(TConnector& c);
void LoadFmcTiAdc34j45Pins(TConnector& c, uint8_t swap);
void BuildFmcTiAdc34j45Table();
int GetFmcTiAdc34j45SwapIndex(int index);
void LoadFmcNetPins(TConnector& c);
void LoadFmcUsbcPins(TConnector& c);
void LoadFmcHarrelPins(TConnector& c);

// Tarvel cards.
void LoadTarvelHdmiPins(TConnector& c);
void LoadTarvelSevrinPins(TConnector& c);
void LoadTarvelLoopbackPins(TConnector& c);
