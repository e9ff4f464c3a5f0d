#include "app/InputFeed.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace app {
namespace {

// The time the window system gave the event; none for one made up without.
std::optional<rules::ServerTime> TimeOf(const QInputEvent& e) {
    if (e.timestamp() == 0) return std::nullopt;
    return rules::ServerTime(e.timestamp() & 0xFFFFFFFF);
}

// The modifiers as the window system gave them: for a key, the state before
// it (a key event's own modifiers() counts the modifier key it presses).
bool Control(const QInputEvent& e) { return e.QInputEvent::modifiers().testFlag(Qt::ControlModifier); }

rules::WindowId IdOf(const QWidget* window) { return reinterpret_cast<rules::WindowId>(window); }

}  // namespace

InputFeed::InputFeed(rules::InputRules& rules) : rules_(rules) { qApp->installEventFilter(this); }

bool InputFeed::eventFilter(QObject* watched, QEvent* event) {
    // Each event reaches this filter once for every object it is sent to on
    // its way (the window, the widget, the parents it goes up to): the
    // rules take each again alike.
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& e = static_cast<const QKeyEvent&>(*event);
            if (event->type() == QEvent::KeyPress)
                rules_.KeyPressed(e.nativeVirtualKey(), TimeOf(e), Control(e));
            else
                rules_.KeyReleased(e.nativeVirtualKey(), TimeOf(e), Control(e));
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto& e = static_cast<const QInputEvent&>(*event);
            const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            const bool taken =
                rules_.ButtonPressed(w ? IdOf(w->window()) : 0, TimeOf(e), Control(e), uint32_t(std::max(interval, 0)));
            // Its release then reaches a widget that saw no press: nothing.
            if (w && !taken) return true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto& e = static_cast<const QInputEvent&>(*event);
            rules_.ButtonReleased(TimeOf(e), Control(e));
            break;
        }
        case QEvent::ApplicationStateChange:
            if (static_cast<const QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                rules_.KeyboardLost();
            break;
        case QEvent::Show:
            // A window shown anew is judged afresh, also one at the address of
            // a window gone.
            if (w && w->isWindow()) {
                if (w->isModal())
                    rules_.ModalShown(IdOf(w));
                else
                    rules_.WindowHidden(IdOf(w));
            }
            break;
        case QEvent::Hide:
            if (w && w->isWindow()) rules_.WindowHidden(IdOf(w));
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
