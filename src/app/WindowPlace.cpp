#include "app/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include <xcb/xcb.h>

#include "app/ServerOrder.h"

namespace app {
namespace {

// The root window of the display's first screen, asked of the server: Qt
// gives a screen without an output no size.
QRect RootArea() {
    const xcb_window_t window = FirstRoot();
    if (window == XCB_WINDOW_NONE) return {};
    xcb_connection_t* connection = XConnection();
    xcb_get_geometry_reply_t* root = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!root) return {};
    const QRect area(0, 0, root->width, root->height);
    std::free(root);
    return area;
}

QRect OrRoot(const QScreen* screen, const QRect& area) {
    if (!screen) return {0, 0, 1024, 768};
    return area.isEmpty() ? RootArea() : area;
}

}  // namespace

QRect ScreenGeometry(const QScreen* screen) { return OrRoot(screen, screen ? screen->geometry() : QRect()); }

QRect PlacingArea(const QScreen* screen) { return OrRoot(screen, screen ? screen->availableGeometry() : QRect()); }

QMargins FrameAround(const QWindow& window) {
    // Qt measures a frame not reported from the window tree, against the
    // size it last asked for: before the window manager has framed the
    // window, or while a resize waits for its answer, that is no frame.
    // Only a window manager that reports none is measured.
    QMargins m;
    if (const auto reported = ReportedFrame(window))
        m = *reported;
    else if (!ManagerReportsFrames())
        m = window.frameMargins();
    return {std::max(0, m.left()), std::max(0, m.top()), std::max(0, m.right()), std::max(0, m.bottom())};
}

void OnScreensChanged(QObject* receiver, const std::function<void()>& react) {
    const auto watch = [receiver, react](QScreen* s) {
        QObject::connect(s, &QScreen::geometryChanged, receiver, react);
        QObject::connect(s, &QScreen::availableGeometryChanged, receiver, react);
    };
    for (QScreen* s : QGuiApplication::screens()) watch(s);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, receiver, [watch, react](QScreen* s) {
        watch(s);
        react();
    });
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, receiver, react);
}

}  // namespace app
