#pragma once
// A private X session for a test: an Xvfb server on a display it picks
// itself, the openbox window manager on it, and child programs started on
// that display; every process started here is ended when the object dies.
// Windows are read through Xlib, input goes in through xdotool (XTEST), as a
// user's does.
#include <sys/types.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _XDisplay Display;

namespace desktop_test {

// How long a test waits for what it needs of the window system (a server
// up, a window shown or gone, placed, a program ended): long enough for a
// machine loaded several times over, where a program's first window may
// take more than a minute (its start is many round trips to a server that
// gets its turn late), and each wait ends as soon as it comes.
constexpr int kWaitMs = 180000;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Inside(const Rect& outer) const {
        return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
    }
};

class XSession {
public:
    // Starts the server and the window manager; Ready() tells whether both
    // came up and the manager manages windows: a window mapped now is framed
    // and listed, not left unmapped by a manager that announced itself but
    // does not yet take maps.
    XSession(int width, int height);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ready() const { return display_ != nullptr && wm_ > 0; }
    const std::string& DisplayName() const { return name_; }
    Rect Screen() const;

    // A program on this display, in `dir`; its pid. With
    // QUORREL_DESKTOP_SLOW set (not "0"), every program started here is
    // slowed as on a machine loaded many times over: stopped for most of
    // each fifth of a second, while the window manager, the server and the
    // test go on.
    pid_t Start(const std::vector<std::string>& argv, const std::string& dir);
    // Stops a program started here (true) or lets it go on (false), out of
    // any slowing: what it is sent meanwhile waits for it, as on a machine
    // that gives it no turn.
    void HoldProgram(pid_t pid, bool hold);
    // Waits up to `ms` for the child to end: its exit status, or -1.
    int WaitExit(pid_t pid, int ms);

    // The managed, mapped windows whose title is `title`.
    std::vector<unsigned long> Windows(const std::string& title);
    // Waits up to `ms` for such a window: the first, as soon as it is
    // there, or 0 when none came.
    unsigned long WaitWindow(const std::string& title, int ms);
    bool WaitGone(const std::string& title, int ms);
    // Looks at `done` until it holds, for at most `ms`: whether it came to
    // hold. When it does not, `what` and the display's windows are told on
    // the standard error, so that the failure that follows names its cause.
    bool Until(const std::function<bool()>& done, const std::string& what, int ms = kWaitMs);
    // Each top-level window of the display, one a line: its title, where it
    // lies, whether it is mapped and whether the window manager manages it.
    std::string Describe();
    // The client area on the screen, and the frame around it.
    Rect Client(unsigned long window);
    Rect Frame(unsigned long window);
    // Reports a frame around `window` as a window manager does, in its
    // _NET_FRAME_EXTENTS property; true when the server took it.
    bool SetFrameExtents(unsigned long window, int left, int right, int top, int bottom);
    // Tells `window` that its client area lies at `x`, `y` of the screen, as
    // a window manager does after a move (a synthetic ConfigureNotify); the
    // window itself stays where it is. The program that owns it has handled
    // the report when this returns true: it answered a ping sent after it.
    bool ReportPlace(unsigned long window, int x, int y);
    // The same report, sent alone: for a program that is not told to
    // answer a ping (the test's own windows).
    bool TellPlace(unsigned long window, int x, int y);
    // Pings the program that owns `window`: true once it has answered, and
    // so handled everything it was sent before.
    bool Ping(unsigned long window);
    // Has the window manager answer a request: true once it has, and so
    // has handled all that came to it before (a click it passes on, what a
    // program asked of it) and the screen shows it.
    bool SyncWindowManager();
    // True when window `a` (with its frame) is stacked above window `b`.
    bool StackedAbove(unsigned long a, unsigned long b);
    // The UTF-8 text of the selection `name` (CLIPBOARD, PRIMARY) as its
    // owner gives it; empty when none answers within `ms`.
    std::string Selection(const std::string& name, int ms = kWaitMs);
    // The pixels of a part of the screen, and of the client area of a
    // window. A part that is not wholly on the screen, or a window that is
    // not viewable, cannot be read: each throws at once with a message that
    // says so (and what the display holds), which ends the test.
    std::vector<unsigned long> Pixels(const Rect& r);
    std::vector<unsigned long> Pixels(unsigned long window);
    // Saves the screen as a binary PPM picture.
    bool SaveScreen(const std::string& path);

    // Stops the window manager (true) or lets it go on (false), as a
    // manager that gets its turn late on a busy machine: a window mapped,
    // moved or resized meanwhile waits for its answer.
    void HoldWindowManager(bool hold);
    // The top-level windows titled `title`, managed or not, mapped or not.
    std::vector<unsigned long> AnyWindows(const std::string& title);

    // A tool on this display (xdotool, xrandr), not slowed: true when it
    // ran and succeeded. A failure is told on the standard error, but a
    // status the caller expects (`mayFail`) is not.
    bool Run(const std::vector<std::string>& argv, bool mayFail = false);
    // Resizes the screen through RandR (xrandr) to `width` x `height`, no
    // larger than the server started with; true when it took.
    bool Resize(int width, int height);
    // Turns the screen's one output off (the screen keeps its size but has
    // no active output, as with a monitor unplugged) or on again.
    bool Output(bool on);

    // Input through xdotool: true when it ran.
    bool Xdotool(const std::vector<std::string>& args);
    bool Click(int x, int y);
    bool Drag(int x, int y, int dx, int dy);
    // Keys typed into `window`, made active first: once the program that
    // owns it has handled its activation.
    bool Keys(unsigned long window, const std::vector<std::string>& keys);

private:
    pid_t Spawn(const std::vector<std::string>& argv, const std::string& dir, int keepFd);
    void Slow();
    bool ManagesAWindow();
    // Sends the session's first key, so that no test's key is the first.
    bool FirstKey();
    void Report(const std::string& what, int ms);
    std::vector<unsigned long> ClientList();
    std::string name_;
    Display* display_ = nullptr;
    pid_t server_ = -1, wm_ = -1;
    std::vector<pid_t> children_;
    // The programs slowed and those held; a pid leaves both before it is
    // reaped, under the lock, so that no signal reaches a pid used again.
    std::mutex signals_;
    std::condition_variable wake_;
    std::vector<pid_t> slowed_, held_;
    bool ending_ = false;
    std::thread slower_;
};

// CPU seconds (user and system) the process has used so far.
double CpuSeconds(pid_t pid);
// Sleeps, as a test waits for a window system.
void Pause(int ms);
// Looks at `done` until it holds, for at most `ms` of real time: whether it came to hold.
bool WaitFor(const std::function<bool()>& done, int ms = kWaitMs);

}  // namespace desktop_test
