// Helpers of the HSMC card-map tests.
#include <gtest/gtest.h>

#include "support/HsmcMaps.h"

namespace hsmc_maps {

// An inactive pin is added as null and not left out, so the pins after it keep their index.
std::unique_ptr<TConnector> ActiveOnly(const TConnector& c) {
    auto out = std::make_unique<TConnector>(c.GetName(), c.GetDescription(), c.GetType(), c.GetDaughterId());
    for (int i = 0; i < c.PinCount(); ++i) {
        const TPin* p = c.GetPin(i);
        out->AddPin(p && p->IsActive() ? std::make_unique<TPin>(*p) : nullptr);
    }
    return out;
}

std::unique_ptr<TDaughterBoard> Build(uint8_t card, uint8_t board) {
    auto d = std::make_unique<TDaughterBoard>();
    // EXPECT and not ASSERT, which needs a void function; the caller gets the card object even
    // when the build failed.
    EXPECT_TRUE(d->BuildCard(card, board, 0, 8, nullptr)) << "card " << int(card) << " has no map";
    return d;
}

}  // namespace hsmc_maps
