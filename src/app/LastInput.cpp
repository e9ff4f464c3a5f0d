/*
 * Filters the application's events: a key event first updates the held Control keys, then, like a
 * mouse button event, sets the time and Control state read by the getters.
 */
#include "app/LastInput.h"

#include <QApplication>
#include <QKeyEvent>

namespace app {
namespace {

// The window system's key symbols of the two Control keys.
constexpr quint32 kLeftControl = 0xffe3;
constexpr quint32 kRightControl = 0xffe4;

}  // namespace

LastInput::LastInput() { qApp->installEventFilter(this); }

bool LastInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const quint32 key = static_cast<const QKeyEvent*>(event)->nativeVirtualKey();
            if (key == kLeftControl || key == kRightControl) {
                // Erasing first keeps one entry per key when a press repeats or the same event
                // passes through another object.
                std::erase(controlsHeld_, key);
                if (event->type() == QEvent::KeyPress) controlsHeld_.push_back(key);
            }
            [[fallthrough]];
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* input = static_cast<const QInputEvent*>(event);
            timestamp_ = input->timestamp();
            // With left held and then right pressed, the back is right, giving false; after
            // right's release, later input with Control gives true.
            leftControl_ = (input->modifiers() & Qt::ControlModifier) &&
                           (controlsHeld_.empty() || controlsHeld_.back() == kLeftControl);
            break;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
