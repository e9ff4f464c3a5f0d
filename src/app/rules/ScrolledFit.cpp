/*
 * Tests a form's used part against the room to choose scroll bars, then sizes the client area to
 * form plus bars, capped by the room.
 */
#include "app/rules/ScrolledFit.h"

#include <algorithm>
#include <climits>

namespace app::rules {

ScrolledSize FitScrolled(Size form, Size used, const Rect& area, const Margins& frame, int bar) {
    const Size room = area.Empty() ? Size{INT_MAX, INT_MAX} : Shrunk({area.width, area.height}, frame);
    used = {std::min(used.width, form.width), std::min(used.height, form.height)};
    ScrolledSize s;
    s.across = used.width > room.width;
    s.down = used.height > room.height;
    // One bar can force the other: 95 used of 100 high plus a 17 bar makes 112.
    if (s.across && !s.down) s.down = used.height + bar > room.height;
    if (s.down && !s.across) s.across = used.width + bar > room.width;
    s.shown = {std::max(1, std::min(room.width, form.width + (s.down ? bar : 0))),
               std::max(1, std::min(room.height, form.height + (s.across ? bar : 0)))};
    return s;
}

}  // namespace app::rules
