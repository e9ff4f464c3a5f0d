#pragma once
// A user's ways out of the program, delivered the way the window system
// delivers them: a mouse click enters Qt as platform input, a close as the
// window manager's close request. Shared by the in-process tests and the
// input plugin that plays the user in the program run as a child process.
#include <QString>

class QPushButton;
class QWidget;

namespace testing_support {

enum class LeaveBy { ExitButton, WindowClose };

// The visible, enabled button with this caption in a visible top-level window.
QPushButton* FindVisibleButton(const QString& caption);
// A left click at the button's centre, through the window's platform input.
void ClickAsUser(QPushButton* button);
// The window manager's close of a top-level window.
void CloseAsWindowManager(QWidget* window);
// Leaves through the panel's Exit button or through the close of the window
// that shows it; false while no window shows an Exit button.
bool Leave(LeaveBy how);

}  // namespace testing_support
