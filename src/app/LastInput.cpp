#include "app/LastInput.h"

#include <QApplication>
#include <QInputEvent>

namespace app {

LastInput::LastInput() { qApp->installEventFilter(this); }

bool LastInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* input = static_cast<const QInputEvent*>(event);
            timestamp_ = input->timestamp();
            modifiers_ = input->modifiers();
            break;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
