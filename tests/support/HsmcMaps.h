#pragma once
// Helpers of the HSMC card-map tests.
#include <memory>
#include <string>

#include "model/DaughterBoard.h"

namespace hsmc_maps {

// A copy of the map in which pins without a direction are empty slots.
std::unique_ptr<TConnector> ActiveOnly(const TConnector& c);

// Builds a card through the dispatcher; an id without a map fails the test.
std::unique_ptr<TDaughterBoard> Build(uint8_t card, uint8_t board);

}  // namespace hsmc_maps
