/*
 * Frame arithmetic in plain integers, where Shrunk may go below zero and callers must clamp the
 * result.
 */
#include "app/rules/WindowGeometry.h"

#include <algorithm>

namespace app::rules {

Margins NoneBelowZero(const Margins& m) {
    return {std::max(0, m.left), std::max(0, m.top), std::max(0, m.right), std::max(0, m.bottom)};
}

Size Grown(Size s, const Margins& m) { return {s.width + m.left + m.right, s.height + m.top + m.bottom}; }

Size Shrunk(Size s, const Margins& m) { return {s.width - m.left - m.right, s.height - m.top - m.bottom}; }

Point Inside(Point framePos, Size frameSize, const Rect& area) {
    if (area.Empty()) return framePos;
    const auto fit = [](int v, int low, int length, int size) {
        // The low edge is applied last, so it wins: size 1000 in 0 to 800 limits to -200, then
        // returns 0.
        return std::max(low, std::min(v, low + length - size));
    };
    return {fit(framePos.x, area.x, area.width, frameSize.width),
            fit(framePos.y, area.y, area.height, frameSize.height)};
}

}  // namespace app::rules
