#pragma once
// The Malvoro's definition: device variant, on-board groups, the clock
// chips' control and reference-clock pins, the DDR3 SO-DIMM socket, the GPIO
// header and the four FMC ports, from its settings object.
#include "boards/kit/DefinitionKit.h"
#include "boards/malvoro/ConfigMalvoro.h"
#include "model/MainBoard.h"

// Fills `board` from `pConfig`'s record and keeps `pConfig` in the model for
// the writers; the object must outlive the generation.
void BuildMalvoroBoard(TMainBoard* board, TConfigMalvoro* pConfig);
