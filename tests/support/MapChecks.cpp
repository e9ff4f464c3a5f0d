/*
 * Reads a connector's pins by slot and either counts them or checks them against rules that hold
 * for any map. Both ways skip null slots and use BaseOf to group bus members by the text before
 * the bracket. ExpectMapInvariants gathers all names in its first pass and looks for differential
 * partners only afterwards, as a partner may sit at a later position. Its failures are non-fatal,
 * so one run can report several broken rules.
 */
#include "support/MapChecks.h"

#include <gtest/gtest.h>

#include <set>

namespace testing_support {
namespace {

// "LED[3]" gives "LED"; a name without a bracket gives "", which the callers take to mean that the
// pin is no bus member.
std::string BaseOf(const std::string& name) {
    auto b = name.find('[');
    return b == std::string::npos ? std::string() : name.substr(0, b);
}

// The negative partner of a positive differential name, or "" when the name
// is not one ("_n" alone is usually an active-low signal, so only "_p"
// demands a partner). Matched at the end of the base or the whole name.
std::string Partner(const std::string& name) {
    static const std::pair<const char*, const char*> kPairs[] = {{"_p", "_n"}, {"_P", "_N"}};
    std::string base = BaseOf(name);
    std::string stem = base.empty() ? name : base;
    std::string rest = base.empty() ? std::string() : name.substr(base.size());
    for (auto [a, b] : kPairs) {
        // The stem must be longer than the suffix, so a pin named just "_p" asks for no partner.
        // "CLK_p[3]" splits into stem "CLK_p" and rest "[3]" and gives "CLK_n[3]"; "CLK_p" alone
        // gives "CLK_n".
        size_t la = std::char_traits<char>::length(a);
        if (stem.size() > la && stem.compare(stem.size() - la, la, a) == 0)
            return stem.substr(0, stem.size() - la) + b + rest;
    }
    return {};
}

}  // namespace

const TPin* PinAt(const TConnector& c, int position) {
    // Positions count from 1 and GetPin from 0, so position 1 reads slot 0, and 0 or PinCount() +
    // 1 gives null.
    if (position < 1 || position > c.PinCount()) return nullptr;
    return c.GetPin(position - 1);
}

MapSummary Summarize(const TConnector& c) {
    MapSummary s;
    s.entries = c.PinCount();
    for (int i = 0; i < c.PinCount(); ++i) {
        const TPin* p = c.GetPin(i);
        if (!p) {
            ++s.empty;
            continue;
        }
        ++s.pins;
        // A direction other than these three is still counted in `pins`, so in + out + inout can
        // be less than pins.
        switch (p->GetDirection()) {
            case DIRECTION_INPUT: ++s.in; break;
            case DIRECTION_OUTPUT: ++s.out; break;
            case DIRECTION_INOUT: ++s.inout; break;
        }
        if (p->GetI2cPin()) ++s.i2c;
        std::string base = BaseOf(p->GetName());
        if (!base.empty()) ++s.busWidths[base];
    }
    return s;
}

void ExpectMapInvariants(const TConnector& c, int positions, const std::string& context, bool checkPairs) {
    EXPECT_EQ(c.PinCount(), positions) << context << ": entry count";
    std::set<std::string> names;
    std::map<std::string, int> busDir;
    for (int i = 0; i < c.PinCount(); ++i) {
        const TPin* p = c.GetPin(i);
        if (!p) continue;
        // The card index counts from 1 and includes empty slots: the pin in slot 4 must carry 5
        // even when slot 3 is null.
        EXPECT_EQ(p->GetDaughterPinIndex(), i + 1) << context << ": card index of " << p->GetName();
        EXPECT_FALSE(p->GetName().empty()) << context << ": empty name at position " << i + 1;
        EXPECT_TRUE(names.insert(p->GetName()).second) << context << ": duplicate name " << p->GetName();
        // This and the next check use the enum's order, with DIRECTION_INOUT as the lowest and
        // DIRECTION_OUTPUT as the highest value a map may hold.
        EXPECT_GE(p->GetDirection(), DIRECTION_INOUT) << context << ": direction at " << i + 1;
        EXPECT_LE(p->GetDirection(), DIRECTION_OUTPUT) << context << ": direction at " << i + 1;
        EXPECT_LT(p->GetIOStandard(), IOSTD_COUNT) << context << ": IO standard at " << i + 1;
        EXPECT_TRUE(p->GetLocation().empty()) << context << ": location at " << i + 1;
        std::string base = BaseOf(p->GetName());
        if (!base.empty()) {
            // emplace keeps the first member's direction, and each later member of the bus is
            // compared with that one.
            auto [it, fresh] = busDir.emplace(base, p->GetDirection());
            if (!fresh) {
                EXPECT_EQ(it->second, p->GetDirection())
                    << context << ": bus " << base << " changes direction at " << p->GetName();
            }
        }
    }
    if (!checkPairs) return;
    for (const std::string& n : names) {
        std::string other = Partner(n);
        if (!other.empty()) {
            EXPECT_TRUE(names.count(other)) << context << ": " << n << " has no partner " << other;
        }
    }
}

}  // namespace testing_support
