#pragma once
// The Qt side of a top-level window's placing (rules/WindowPlacing.h):
// turns what the window system tells the window into the rules' events, in
// the server's order, and their answers into requests. A form's window and
// every dialog of the program's take this one path.
#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "app/rules/WindowPlacing.h"

class QWidget;

namespace app {

inline rules::Point ToRules(QPoint p) { return {p.x(), p.y()}; }
inline rules::Size ToRules(QSize s) { return {s.width(), s.height()}; }
inline rules::Rect ToRules(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline rules::Margins ToRules(const QMargins& m) { return {m.left(), m.top(), m.right(), m.bottom()}; }
inline QPoint ToQt(rules::Point p) { return {p.x, p.y}; }
inline QSize ToQt(rules::Size s) { return {s.width, s.height}; }
inline QRect ToQt(const rules::Rect& r) { return {r.x, r.y, r.width, r.height}; }
inline QMargins ToQt(const rules::Margins& m) { return {m.left, m.top, m.right, m.bottom}; }

class PlacedWindow {
public:
    // What the window itself knows and does.
    class Owner {
    public:
        // The area the window is placed in.
        virtual QRect Area() const = 0;
        // The frame that stands in for the window's own until the window
        // manager reports one.
        virtual QMargins StandIn() const = 0;
        // Fits the window inside `frame` in `area`: its client size.
        virtual QSize SizeIn(const QMargins& frame, const QRect& area) = 0;
        // Asks for the size and place chosen.
        virtual void Apply(const rules::Placement& placement) = 0;

    protected:
        ~Owner() = default;
    };

    PlacedWindow(QWidget& window, Owner& owner);

    rules::WindowPlacing& Rules() { return rules_; }
    // Does what an answer of the rules says.
    void Do(const rules::Answer& answer);

    // From the window's own event handlers.
    void Shown();
    void Hidden() { rules_.Hidden(); }
    void GeometryChanged();
    void ScreenChanged() { Do(rules_.AreaChanged(ToRules(owner_.Area()))); }
    // True for the window's own message back, which is taken here.
    bool NativeEvent(const QByteArray& eventType, const void* message);

    // The frame the window manager reported last around any window of the
    // program's: the same manager frames the next one alike.
    static QMargins LastFrameSeen();

private:
    void Reported(const QMargins& frame);

    QWidget& window_;
    Owner& owner_;
    rules::WindowPlacing rules_;
    // Where the window manager reports no frames, the frame Qt measured
    // last.
    bool server_ = true, managerReports_ = true;
    QMargins measured_;
};

}  // namespace app
