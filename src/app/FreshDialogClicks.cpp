#include "app/FreshDialogClicks.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>

namespace app {

FreshDialogClicks::FreshDialogClicks() { qApp->installEventFilter(this); }

void FreshDialogClicks::Forget(const QWidget* window) {
    std::erase_if(appeared_, [window](const Appeared& a) { return !a.window || a.window == window; });
}

bool FreshDialogClicks::IsFresh(const QWidget* window) {
    const auto interval = std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (interval.count() <= 0) return false;
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(appeared_, [&](const Appeared& a) { return !a.window || (a.onScreen && now - a.at >= interval); });
    return std::any_of(appeared_.begin(), appeared_.end(), [window](const Appeared& a) { return a.window == window; });
}

bool FreshDialogClicks::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isModal()) {
                Forget(w);
                appeared_.push_back({w, std::chrono::steady_clock::now()});
            }
            break;
        case QEvent::Hide:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) Forget(w);
            break;
        case QEvent::Expose:
            // The window system may put a shown window on the screen a while
            // later: the interval counts from then.
            if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed())
                for (Appeared& a : appeared_)
                    if (!a.onScreen && a.window && a.window->windowHandle() == handle) {
                        a.at = std::chrono::steady_clock::now();
                        a.onScreen = true;
                    }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (auto* w = qobject_cast<QWidget*>(watched); w && !appeared_.empty() && IsFresh(w->window())) return true;
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
