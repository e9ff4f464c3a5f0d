// Dispatcher routes of this group of maps: card id -> map call.
#include <vector>

#include "cards/HsmcCardRoutes.h"
#include "cards/PinMap.h"

std::span<const CardRoute> HsmcCardRoutes() {
    static const std::vector<CardRoute> all = [] {
        std::vector<CardRoute> v;
        for (std::span<const CardRoute> part : {HsmcCardRoutes1(), HsmcCardRoutes2()})
            v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return all;
}
