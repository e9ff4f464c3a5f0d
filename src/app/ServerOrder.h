#pragma once
// A window's events in the order the X server sent them. Qt's xcb plugin
// hands a widget each native event as it reads it, but delivers the moves
// and resizes those events tell later, and reads a reported frame when it
// is asked, not when the report came: only the native events keep the
// server's order. The window manager reports a frame and where it put a
// window in events of their own; a message a window sends itself comes
// back after every event the server sent the window before it.
#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <cstdint>
#include <optional>

class QWindow;
struct xcb_connection_t;

namespace app {

// The program's connection to the X server; null on any other platform.
xcb_connection_t* XConnection();
// The root window of the display's first screen; 0 without a server.
uint32_t FirstRoot();

// True for the window manager's report of the frame around a window (its
// _NET_FRAME_EXTENTS changed).
bool IsFrameReport(const QByteArray& eventType, const void* message);

// The frame the window manager last reported around `window`, read from
// the server now; none before it has reported one (or without a server).
std::optional<QMargins> ReportedFrame(const QWindow& window);

// True when the window manager running reports the frames it puts around
// windows: until it has reported one, a window's frame is not known.
bool ManagerReportsFrames();

// Where the window manager reports it put a window's client area, on the
// root window: the place in its synthetic ConfigureNotify, sent whenever
// it moves the window (a user's drag, its own placement, or the place the
// program asked for). None for any other event.
std::optional<QPoint> ReportedPlace(const QByteArray& eventType, const void* message);

// True for the server's report that a window was mapped: a place the
// window manager reports after it is no longer its placing of the window.
bool IsMapNotify(const QByteArray& eventType, const void* message);

// Sends `window` a message of the program's own, which comes back (see
// IsTurnBack) once every event the server sent the window before it has
// come: false where there is no X server to send it through (nothing
// comes back then).
bool SendTurn(const QWindow& window);
bool IsTurnBack(const QByteArray& eventType, const void* message);

}  // namespace app
