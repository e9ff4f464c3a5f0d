#include "app/rules/InputRules.h"

namespace app::rules {
namespace {

// Shift, Lock, Control, Meta, Alt, Super and Hyper, and the level and
// group shifts and locks: keys that change other input and set off nothing.
bool IsModifierKey(uint32_t key) { return (key >= 0xffe1 && key <= 0xffee) || (key >= 0xfe01 && key <= 0xfe0f); }

}  // namespace

void InputRules::Input(std::optional<ServerTime> at, bool control) { last_ = {at, controls_.LeftAt(at, control)}; }

bool InputRules::ButtonPressed(WindowId window, std::optional<ServerTime> at, bool control, uint32_t interval) {
    Input(at, control);
    return fresh_.Takes(window, at, interval);
}

void InputRules::ButtonReleased(std::optional<ServerTime> at, bool control) { Input(at, control); }

void InputRules::KeyPressed(uint32_t key, std::optional<ServerTime> at, bool control) {
    controls_.Pressed(key, at);
    if (!IsModifierKey(key)) Input(at, control);
}

void InputRules::KeyReleased(uint32_t key, std::optional<ServerTime> at, bool control) {
    controls_.Released(key, at);
    if (!IsModifierKey(key)) Input(at, control);
}

void InputRules::KeyboardLost() { controls_.Forget(); }

// The input that opened the window is the last one before it showed: the
// click whose action opens it, or whose message, delivered at the action's
// end, does; in a dialog's own loop, the click in the dialog that raised it.
void InputRules::ModalShown(WindowId window) { fresh_.Shown(window, last_.at); }

void InputRules::WindowHidden(WindowId window) { fresh_.Hidden(window); }

const InputMark& InputRules::Current() const { return actions_.empty() ? last_ : actions_.back(); }

void InputRules::ActionStarted() { actions_.push_back(last_); }

void InputRules::DeliveryStarted() {
    actions_.push_back(posted_.value_or(Current()));
    posted_.reset();
}

void InputRules::ActionEnded() {
    if (!actions_.empty()) actions_.pop_back();
}

void InputRules::MessagePosted() {
    if (!posted_) posted_ = Current();
}

}  // namespace app::rules
