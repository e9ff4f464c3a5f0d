#pragma once
// What the Qt tests of windows share: finding a shown window by its title,
// acting once a (modal) window has come up, a click delivered through the
// window system as a user's, and the paints of a program left alone.
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>

namespace testing_support {

inline int VisibleWindows(const QString& title) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() && w->windowTitle() == title;
    return n;
}

inline QWidget* VisibleWindow(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

// Runs `action` from the event loop once a window titled `title` shows, as a
// user waits for it (inside a modal form's loop as well).
inline void WhenShown(QObject* context, const QString& title, std::function<void(QWidget*)> action) {
    auto* timer = new QTimer(context);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, context, [timer, title, action] {
        QWidget* w = VisibleWindow(title);
        if (!w) return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

// How long a test waits for a window's event before it takes the window
// for left open: long enough for a machine loaded several times over.
constexpr int kLeftOpenMs = 60000;

// Should a test's dialog stay open (or open twice) where it must not, clicks
// `button` on every window titled `title` from kLeftOpenMs on, so the test
// ends with its failures instead of waiting for ever.
inline void CloseLeftOpenAfter(QObject* context, const QString& title, const QString& button) {
    auto* timer = new QTimer(context);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, context, [title, button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == button) b->click();
    });
    QTimer::singleShot(kLeftOpenMs, context, [timer] { timer->start(); });
}

// Scrolls every scrolled view that holds `widget` so that it shows, as a
// user scrolls a window larger than the screen to reach a control.
inline void ScrollIntoView(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget()) {
            // The whole widget (ensureWidgetVisible shows an edit's cursor only).
            const QPoint at = widget->mapTo(area->widget(), QPoint(widget->width() / 2, widget->height() / 2));
            area->ensureVisible(at.x(), at.y(), (widget->width() + 1) / 2, (widget->height() + 1) / 2);
        }
}

// A left click at `at` in `widget`, entering Qt through the widget's window
// as platform input: a window blocked by a modal one does not get it.
inline void ClickThroughWindow(QWidget* widget, QPoint at) {
    ScrollIntoView(widget);
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
    QApplication::processEvents();
}

// Counts the paint events of every widget while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;
    QStringList painted;  // the classes of the widgets painted

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            ++paints;
            painted << o->metaObject()->className();
        }
        return false;
    }
};

// The paints over one second of a program left alone, once what came before
// has been drawn: "" for none, else their count and the widgets painted.
inline std::string IdlePaints() {
    QTest::qWait(200);
    PaintCounter counter;
    QTest::qWait(1000);
    if (counter.paints == 0) return "";
    counter.painted.removeDuplicates();
    return std::to_string(counter.paints) + " paints of " + counter.painted.join(' ').toStdString();
}

}  // namespace testing_support
