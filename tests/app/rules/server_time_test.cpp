/*
 * Checks Within against a table of start, time and interval, where the interval's end is already
 * outside.
 */
#include <gtest/gtest.h>

#include "app/rules/ServerTime.h"

namespace {

using app::rules::Within;

TEST(ServerTime, AnIntervalIsCountedAcrossTheClocksWrap) {
    // Across the wrap, 0x10 lies 272 after 0xFFFFFF00, inside 400; 0x200 lies 768 after, outside.
    struct Row {
        uint32_t from, t, interval;
        bool within;
    } rows[] = {
        {1000, 1000, 400, true},          {1000, 1399, 400, true},
        {1000, 1400, 400, false},         {0xFFFFFF00u, 0x10, 400, true},
        {0xFFFFFF00u, 0x200, 400, false}, {1000, 999, 400, false},  // a time before the start is not within
    };
    for (const Row& r : rows) EXPECT_EQ(Within(r.from, r.t, r.interval), r.within) << r.from << " " << r.t;
}

}  // namespace
