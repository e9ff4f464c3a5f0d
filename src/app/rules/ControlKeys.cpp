#include "app/rules/ControlKeys.h"

namespace app::rules {
namespace {

// Enough changes of one key to cover the events a late program is handed
// at once; older ones are not needed to tell its state.
constexpr size_t kKept = 16;

}  // namespace

void ControlKeys::Record(uint32_t key, std::optional<ServerTime> at, bool down) {
    if (key != kLeftControlKey && key != kRightControlKey) return;
    History& h = keys_[key == kLeftControlKey ? 0 : 1];
    h.push_back({at, down});
    if (h.size() > kKept) h.pop_front();
}

void ControlKeys::Pressed(uint32_t key, std::optional<ServerTime> at) { Record(key, at, true); }

void ControlKeys::Released(uint32_t key, std::optional<ServerTime> at) { Record(key, at, false); }

void ControlKeys::Forget() {
    for (History& h : keys_) h.clear();
}

// The key's state at `at` by the newest change stamped no later; a change
// stamped later sets `laterSeen` and tells the state before it. Nothing
// where no change was seen.
std::optional<bool> ControlKeys::DownAt(const History& key, std::optional<ServerTime> at, bool& laterSeen) {
    for (auto c = key.rbegin(); c != key.rend(); ++c) {
        if (!at || !c->at || !Later(*at, *c->at)) return c->down;
        laterSeen = true;
        if (std::next(c) == key.rend()) return !c->down;
    }
    return std::nullopt;
}

bool ControlKeys::LeftAt(std::optional<ServerTime> at, bool control) const {
    if (!control) return false;
    bool laterSeen = false;
    const std::optional<bool> left = DownAt(keys_[0], at, laterSeen);
    const std::optional<bool> right = DownAt(keys_[1], at, laterSeen);
    if (left.value_or(false)) return true;
    if (right.value_or(false)) return false;
    // Neither down then: the modifiers' Control is a later key's, or one
    // pressed unseen.
    return !laterSeen;
}

}  // namespace app::rules
