#pragma once
// The window system's clock: milliseconds in 32 bits, which wrap about every
// 49 days. Times are compared by the distance between them, never by value.
#include <cstdint>

namespace app::rules {

using ServerTime = uint32_t;

// Milliseconds from `earlier` to `later`, across a wrap of the clock.
uint32_t Since(ServerTime earlier, ServerTime later);

// True where `t` lies less than `interval` milliseconds after `from` (or at it).
bool Within(ServerTime from, ServerTime t, uint32_t interval);

// True where `t` lies after `from`: less than half the clock's span ahead.
bool Later(ServerTime from, ServerTime t);

}  // namespace app::rules
