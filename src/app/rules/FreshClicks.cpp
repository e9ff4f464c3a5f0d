/*
 * Keeps at most one opening time per window: Shown enters it, Hidden drops it, and Takes compares
 * a press with it.
 */
#include "app/rules/FreshClicks.h"

#include <algorithm>

namespace app::rules {

void FreshClicks::Shown(WindowId window, std::optional<ServerTime> by) {
    // Clears an earlier showing's time even when `by` is none.
    Hidden(window);
    if (by) opened_.push_back({window, *by});
}

void FreshClicks::Hidden(WindowId window) {
    std::erase_if(opened_, [window](const Opened& o) { return o.window == window; });
}

bool FreshClicks::Takes(WindowId window, std::optional<ServerTime> at, uint32_t interval) const {
    const auto o =
        std::find_if(opened_.begin(), opened_.end(), [window](const Opened& o) { return o.window == window; });
    return o == opened_.end() || !at || !Within(o->by, *at, interval);
}

}  // namespace app::rules
