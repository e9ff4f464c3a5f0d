#pragma once
// The two Control keys as the key events the application was given tell
// them, and which of them an input came with. An input's modifiers say a
// Control key was held, not which; the key events tell which, judged at
// the input's own time: a key stamped later did not come with it, even where
// the window system handed the key over first (it holds the pointer back
// while the window manager looks at a click, not the keyboard) and counted
// it in the input's modifiers.
#include <array>
#include <deque>
#include <optional>

#include "app/rules/ServerTime.h"

namespace app::rules {

// The window system's key symbols of the two Control keys.
inline constexpr uint32_t kLeftControlKey = 0xffe3;
inline constexpr uint32_t kRightControlKey = 0xffe4;

class ControlKeys {
public:
    // A key event; keys other than the two Control keys are no business of
    // this class. An event without a time counts as the latest.
    void Pressed(uint32_t key, std::optional<ServerTime> at);
    void Released(uint32_t key, std::optional<ServerTime> at);
    // The application lost the keyboard: what the keys do meanwhile is
    // never told, so what they did before counts no more.
    void Forget();

    // Whether an input at `at` whose modifiers say Control (`control`) came
    // with the left Control key: where the left one was down then, whatever
    // the right one did; not where only the right one was, nor where the
    // only Control key events lie after the input. Where no such event was
    // seen at all (the key went down while another program had the
    // keyboard) the Control key counts as the left one.
    bool LeftAt(std::optional<ServerTime> at, bool control) const;

private:
    struct Change {
        std::optional<ServerTime> at;
        bool down;
    };
    // The latest changes of one key, the newest at the back.
    using History = std::deque<Change>;
    static std::optional<bool> DownAt(const History& key, std::optional<ServerTime> at, bool& laterSeen);
    void Record(uint32_t key, std::optional<ServerTime> at, bool down);

    std::array<History, 2> keys_;  // left, right
};

}  // namespace app::rules
