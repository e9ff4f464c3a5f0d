#pragma once
// The last mouse button or key event the application took: when the window
// system gave it (its timestamp, in the window system's clock) and the
// Control key it came with. What the user did is judged by these, never by
// when the program got to it or by the keyboard's state at that later moment.
#include <QObject>
#include <vector>

namespace app {

class LastInput : public QObject {
public:
    // Watches every event of the application until it is destroyed.
    LastInput();

    // 0 for none, or an event made up without a time.
    quint64 Timestamp() const { return timestamp_; }
    // True where the input came with the left Control key held. Its
    // modifiers say a Control key was held, not which: of the two, the one
    // pressed last and not let go by then, as the key events seen before
    // it tell. Without such an event (the key went down while another
    // program had the keyboard) the Control key counts as the left one.
    bool LeftControl() const { return leftControl_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint64 timestamp_ = 0;
    bool leftControl_ = false;
    // The Control keys held, by the window system's key symbol, the one
    // pressed last at the back.
    std::vector<quint32> controlsHeld_;
};

}  // namespace app
