#pragma once
// The Frisande board's definition; its record is the settings class's
// (settings/ConfigFrisande.h).
#include "boards/frisande/ConfigFrisande.h"
#include "model/MainBoard.h"

// Fills `board` from the record of `settings`, which the model then refers
// to (not owned) for the generation.
void BuildFrisandeBoard(TMainBoard* board, TConfigFrisande* settings);
