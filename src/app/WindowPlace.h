#pragma once
// Where a window lies: the screen's area it may take, the frame the window
// manager puts around it, and the cues that either changed.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QObject;
class QScreen;
class QWindow;

namespace app {

// The whole of `screen`; on a screen without area (no output active), the
// root window, which the first output to come shows. Without a screen,
// 1024x768.
QRect ScreenGeometry(const QScreen* screen);
// Where a window on `screen` is placed: its work area (the screen less its
// panels), or the root window as above.
QRect PlacingArea(const QScreen* screen);

// The frame the window manager put around `window`: the one it reported
// last, none until it has reported one; where it reports none at all, as
// Qt measures it from the window tree. No side is less than nothing (a
// report can say so).
QMargins FrameAround(const QWindow& window);

// Calls `react`, while `receiver` lives, whenever a screen's geometry or
// work area changes, a screen comes or another becomes the primary one: a
// window fitted to the screen fits again.
void OnScreensChanged(QObject* receiver, const std::function<void()>& react);

}  // namespace app
