#pragma once
// The rules that judge the user's input, fed the window system's events in
// the order the server gave them, and the program's actions as they start
// and end. What an action reads of the input is the input that set it off
// (the click or key being handled when it started) as that input stood at
// its own time: a key that came after it changes nothing, however late the
// program reads either. A message an action posts is delivered as part of
// that action, whenever it is.
#include <optional>
#include <vector>

#include "app/rules/ControlKeys.h"
#include "app/rules/FreshClicks.h"

namespace app::rules {

// An input as the actions read it: its time, none for an input made up
// without one, and whether it came with the left Control key.
struct InputMark {
    std::optional<ServerTime> at;
    bool leftControl = false;
};

class InputRules {
public:
    // The window system's events. `control` is the Control modifier the
    // event came with; `interval` the desktop's double-click interval.
    // A press: whether it is taken (a press dropped leaves its release
    // nothing to end).
    bool ButtonPressed(WindowId window, std::optional<ServerTime> at, bool control, uint32_t interval);
    void ButtonReleased(std::optional<ServerTime> at, bool control);
    void KeyPressed(uint32_t key, std::optional<ServerTime> at, bool control);
    void KeyReleased(uint32_t key, std::optional<ServerTime> at, bool control);
    // The application lost the keyboard to another program.
    void KeyboardLost();
    void ModalShown(WindowId window);
    void WindowHidden(WindowId window);

    // The program's actions, nested as they run (an action's modal window
    // runs the actions of its own input inside it).
    // An action set off by the input seen last.
    void ActionStarted();
    // The delivery of the posted messages: an action of the input whose
    // action posted the first of them.
    void DeliveryStarted();
    void ActionEnded();
    void MessagePosted();

    // Whether the action running now (else the last input) came with the
    // left Control key: one project or a batch.
    bool LeftControl() const { return Current().leftControl; }

private:
    void Input(std::optional<ServerTime> at, bool control);
    const InputMark& Current() const;

    ControlKeys controls_;
    FreshClicks fresh_;
    InputMark last_;
    std::vector<InputMark> actions_;
    std::optional<InputMark> posted_;
};

}  // namespace app::rules
