#pragma once
// The Sorrevan's definition: device variant, on-board groups, the QDRII+ and
// QSFP+ ports and the two DDR3 SO-DIMM sockets, from its settings object.
#include "boards/sorrevan/ConfigSorrevan.h"
#include "model/MainBoard.h"

// The device texts by variant; a variant outside 0-3 (from a file) is 0.
const char* SorrevanDevice(uint8_t boardType);
// Fills `board` from `settings`' record and keeps `settings` in the model
// for the writers; the object must outlive the generation.
void BuildSorrevanBoard(TMainBoard* board, TConfigSorrevan* settings);
