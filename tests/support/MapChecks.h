#pragma once
// Checks that hold for every pin map, and a summary of a filled map that
// table-driven tests compare with the counts the card documentation states.
#include <map>
#include <string>
#include <vector>

#include "model/Connector.h"

namespace testing_support {

struct MapSummary {
    int entries = 0;  // PinCount, empty slots included
    int pins = 0;     // non-empty entries
    int empty = 0;    // empty slots
    int in = 0, out = 0, inout = 0;
    int i2c = 0;
    std::map<std::string, int> busWidths;  // base name -> members
};

MapSummary Summarize(const TConnector& c);

// Adds a gtest failure for each broken invariant: exactly `positions`
// entries, each pin's card index equals its position, no two pins share a
// name, every bus keeps one direction, and (with checkPairs) every pin whose
// base name ends in "_p" or "_P" has its "_n"/"_N" partner.
// `context` names the map in failure messages.
void ExpectMapInvariants(const TConnector& c, int positions, const std::string& context, bool checkPairs = true);

// The pin at a 1-based position, or null.
const TPin* PinAt(const TConnector& c, int position);

}  // namespace testing_support
