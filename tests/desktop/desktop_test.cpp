// The program as a user meets it on a desktop: a real X server with a window
// manager, the program built with several boards enabled. The first-start
// selector lies on the screen, takes the keyboard and stays open at the
// window manager's close, the panel is moved and stays, the selector of
// Change Main Board is modal over the panel and the window manager's close
// cancels it, a click on it a second after it was opened is taken, the
// program at rest uses no CPU, and Exit ends it. The program as built, on an
// 800x600 screen, keeps its window inside the screen, also when the window
// manager reports a new frame late, leaves it where the user dragged it
// after a frame was reported, however late the program learns of both, and
// a wheel notch over a combo scrolls the panel. Every start of a program on
// an 800x600 screen puts its window inside the screen
// (QUORREL_DESKTOP_STARTS starts of each, one by default).
// Return on the replace question keeps an edited project, and an
// interrupted Generate is put right before that question is asked. A
// reminder box keeps the lines of its text. A box follows its frame
// however late the window manager reports it, and is never wider than the
// screen. The window, a file dialog and a question follow the screen's
// size, and a window shown while the screen had no output lies inside the
// root window and fits the screen once one comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "boards/gallowyn/UI_GALLOWYN.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/malvoro/UI_MALVORO.h"
#include "desktop/XSession.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "model/MainBoard.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "shell/UI_Selector.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

namespace {

using desktop_test::kWaitMs;
using desktop_test::Pause;
using desktop_test::Rect;
using desktop_test::WaitFor;

const char* const kSelector = "FPGA Main Board Selector";
const char* const kHost = "Quorrel";
// The boards the program under test enables: the first of them is picked.
constexpr uint8_t kFirstBoard = MAINBOARD_VORNEL;
constexpr double kIdleCpuShare = 0.05;

// build/screenshots/<name>, for a look.
std::string ScreenshotPath(const char* name) {
    const std::string dir = std::string(QUORREL_BINARY_DIR) + "/screenshots/";
    std::filesystem::create_directories(dir);
    return dir + name;
}

// Where a control lies in its form's client area.
Rect InForm(const forms::TControl* c) {
    Rect r{0, 0, c->Width(), c->Height()};
    for (; c && c->Parent(); c = c->Parent()) {
        r.x += c->Left();
        r.y += c->Top();
    }
    return r;
}

Rect Offset(Rect r, const Rect& client) {
    r.x += client.x;
    r.y += client.y;
    return r;
}

// The largest strip of `r` beside `cover` (above, below, left or right of it).
Rect UncoveredPart(const Rect& r, const Rect& cover) {
    const int right = r.x + r.w, bottom = r.y + r.h, coverRight = cover.x + cover.w, coverBottom = cover.y + cover.h;
    const Rect strips[] = {
        {r.x, r.y, r.w, std::min(bottom, cover.y) - r.y},
        {r.x, std::max(r.y, coverBottom), r.w, bottom - std::max(r.y, coverBottom)},
        {r.x, r.y, std::min(right, cover.x) - r.x, r.h},
        {std::max(r.x, coverRight), r.y, right - std::max(r.x, coverRight), r.h},
    };
    Rect best{};
    for (const Rect& s : strips)
        if (s.w > 0 && s.h > 0 && s.w * s.h > best.w * best.h) best = s;
    return best;
}

// The panel the program shows for the first board, built headless: where
// its controls are.
class PanelLayout {
public:
    explicit PanelLayout(uint8_t board = kFirstBoard) {
        platform::SetExeFolder(dir.path());
        host = std::make_unique<TFormMain>();
        host->OpenBoardForm(board);
        panel = dynamic_cast<TBoardPanelBase*>(host->BoardForm());
    }
    ~PanelLayout() {
        host.reset();
        platform::SetExeFolder("");
    }
    // The check boxes the panel shows enabled.
    std::vector<const forms::TCheckBox*> CheckBoxes() const {
        std::vector<const forms::TCheckBox*> out;
        Collect(panel, out);
        return out;
    }

    forms::ScriptedUser user;
    testing_support::TempDir dir;
    std::unique_ptr<TFormMain> host;
    TBoardPanelBase* panel = nullptr;

private:
    static void Collect(const forms::TWinControl* w, std::vector<const forms::TCheckBox*>& out) {
        for (const forms::TControl* c : w->Children()) {
            if (!c->Visible() || !c->Enabled()) continue;
            if (auto* b = dynamic_cast<const forms::TCheckBox*>(c)) out.push_back(b);
            if (auto* child = dynamic_cast<const forms::TWinControl*>(c)) Collect(child, out);
        }
    }
};

// The program's CPU share over two seconds of rest. What it had to do
// before may run late on a busy machine: the two seconds are taken again
// until they find the program at rest, up to the bound; the lowest share
// found.
double IdleShare(pid_t pid) {
    double lowest = 1;
    WaitFor([&] {
        const double before = desktop_test::CpuSeconds(pid);
        Pause(2000);
        lowest = std::min(lowest, (desktop_test::CpuSeconds(pid) - before) / 2.0);
        return lowest < kIdleCpuShare;
    });
    return lowest;
}

// How far the content of a view moved up between two pictures of it (rows
// of `width` pixels): the shift up to `maxShift` that leaves the fewest
// pixels differing, and that count.
struct Shift {
    int dy = 0;
    long differing = -1;
};
Shift ContentShift(const std::vector<unsigned long>& before, const std::vector<unsigned long>& after, int width,
                   int maxShift) {
    const int rows = int(before.size()) / width;
    Shift best;
    for (int dy = 0; dy <= maxShift && dy < rows; ++dy) {
        long differing = 0;
        for (int y = 0; y + dy < rows; ++y)
            for (int x = 0; x < width; ++x)
                differing += after[size_t(y * width + x)] != before[size_t((y + dy) * width + x)];
        if (best.differing < 0 || differing < best.differing) best = {dy, differing};
    }
    return best;
}

// The pixels of `part` (in the same coordinates as `view`) that differ once
// the view's content moved up by `dy`.
long DifferingIn(const std::vector<unsigned long>& before, const std::vector<unsigned long>& after, const Rect& view,
                 const Rect& part, int dy) {
    long differing = 0;
    for (int y = part.y - view.y; y < part.y - view.y + part.h; ++y)
        for (int x = part.x - view.x; x < part.x - view.x + part.w; ++x)
            differing += after[size_t((y - dy) * view.w + x)] != before[size_t(y * view.w + x)];
    return differing;
}

std::string Where(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// The frame of `window` once the window manager has put it inside the
// screen, or as it lies when the wait ends.
Rect PlacedFrame(desktop_test::XSession& x, unsigned long window) {
    Rect frame;
    x.Until([&] { return (frame = x.Frame(window)).Inside(x.Screen()); }, "a frame inside the screen");
    return frame;
}

// The client area of `window` after a drag by `dx`, `dy` of a window whose
// client area was `from`: once it lies where the drag put it or, where the
// screen's edge held it back, once it has moved and rested for a second.
// The window manager may follow the drag's steps late.
Rect Dragged(desktop_test::XSession& x, unsigned long window, const Rect& from, int dx, int dy) {
    Rect now = x.Client(window), last = now;
    auto since = std::chrono::steady_clock::now();
    WaitFor([&] {
        now = x.Client(window);
        if (now.x != last.x || now.y != last.y) since = std::chrono::steady_clock::now();
        last = now;
        const bool moved = now.x != from.x || now.y != from.y;
        return (now.x == from.x + dx && now.y == from.y + dy) ||
               (moved && std::chrono::steady_clock::now() - since > std::chrono::seconds(1));
    });
    return now;
}

// The selection `name` once it holds other than `before`: what a copy or
// a selection with the mouse put there, which the program's event loop may
// take long to do on a busy machine.
std::string Changed(desktop_test::XSession& x, const char* name, const std::string& before) {
    std::string now;
    WaitFor([&] { return (now = x.Selection(name)) != before; });
    return now;
}

// Waits until the pixels of `r` are drawn and at rest: the same in two
// looks a little apart.
void Still(desktop_test::XSession& x, const Rect& r) {
    std::vector<unsigned long> last;
    WaitFor([&] {
        auto now = x.Pixels(r);
        Pause(300);
        const bool same = !now.empty() && now == last;
        last = std::move(now);
        return same;
    });
}

// Qt's file dialog, once it is shown: "Save As" or "Open".
unsigned long FileDialog(desktop_test::XSession& x, const char* title = "Save As") {
    return x.WaitWindow(title, kWaitMs);
}

// Waits until what the user did last has had all its effect: until a
// round of the window manager and the program changes nothing of `window`.
// A round: the window manager has handled all that came to it (a click or
// a key it passes on, a close it turns into a message, what the program
// asked of it), the program that owns `window` has handled that, sent the
// message a window of its sends itself before it acts on a frame or a move
// (PlacedWindow.cpp), handled it when it came back and had the turn of its
// loop after it (a ping each), and the window manager has handled what the
// program asked of it then (a move, a map). False where the window went or
// the wait ended.
bool Settled(desktop_test::XSession& x, unsigned long window) {
    const auto where = [&] { return Where(x.Frame(window)) + " " + Where(x.Client(window)); };
    bool answered = true;
    const bool rests = x.Until(
        [&] {
            const std::string before = where();
            answered = x.SyncWindowManager() && x.Ping(window) && x.Ping(window) && x.Ping(window) && x.Ping(window) &&
                       x.SyncWindowManager();
            return !answered || where() == before;
        },
        "a round of the window manager and the program that changes nothing");
    return rests && answered;
}

// A build of the program, copied into a folder of its own (`below`, a
// relative path ending in "/", inside a fresh folder), where it takes its
// .INI and default.cfg, and an X session of `width` x `height` that Start
// starts it in.
struct DesktopProgram {
    DesktopProgram(const char* build, int width, int height, const std::string& below = "")
        : folder(top.path() + below), x(width, height) {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(build, folder + "quorrel");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    void Start() {
        ASSERT_TRUE(x.Ready()) << "Xvfb and openbox (scripts/install-deps) did not start";
        pid = x.Start({folder + "quorrel"}, folder);
        ASSERT_GT(pid, 0);
    }
    // The window titled `title`, once shown and placed inside the screen,
    // and fitted by the program to the frame reported then.
    void Placed(const std::string& title, unsigned long& window) {
        window = x.WaitWindow(title, kWaitMs);
        ASSERT_NE(window, 0u) << "no window \"" << title << "\"";
        PlacedFrame(x, window);
        ASSERT_TRUE(Settled(x, window));
    }
    // The first-start selector, which `keys` answer.
    void Pick(const std::vector<std::string>& keys) {
        const unsigned long selector = x.WaitWindow(kSelector, kWaitMs);
        ASSERT_NE(selector, 0u) << "no selector at start";
        ASSERT_TRUE(x.Keys(selector, keys));
    }

    testing_support::TempDir top;
    const std::string folder;
    desktop_test::XSession x;
    pid_t pid = -1;
};

TEST(DesktopTest, SelectorPanelMovesModalityRestAndExit) {
    PanelLayout layout;
    ASSERT_NE(layout.panel, nullptr);
    ASSERT_NE(layout.panel->ButtonMainBoardSelect, nullptr);
    ASSERT_TRUE(layout.panel->ButtonMainBoardSelect->Visible());

    DesktopProgram desktop(QUORREL_SEVERAL_BOARDS_PROGRAM, 1280, 1024);
    ASSERT_NO_FATAL_FAILURE(desktop.Start());
    desktop_test::XSession& x = desktop.x;
    const Rect screen = x.Screen();
    const pid_t pid = desktop.pid;

    // First start: the selector, dragged at its first show, while the
    // program is held from the moment the window manager has mapped it:
    // once the program goes on, it stays where the user left it, whole on
    // the screen. Its Cancel is disabled, so the window manager's close
    // leaves it open; Home and Return pick the first board.
    const unsigned long selector = x.WaitWindow(kSelector, kWaitMs);
    ASSERT_NE(selector, 0u) << "no selector at start";
    x.HoldProgram(pid, true);
    // What the program asked for before it was held is the window
    // manager's to handle first: the selector is read where that leaves it.
    const bool synced = x.SyncWindowManager();
    const Rect shown = x.Client(selector), shownFrame = x.Frame(selector);
    const bool framed = shownFrame.y < shown.y;
    const bool dragged = framed && x.Drag(shownFrame.x + shownFrame.w / 2, (shownFrame.y + shown.y) / 2, -100, -60);
    const Rect held = dragged ? Dragged(x, selector, shown, -100, -60) : shown;
    x.HoldProgram(pid, false);
    ASSERT_TRUE(synced);
    ASSERT_TRUE(framed) << "the selector was mapped without a frame reported";
    ASSERT_TRUE(dragged);
    ASSERT_EQ(held.x, shown.x - 100) << "the drag did not move the selector while the program was held";
    ASSERT_TRUE(Settled(x, selector));
    EXPECT_EQ(x.Client(selector).x, held.x) << "the drag at the first show was undone";
    EXPECT_EQ(x.Client(selector).y, held.y) << "the drag at the first show was undone";
    const Rect selectorFrame = PlacedFrame(x, selector);
    EXPECT_TRUE(selectorFrame.Inside(screen)) << selectorFrame.x << "," << selectorFrame.y;
    EXPECT_LT(IdleShare(pid), kIdleCpuShare) << "the selector at rest";
    x.SaveScreen(ScreenshotPath("desktop-first-start.ppm"));
    ASSERT_TRUE(x.Keys(selector, {"alt+F4"}));
    ASSERT_TRUE(Settled(x, selector));
    EXPECT_EQ(x.Windows(kSelector).size(), 1u) << "the window manager's close took the selector without Cancel";
    ASSERT_TRUE(x.Keys(selector, {"Home", "Return"}));
    ASSERT_TRUE(x.WaitGone(kSelector, kWaitMs));
    const unsigned long host = x.WaitWindow(kHost, kWaitMs);
    ASSERT_NE(host, 0u);
    PlacedFrame(x, host);
    Rect client = x.Client(host);
    WaitFor([&] {
        client = x.Client(host);
        return client.w == layout.panel->Width() && client.h == layout.panel->Height();
    });
    EXPECT_EQ(client.w, layout.panel->Width());
    EXPECT_EQ(client.h, layout.panel->Height());
    EXPECT_LT(IdleShare(pid), kIdleCpuShare) << "the panel at rest";

    // The user drags the window by its title bar; it stays there, also after the model changed.
    const Rect frame = x.Frame(host);
    ASSERT_TRUE(x.Drag(frame.x + frame.w / 2, frame.y + (client.y - frame.y) / 2, -60, -40));
    const Rect moved = Dragged(x, host, client, -60, -40);
    EXPECT_NE(moved.x, client.x);
    EXPECT_NE(moved.y, client.y);
    const auto boxes = layout.CheckBoxes();
    ASSERT_FALSE(boxes.empty());
    const Rect box = Offset(InForm(boxes.front()), moved);
    // Once the tick is drawn the model has changed; a move it brought shows soon after.
    const auto unticked = x.Pixels(box);
    ASSERT_TRUE(x.Click(box.x + 8, box.y + box.h / 2));
    EXPECT_TRUE(WaitFor([&] { return x.Pixels(box) != unticked; })) << "the click on a check box was not taken";
    ASSERT_TRUE(Settled(x, host));
    EXPECT_EQ(x.Client(host).x, moved.x);
    EXPECT_EQ(x.Client(host).y, moved.y);
    client = moved;

    // Change Main Board: a modal selector over the panel.
    const Rect change = Offset(InForm(layout.panel->ButtonMainBoardSelect), client);
    ASSERT_TRUE(x.Click(change.x + change.w / 2, change.y + change.h / 2));
    const unsigned long second = x.WaitWindow(kSelector, kWaitMs);
    ASSERT_NE(second, 0u) << "Change Main Board opened no selector";
    const Rect secondFrame = PlacedFrame(x, second);
    EXPECT_TRUE(secondFrame.Inside(screen));
    x.SaveScreen(ScreenshotPath("desktop-modal-selector.ppm"));
    // A click on the part of a check box (or else of Exit) that the
    // selector leaves uncovered, and one on Change Main Board: no pixel of
    // them changes, the program goes on, no second selector comes.
    std::vector<const forms::TControl*> candidates(boxes.begin(), boxes.end());
    candidates.push_back(layout.panel->ButtonExit);
    Rect target{};
    for (const forms::TControl* c : candidates)
        if (target.w * target.h < 40) target = UncoveredPart(Offset(InForm(c), client), secondFrame);
    ASSERT_GE(target.w * target.h, 40) << "the selector covers every check box and Exit";
    const Rect changeSeen = UncoveredPart(change, secondFrame);
    ASSERT_GE(changeSeen.w * changeSeen.h, 40) << "the selector covers Change Main Board";
    const auto before = x.Pixels(target);
    ASSERT_TRUE(x.Click(target.x + target.w / 2, target.y + target.h / 2));
    ASSERT_TRUE(x.Click(changeSeen.x + changeSeen.w / 2, changeSeen.y + changeSeen.h / 2));
    ASSERT_TRUE(x.Ping(host)) << "the program did not handle the clicks";
    EXPECT_TRUE(x.Pixels(target) == before) << "the panel behind the selector changed";
    EXPECT_EQ(x.WaitExit(pid, 0), -1) << "the program ended";
    EXPECT_TRUE(x.StackedAbove(second, host)) << "the panel came over the selector";
    EXPECT_EQ(x.Windows(kSelector).size(), 1u) << "a second selector";

    // The window manager's close (Alt+F4) cancels.
    ASSERT_TRUE(x.Keys(second, {"alt+F4"}));
    ASSERT_TRUE(x.WaitGone(kSelector, kWaitMs)) << "the window manager's close did not cancel the selector";

    // A double-click on Change Main Board, both clicks made while the
    // program was held: once let go, it opens one selector. The second
    // click, made before the selector opened, opens no other once the
    // first is cancelled.
    {
        const Rect at = Offset(InForm(layout.panel->ButtonMainBoardSelect), x.Client(host));
        x.HoldProgram(pid, true);
        const bool clicked =
            x.Xdotool({"mousemove", "--sync", std::to_string(at.x + at.w / 2), std::to_string(at.y + at.h / 2), "click",
                       "--repeat", "2", "--delay", "80", "1"});
        x.HoldProgram(pid, false);
        ASSERT_TRUE(clicked);
        const unsigned long once = x.WaitWindow(kSelector, kWaitMs);
        ASSERT_NE(once, 0u) << "the double-click on Change Main Board opened no selector";
        ASSERT_TRUE(Settled(x, once));
        EXPECT_EQ(x.Windows(kSelector).size(), 1u) << "two selectors at once";
        ASSERT_TRUE(x.Keys(once, {"Escape"}));
        ASSERT_TRUE(x.Until(
            [&] {
                const auto left = x.Windows(kSelector);
                return std::find(left.begin(), left.end(), once) == left.end();
            },
            "Escape to cancel the selector"));
        ASSERT_TRUE(Settled(x, host));
        EXPECT_TRUE(x.Windows(kSelector).empty()) << "a second selector after the double-click";
        for (const unsigned long again : x.Windows(kSelector)) x.Keys(again, {"Escape"});
        ASSERT_TRUE(x.WaitGone(kSelector, kWaitMs));
    }

    // A click on the selector's OK a second after the click that opened it
    // (the server stamps each press with its own clock, which runs on while
    // the test waits) is taken, and the panel is opened again, centred. One
    // within the double-click interval is not taken: tests/app shows it
    // with both times set (click_input_test.cpp).
    TFormBoardSelector selectorLayout(layout.host.get());
    const auto clickOn = [&](unsigned long window, const forms::TControl* c) {
        const Rect r = Offset(InForm(c), x.Client(window));
        return x.Click(r.x + r.w / 2, r.y + r.h / 2);
    };
    ASSERT_TRUE(clickOn(host, layout.panel->ButtonMainBoardSelect));
    const unsigned long late = x.WaitWindow(kSelector, kWaitMs);
    ASSERT_NE(late, 0u) << "Change Main Board opened no selector";
    PlacedFrame(x, late);
    ASSERT_TRUE(x.Ping(late));
    Pause(1000);
    ASSERT_TRUE(clickOn(late, selectorLayout.ButtonOK));
    ASSERT_TRUE(x.WaitGone(kSelector, kWaitMs)) << "a click on OK after the interval was not taken";
    const Rect centred{(screen.w - layout.panel->Width()) / 2, (screen.h - layout.panel->Height()) / 2};
    x.Until(
        [&] {
            const Rect f = x.Frame(host);
            return f.x == centred.x && f.y == centred.y;
        },
        "the panel opened again, centred");
    EXPECT_EQ(x.Frame(host).x, centred.x) << "the panel opened again is not centred";
    EXPECT_EQ(x.Frame(host).y, centred.y) << "the panel opened again is not centred";

    // The panel at rest; Exit ends the program.
    EXPECT_EQ(x.WaitExit(pid, 0), -1) << "the program ended";
    EXPECT_LT(IdleShare(pid), kIdleCpuShare) << "the panel at rest after the selector";
    const Rect exit = Offset(InForm(layout.panel->ButtonExit), x.Client(host));
    ASSERT_TRUE(x.Click(exit.x + exit.w / 2, exit.y + exit.h / 2));
    EXPECT_EQ(x.WaitExit(pid, kWaitMs), 0);
}

// The program as built (the Gallowyn alone) on a small screen: its window,
// larger than the screen, lies inside it with its title bar; a box raised
// after a file dialog is centred on the window; a window fitted to a frame
// reported while the program was held, dragged partly off the screen after
// it, ends with its whole frame inside, and a frame reported with a tick is
// followed.
TEST(DesktopTest, TheGallowynOnASmallScreen) {
    PanelLayout layout(MAINBOARD_GALLOWYN);
    ASSERT_NE(layout.panel, nullptr);
    DesktopProgram desktop(QUORREL_PROGRAM, 800, 600);
    ASSERT_NO_FATAL_FAILURE(desktop.Start());
    desktop_test::XSession& x = desktop.x;
    const Rect screen = x.Screen();
    const pid_t pid = desktop.pid;
    unsigned long host = 0;
    ASSERT_NO_FATAL_FAILURE(desktop.Placed(layout.host->Caption(), host));
    Rect frame = x.Frame(host), client = x.Client(host);
    x.SaveScreen(ScreenshotPath("desktop-gallowyn-800x600.ppm"));
    EXPECT_TRUE(frame.Inside(screen)) << frame.x << "," << frame.y << " " << frame.w << "x" << frame.h;
    EXPECT_GE(frame.y, 0);
    EXPECT_GT(client.y, frame.y) << "no title bar above the client";
    // The panel is larger than the screen: the window shows part of it.
    EXPECT_LT(client.h, layout.panel->Height());

    // A wheel notch over a combo that does not have the focus scrolls the
    // panel and leaves the combo's entry: the view's content moves up whole,
    // the combo with it (the pointer waits on the title bar, so that no
    // control is shown hovered; away from where the drag below starts, as
    // xdotool waits for a pointer to move).
    const int titleX = frame.x + frame.w / 3, titleY = frame.y + (client.y - frame.y) / 2;
    const auto* gallowyn = dynamic_cast<const TFormGallowyn*>(layout.panel);
    ASSERT_NE(gallowyn, nullptr);
    const Rect combo = Offset(InForm(gallowyn->ComboBoxHSMC[1]), client);
    const Rect view{client.x, client.y, client.w - 20, client.h - 20};  // inside the scroll bars
    ASSERT_TRUE(combo.Inside(view)) << "HSMC-B's combo is not in the first view: " << Where(combo);
    ASSERT_TRUE(x.Xdotool({"mousemove", "--sync", std::to_string(titleX), std::to_string(titleY)}));
    Still(x, view);
    const auto unscrolled = x.Pixels(view);
    ASSERT_TRUE(
        x.Xdotool({"mousemove", "--sync", std::to_string(combo.x + combo.w / 2), std::to_string(combo.y + combo.h / 2),
                   "click", "5", "mousemove", "--sync", std::to_string(titleX), std::to_string(titleY)}));
    // Looked at until the view is drawn scrolled.
    std::vector<unsigned long> scrolled;
    Shift shift;
    WaitFor([&] {
        scrolled = x.Pixels(view);
        shift = ContentShift(unscrolled, scrolled, view.w, std::min(150, combo.y - view.y));
        return shift.dy > 0 && shift.differing < 100;
    });
    EXPECT_GT(shift.dy, 0) << "the panel did not scroll";
    // A text caret may blink meanwhile; a changed entry differs in far more.
    EXPECT_LT(shift.differing, 100) << "the view changed beyond a scroll by " << shift.dy;
    EXPECT_EQ(DifferingIn(unscrolled, scrolled, view, combo, shift.dy), 0) << "HSMC-B's combo changed";
    // A notch back up at the same place shows the first view again.
    ASSERT_TRUE(
        x.Xdotool({"mousemove", "--sync", std::to_string(combo.x + combo.w / 2), std::to_string(combo.y + combo.h / 2),
                   "click", "4", "mousemove", "--sync", std::to_string(titleX), std::to_string(titleY)}));
    std::vector<unsigned long> top;
    WaitFor([&] { return ContentShift(unscrolled, top = x.Pixels(view), view.w, 150).dy == 0; });
    EXPECT_EQ(ContentShift(unscrolled, top, view.w, 150).dy, 0) << "not back at the top";
    EXPECT_EQ(DifferingIn(unscrolled, top, view, combo, 0), 0) << "HSMC-B's combo changed";

    // A busy window manager reports a place on the way (one it left while
    // it answered an earlier move), which the program cannot tell from the
    // user's move: the window still follows the frame reported below.
    const Rect at = x.Client(host);
    ASSERT_TRUE(x.ReportPlace(host, at.x - 1, at.y - 20));

    // The window manager reports a larger frame late, after the window was
    // shown and placed: the window is fitted to it and its frame moved
    // inside the screen. The frame it really has, reported again, is
    // followed just the same.
    const Rect realFrame = x.Frame(host), fitted = client;
    ASSERT_TRUE(x.SetFrameExtents(host, 6, 6, 60, 6));
    x.Until([&] { return x.Frame(host).Inside(screen) && x.Client(host).h < fitted.h; },
            "the window fitted to a late frame");
    // The window manager takes a window's new size limits before the
    // requests that came with them, and shows a place of its own on the
    // way: what is measured is where the window ends up.
    ASSERT_TRUE(Settled(x, host));
    const Rect lateFrame = x.Frame(host);
    EXPECT_TRUE(lateFrame.Inside(screen)) << "the late frame lies at " << Where(lateFrame);
    EXPECT_LT(x.Client(host).h, fitted.h) << "not fitted to the late frame";
    ASSERT_TRUE(x.SetFrameExtents(host, client.x - realFrame.x, realFrame.x + realFrame.w - client.x - client.w,
                                  client.y - realFrame.y, realFrame.y + realFrame.h - client.y - client.h));
    x.Until(
        [&] {
            const Rect now = x.Client(host);
            return x.Frame(host).Inside(screen) && now.w == fitted.w && now.h == fitted.h;
        },
        "the window fitted to the frame reported again");
    ASSERT_TRUE(Settled(x, host));
    frame = x.Frame(host);
    client = x.Client(host);
    EXPECT_TRUE(frame.Inside(screen)) << "the frame reported again lies at " << Where(frame);
    EXPECT_EQ(client.w, fitted.w) << "not fitted to the frame reported again";
    EXPECT_EQ(client.h, fitted.h) << "not fitted to the frame reported again";

    // The user drags the window aside (partly off the screen, as a user may):
    // it stays there. Load Setting, cancelled: the box is centred on the
    // window, not on the screen.
    ASSERT_TRUE(x.Drag(frame.x + frame.w / 2, frame.y + (client.y - frame.y) / 2, -150, 0));
    const Rect dragged = Dragged(x, host, client, -150, 0);
    EXPECT_EQ(dragged.x, client.x - 150);
    const Rect load = Offset(InForm(layout.panel->ButtonLoad), dragged);
    ASSERT_TRUE(load.Inside(dragged) && load.Inside(screen)) << "Load Setting is not in the first view";
    ASSERT_TRUE(x.Click(load.x + load.w / 2, load.y + load.h / 2));
    const unsigned long open = FileDialog(x, "Open");
    ASSERT_NE(open, 0u) << "Load Setting opened no dialog";
    ASSERT_TRUE(x.Keys(open, {"Escape"}));
    const unsigned long box = x.WaitWindow("Error", kWaitMs);
    ASSERT_NE(box, 0u) << "no box after the cancelled dialog";
    // Placed by the program, then by the window manager.
    const auto centred = [&] {
        const Rect b = x.Client(box), h = x.Client(host);
        return std::abs(b.x + b.w / 2 - h.x - h.w / 2) <= 8 && std::abs(b.y + b.h / 2 - h.y - h.h / 2) <= 32;
    };
    WaitFor(centred);
    const Rect boxClient = x.Client(box), hostClient = x.Client(host);
    Still(x, boxClient);  // the screenshot shows the box drawn
    x.SaveScreen(ScreenshotPath("desktop-gallowyn-box.ppm"));
    EXPECT_EQ(hostClient.x, dragged.x) << "the window did not stay where the user put it";
    // Across to the pixel; down, a dialog sits a title bar's height high.
    EXPECT_NEAR(boxClient.x + boxClient.w / 2, hostClient.x + hostClient.w / 2, 8);
    EXPECT_NEAR(boxClient.y + boxClient.h / 2, hostClient.y + hostClient.h / 2, 32);
    ASSERT_TRUE(x.Keys(box, {"Return"}));
    ASSERT_TRUE(x.WaitGone("Error", kWaitMs));

    // The window manager reports a taller frame while the program gets no
    // turn, and the user drags the window aside after that, partly off the
    // screen: the program learns of both only once it goes on. Fitting the
    // window to the frame, it puts the whole frame inside the screen, moved
    // from where the user left it no further than that takes.
    ASSERT_TRUE(Settled(x, host));
    const Rect before = x.Client(host), beforeFrame = x.Frame(host);
    x.HoldProgram(pid, true);
    ASSERT_TRUE(x.SetFrameExtents(host, before.x - beforeFrame.x, beforeFrame.x + beforeFrame.w - before.x - before.w,
                                  before.y - beforeFrame.y + 10, beforeFrame.y + beforeFrame.h - before.y - before.h));
    ASSERT_TRUE(x.Drag(beforeFrame.x + beforeFrame.w / 2, beforeFrame.y + (before.y - beforeFrame.y) / 2, 100, 0));
    const Rect held = Dragged(x, host, before, 100, 0), heldFrame = x.Frame(host);
    ASSERT_EQ(held.x, before.x + 100) << "the drag did not move the window while the program was held";
    ASSERT_LT(heldFrame.x, 0) << "the drag left the window on the screen";
    x.HoldProgram(pid, false);
    x.Until([&] { return x.Client(host).h == before.h - 10 && x.Frame(host).Inside(screen); },
            "the window fitted to the frame reported meanwhile, inside the screen");
    ASSERT_TRUE(Settled(x, host));
    const Rect kept = x.Client(host), keptFrame = x.Frame(host);
    EXPECT_EQ(kept.h, before.h - 10) << "not fitted to the frame reported while the program was held";
    EXPECT_TRUE(keptFrame.Inside(screen)) << "the frame fitted after a drag lies at " << Where(keptFrame);
    EXPECT_EQ(keptFrame.x, screen.x) << "not moved from the drag's place as little as it takes";
    EXPECT_EQ(keptFrame.y, std::max(screen.y, heldFrame.y)) << "not moved from the drag's place as little as it takes";

    // Once more a taller frame while the program is held, and a box ticked
    // meanwhile, with no drag: the sync the tick brings leaves the new frame
    // to the window's own check, which fits the window to it and moves it
    // inside the screen.
    const Rect shownPart{std::max(0, kept.x), kept.y, kept.x + kept.w - 20 - std::max(0, kept.x), kept.h - 20};
    const forms::TCheckBox* tick = nullptr;
    for (const forms::TCheckBox* c : layout.CheckBoxes())
        if (!tick && Offset(InForm(c), kept).Inside(shownPart)) tick = c;
    ASSERT_NE(tick, nullptr) << "no check box in view";
    const Rect tickAt = Offset(InForm(tick), kept);
    x.HoldProgram(pid, true);
    ASSERT_TRUE(x.SetFrameExtents(host, kept.x - keptFrame.x, keptFrame.x + keptFrame.w - kept.x - kept.w,
                                  kept.y - keptFrame.y + 40, keptFrame.y + keptFrame.h - kept.y - kept.h));
    ASSERT_TRUE(x.Click(tickAt.x + 8, tickAt.y + tickAt.h / 2));
    x.HoldProgram(pid, false);
    x.Until([&] { return x.Client(host).h == kept.h - 40 && x.Frame(host).Inside(screen); },
            "the window fitted to the frame reported with a tick, inside the screen");
    ASSERT_TRUE(Settled(x, host));
    const Rect ticked = x.Frame(host);
    EXPECT_TRUE(ticked.Inside(screen)) << "the frame reported with a tick lies at " << Where(ticked);
    EXPECT_EQ(x.Client(host).h, kept.h - 40) << "not fitted to the frame reported with a tick";

    // The window manager's close ends the program.
    ASSERT_TRUE(x.Keys(host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(pid, kWaitMs), 0);
}

// Starts on an 800x600 screen under the window manager, each on a new X
// server: the program as built (the Gallowyn alone, straight to its panel)
// and the Sorrevan alone, picked in the first-start selector. Every start
// puts the whole frame, title bar included, inside the screen. One start of
// each here; QUORREL_DESKTOP_STARTS=20 for a longer run.
TEST(DesktopStarts, EveryStartPutsTheFrameInsideTheScreen) {
    const char* count = std::getenv("QUORREL_DESKTOP_STARTS");
    const int starts = count && std::atoi(count) > 0 ? std::atoi(count) : 1;
    // The Gallowyn's panel names the window after itself; the Sorrevan's
    // leaves the host's name.
    const std::string gallowyn = PanelLayout(MAINBOARD_GALLOWYN).host->Caption();
    const struct {
        const char* program;
        std::string caption;
        bool selector;
    } programs[] = {
        {QUORREL_PROGRAM, gallowyn, false},
        {QUORREL_SORREVAN_PROGRAM, kHost, true},
    };
    for (const auto& p : programs) {
        const std::string& caption = p.caption;
        int inside = 0;
        for (int i = 0; i < starts; ++i) {
            SCOPED_TRACE(caption + ", start " + std::to_string(i + 1));
            DesktopProgram desktop(p.program, 800, 600);
            ASSERT_NO_FATAL_FAILURE(desktop.Start());
            desktop_test::XSession& x = desktop.x;
            if (p.selector) {
                ASSERT_NO_FATAL_FAILURE(desktop.Pick({"Home", "Return"}));
            }
            const unsigned long host = x.WaitWindow(caption, kWaitMs);
            ASSERT_NE(host, 0u) << "no window \"" << caption << "\"";
            x.Until([&] { return x.Frame(host).Inside(x.Screen()) && x.Client(host).y > x.Frame(host).y; },
                    "the frame inside the screen");
            const Rect frame = x.Frame(host), client = x.Client(host);
            const bool ok = frame.Inside(x.Screen()) && client.y > frame.y;
            EXPECT_TRUE(ok) << "frame " << Where(frame) << ", client " << Where(client);
            inside += ok;
        }
        std::printf("%s: the frame inside the screen at %d of %d starts\n", caption.c_str(), inside, starts);
    }
}

// Starts the program as built (the Gallowyn alone) and presses Generate
// once its window is placed: the window, `host`, and the project's file
// dialog, `dialog`.
void StartAndGenerate(DesktopProgram& desktop, const PanelLayout& layout, unsigned long& host, unsigned long& dialog) {
    ASSERT_NE(layout.panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(desktop.Start());
    ASSERT_NO_FATAL_FAILURE(desktop.Placed(layout.host->Caption(), host));
    desktop_test::XSession& x = desktop.x;
    const Rect client = x.Client(host);
    const Rect gen = Offset(InForm(layout.panel->ButtonGen), client);
    ASSERT_TRUE(gen.Inside(client) && gen.Inside(x.Screen())) << "Generate is not in the first view";
    ASSERT_TRUE(x.Click(gen.x + gen.w / 2, gen.y + gen.h / 2));
    dialog = FileDialog(x);
    ASSERT_NE(dialog, 0u) << "Generate opened no dialog";
}

// The program as built, in an X session of `width` x `height`, with its
// Gallowyn project folder made in its folder.
struct GenerateOnTheDesktop {
    GenerateOnTheDesktop(int width, int height) : desktop(QUORREL_PROGRAM, width, height) {
        std::filesystem::create_directories(project);
    }
    // Starts the program and presses Generate: `host` and `dialog`.
    void Start() { StartAndGenerate(desktop, layout, host, dialog); }

    PanelLayout layout{MAINBOARD_GALLOWYN};
    DesktopProgram desktop;
    const std::string project = desktop.folder + "CodeGenerated/GALLOWYN/GALLOWYN/";
    desktop_test::XSession& x = desktop.x;
    unsigned long host = 0, dialog = 0;
};

// The project's files as they are, hidden ones too.
std::map<std::string, std::string> ProjectFiles(const std::string& project) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(project))
        if (!e.is_directory()) out[e.path().string()] = testing_support::ReadFile(e.path().string());
    return out;
}

// Generate into the folder of an edited project, the keys of every earlier
// Generate pressed: Return on the file dialog, Return on the question. The
// question's default is No: the dialog stays, Escape leaves it, and the
// edited files are as they were.
TEST(DesktopTest, ReturnOnTheReplaceQuestionKeepsTheEditedProject) {
    GenerateOnTheDesktop g(1600, 1200);
    const char* const kEdited[] = {"GALLOWYN.qpf", "EXT_PLL_CTRL.v"};
    for (const char* f : kEdited) ASSERT_TRUE(platform::WriteWholeFile(g.project + f, std::string("// edited ") + f));
    ASSERT_NO_FATAL_FAILURE(g.Start());
    desktop_test::XSession& x = g.x;
    ASSERT_TRUE(x.Keys(g.dialog, {"Return"}));  // the dialog's proposal
    const unsigned long box = x.WaitWindow("Confirm", kWaitMs);
    ASSERT_NE(box, 0u) << "no question before the project is replaced";
    x.SaveScreen(ScreenshotPath("desktop-gallowyn-replace.ppm"));
    ASSERT_TRUE(x.Keys(box, {"Return"}));
    ASSERT_TRUE(x.WaitGone("Confirm", kWaitMs));
    EXPECT_TRUE(x.Keys(g.dialog, {"Escape"}));  // the dialog, still open
    ASSERT_TRUE(x.WaitGone("Save As", kWaitMs));
    for (const char* f : kEdited) EXPECT_EQ(testing_support::ReadFile(g.project + f), std::string("// edited ") + f);
    EXPECT_FALSE(platform::FileExists(g.project + "GALLOWYN.qsf"));

    ASSERT_TRUE(x.Keys(g.host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(g.desktop.pid, kWaitMs), 0);
}

// A Generate into that project's folder was killed among its renames: the
// next Generate puts the project back as soon as the dialog's folder is
// chosen (Return: the information box), then asks (Return: the question);
// No leaves the project as it was before the killed run, byte for byte,
// with no hidden file.
TEST(DesktopTest, AnInterruptedGenerateIsPutRightBeforeTheQuestion) {
    GenerateOnTheDesktop g(1600, 1200);
    const std::string qpf = g.project + "GALLOWYN.qpf";
    ASSERT_EQ(testing_support::RunTestTool("quorrel-gen", "--board 12 --yes " + qpf).status, 0);
    for (auto& [file, bytes] : ProjectFiles(g.project)) ASSERT_TRUE(platform::WriteWholeFile(file, "// edited\n"));
    const auto edited = ProjectFiles(g.project);
    // Killed: the shell that ran it says 128 + SIGKILL.
    EXPECT_EQ(testing_support::RunTestTool("quorrel-gen", "--board 12 --yes --kill-at rename:3 " + qpf).status,
              128 + SIGKILL);
    ASSERT_NE(ProjectFiles(g.project), edited) << "the killed Generate left a mixed project";

    ASSERT_NO_FATAL_FAILURE(g.Start());
    desktop_test::XSession& x = g.x;
    ASSERT_TRUE(x.Keys(g.dialog, {"Return"}));  // the dialog's proposal
    const unsigned long told = x.WaitWindow("Information", kWaitMs);
    ASSERT_NE(told, 0u) << "no box says the project was put back";
    EXPECT_EQ(ProjectFiles(g.project), edited) << "put back before the question";
    ASSERT_TRUE(x.Keys(told, {"Return"}));
    const unsigned long box = x.WaitWindow("Confirm", kWaitMs);
    ASSERT_NE(box, 0u) << "no question before the project is replaced";
    ASSERT_TRUE(x.Keys(box, {"Return"}));
    ASSERT_TRUE(x.WaitGone("Confirm", kWaitMs));
    EXPECT_TRUE(x.Keys(g.dialog, {"Escape"}));  // the dialog, still open
    ASSERT_TRUE(x.WaitGone("Save As", kWaitMs));
    EXPECT_EQ(ProjectFiles(g.project), edited);

    ASSERT_TRUE(x.Keys(g.host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(g.desktop.pid, kWaitMs), 0);
}

// The screen made smaller (RandR) while the window and the project's file
// dialog are up: under the dialog alone, opened on a 1024x768 screen made
// 800x600, and under the dialog with the question before a project is
// replaced over it, opened on an 800x600 screen made 640x480, the question
// wider than the smaller screen. The window, the dialog and the question
// are fitted again and lie inside the new screen, the dialog also where
// the user made it larger than that screen. Made larger again, the screen
// gives the window its first size.
TEST(DesktopTest, TheWindowADialogAndAQuestionFollowTheScreensSize) {
    const struct {
        int width, height, smallWidth, smallHeight;
        bool question;
    } cases[] = {
        {1024, 768, 800, 600, false},
        {800, 600, 640, 480, true},
    };
    for (const auto& c : cases) {
        const std::string smaller = std::to_string(c.smallWidth) + "x" + std::to_string(c.smallHeight);
        SCOPED_TRACE("made " + smaller + (c.question ? ", with the question" : ""));
        GenerateOnTheDesktop g(c.width, c.height);
        const std::string qpf = g.project + "GALLOWYN.qpf";
        if (c.question) {
            ASSERT_EQ(testing_support::RunTestTool("quorrel-gen", "--board 12 --yes " + qpf).status, 0);
        }
        ASSERT_NO_FATAL_FAILURE(g.Start());
        desktop_test::XSession& x = g.x;
        const Rect first = x.Client(g.host);
        std::vector<std::pair<std::string, unsigned long>> up{{"the window", g.host}, {"the dialog", g.dialog}};
        // The user made the dialog larger than the smaller screen: fitted
        // again, it is made as small as the smaller screen's work area.
        const int wide = c.smallWidth + 100, high = c.smallHeight + 40;
        ASSERT_TRUE(
            x.Xdotool({"windowsize", "--sync", std::to_string(g.dialog), std::to_string(wide), std::to_string(high)}));
        x.Until(
            [&] {
                const Rect d = x.Client(g.dialog);
                return d.w == wide && d.h == high;
            },
            "the dialog made larger by the user");
        ASSERT_EQ(x.Client(g.dialog).w, wide) << "the dialog was not made larger";
        if (c.question) {
            ASSERT_TRUE(x.Keys(g.dialog, {"Return"}));  // the dialog's proposal
            const unsigned long box = x.WaitWindow("Confirm", kWaitMs);
            ASSERT_NE(box, 0u) << "no question before the project is replaced";
            x.Until([&] { return x.Frame(box).w > c.smallWidth; }, "the question fitted to the screen");
            ASSERT_GT(x.Frame(box).w, c.smallWidth) << "the question fits the smaller screen already";
            up.push_back({"the question", box});
        }

        ASSERT_TRUE(x.Resize(c.smallWidth, c.smallHeight))
            << "RandR (xrandr, scripts/install-deps) did not resize the screen";
        const Rect small = x.Screen();
        x.Until(
            [&] {
                return std::all_of(up.begin(), up.end(),
                                   [&](const auto& w) { return x.Frame(w.second).Inside(small); });
            },
            "every window inside the smaller screen");
        x.SaveScreen(ScreenshotPath(("desktop-screen-made-" + smaller + ".ppm").c_str()));
        for (const auto& [what, window] : up)
            EXPECT_TRUE(x.Frame(window).Inside(small)) << what << " lies at " << Where(x.Frame(window));
        if (c.question) {
            ASSERT_TRUE(x.Keys(up.back().second, {"Return"}));  // No
            ASSERT_TRUE(x.WaitGone("Confirm", kWaitMs));
        }
        ASSERT_TRUE(x.Keys(g.dialog, {"Escape"}));
        ASSERT_TRUE(x.WaitGone("Save As", kWaitMs));

        ASSERT_TRUE(x.Resize(c.width, c.height));
        x.Until(
            [&] {
                const Rect now = x.Client(g.host);
                return now.w == first.w && now.h == first.h;
            },
            "the window fitted to the screen made larger again");
        EXPECT_EQ(x.Client(g.host).w, first.w) << "the window did not take its first size back";
        EXPECT_EQ(x.Client(g.host).h, first.h) << "the window did not take its first size back";
        ASSERT_TRUE(x.Keys(g.host, {"alt+F4"}));
        EXPECT_EQ(x.WaitExit(g.desktop.pid, kWaitMs), 0);
    }
}

// The program as built started while the screen has no active output (a
// monitor unplugged): the root window is the only area known, and the
// window, larger than it, is fitted to it as to a screen of its size: its
// whole frame inside, the title bar's buttons in view. Once the output is
// on, the window is fitted to the screen and lies inside it.
TEST(DesktopTest, AWindowShownWithoutAnOutputFitsOnceOneComes) {
    PanelLayout layout(MAINBOARD_GALLOWYN);
    ASSERT_NE(layout.panel, nullptr);
    const std::string caption = layout.host->Caption();
    DesktopProgram desktop(QUORREL_PROGRAM, 800, 600);
    desktop_test::XSession& x = desktop.x;
    ASSERT_TRUE(x.Ready()) << "Xvfb and openbox (scripts/install-deps) did not start";
    ASSERT_TRUE(x.Output(false)) << "RandR (xrandr, scripts/install-deps) did not turn the output off";
    ASSERT_NO_FATAL_FAILURE(desktop.Start());
    const unsigned long host = x.WaitWindow(caption, kWaitMs);
    ASSERT_NE(host, 0u) << "no window \"" << caption << "\"";
    // The root keeps its size without an output.
    const Rect root = x.Screen();
    ASSERT_TRUE(layout.panel->Width() > root.w || layout.panel->Height() > root.h)
        << "the panel fits the root: nothing to fit";
    x.Until(
        [&] {
            const Rect c = x.Client(host), f = x.Frame(host);
            return f.Inside(root) && c.y > f.y && c.w > root.w * 9 / 10 && c.h > root.h * 8 / 10;
        },
        "the window fitted to the root");
    const Rect frame = x.Frame(host), client = x.Client(host);
    EXPECT_TRUE(frame.Inside(root)) << "the window without an output lies at " << Where(frame);
    EXPECT_GT(client.w, root.w * 9 / 10) << "the window without an output is not fitted to the root";
    EXPECT_GT(client.h, root.h * 8 / 10) << "the window without an output is not fitted to the root";
    EXPECT_GT(client.y, frame.y) << "no title bar above the client";

    ASSERT_TRUE(x.Output(true));
    const Rect screen = x.Screen();
    x.Until(
        [&] {
            const Rect c = x.Client(host);
            return x.Frame(host).Inside(screen) && c.w > screen.w * 9 / 10 && c.h > screen.h * 9 / 10;
        },
        "the window fitted to the screen");
    EXPECT_TRUE(x.Frame(host).Inside(screen)) << "the window lies at " << Where(x.Frame(host));
    EXPECT_GT(x.Client(host).w, screen.w * 9 / 10) << "the window is not fitted to the screen";
    EXPECT_GT(x.Client(host).h, screen.h * 9 / 10) << "the window is not fitted to the screen";
    ASSERT_TRUE(x.Keys(host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(desktop.pid, kWaitMs), 0);
}

// `levels` folder names, each `name` and its number, one inside the other.
std::string NumberedFolders(const std::string& name, int levels) {
    std::string path;
    for (int i = 0; i < levels; ++i) path += name + std::to_string(i) + "/";
    return path;
}

// The title of a box of `type` on the desktop.
std::string BoxTitle(platform::MsgType type) {
    return type == platform::MsgType::Confirmation ? "Confirm" : platform::MsgTypeName(type);
}

// The boxes a Generate of the Gallowyn's project shows, in order, as the
// panel shows them headless into a fresh folder.
std::vector<forms::ScriptedUser::Box> GenerateBoxes() {
    PanelLayout headless(MAINBOARD_GALLOWYN);
    headless.host->Show();
    headless.user.AnswerFileDialog(headless.dir.path() + "GALLOWYN.qpf");
    headless.user.Click(headless.panel->ButtonGen);
    return headless.user.boxes;
}

// Answers each box of `boxes` from `first` on with Return, as it comes: the
// next is looked for once the one before has gone.
void AnswerBoxes(desktop_test::XSession& x, const std::vector<forms::ScriptedUser::Box>& boxes, size_t first) {
    for (size_t i = first; i < boxes.size(); ++i) {
        const std::string title = BoxTitle(boxes[i].type);
        const unsigned long box = x.WaitWindow(title, kWaitMs);
        ASSERT_NE(box, 0u) << "no box \"" << title << "\" (" << i + 1 << " of " << boxes.size() << ")";
        ASSERT_TRUE(x.Keys(box, {"Return"}));
        ASSERT_TRUE(x.Until(
            [&] {
                const auto left = x.Windows(title);
                return std::find(left.begin(), left.end(), box) == left.end();
            },
            "Return to close the box \"" + title + "\""));
    }
}

// The program as built (the Gallowyn alone), copied into the folders
// `path` (relative, ending in "/") below a fresh folder, in an X session of
// `width` x `height`: Start starts it there, presses Generate and takes
// the dialog's proposal with Return.
struct GenerateDeepInFolders {
    GenerateDeepInFolders(const std::string& path, int width, int height)
        : desktop(QUORREL_PROGRAM, width, height, path) {}
    // With `lateManager`, the window manager is held from the Return on the
    // dialog until the program has shown its next window, then let go.
    void Start(bool lateManager = false) {
        unsigned long dialog = 0;
        ASSERT_NO_FATAL_FAILURE(StartAndGenerate(desktop, layout, host, dialog));
        pid = desktop.pid;
        if (!lateManager) {
            ASSERT_TRUE(x.Keys(dialog, {"Return"}));  // the dialog's proposal
            return;
        }
        // The dialog active, and what its activation asked of the window
        // manager done, before the manager is held.
        ASSERT_TRUE(x.Xdotool({"windowactivate", "--sync", std::to_string(dialog)}));
        ASSERT_TRUE(Settled(x, dialog));
        x.HoldWindowManager(true);
        ASSERT_TRUE(x.Xdotool({"key", "Return"}));
        // The box, made and shown by the program (its map waits for the
        // manager), and the program's turns after showing it had.
        std::vector<unsigned long> made;
        const bool shown = x.Until([&] { return !(made = x.AnyWindows("Information")).empty(); }, "a box made") &&
                           x.Ping(made.front()) && x.Ping(made.front());
        x.HoldWindowManager(false);
        ASSERT_TRUE(shown);
    }
    // Answers with Return the success box, up now, and each box the
    // Generate shows after it.
    void AnswerTheRest() {
        size_t success = 0;
        while (success < boxes.size() && !boxes[success].text.starts_with("Generate Quartus Project successfully."))
            ++success;
        ASSERT_LT(success, boxes.size()) << "no success box headless";
        AnswerBoxes(x, boxes, success);
    }

    // Made first: a panel made headless and let go leaves no program folder set.
    const std::vector<forms::ScriptedUser::Box> boxes = GenerateBoxes();
    PanelLayout layout{MAINBOARD_GALLOWYN};
    DesktopProgram desktop;
    const std::string& folder = desktop.folder;
    desktop_test::XSession& x = desktop.x;
    pid_t pid = -1;
    unsigned long host = 0;
};

// The program deep in folders: the success box names a folder wider than
// the screen. Capped at the screen's width, the box lies inside the screen
// with its frame, as every other box of the Generate does.
TEST(DesktopTest, ABoxCappedAtTheScreenKeepsItsFrameInside) {
    // The boxes of the Generate, as the panel shows them headless: the
    // success box names the folder.
    const std::vector<forms::ScriptedUser::Box> shown = GenerateBoxes();
    ASSERT_FALSE(shown.empty()) << "no box after a Generate headless";
    GenerateDeepInFolders g(NumberedFolders("a_rather_deep_folder_", 12), 1600, 1200);
    ASSERT_NO_FATAL_FAILURE(g.Start());
    desktop_test::XSession& x = g.x;
    const Rect screen = x.Screen();
    const std::string& folder = g.folder;
    const pid_t pid = g.pid;
    const unsigned long host = g.host;
    int boxes = 0, widest = 0;
    for (const forms::ScriptedUser::Box& b : shown) {
        const std::string title = platform::MsgTypeName(b.type);
        const unsigned long box = x.WaitWindow(title, kWaitMs);
        if (!box) break;
        // The program sizes and places the box again once the window
        // manager reports its frame; on a busy machine that comes later.
        const bool success = b.text.starts_with("Generate Quartus Project successfully.");
        Rect frame;
        x.Until([&] { return (frame = x.Frame(box)).Inside(screen) && (!success || frame.w > screen.w * 9 / 10); },
                "the box \"" + title + "\" inside the screen");
        if (frame.w > widest) x.SaveScreen(ScreenshotPath("desktop-gallowyn-capped-box.ppm"));
        widest = std::max(widest, frame.w);
        EXPECT_TRUE(frame.Inside(screen)) << "a box's frame lies at " << Where(frame);
        ++boxes;
        ASSERT_TRUE(x.Keys(box, {"Return"}));
        ASSERT_TRUE(WaitFor([&] {
            const auto left = x.Windows(title);
            return std::find(left.begin(), left.end(), box) == left.end();
        })) << "Return left the box open";
    }
    EXPECT_GT(boxes, 0) << "no box after Generate";
    EXPECT_GT(widest, screen.w * 9 / 10) << "no box was capped at the screen's width";
    EXPECT_TRUE(platform::FileExists(folder + "CodeGenerated/GALLOWYN/GALLOWYN/GALLOWYN.qsf"));

    ASSERT_TRUE(x.Keys(host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(pid, kWaitMs), 0);
}

// Rows of ink (text, dark glyphs) in a picture of a box's client area.
struct InkRows {
    int width = 0, height = 0;
    std::vector<unsigned long> pixels;
    bool Ink(int x, int y) const {
        const unsigned long p = pixels[size_t(y * width + x)];
        const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
        return r * 299 + g * 587 + b * 114 < 110 * 1000;
    }
    // The runs of rows [top, bottom) with ink between columns x0 and x1,
    // above row `limit`; a gap of fewer than 4 rows (inside a glyph such as
    // "=") does not end a run.
    std::vector<std::pair<int, int>> Bands(int x0, int x1, int limit) const {
        std::vector<std::pair<int, int>> bands;
        for (int y = 0; y < limit; ++y) {
            bool ink = false;
            for (int x = x0; x < x1 && !ink; ++x) ink = Ink(x, y);
            if (!ink) continue;
            if (!bands.empty() && y - bands.back().second < 4)
                bands.back().second = y + 1;
            else
                bands.push_back({y, y + 1});
        }
        return bands;
    }
};

// A box's text on the screen: the box's client area and its picture, the
// text's left edge, the top of the button's caption, and the rows of the
// lines (each begins at the text's left edge; a line broken again begins
// there a second time).
struct BoxText {
    Rect area;
    InkRows ink;
    int left = 0, buttonTop = 0;
    std::vector<std::pair<int, int>> lines;
};

void ReadBoxText(desktop_test::XSession& x, unsigned long box, BoxText& text) {
    const Rect area = x.Client(box);
    text.area = area;
    text.ink = InkRows{area.w, area.h, x.Pixels(box)};
    const InkRows& ink = text.ink;
    ASSERT_EQ(ink.pixels.size(), size_t(area.w * area.h));
    // The icon at the left, a gap, then the text: its left edge is the
    // first ink after a run of 12 empty columns.
    auto columnInk = [&](int col) {
        for (int y = 0; y < area.h; ++y)
            if (ink.Ink(col, y)) return true;
        return false;
    };
    int col = 0;
    while (col < area.w && !columnInk(col)) ++col;
    for (int empty = 0; col < area.w && (empty < 12 || !columnInk(col)); ++col) empty = columnInk(col) ? 0 : empty + 1;
    text.left = col;
    ASSERT_LT(text.left, area.w / 2) << "no text beside the icon";
    // The last band across the text's columns is the button's caption.
    const std::vector<std::pair<int, int>> all = ink.Bands(text.left, area.w, area.h);
    ASSERT_GE(all.size(), 2u);
    text.buttonTop = all.back().first;
    text.lines = ink.Bands(text.left, text.left + 4, text.buttonTop);
}

// A reminder that brings its own line breaks, on a wide screen: the
// Malvoro's transceiver reminder with Sata Device ticked. Each of its lines
// stays one line on the screen (each begins a row of ink at the text's left
// edge, and no row more begins there), the box ends about its longest
// line, and no blank band lies between the text and the button.
TEST(DesktopTest, AReminderBoxKeepsTheLinesOfItsText) {
    // The reminder as the panel gives it, headless.
    PanelLayout layout(MAINBOARD_MALVORO);
    auto* malvoro = dynamic_cast<TFormMalvoro*>(layout.panel);
    ASSERT_NE(malvoro, nullptr);
    layout.host->Show();
    layout.user.Click(malvoro->CheckBoxSataDevice);
    layout.user.AnswerFileDialog(layout.dir.path() + "M.qpf");
    layout.user.Click(malvoro->ButtonGen);
    std::string reminder, title;
    size_t reminderAt = 0;
    for (size_t i = 0; i < layout.user.boxes.size(); ++i)
        if (const forms::ScriptedUser::Box& b = layout.user.boxes[i];
            reminder.empty() && b.text.find("transceiver signals") != std::string::npos) {
            reminder = b.text;
            title = BoxTitle(b.type);
            reminderAt = i;
        }
    ASSERT_FALSE(reminder.empty()) << "no transceiver reminder after Generate";
    int lines = 0;
    {
        std::string line;
        std::istringstream in(reminder);
        while (std::getline(in, line))
            if (line.find_first_not_of(" \r") != std::string::npos) ++lines;
    }
    // The empty lines the text ends with, which the box shows too.
    const int closing =
        int(std::count(reminder.begin() + long(reminder.find_last_not_of(" \r\n")), reminder.end(), '\n'));

    DesktopProgram desktop(QUORREL_SEVERAL_BOARDS_PROGRAM, 1600, 1200);
    ASSERT_NO_FATAL_FAILURE(desktop.Start());
    desktop_test::XSession& x = desktop.x;
    const pid_t pid = desktop.pid;
    // The selector lists boards 1, 7, 10 and 29: the Malvoro is the fourth.
    ASSERT_NO_FATAL_FAILURE(desktop.Pick({"Home", "Down", "Down", "Down", "Return"}));
    unsigned long host = 0;
    ASSERT_NO_FATAL_FAILURE(desktop.Placed(kHost, host));
    const Rect client = x.Client(host);
    const Rect sata = Offset(InForm(malvoro->CheckBoxSataDevice), client);
    const Rect gen = Offset(InForm(malvoro->ButtonGen), client);
    ASSERT_TRUE(sata.Inside(x.Screen()) && gen.Inside(x.Screen())) << "Sata Device or Generate is off the screen";
    const auto unticked = x.Pixels(sata);
    ASSERT_TRUE(x.Click(sata.x + 8, sata.y + sata.h / 2));
    ASSERT_TRUE(WaitFor([&] { return x.Pixels(sata) != unticked; })) << "the click on Sata Device was not taken";
    ASSERT_TRUE(x.Click(gen.x + gen.w / 2, gen.y + gen.h / 2));
    const unsigned long dialog = FileDialog(x);
    ASSERT_NE(dialog, 0u) << "Generate opened no dialog";
    ASSERT_TRUE(x.Keys(dialog, {"Return"}));  // the dialog's proposal
    const unsigned long box = x.WaitWindow(title, kWaitMs);
    ASSERT_NE(box, 0u) << "no reminder after Generate";
    PlacedFrame(x, box);
    Still(x, x.Client(box));
    x.SaveScreen(ScreenshotPath("desktop-malvoro-reminder.ppm"));
    // Sized once: the box at rest does not lay itself out again and again.
    EXPECT_LT(IdleShare(pid), kIdleCpuShare) << "the reminder at rest";
    BoxText text;
    ASSERT_NO_FATAL_FAILURE(ReadBoxText(x, box, text));
    const Rect& area = text.area;
    const InkRows& ink = text.ink;
    const int textLeft = text.left, buttonTop = text.buttonTop;
    const std::vector<std::pair<int, int>>& starts = text.lines;
    EXPECT_EQ(int(starts.size()), lines) << "the reminder's lines are broken again";
    ASSERT_GE(starts.size(), 2u);
    const int pitch = (starts.back().first - starts.front().first) / int(starts.size() - 1);
    // Below the text, the reminder's closing empty lines and the margins
    // around the button, about three lines: no more.
    EXPECT_LT(buttonTop - starts.back().second, (closing + 3) * pitch) << "a blank band under the text";
    // The box ends about the longest line.
    int right = 0;
    for (int y = 0; y < buttonTop; ++y)
        for (int xx = textLeft; xx < area.w; ++xx)
            if (ink.Ink(xx, y)) right = std::max(right, xx);
    EXPECT_LT(area.w - right, 80) << "the box is much wider than its longest line";

    ASSERT_NO_FATAL_FAILURE(AnswerBoxes(x, layout.user.boxes, reminderAt));
    ASSERT_TRUE(x.Keys(host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(pid, kWaitMs), 0);
}

// The success box of a Generate on an 800x600 screen names a folder deep
// enough to wrap, its names full of "fi", "fl" and "ff" (each drawn as one
// glyph) and joined by hyphens (a line never ends after one). Each line of
// the folder as the box shows it, selected with the mouse from its left to
// past its right end, is whole names through a separator, and the lines
// together are the whole folder. Every copy
// from the box is its text as it is: Ctrl+C with nothing selected copies the
// whole text, from the button and from the text; the folder selected with
// the mouse is the primary selection, and Ctrl+C copies it; the folder
// copied exists.
TEST(DesktopTest, EveryCopyFromABoxIsItsTextAndThePathExists) {
    GenerateDeepInFolders g(
        "fifty-first-files/profile-fixes/final-fitting-offices/defined-fields/official-filings/fine-figures/", 800,
        600);
    const std::string project = g.folder + "CodeGenerated/GALLOWYN/GALLOWYN/";
    const std::string whole =
        "Generate Quartus Project successfully.\nThe project is located in the folder:\n" + project;
    ASSERT_NO_FATAL_FAILURE(g.Start());
    desktop_test::XSession& x = g.x;
    const unsigned long box = x.WaitWindow("Information", kWaitMs);
    ASSERT_NE(box, 0u) << "no box after Generate";
    // Placed again once the window manager reports its frame.
    PlacedFrame(x, box);
    Still(x, x.Client(box));
    x.SaveScreen(ScreenshotPath("desktop-copy-from-box.ppm"));
    BoxText text;
    ASSERT_NO_FATAL_FAILURE(ReadBoxText(x, box, text));
    ASSERT_GT(text.lines.size(), 3u) << "the folder does not wrap";

    // The button has the focus.
    const std::string none = x.Selection("CLIPBOARD");
    ASSERT_TRUE(x.Keys(box, {"ctrl+c"}));
    EXPECT_EQ(Changed(x, "CLIPBOARD", none), whole) << "Ctrl+C from the button";

    const auto lineMiddle = [&](const std::pair<int, int>& band) {
        return text.area.y + (band.first + band.second) / 2;
    };
    // Each line of the folder, from its left to past its right end, as a
    // user selects it: the line through its last "/". A click on the first
    // line clears each selection: a press on a selection drags it.
    std::string shown, line = x.Selection("PRIMARY");
    for (size_t i = 2; i < text.lines.size(); ++i) {
        const int y = lineMiddle(text.lines[i]);
        ASSERT_TRUE(x.Drag(text.area.x + text.left, y, text.area.w - 12 - text.left, 0));
        line = Changed(x, "PRIMARY", line);
        EXPECT_TRUE(line.ends_with('/')) << "line " << i << " ends inside a name: " << line;
        if (i + 1 < text.lines.size()) {
            EXPECT_NE(line.find("fi"), std::string::npos) << "a wrapped line without a ligature: " << line;
        }
        shown += line;
        ASSERT_TRUE(x.Click(text.area.x + text.left + 20, lineMiddle(text.lines[0])));
        Pause(500);  // the next press is no double click
    }
    EXPECT_EQ(shown, project) << "the folder's lines";

    // From the start of the folder's first line to the end of its last.
    const int from = lineMiddle(text.lines[2]), to = lineMiddle(text.lines.back());
    ASSERT_TRUE(x.Drag(text.area.x + text.left, from, text.area.w - 12 - text.left, to - from));
    const std::string primary = Changed(x, "PRIMARY", line);
    x.SaveScreen(ScreenshotPath("desktop-copy-selected.ppm"));
    EXPECT_EQ(primary, project) << "the primary selection";
    ASSERT_TRUE(x.Keys(box, {"ctrl+c"}));
    const std::string copied = Changed(x, "CLIPBOARD", whole);
    EXPECT_EQ(copied, project) << "Ctrl+C after the mouse's selection";
    EXPECT_TRUE(std::filesystem::is_directory(copied)) << copied;

    // A click on the text leaves nothing selected.
    ASSERT_TRUE(x.Click(text.area.x + text.left + 20, lineMiddle(text.lines[0])));
    ASSERT_TRUE(Settled(x, box));
    ASSERT_TRUE(x.Keys(box, {"ctrl+c"}));
    EXPECT_EQ(Changed(x, "CLIPBOARD", copied), whole) << "Ctrl+C from the text with nothing selected";

    ASSERT_NO_FATAL_FAILURE(g.AnswerTheRest());
    ASSERT_TRUE(x.Keys(g.host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(g.pid, kWaitMs), 0);
}

}  // namespace

namespace {

// The success box on an 800x600 screen, shown while the window manager gets
// no turn (a busy machine), learns its frame only once the manager goes on.
// A frame reported later, larger, is followed: the box is fitted to it
// inside the screen. A frame that reads as less than nothing (as Qt
// measures one the manager has not reported yet while a resize waits for
// its answer) never makes the box wider than the screen: the folder stays
// wrapped and the button in view. The frame reported again is followed.
// Dragged partly off the screen, it stays there while no new frame comes.
TEST(DesktopTest, ABoxFollowsItsFrameHoweverLateAndIsNeverWiderThanTheScreen) {
    GenerateDeepInFolders g(NumberedFolders("a_rather_deep_folder_", 4), 800, 600);
    ASSERT_NO_FATAL_FAILURE(g.Start(true));
    desktop_test::XSession& x = g.x;
    const Rect screen = x.Screen();
    const unsigned long box = x.WaitWindow("Information", kWaitMs);
    ASSERT_NE(box, 0u) << "no box after Generate";
    const Rect placed = PlacedFrame(x, box), client = x.Client(box);
    EXPECT_TRUE(placed.Inside(screen)) << "the box's frame lies at " << Where(placed);
    EXPECT_GT(placed.w, screen.w * 9 / 10) << "the box is not as wide as the screen";
    const auto real = [&] {
        return x.SetFrameExtents(box, client.x - placed.x, placed.x + placed.w - client.x - client.w,
                                 client.y - placed.y, placed.y + placed.h - client.y - client.h);
    };

    ASSERT_TRUE(x.SetFrameExtents(box, 6, 6, 60, 6));
    Rect frame;
    ASSERT_TRUE(x.Until([&] { return (frame = x.Frame(box)).Inside(screen) && x.Client(box).w < client.w; },
                        "the box fitted to a late frame"))
        << "the box's late frame lies at " << Where(frame);

    ASSERT_TRUE(real());
    ASSERT_TRUE(x.Until([&] { return x.Client(box).w == client.w; }, "the box fitted to its frame reported again"));
    ASSERT_TRUE(x.SetFrameExtents(box, -150, -150, 60, 6));
    ASSERT_TRUE(x.Until([&] { return x.Client(box).w != client.w; }, "the box fitted to a frame less than nothing"));
    EXPECT_LE(x.Client(box).w, screen.w) << "the box is wider than the screen";
    ASSERT_TRUE(real());
    ASSERT_TRUE(x.Until([&] { return x.Client(box).w == client.w && x.Frame(box).Inside(screen); },
                        "the box fitted to its frame reported again"));
    const Rect now = x.Client(box);
    EXPECT_TRUE(now.Inside(screen)) << "the box lies at " << Where(now);
    EXPECT_EQ(now.w, client.w) << "the box is not fitted to its frame reported again";
    Still(x, now);
    x.SaveScreen(ScreenshotPath("desktop-late-frame-box.ppm"));
    BoxText text;
    ASSERT_NO_FATAL_FAILURE(ReadBoxText(x, box, text));
    EXPECT_GT(text.lines.size(), 3u) << "the folder does not wrap";

    // The user drags the box partly off the screen: it stays there when a
    // place on the way is reported alone, and when its frame is reported
    // again the same. Only a changed frame fits it again.
    const Rect frameNow = x.Frame(box);
    ASSERT_TRUE(x.Drag(frameNow.x + frameNow.w / 2, frameNow.y + (now.y - frameNow.y) / 2, -150, 0));
    const Rect dragged = Dragged(x, box, now, -150, 0);
    ASSERT_LT(dragged.x, 0) << "the drag left the box on the screen";
    ASSERT_TRUE(x.ReportPlace(box, dragged.x + 20, dragged.y));
    ASSERT_TRUE(real());
    ASSERT_TRUE(x.Ping(box) && x.SyncWindowManager());
    EXPECT_EQ(x.Client(box).x, dragged.x) << "a place reported alone, or the same frame, moved the box";

    ASSERT_NO_FATAL_FAILURE(g.AnswerTheRest());
    ASSERT_TRUE(x.Keys(g.host, {"alt+F4"}));
    EXPECT_EQ(x.WaitExit(g.pid, kWaitMs), 0);
}

}  // namespace
