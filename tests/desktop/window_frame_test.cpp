// The frame a window of the program's is placed with, read in a real X
// session with openbox: only the frame the window manager reported. Qt
// measures a frame not reported from the window tree against the size it
// last asked for, which the manager may not have granted yet: no frame at
// all, and placing a window by it puts the window's frame off the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/WindowPlace.h"
#include "desktop/XSession.h"

// Last: Xlib's macros clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using desktop_test::Rect;
using desktop_test::XSession;

// A connection of the test's own, to change what a window manager would.
struct TestDisplay {
    explicit TestDisplay(const std::string& name) : d(XOpenDisplay(name.c_str())) {}
    ~TestDisplay() {
        if (d) XCloseDisplay(d);
    }
    Atom Named(const char* name) const { return XInternAtom(d, name, False); }
    // The root's list of what the window manager supports, less the frame
    // report: as a manager that reports no frames.
    void DropFrameReports() const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const Window root = DefaultRootWindow(d);
        XGetWindowProperty(d, root, Named("_NET_SUPPORTED"), 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &data);
        std::vector<Atom> kept;
        for (unsigned long i = 0; data && i < count; ++i)
            if (const Atom a = reinterpret_cast<const Atom*>(data)[i]; a != Named("_NET_FRAME_EXTENTS"))
                kept.push_back(a);
        if (data) XFree(data);
        XChangeProperty(d, root, Named("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(kept.data()), int(kept.size()));
        XSync(d, False);
    }
    void Delete(unsigned long window, const char* property) const {
        XDeleteProperty(d, window, Named(property));
        XSync(d, False);
    }
    Display* d;
};

std::string Text(const QMargins& m) {
    return std::to_string(m.left()) + "," + std::to_string(m.top()) + "," + std::to_string(m.right()) + "," +
           std::to_string(m.bottom());
}

// The frame reported around `window`, as the test reads it.
QMargins FrameOnScreen(XSession& x, unsigned long window) {
    const Rect c = x.Client(window), f = x.Frame(window);
    return {c.x - f.x, c.y - f.y, f.x + f.w - c.x - c.w, f.y + f.h - c.y - c.h};
}

// Waits for `done` while the program's events are handled.
bool Until(XSession& x, const std::string& what, const std::function<bool()>& done) {
    return x.Until(
        [&] {
            QCoreApplication::processEvents();
            return done();
        },
        what);
}

TEST(WindowFrame, AWindowIsPlacedOnlyWithTheFrameTheWindowManagerReported) {
    XSession x(1024, 768);
    ASSERT_TRUE(x.Ready()) << "no X server with a window manager";
    setenv("DISPLAY", x.DisplayName().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int argc = 1;
    static char name[] = "test_window_frame";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    TestDisplay own(x.DisplayName());
    ASSERT_NE(own.d, nullptr);

    // Shown and placed while the window manager has its turn late (the
    // place reported as a manager does after a move), then asked for
    // another size, not answered yet: Qt's measure against the size asked
    // for says the window has a frame.
    QWindow window;
    window.setTitle("frame");
    window.resize(400, 300);
    x.HoldWindowManager(true);
    window.show();
    const unsigned long id = window.winId();
    ASSERT_TRUE(x.TellPlace(id, 50, 50));
    ASSERT_TRUE(Until(x, "the place reported handled", [&] { return window.position() == QPoint(50, 50); }));
    window.resize(200, 120);
    QCoreApplication::processEvents();
    EXPECT_TRUE(app::FrameAround(window).isNull())
        << "a frame not reported yet is taken as " << Text(app::FrameAround(window)) << " (Qt measures "
        << Text(window.frameMargins()) << ")";
    x.HoldWindowManager(false);

    // Framed: the frame reported, which is the one on the screen; and the
    // same while a resize waits for its answer.
    QMargins reported;
    ASSERT_TRUE(Until(x, "a frame reported", [&] { return !(reported = app::FrameAround(window)).isNull(); }));
    ASSERT_TRUE(Until(x, "the size asked for granted", [&] { return x.Client(id).w == 200; }));
    EXPECT_EQ(Text(reported), Text(FrameOnScreen(x, id)));
    x.HoldWindowManager(true);
    window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(app::FrameAround(window)), Text(reported)) << "while a resize waits for its answer";
    x.HoldWindowManager(false);

    // A report of a side less than nothing counts as none.
    ASSERT_TRUE(x.SetFrameExtents(id, -150, -150, 60, 6));
    EXPECT_EQ(Text(app::FrameAround(window)), Text(QMargins(0, 60, 0, 6)));

    // A window manager that reports no frames: the frame is measured, and
    // comes out as the one openbox reported.
    ASSERT_TRUE(x.SetFrameExtents(id, reported.left(), reported.right(), reported.top(), reported.bottom()));
    ASSERT_TRUE(Until(x, "the resize granted", [&] { return x.Client(id).w == 300; }));
    own.DropFrameReports();
    own.Delete(id, "_NET_FRAME_EXTENTS");
    ASSERT_TRUE(Until(x, "a frame measured", [&] { return !app::FrameAround(window).isNull(); }));
    EXPECT_EQ(Text(app::FrameAround(window)), Text(reported));
}

}  // namespace
