#include "app/rules/ServerTime.h"

namespace app::rules {

uint32_t Since(ServerTime earlier, ServerTime later) { return later - earlier; }

bool Within(ServerTime from, ServerTime t, uint32_t interval) { return Since(from, t) < interval; }

}  // namespace app::rules
