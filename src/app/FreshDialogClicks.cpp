#include "app/FreshDialogClicks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>

namespace app {

FreshDialogClicks::FreshDialogClicks(const LastInput& input) : input_(input) { qApp->installEventFilter(this); }

void FreshDialogClicks::Forget(const QWidget* window) {
    std::erase_if(opened_, [window](const Opened& o) { return !o.window || o.window == window; });
}

bool FreshDialogClicks::IsFresh(const QWidget* window, quint64 at) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const auto o =
        std::find_if(opened_.begin(), opened_.end(), [window](const Opened& o) { return o.window == window; });
    if (interval <= 0 || o == opened_.end()) return false;
    // The window system's clock counts milliseconds in 32 bits and wraps.
    const quint32 since = quint32(at) - quint32(o->by);
    return since < quint32(interval);
}

bool FreshDialogClicks::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::Show:
            if (w && w->isWindow() && w->isModal()) {
                Forget(w);
                // Without a time to count from (nothing done yet, as at the
                // start) the window takes every click.
                if (input_.Timestamp() != 0) opened_.push_back({w, input_.Timestamp()});
            }
            break;
        case QEvent::Hide:
            if (w && w->isWindow()) Forget(w);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Its release then reaches a widget that saw no press: nothing.
            if (w && IsFresh(w->window(), static_cast<const QMouseEvent*>(event)->timestamp())) return true;
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
