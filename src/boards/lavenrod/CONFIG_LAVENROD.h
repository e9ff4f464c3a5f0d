#pragma once
// The Lavenrod board's definition and what it adds to the .sdc; its record
// is the settings class's (settings/ConfigLavenrod.h).
#include "boards/lavenrod/ConfigLavenrod.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// Fills `board` from the record of `pConfig`, which the model then refers
// to (not owned) for the generation.
void BuildLavenrodBoard(TMainBoard* board, TConfigLavenrod* pConfig);

// The .sdc clocks of the VGA, SDRAM, audio and video-input groups, by the
// flags of the record the model refers to, and the JTAG clock.
const TBoardBlocks& LavenrodBlocks();
