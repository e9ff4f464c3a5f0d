#pragma once
// Mouse clicks that land on a modal window which appeared a moment ago were
// meant for what lay there before it: the second click of a double-click
// that opened the window, most often. A press on a modal window whose time
// (as the window system stamped it) lies within the desktop's double-click
// interval of the input that opened the window is not taken; a later one
// is. The program's own pace (a window painted late, a press read late)
// decides nothing.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "app/LastInput.h"

namespace app {

class FreshDialogClicks : public QObject {
public:
    // Watches every window of the application until it is destroyed. The
    // input that opens a window is the last one `input` saw before it shows.
    explicit FreshDialogClicks(const LastInput& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Opened {
        QPointer<QWidget> window;
        quint64 by;  // the timestamp of the input that opened it
    };
    void Forget(const QWidget* window);
    bool IsFresh(const QWidget* window, quint64 at);

    const LastInput& input_;
    std::vector<Opened> opened_;
};

}  // namespace app
