#pragma once
// Mouse clicks that land on a modal window which appeared a moment ago were
// meant for what lay there before it: the second click of a double-click
// that opened the window, most often. Within the desktop's double-click
// interval of a modal window appearing, its widgets take no mouse button.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <vector>

namespace app {

class FreshDialogClicks : public QObject {
public:
    // Watches every window of the application until it is destroyed.
    FreshDialogClicks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Appeared {
        QPointer<QWidget> window;
        std::chrono::steady_clock::time_point at;
        bool onScreen = false;
    };
    void Forget(const QWidget* window);
    bool IsFresh(const QWidget* window);
    std::vector<Appeared> appeared_;
};

}  // namespace app
