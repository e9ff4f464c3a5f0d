/*
 * Reads window facts straight from the X server and sorts native events, all over the one
 * connection Qt opened. The event tests go through XEvent, which checks the event's kind and
 * strips the synthetic bit, and then compare type or atom. The readers go through Property, which
 * waits for the server's answer. SendTurn and IsTurnBack are a pair: one sends a client message,
 * the other knows it again by the same atom.
 */
#include "app/ServerOrder.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <xcb/xcb.h>

namespace app {
namespace {

// The atom named `name`, asked of the server once; none without a server.
xcb_atom_t Atom(const char* name) {
    xcb_connection_t* connection = XConnection();
    if (!connection) return XCB_ATOM_NONE;
    // The 0 lets the server create a name it does not know yet, so the program's own message name
    // gets an atom too. The reply is malloc'd and freed here.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

xcb_atom_t FrameAtom() {
    // The first answer is kept for the life of the process, even a none, so the first call must
    // come after Qt has connected.
    static const xcb_atom_t atom = Atom("_NET_FRAME_EXTENTS");
    return atom;
}

// The 32-bit values of `window`'s property `property` of type `type`,
// read from the server: none where it is not set so.
std::optional<std::vector<uint32_t>> Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_connection_t* connection = XConnection();
    if (!connection || property == XCB_ATOM_NONE) return std::nullopt;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr);
    if (!reply) return std::nullopt;
    std::optional<std::vector<uint32_t>> values;
    // An unset property answers with type none, and one of another type with that type and no
    // data, so this one test turns both away.
    if (reply->type == type && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 16 bytes make 4 values. They are copied out because the reply is
        // freed below.
        values.emplace(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_atom_t TurnAtom() {
    static const xcb_atom_t atom = Atom("_QUORREL_TURN");
    return atom;
}

// The X event in `message`, with its type (the bit of a synthetic event
// cleared): null for any other native event.
const xcb_generic_event_t* XEvent(const QByteArray& eventType, const void* message, uint8_t& type) {
    if (eventType != "xcb_generic_event_t") return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    type = event->response_type & ~0x80;
    return event;
}

}  // namespace

xcb_connection_t* XConnection() {
    // Null before the application object exists as well as on another platform.
    const auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return native ? native->connection() : nullptr;
}

uint32_t FirstRoot() {
    xcb_connection_t* connection = XConnection();
    const xcb_screen_t* first = connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    return first ? first->root : uint32_t(XCB_WINDOW_NONE);
}

bool IsFrameReport(const QByteArray& eventType, const void* message) {
    uint8_t type = 0;
    const auto* event = XEvent(eventType, message, type);
    return event && type == XCB_PROPERTY_NOTIFY &&
           reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == FrameAtom();
}

std::optional<QMargins> ReportedFrame(const QWindow& window) {
    // Asking winId() of a window without a platform window would create one.
    if (!window.handle()) return std::nullopt;
    const auto extents = Property(xcb_window_t(window.winId()), FrameAtom(), XCB_ATOM_CARDINAL);
    if (!extents || extents->size() != 4) return std::nullopt;
    // Left, right, top, bottom, as the window manager wrote them.
    const auto side = [&](size_t i) { return int(int32_t((*extents)[i])); };
    // QMargins takes left, top, right, bottom, hence the swapped middle: a report of 1, 2, 30, 4
    // gives left 1, top 30, right 2, bottom 4.
    return QMargins(side(0), side(2), side(1), side(3));
}

bool ManagerReportsFrames() {
    const xcb_window_t root = FirstRoot();
    if (root == XCB_WINDOW_NONE) return false;
    static const xcb_atom_t supported = Atom("_NET_SUPPORTED");
    const auto atoms = Property(root, supported, XCB_ATOM_ATOM);
    return atoms && std::find(atoms->begin(), atoms->end(), FrameAtom()) != atoms->end();
}

std::optional<QPoint> ReportedPlace(const QByteArray& eventType, const void* message) {
    uint8_t type = 0;
    // `type` has lost the synthetic bit, so the test below looks at the raw response_type again: a
    // synthetic ConfigureNotify (22) arrives as 150.
    const auto* event = XEvent(eventType, message, type);
    // The server's own ConfigureNotify tells the place inside the frame.
    if (!event || type != XCB_CONFIGURE_NOTIFY || !(event->response_type & 0x80)) return std::nullopt;
    const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
    return QPoint(configure->x, configure->y);
}

bool IsMapNotify(const QByteArray& eventType, const void* message) {
    uint8_t type = 0;
    return XEvent(eventType, message, type) && type == XCB_MAP_NOTIFY;
}

bool SendTurn(const QWindow& window) {
    xcb_connection_t* connection = XConnection();
    if (!connection || TurnAtom() == XCB_ATOM_NONE) return false;
    xcb_client_message_event_t turn{};
    // The server sets the synthetic bit when it passes the message on, so it comes back as 161,
    // not 33; XEvent clears that bit for IsTurnBack.
    turn.response_type = XCB_CLIENT_MESSAGE;
    turn.format = 32;
    turn.window = xcb_window_t(window.winId());
    turn.type = TurnAtom();
    // With no event mask, the server sends it to the window's own client.
    xcb_send_event(connection, 0, turn.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&turn));
    // Without the flush the request could stay in xcb's buffer, and a caller waiting for the
    // message would wait on.
    xcb_flush(connection);
    return true;
}

bool IsTurnBack(const QByteArray& eventType, const void* message) {
    uint8_t type = 0;
    const auto* event = XEvent(eventType, message, type);
    return event && type == XCB_CLIENT_MESSAGE &&
           reinterpret_cast<const xcb_client_message_event_t*>(event)->type == TurnAtom();
}

}  // namespace app
