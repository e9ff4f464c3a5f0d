#include "desktop/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace desktop_test {
namespace {

// The program's windows come and go while the test reads the server's
// window list: a request about a window destroyed meanwhile fails with
// BadWindow, which Xlib's default handler turns into an exit. Such a
// request fails instead (the attributes and properties read as absent);
// any other error is reported and the test's own checks judge it.
int KeepGoingOnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error %d (%s), request %d\n", int(error->error_code), text, int(error->request_code));
    return 0;
}

// A window property of 32-bit items (longs in Xlib's buffer).
std::vector<unsigned long> LongProperty(Display* d, Window w, const char* name, Atom type) {
    std::vector<unsigned long> out;
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        auto* items = reinterpret_cast<unsigned long*>(data);
        out.assign(items, items + count);
    }
    if (data) XFree(data);
    return out;
}

// A window property of UTF-8 text.
std::string TextProperty(Display* d, Window w, Atom property) {
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(d, w, property, 0, 1 << 20, False, XInternAtom(d, "UTF8_STRING", False), &actual, &format,
                           &count, &after, &data) == Success &&
        data)
        text.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    return text;
}

std::string Title(Display* d, Window w) { return TextProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False)); }

// The title a window shows: its UTF-8 one, else its plain one.
std::string AnyTitle(Display* d, Window w) {
    std::string title = Title(d, w);
    char* name = nullptr;
    if (title.empty() && XFetchName(d, w, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

// The children of `w`, bottom to top; none where they cannot be read.
std::vector<Window> Children(Display* d, Window w) {
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    std::vector<Window> out;
    if (XQueryTree(d, w, &root, &parent, &children, &n) && children) out.assign(children, children + n);
    if (children) XFree(children);
    return out;
}

// The window a user sees in a child of the root: the one the window manager
// marked as its client inside its frame (WM_STATE), else the child itself.
Window ClientIn(Display* d, Window top, int depth = 0) {
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const bool client = XGetWindowProperty(d, top, XInternAtom(d, "WM_STATE", False), 0, 0, False, AnyPropertyType,
                                           &actual, &format, &count, &after, &data) == Success &&
                        actual != None;
    if (data) XFree(data);
    if (client || depth == 3) return client ? top : None;
    Window found = None;
    for (const Window child : Children(d, top))
        if (found == None) found = ClientIn(d, child, depth + 1);
    return found == None && depth == 0 ? top : found;
}

std::string Hex(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
}

bool ReadDisplayNumber(int fd, std::string& number, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    fcntl(fd, F_SETFL, O_NONBLOCK);
    char c;
    while (std::chrono::steady_clock::now() < end) {
        const ssize_t n = read(fd, &c, 1);
        if (n == 1) {
            if (c == '\n') return !number.empty();
            number += c;
        } else if (n == 0) {
            return false;
        } else {
            Pause(20);
        }
    }
    return false;
}

}  // namespace

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool WaitFor(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        Pause(20);
    }
}

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

XSession::XSession(int width, int height) {
    // The server picks a free display itself and writes its number to the pipe.
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                    "/", fds[1]);
    close(fds[1]);
    std::string number;
    const bool started = server_ > 0 && ReadDisplayNumber(fds[0], number, kWaitMs);
    close(fds[0]);
    if (!started) return;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) return;
    XSetErrorHandler(KeepGoingOnXError);
    XSelectInput(display_, DefaultRootWindow(display_), PropertyChangeMask);
    wm_ = Spawn({"openbox", "--sm-disable"}, "/", -1);
    // The window manager announces itself on the root window before it takes
    // maps: nothing is started until a window of ours has been managed.
    const bool announced = Until(
        [&] {
            return !LongProperty(display_, DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
        },
        "the window manager to announce itself");
    if (!announced || !ManagesAWindow() || !FirstKey()) wm_ = -1;
}

bool XSession::FirstKey() {
    // The window manager's key bindings miss a key at times when it is the
    // first the server has ever taken: under load, Alt+F4 as that key went
    // to the window with the focus in about one start of twenty, never
    // once a key had come before it. So Shift, bound to nothing, comes
    // first, and the window manager has handled what it brought before
    // any test sends a key.
    return Xdotool({"key", "--clearmodifiers", "shift"}) && SyncWindowManager();
}

bool XSession::ManagesAWindow() {
    const Window root = DefaultRootWindow(display_);
    const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 40, 30, 0, 0, 0);
    const std::string title = "session probe";
    XChangeProperty(display_, probe, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    XMapWindow(display_, probe);
    XSync(display_, False);
    const auto listed = [&] {
        const auto clients = ClientList();
        return std::find(clients.begin(), clients.end(), probe) != clients.end();
    };
    // A map the manager was sent before it took maps stays unanswered: the
    // window stays unmapped. It is mapped again, each second, until listed.
    auto lastMap = std::chrono::steady_clock::now();
    const bool managed = Until(
        [&] {
            if (listed()) return true;
            XWindowAttributes a;
            if (std::chrono::steady_clock::now() - lastMap > std::chrono::seconds(1) &&
                XGetWindowAttributes(display_, probe, &a) && a.map_state == IsUnmapped) {
                XMapWindow(display_, probe);
                XSync(display_, False);
                lastMap = std::chrono::steady_clock::now();
            }
            return false;
        },
        "the window manager to manage a window (\"" + title + "\")");
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    return managed && Until([&] { return !listed(); }, "the window manager to let go of a window destroyed");
}

std::vector<unsigned long> XSession::ClientList() {
    XSync(display_, False);
    return LongProperty(display_, DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW);
}

bool XSession::Until(const std::function<bool()>& done, const std::string& what, int ms) {
    if (WaitFor(done, ms)) return true;
    Report(what, ms);
    return false;
}

void XSession::Report(const std::string& what, int ms) {
    std::fprintf(stderr, "Waited %d s for %s in vain; the display %s holds:\n%s", ms / 1000, what.c_str(),
                 name_.c_str(), Describe().c_str());
}

std::string XSession::Describe() {
    if (!display_) return "  (no display)\n";
    const auto clients = ClientList();
    std::string out;
    int hidden = 0;
    for (const Window top : Children(display_, DefaultRootWindow(display_))) {
        const Window w = ClientIn(display_, top);
        XWindowAttributes a;
        if (!XGetWindowAttributes(display_, w, &a)) continue;
        const std::string title = AnyTitle(display_, w);
        const bool managed = std::find(clients.begin(), clients.end(), w) != clients.end();
        // The program's helper windows, never shown, are only counted.
        if (title.empty() && a.map_state == IsUnmapped && !managed) {
            ++hidden;
            continue;
        }
        const Rect at = Client(w);
        out += "  " + Hex(w) + " \"" + title + "\" at " + std::to_string(at.x) + "," + std::to_string(at.y) + " " +
               std::to_string(a.width) + "x" + std::to_string(a.height) +
               (a.map_state == IsViewable   ? ", mapped"
                : a.map_state == IsUnmapped ? ", unmapped"
                                            : ", mapped inside an unmapped parent") +
               (managed ? ", managed" : ", not managed") + (w == top ? "" : ", framed") +
               (a.override_redirect ? ", override-redirect" : "") + "\n";
    }
    return out + "  and " + std::to_string(hidden) + " unmapped windows without a title\n";
}

XSession::~XSession() {
    HoldWindowManager(false);
    {
        const std::lock_guard lock(signals_);
        ending_ = true;
        for (const pid_t pid : children_) kill(pid, SIGCONT);
        slowed_.clear();
        held_.clear();
    }
    wake_.notify_all();
    if (slower_.joinable()) slower_.join();
    // Closed before the server goes: Xlib ends a program whose server vanished.
    if (display_) XCloseDisplay(display_);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        kill(*it, SIGTERM);
        if (WaitExit(*it, 2000) == -1) {
            kill(*it, SIGKILL);
            waitpid(*it, nullptr, 0);
        }
    }
}

pid_t XSession::Spawn(const std::vector<std::string>& argv, const std::string& dir, int keepFd) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!name_.empty()) setenv("DISPLAY", name_.c_str(), 1);
        // Quiet children: the test reports what it finds.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd) close(fd);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pid > 0) children_.push_back(pid);
    return pid;
}

pid_t XSession::Start(const std::vector<std::string>& argv, const std::string& dir) {
    const pid_t pid = Spawn(argv, dir, -1);
    const char* slow = std::getenv("QUORREL_DESKTOP_SLOW");
    if (pid <= 0 || !slow || !*slow || std::string(slow) == "0") return pid;
    const std::lock_guard lock(signals_);
    slowed_.push_back(pid);
    if (!slower_.joinable()) slower_ = std::thread([this] { Slow(); });
    return pid;
}

void XSession::Slow() {
    // Stopped 150 ms, on 50 ms: the program's turns come late and short,
    // at no fixed moment of what it does.
    std::unique_lock lock(signals_);
    for (bool stop = true; !ending_; stop = !stop) {
        for (const pid_t pid : slowed_)
            if (std::find(held_.begin(), held_.end(), pid) == held_.end()) kill(pid, stop ? SIGSTOP : SIGCONT);
        wake_.wait_for(lock, std::chrono::milliseconds(stop ? 150 : 50), [this] { return ending_; });
    }
}

void XSession::HoldProgram(pid_t pid, bool hold) {
    const std::lock_guard lock(signals_);
    std::erase(held_, pid);
    if (hold) held_.push_back(pid);
    kill(pid, hold ? SIGSTOP : SIGCONT);
}

int XSession::WaitExit(pid_t pid, int ms) {
    int status = 0;
    pid_t r = 0;
    WaitFor(
        [&] {
            const std::lock_guard lock(signals_);
            r = waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                std::erase(slowed_, pid);
                std::erase(held_, pid);
            }
            return r != 0;
        },
        ms);
    if (r != pid) return -1;
    std::erase(children_, pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Rect XSession::Screen() const {
    // Asked each time: Xlib's own figures stay those of the server's start.
    Window root;
    int x, y;
    unsigned w = 0, h = 0, border, depth;
    XGetGeometry(display_, DefaultRootWindow(display_), &root, &x, &y, &w, &h, &border, &depth);
    return {0, 0, int(w), int(h)};
}

std::vector<unsigned long> XSession::Windows(const std::string& title) {
    std::vector<unsigned long> out;
    for (unsigned long w : ClientList()) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable && Title(display_, w) == title)
            out.push_back(w);
    }
    return out;
}

unsigned long XSession::WaitWindow(const std::string& title, int ms) {
    // Woken by each change to the root window's properties, among them the
    // window manager's list of its windows; a title set once a window is
    // listed is looked for a little later.
    const Window root = DefaultRootWindow(display_);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        auto found = Windows(title);
        if (!found.empty()) return found.front();
        XEvent e;
        bool changed = false;
        while (XCheckTypedWindowEvent(display_, root, PropertyNotify, &e)) changed = true;
        if (changed) continue;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            Report("a window \"" + title + "\"", ms);
            return 0;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, int(std::min<long long>(left, 200)));
    }
}

void XSession::HoldWindowManager(bool hold) {
    if (wm_ > 0) kill(wm_, hold ? SIGSTOP : SIGCONT);
}

std::vector<unsigned long> XSession::AnyWindows(const std::string& title) {
    std::vector<unsigned long> out;
    for (const Window top : Children(display_, DefaultRootWindow(display_)))
        if (const Window w = ClientIn(display_, top); AnyTitle(display_, w) == title) out.push_back(w);
    return out;
}

bool XSession::WaitGone(const std::string& title, int ms) {
    return Until([&] { return Windows(title).empty(); }, "the window \"" + title + "\" to go", ms);
}

Rect XSession::Client(unsigned long window) {
    XWindowAttributes a{};
    XGetWindowAttributes(display_, window, &a);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

Rect XSession::Frame(unsigned long window) {
    Rect r = Client(window);
    const auto e = LongProperty(display_, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left, right, top, bottom
    if (e.size() == 4) r = {r.x - int(e[0]), r.y - int(e[2]), r.w + int(e[0] + e[1]), r.h + int(e[2] + e[3])};
    return r;
}

bool XSession::SetFrameExtents(unsigned long window, int left, int right, int top, int bottom) {
    const long extents[4] = {left, right, top, bottom};
    XChangeProperty(display_, window, XInternAtom(display_, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
    XSync(display_, False);
    return LongProperty(display_, window, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4;
}

bool XSession::ReportPlace(unsigned long window, int x, int y) { return TellPlace(window, x, y) && Ping(window); }

bool XSession::TellPlace(unsigned long window, int x, int y) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window, &a)) return false;
    XEvent e{};
    e.xconfigure.type = ConfigureNotify;
    e.xconfigure.event = window;
    e.xconfigure.window = window;
    e.xconfigure.x = x;
    e.xconfigure.y = y;
    e.xconfigure.width = a.width;
    e.xconfigure.height = a.height;
    e.xconfigure.border_width = a.border_width;
    const bool sent = XSendEvent(display_, window, False, StructureNotifyMask, &e);
    XFlush(display_);
    return sent;
}

bool XSession::Ping(unsigned long window) {
    // The program answers on the root window, to those that look at the
    // root's structure, once it has handled what came before.
    const Window root = DefaultRootWindow(display_);
    XSelectInput(display_, root, PropertyChangeMask | StructureNotifyMask);
    const Atom protocols = XInternAtom(display_, "WM_PROTOCOLS", False);
    static long stamp = 0;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = protocols;
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = long(XInternAtom(display_, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = ++stamp;
    ping.xclient.data.l[2] = long(window);
    if (!XSendEvent(display_, window, False, NoEventMask, &ping)) return false;
    XSync(display_, False);
    return Until(
        [&] {
            XEvent answer;
            while (XCheckTypedWindowEvent(display_, root, ClientMessage, &answer))
                if (answer.xclient.message_type == protocols && answer.xclient.data.l[1] == stamp) return true;
            return false;
        },
        "the program to answer a ping");
}

bool XSession::SyncWindowManager() {
    // The window manager handles what comes to it in turn: it answers a
    // request for the frame of a window of ours after all that came before.
    const Window root = DefaultRootWindow(display_), probe = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = probe;
    ask.xclient.message_type = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
    ask.xclient.format = 32;
    XSendEvent(display_, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &ask);
    XSync(display_, False);
    const bool answered =
        Until([&] { return LongProperty(display_, probe, "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4; },
              "the window manager to answer a request");
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    return answered;
}

bool XSession::StackedAbove(unsigned long a, unsigned long b) {
    const Window root = DefaultRootWindow(display_);
    // The child of the root that holds a client: its frame.
    auto topmost = [&](Window w) {
        for (;;) {
            Window r, parent, *children = nullptr;
            unsigned n = 0;
            if (!XQueryTree(display_, w, &r, &parent, &children, &n)) return w;
            if (children) XFree(children);
            if (parent == root) return w;
            w = parent;
        }
    };
    const std::vector<Window> tops = Children(display_, root);  // bottom to top
    const auto ia = std::find(tops.begin(), tops.end(), topmost(a)),
               ib = std::find(tops.begin(), tops.end(), topmost(b));
    return ia != tops.end() && ib != tops.end() && ia > ib;
}

std::string XSession::Selection(const std::string& name, int ms) {
    // The owner answers a request from a window of ours by storing the
    // text in a property of that window.
    const Window requestor = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom into = XInternAtom(display_, "QUORREL_TEST_SELECTION", False);
    XConvertSelection(display_, XInternAtom(display_, name.c_str(), False), XInternAtom(display_, "UTF8_STRING", False),
                      into, requestor, CurrentTime);
    XFlush(display_);
    std::string text;
    XEvent e;
    if (WaitFor([&] { return XCheckTypedWindowEvent(display_, requestor, SelectionNotify, &e); }, ms) &&
        e.xselection.property != None)
        text = TextProperty(display_, requestor, into);
    XDestroyWindow(display_, requestor);
    return text;
}

std::vector<unsigned long> XSession::Pixels(const Rect& r) {
    // The server answers a read past the screen's edge with an error, each
    // time it is asked: the test would look on for minutes and see nothing.
    if (r.w <= 0 || r.h <= 0 || !r.Inside(Screen()))
        throw std::runtime_error("the pixels of " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                                 std::to_string(r.w) + "x" + std::to_string(r.h) + " are not all on the screen " +
                                 std::to_string(Screen().w) + "x" + std::to_string(Screen().h) +
                                 "; the display holds:\n" + Describe());
    std::vector<unsigned long> out;
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("the server gave no pixels of a part of the screen");
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
}

std::vector<unsigned long> XSession::Pixels(unsigned long window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display_, window, &a) || a.map_state != IsViewable)
        throw std::runtime_error("the window " + Hex(window) + " \"" + AnyTitle(display_, window) +
                                 "\" is not viewable, its pixels cannot be read; the display holds:\n" + Describe());
    return Pixels(Client(window));
}

bool XSession::SaveScreen(const std::string& path) {
    const Rect s = Screen();
    const auto pixels = Pixels(s);
    if (pixels.empty()) return false;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << s.w << " " << s.h << "\n255\n";
    for (unsigned long p : pixels) {
        const char rgb[3] = {char((p >> 16) & 0xFF), char((p >> 8) & 0xFF), char(p & 0xFF)};
        out.write(rgb, 3);
    }
    return bool(out);
}

bool XSession::Run(const std::vector<std::string>& argv, bool mayFail) {
    const pid_t pid = Spawn(argv, "/", -1);
    const int status = pid > 0 ? WaitExit(pid, kWaitMs) : -1;
    if (status == 0 || (mayFail && status > 0)) return status == 0;
    // Which step of a test failed, and how, in its log.
    std::string line;
    for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
    std::fprintf(stderr, "%s: %s\n", line.c_str(),
                 status < 0 ? "did not end" : ("ended with status " + std::to_string(status)).c_str());
    return false;
}

bool XSession::Resize(int width, int height) {
    // Xvfb's one output ("screen") knows only the size it started with; a
    // mode of the new size is added to it first, where it lacks one (and
    // the first try fails for that alone).
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (!Run({"xrandr", "--output", "screen", "--mode", size, "--fb", size}, true)) {
        const auto n = [](int v) { return std::to_string(v); };
        Run({"xrandr", "--newmode", size, "25", n(width), n(width + 16), n(width + 96), n(width + 160), n(height),
             n(height + 10), n(height + 12), n(height + 45)});
        if (!Run({"xrandr", "--addmode", "screen", size}) ||
            !Run({"xrandr", "--output", "screen", "--mode", size, "--fb", size}))
            return false;
    }
    return Until([&] { return Screen().w == width && Screen().h == height; }, "the screen resized to " + size);
}

bool XSession::Output(bool on) {
    const std::string size = std::to_string(Screen().w) + "x" + std::to_string(Screen().h);
    return on ? Run({"xrandr", "--output", "screen", "--mode", size})
              : Run({"xrandr", "--output", "screen", "--off", "--fb", size});
}

bool XSession::Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv);
}

bool XSession::Click(int x, int y) {
    return Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
}

bool XSession::Drag(int x, int y, int dx, int dy) {
    // In steps, as a hand moves, so the window manager follows the pointer.
    if (!Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "mousedown", "1"})) return false;
    for (int i = 1; i <= 5; ++i) {
        Pause(30);
        Xdotool({"mousemove", "--sync", std::to_string(x + dx * i / 5), std::to_string(y + dy * i / 5)});
    }
    return Xdotool({"mouseup", "1"});
}

bool XSession::Keys(unsigned long window, const std::vector<std::string>& keys) {
    // Active, and the program has handled its activation and had the turn
    // of its loop after it: the keys reach the control that has the focus.
    if (!Xdotool({"windowactivate", "--sync", std::to_string(window)}) || !Ping(window) || !Ping(window)) return false;
    std::vector<std::string> args{"key", "--clearmodifiers", "--delay", "80"};
    args.insert(args.end(), keys.begin(), keys.end());
    return Xdotool(args);
}

}  // namespace desktop_test
