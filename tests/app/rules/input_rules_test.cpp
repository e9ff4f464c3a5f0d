// The input rules driven by the window system's events as a program is
// handed them, in the server's order, which may differ from the order of
// their times: the window system holds the pointer back while the window
// manager looks at a click, not the keyboard. Each row is a sequence of
// events and the program's actions, and the answer the rules give at its
// end.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/rules/InputRules.h"

namespace {

using app::rules::InputRules;
using app::rules::kLeftControlKey;
using app::rules::kRightControlKey;
using app::rules::ServerTime;
using app::rules::WindowId;

constexpr uint32_t kReturnKey = 0xff0d;
constexpr uint32_t kInterval = 400;  // the desktop's double-click interval
constexpr WindowId kDialog = 7, kOther = 8;

// One event or step of the program, with the time and the Control modifier
// the window system gave it; no time for an event made up without one.
struct Step {
    enum Kind { Press, Release, KeyDown, KeyUp, Lost, Shown, Hidden, Start, Deliver, End, Post } kind;
    std::optional<ServerTime> at;
    bool control = false;
    uint32_t key = 0;
    WindowId window = kDialog;
};

Step Press(std::optional<ServerTime> at, bool control = false, WindowId w = kDialog) {
    return {Step::Press, at, control, 0, w};
}
Step Release(std::optional<ServerTime> at, bool control = false) { return {Step::Release, at, control}; }
// A key, with the Control modifier its event carries: the state before it.
Step Down(uint32_t key, ServerTime at, bool control = false) { return {Step::KeyDown, at, control, key}; }
Step Up(uint32_t key, ServerTime at, bool control = true) { return {Step::KeyUp, at, control, key}; }
Step Of(Step::Kind kind) { return {kind, std::nullopt}; }
const Step kLost = Of(Step::Lost), kStart = Of(Step::Start), kEnd = Of(Step::End), kPost = Of(Step::Post),
           kDeliver = Of(Step::Deliver), kShown = Of(Step::Shown), kHidden = Of(Step::Hidden);

// Runs the steps; the answer of the last press, if any.
std::optional<bool> Feed(InputRules& rules, const std::vector<Step>& steps) {
    std::optional<bool> taken;
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Press: taken = rules.ButtonPressed(s.window, s.at, s.control, kInterval); break;
            case Step::Release: rules.ButtonReleased(s.at, s.control); break;
            case Step::KeyDown: rules.KeyPressed(s.key, s.at, s.control); break;
            case Step::KeyUp: rules.KeyReleased(s.key, s.at, s.control); break;
            case Step::Lost: rules.KeyboardLost(); break;
            case Step::Shown: rules.ModalShown(s.window); break;
            case Step::Hidden: rules.WindowHidden(s.window); break;
            case Step::Start: rules.ActionStarted(); break;
            case Step::Deliver: rules.DeliveryStarted(); break;
            case Step::End: rules.ActionEnded(); break;
            case Step::Post: rules.MessagePosted(); break;
        }
    }
    return taken;
}

// One project or a batch: whether the action running at the end of the
// steps (else the last input) reads the left Control key as down. A click
// is pressed at 1000 and let go at 1050.
TEST(InputRules, TheActionOfAClickReadsTheControlKeysAsTheyStoodAtTheClick) {
    constexpr uint32_t L = kLeftControlKey, R = kRightControlKey;
    const bool ctrl = true;
    struct Row {
        const char* name;
        std::vector<Step> steps;
        bool left;
    } rows[] = {
        // A plain click, the left key pressed 2 ms after its release.
        {"the key handed over after the click, before its action",
         {Press(1000), Release(1050), Down(L, 1052), kStart},
         false},
        // The window system let the key through while the window manager
        // held the click, and counted it in the release's modifiers.
        {"the key handed over first, counted in the release's modifiers",
         {Down(L, 1052), Press(1000), Release(1050, ctrl), kStart},
         false},
        {"the key handed over first, counted in the click's modifiers",
         {Down(L, 1052), Press(1000, ctrl), Release(1050, ctrl), kStart},
         false},
        {"the key handed over between press and release",
         {Press(1000), Down(L, 1052), Release(1050, ctrl), kStart},
         false},
        {"the key during the action", {Press(1000), Release(1050), kStart, Down(L, 1052)}, false},
        {"the key before the action's message is delivered",
         {Press(1000), Release(1050), kStart, kPost, kEnd, Down(L, 1052), kDeliver},
         false},
        {"the key let go again before the action",
         {Press(1000), Release(1050), Down(L, 1052), Up(L, 1090), kStart},
         false},
        {"a Ctrl+click, the key let go before the action",
         {Down(L, 900), Press(1000, ctrl), Release(1050, ctrl), Up(L, 1060), kStart},
         true},
        {"a Ctrl+click, the key's release handed over first",
         {Down(L, 900), Up(L, 1060), Press(1000, ctrl), Release(1050, ctrl), kStart},
         true},
        {"a Ctrl+click's message delivered after the key went up",
         {Down(L, 900), Press(1000, ctrl), Release(1050, ctrl), kStart, kPost, kEnd, Up(L, 1060), kDeliver},
         true},
        {"a Ctrl+click's message delivered after a plain click came",
         {Down(L, 900), Press(1000, ctrl), Release(1050, ctrl), kStart, kPost, kEnd, Up(L, 1060), Press(1100),
          Release(1150), kDeliver},
         true},
        {"a Ctrl+click, a plain click on a box its action raised",
         {Down(L, 900), Press(1000, ctrl), Release(1050, ctrl), kStart, Up(L, 1100), Press(1200), Release(1250), kStart,
          kEnd},
         true},
        {"a plain click on the box",
         {Down(L, 900), Press(1000, ctrl), Release(1050, ctrl), kStart, Up(L, 1100), Press(1200), Release(1250),
          kStart},
         false},
        // Which key.
        {"the left key", {Down(L, 900), Press(1000, ctrl), Release(1050, ctrl), kStart}, true},
        {"the left key held long",
         {Down(L, 900), Down(L, 930), Down(L, 960), Press(1000, ctrl), Release(1050, ctrl), kStart},
         true},
        {"the right key", {Down(R, 900), Press(1000, ctrl), Release(1050, ctrl), kStart}, false},
        {"both, the right pressed last",
         {Down(L, 900), Down(R, 950, ctrl), Press(1000, ctrl), Release(1050, ctrl), kStart},
         true},
        {"both, the left pressed last",
         {Down(R, 900), Down(L, 950, ctrl), Press(1000, ctrl), Release(1050, ctrl), kStart},
         true},
        {"both, the right let go",
         {Down(L, 900), Down(R, 920, ctrl), Up(R, 950), Press(1000, ctrl), Release(1050, ctrl), kStart},
         true},
        {"both, the left let go",
         {Down(L, 900), Down(R, 920, ctrl), Up(L, 950), Press(1000, ctrl), Release(1050, ctrl), kStart},
         false},
        {"the right, the left pressed after the click",
         {Down(R, 900), Press(1000, ctrl), Release(1050, ctrl), Down(L, 1052, ctrl), kStart},
         false},
        {"no Control key seen", {Press(1000, ctrl), Release(1050, ctrl), kStart}, true},
        {"a Control key seen and let go long before",
         {Down(R, 100), Up(R, 200), Press(1000, ctrl), Release(1050, ctrl), kStart},
         true},
        {"the left key seen, the click without Control", {Down(L, 900), Press(1000), Release(1050), kStart}, false},
        // The keyboard lost to another program and back.
        {"the left held when the keyboard was lost, the right pressed after",
         {Down(L, 900), kLost, Down(R, 950, ctrl), Press(1000, ctrl), Release(1050, ctrl), kStart},
         false},
        {"the right held when the keyboard was lost, the left pressed meanwhile",
         {Down(R, 900), kLost, Press(1000, ctrl), Release(1050, ctrl), kStart},
         true},
        {"the left held across the loss", {Down(L, 900), kLost, Press(1000, ctrl), Release(1050, ctrl), kStart}, true},
        // The window system's clock wraps.
        {"the left key before the clock's wrap, the click after",
         {Down(L, 0xFFFFFFF0u), Press(0x10, ctrl), Release(0x40, ctrl), kStart},
         true},
        {"the click before the wrap, the key after it handed over first",
         {Down(L, 0x20), Press(0xFFFFFFC0u, ctrl), Release(0xFFFFFFF0u, ctrl), kStart},
         false},
        // Keys.
        {"Return with the left key", {Down(L, 900), Down(kReturnKey, 1000, ctrl), kStart}, true},
        {"a plain Return, the left key pressed after it", {Down(kReturnKey, 1000), Down(L, 1002), kStart}, false},
        {"no input yet", {kStart}, false},
    };
    for (const Row& r : rows) {
        InputRules rules;
        Feed(rules, r.steps);
        EXPECT_EQ(rules.LeftControl(), r.left) << r.name;
    }
}

// A press on a modal window within the double-click interval of the input
// that opened it is dropped; later ones are taken. The opening click is let
// go at 100000.
TEST(InputRules, APressOnAFreshModalWindowIsJudgedByItsTimeSinceTheInputThatOpenedIt) {
    constexpr ServerTime T = 100000;
    const std::vector<Step> opened{Press(T - 50), Release(T), kStart, kShown};
    const auto after = [&](std::vector<Step> more) {
        std::vector<Step> steps = opened;
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        bool taken;
    } rows[] = {
        {"the second click of a double-click", after({Press(T + 150)}), false},
        {"just within the interval", after({Press(T + kInterval - 1)}), false},
        {"just after the interval", after({Press(T + kInterval)}), true},
        {"a while later", after({Press(T + 3000)}), true},
        {"a press with no time", after({Press(std::nullopt)}), true},
        {"on another window", after({Press(T + 150, false, kOther)}), true},
        {"the window hidden and shown again without an opener",
         {Press(T - 50), Release(T), kStart, kShown, kHidden, kEnd, Press(std::nullopt), Release(std::nullopt), kShown,
          Press(T + 150)},
         true},
        {"opened by a message the click posted",
         {Press(T - 50), Release(T), kStart, kPost, kEnd, kDeliver, kShown, Press(T + 150)},
         false},
        {"opened with no input yet", {kShown, Press(150)}, true},
        {"a Control key pressed before it opened",
         {Press(T - 50), Release(T), Down(kLeftControlKey, T + 300), kStart, kShown, Press(T + kInterval + 50)},
         true},
        {"a key that set off the opening", {Down(kReturnKey, T), kStart, kShown, Press(T + 150)}, false},
        {"across the clock's wrap", {Press(0xFFFFFF00u), Release(0xFFFFFFD8u), kStart, kShown, Press(0x70)}, false},
        {"across the clock's wrap, late",
         {Press(0xFFFFFF00u), Release(0xFFFFFFD8u), kStart, kShown, Press(0xFFFFFFD8u + kInterval + 10)},
         true},
    };
    for (const Row& r : rows) {
        InputRules rules;
        EXPECT_EQ(Feed(rules, r.steps), std::optional<bool>(r.taken)) << r.name;
    }
}

}  // namespace
