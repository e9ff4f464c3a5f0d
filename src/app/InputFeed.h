#pragma once
// The window system's input as the application is given it, turned into the
// events the input rules judge, in the order it comes: button presses and
// releases and keys with their times (the window system's clock) and the
// Control modifier they came with, the keyboard lost to another program,
// modal windows shown and windows hidden. A press the rules drop never
// reaches its widget.
#include <QObject>

#include "app/rules/InputRules.h"

namespace app {

class InputFeed : public QObject {
public:
    // Watches every event of the application until it is destroyed.
    explicit InputFeed(rules::InputRules& rules);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    rules::InputRules& rules_;
};

}  // namespace app
