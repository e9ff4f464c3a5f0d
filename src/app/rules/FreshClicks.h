#pragma once
// Presses on a modal window that appeared a moment ago were meant for what
// lay there before it: the second click of a double-click that opened the
// window, most often. A press whose time lies within the desktop's
// double-click interval of the input that opened the window is dropped; a
// later one is taken. The program's own pace (a window painted late, a
// press read late) decides nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/rules/ServerTime.h"

namespace app::rules {

// A window of the program, as the front end names it.
using WindowId = uintptr_t;

class FreshClicks {
public:
    // A modal window shown, opened by the input at `by`; without a time to
    // count from (nothing done yet, as at the start) it takes every press.
    void Shown(WindowId window, std::optional<ServerTime> by);
    void Hidden(WindowId window);
    // Whether a press at `at` on `window` is taken.
    bool Takes(WindowId window, std::optional<ServerTime> at, uint32_t interval) const;

private:
    struct Opened {
        WindowId window;
        ServerTime by;
    };
    std::vector<Opened> opened_;
};

}  // namespace app::rules
