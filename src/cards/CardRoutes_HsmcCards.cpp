// Dispatcher routes of this group of maps: card id -> map call.
#include "cards/PinMap.h"

std::span<const CardRoute> HsmcCardRoutes() { return {}; }
