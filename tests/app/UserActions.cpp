#include "app/UserActions.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace testing_support {

QPushButton* FindVisibleButton(const QString& caption) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QPushButton* b : top->findChildren<QPushButton*>())
            if (b->text() == caption && b->isVisible() && b->isEnabled()) return b;
    }
    return nullptr;
}

void ClickAsUser(QPushButton* button) {
    // A window larger than the screen is scrolled to the button first.
    for (QWidget* w = button; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(button);
    QWidget* top = button->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, button->mapTo(top, button->rect().center()));
}

void CloseAsWindowManager(QWidget* window) {
    // QWindow::close asks the platform window, which hands Qt the same close
    // request that a window manager's close button produces.
    window->windowHandle()->close();
}

bool Leave(LeaveBy how) {
    QPushButton* exit = FindVisibleButton("Exit");
    if (!exit) return false;
    if (how == LeaveBy::ExitButton)
        ClickAsUser(exit);
    else
        CloseAsWindowManager(exit->window());
    return true;
}

}  // namespace testing_support
