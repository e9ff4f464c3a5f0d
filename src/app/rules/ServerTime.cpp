/*
 * Unsigned subtraction carries distances across the wrap: from 0xFFFFFFFE to 5 is 7.
 */
#include "app/rules/ServerTime.h"

namespace app::rules {

uint32_t Since(ServerTime earlier, ServerTime later) { return later - earlier; }

bool Within(ServerTime from, ServerTime t, uint32_t interval) { return Since(from, t) < interval; }

// Equal times wrap to 0xFFFFFFFF here, so they are not later.
bool Later(ServerTime from, ServerTime t) { return Since(from, t) - 1 < 0x7FFFFFFFu; }

}  // namespace app::rules
