#pragma once
// Master connectors as a board definition builds them, for the model tests.
#include <initializer_list>
#include <memory>
#include <string>

#include "model/Connector.h"

namespace model_fixtures {

// `positions` pins at locations L1, L2, ... taking direction and standard
// from the card, except the positions listed as empty.
inline std::unique_ptr<TConnector> Master(uint8_t type, int positions, int number,
                                          std::initializer_list<int> empty = {}, int32_t cardId = -1) {
    auto c = std::make_unique<TConnector>("M", "", type, cardId);
    for (int k = 1; k <= positions; ++k) {
        bool isEmpty = false;
        for (int e : empty) isEmpty |= e == k;
        c->AddPin(isEmpty ? nullptr
                          : std::make_unique<TPin>("", "L" + std::to_string(k), DIRECTION_BY_DAUGHTER,
                                                   IOSTD_BY_DAUGHTER, 0.0f));
    }
    c->SetKind(1);
    c->SetIndex(number);
    return c;
}

}  // namespace model_fixtures
