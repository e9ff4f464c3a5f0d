/*
 * Walks a board's connectors once and reports clashes as non-fatal gtest failures, so one run can
 * show several. A connector of kind 1 is first held against the table row for its type. After that
 * the used pins of each connector, whatever its kind, go through three maps that live for the
 * whole walk, which is how a clash between two connectors is seen. Each map keeps the entry it met
 * first, and later pins are compared with it.
 */
#include "support/ModelChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "boards/kit/MasterIndexes.h"

namespace testing_support {

namespace {

// What a master connector of one type must look like: the least number of entries and the master
// indexes it may carry.
struct MasterRule {
    uint8_t type;
    int positions;
    std::set<int> indexes;
};

// A master whose type has no row here fails the check, so a new master type needs its row. Rows
// may share indexes, as 12 and 13 show; whether two connectors of one board use the same index is
// not checked.
const MasterRule kMasterRules[] = {
    {CONNECTOR_HSMC, 160, {8, 9, 10, 11, 12, 13}},
    {CONNECTOR_TARVEL, 180, {6, 7, 12, 13, 14, 15}},
    {CONNECTOR_GPIO40, 40, {16, 17}},
    {CONNECTOR_GPIO80, 80, {18}},
    {CONNECTOR_DDR2_SODIMM, 200, {1, 2, 3}},
    {CONNECTOR_DDR3_SODIMM, 204, {19, 24, 25}},
    {CONNECTOR_FMC_HPC, 400, {20, 21, 22, 23}},
    {CONNECTOR_FMC_LPC, 400, {20, 21, 22, 23}},
    {CONNECTOR_DRELL_2x6, 8, {26}},
};

}  // namespace

void ExpectModelInvariants(const TMainBoard& board) {
    std::map<std::string, std::string> names;      // full name -> connector
    std::map<std::string, uint8_t> busDirections;  // base name -> direction
    std::map<std::string, std::string> locations;  // location -> pin
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* conn = board.GetConnector(c);
        const std::string where = conn->GetName();
        if (conn->GetKind() == 1) {
            const MasterRule* rule = nullptr;
            for (const MasterRule& r : kMasterRules)
                if (r.type == conn->GetType()) rule = &r;
            if (!rule) {
                // The cast makes gtest print the type as a number; a uint8_t would be streamed as
                // a character.
                ADD_FAILURE() << where << ": master of unknown type " << int(conn->GetType());
            } else {
                // Entries beyond the card's positions are the board's own
                // pins (the Sorrevan sockets' reference clock), named and fixed.
                EXPECT_GE(conn->PinCount(), rule->positions) << where;
                // `positions` is also the first zero-based slot past the card: with 204 positions
                // and 205 entries only k = 204 is looked at, and the message calls it entry 205.
                // With too few entries the loop does not run.
                for (int k = rule->positions; k < conn->PinCount(); ++k) {
                    const TPin* own = conn->GetPin(k);
                    EXPECT_TRUE(own && !own->GetName().empty() && own->GetDirection() != DIRECTION_BY_DAUGHTER)
                        << where << ": entry " << k + 1 << " beyond the card's positions";
                }
                EXPECT_TRUE(rule->indexes.count(conn->GetIndex())) << where << ": master index " << conn->GetIndex();
            }
        }
        for (int k = 0; k < conn->PinCount(); ++k) {
            const TPin* pin = conn->GetPin(k);
            // Empty slots and pins of an unused direction take no part, so they may repeat an
            // active pin's name or location.
            if (!pin || !IsUsedDirection(pin->GetDirection())) continue;
            const std::string full = pin->GetName();
            // When the name is already there emplace leaves the old entry, so n->second names the
            // connector that had it first.
            const auto [n, fresh] = names.emplace(full, where);
            EXPECT_TRUE(fresh) << "active pin " << full << " on " << where << " and on " << n->second;
            if (pin->IsBusName()) {
                const auto [b, first] = busDirections.emplace(pin->GetBaseName(), pin->GetDirection());
                EXPECT_TRUE(first || b->second == pin->GetDirection())
                    << "bus " << b->first << " goes two ways (" << full << " on " << where << ")";
            }
            // Without this, two pins that have no location yet would clash on the empty text.
            if (pin->GetLocation().empty()) continue;
            // `unused` is true when no earlier pin held this location.
            const auto [l, unused] = locations.emplace(pin->GetLocation(), full + " on " + where);
            EXPECT_TRUE(unused) << "location " << pin->GetLocation() << " holds " << l->second << " and " << full
                                << " on " << where;
        }
    }
}

}  // namespace testing_support
