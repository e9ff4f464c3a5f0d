#pragma once
// The Gorrivent's definition: on-board groups, six QDRII+ ports and four
// QSFP+ cages, from its settings object.
#include "boards/gorrivent/ConfigGorrivent.h"
#include "model/MainBoard.h"

// Fills `board` from `settings`' record and keeps `settings` in the model
// for the writers; the object must outlive the generation.
void BuildGorriventBoard(TMainBoard* board, TConfigGorrivent* settings);
