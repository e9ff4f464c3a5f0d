#pragma once
// The last mouse button or key event the application took: when the window
// system gave it (its timestamp, in the window system's clock) and the
// modifiers it came with. What the user did is judged by these, never by
// when the program got to it or by the keyboard's state at that later moment.
#include <QObject>

namespace app {

class LastInput : public QObject {
public:
    // Watches every event of the application until it is destroyed.
    LastInput();

    // 0 for none, or an event made up without a time.
    quint64 Timestamp() const { return timestamp_; }
    Qt::KeyboardModifiers Modifiers() const { return modifiers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint64 timestamp_ = 0;
    Qt::KeyboardModifiers modifiers_;
};

}  // namespace app
