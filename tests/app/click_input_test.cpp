// A click judged by its own event, on the offscreen platform: a press on a
// modal window by the time the window system gave it against the time of
// the click that opened the window, and the Control key as the click came
// with it, whatever the keyboard holds when the program gets to it. The
// tests set every timestamp and modifier, so no clock of the machine
// decides a verdict.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <map>
#include <optional>
#include <vector>

#include "app/QtFrontEnd.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/StdCtrls.h"
#include "model/MainBoard.h"
#include "platform/Messages.h"
#include "support_qt/QtHostedBoard.h"
#include "support_qt/QtWindows.h"

namespace {

using namespace testing_support;

constexpr int kInterval = 400;  // the desktop's double-click interval

// A window with a button, on the real front end, with this double-click
// interval for as long as it lives.
struct Program {
    explicit Program(int interval) {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval);
        forms::Application().ResetTerminated();
        form.SetCaption("Clicks");
        form.SetBounds(100, 100, 300, 200);
        button = form.Create<forms::TButton>();
        button->SetCaption("Open");
        button->SetBounds(20, 20, 120, 30);
        forms::Application().SetMainForm(&form);
        form.Show();
        fe.SyncNow();
        QApplication::processEvents();
    }
    ~Program() {
        forms::Application().SetMainForm(nullptr);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(previousInterval);
    }
    QWidget* Widget(const forms::TControl* c) const { return fe.WidgetFor(c); }

    const int previousInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    app::QtFrontEnd fe;
    forms::TForm form;
    forms::TButton* button = nullptr;
};

// A press or a release of the left button at the widget's centre, as the
// window system gave it: at this time of its clock, which counts
// milliseconds in 32 bits, with these modifiers.
void Mouse(QWidget* widget, QEvent::Type type, quint64 time, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF at = widget->rect().center();
    const bool press = type == QEvent::MouseButtonPress;
    QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, modifiers);
    e.setTimestamp(time & 0xFFFFFFFF);
    QApplication::sendEvent(widget, &e);
    QApplication::processEvents();
}

// A modal window opened by a click on a button, whose OK is pressed at a
// time after the opening click's release (its press 50 ms before it); its
// release follows the press. OK takes the click only where the press lies
// the double-click interval or more after that release.
TEST(ClickInputTest, APressOnAModalWindowIsJudgedByItsTimeSinceTheClickThatOpenedIt) {
    struct Case {
        const char* name;
        quint64 opened;  // the time of the opening click's release
        int press;       // after `opened`
        int held;        // the press's release after it
        bool taken;
    };
    const Case cases[] = {
        {"the second click of a double-click", 100000, 150, 60, false},
        {"just within the interval", 200000, kInterval - 1, 60, false},
        {"just after the interval", 300000, kInterval, 60, true},
        {"a while later", 400000, 3000, 60, true},
        {"pressed too soon, let go late", 500000, kInterval - 100, 500, false},
        // The window system's clock counts milliseconds in 32 bits.
        {"across the clock's wrap", 0xFFFFFFD8, 150, 60, false},
        {"across the clock's wrap, late", 0xFFFFFFD8, kInterval + 10, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(kInterval);
        forms::TForm modal(&program.form);
        modal.SetCaption("Modal");
        modal.SetBounds(150, 150, 300, 200);
        auto* ok = modal.Create<forms::TButton>();
        ok->SetCaption("OK");
        ok->SetBounds(20, 20, 120, 30);
        ok->SetModalResult(forms::mrOk);
        auto* cancel = modal.Create<forms::TButton>();
        cancel->SetCaption("Cancel");
        cancel->SetBounds(160, 20, 120, 30);
        cancel->SetModalResult(forms::mrCancel);
        program.button->OnClick = [&](forms::TControl*) { modal.ShowModal(); };

        std::optional<int> result;
        QObject round;
        WhenShown(&round, "Modal", [&](QWidget*) {
            QWidget* okWidget = program.Widget(ok);
            Mouse(okWidget, QEvent::MouseButtonPress, c.opened + c.press);
            Mouse(okWidget, QEvent::MouseButtonRelease, c.opened + c.press + c.held);
            result = modal.ModalResult();
            if (modal.ModalResult() == forms::mrNone) qobject_cast<QPushButton*>(program.Widget(cancel))->click();
        });
        CloseLeftOpenAfter(&round, "Modal", "Cancel");
        QWidget* open = program.Widget(program.button);
        Mouse(open, QEvent::MouseButtonPress, c.opened - 50);
        Mouse(open, QEvent::MouseButtonRelease, c.opened);  // returns once the modal window is closed
        ASSERT_TRUE(result.has_value()) << "the modal window did not show";
        EXPECT_EQ(*result, c.taken ? forms::mrOk : forms::mrNone);
    }
}

// Closes every modal window of the program as it shows, as a user who
// cancels it, and counts the windows shown by their titles.
class CancelEveryWindow : public QObject {
public:
    CancelEveryWindow() { qApp->installEventFilter(this); }
    ~CancelEveryWindow() override { qApp->removeEventFilter(this); }
    std::map<QString, int> shown;
    QString first;  // the title of the first window shown

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() != QEvent::Show || !w || !w->isWindow() || !w->isModal()) return false;
        if (first.isEmpty()) first = w->windowTitle();
        ++shown[w->windowTitle()];
        // Once its loop runs: a dialog or a box is rejected, a form cancelled.
        QTimer::singleShot(0, this, [window = QPointer<QWidget>(w)] {
            if (!window) return;
            if (auto* dialog = qobject_cast<QDialog*>(window.data())) return dialog->reject();
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->text() == "Cancel") return b->click();
        });
        return false;
    }
};

// A left press or release at the widget's centre as the window system gives
// it to the widget's window, at this time of its clock: a window blocked by
// a modal one does not get it.
void WindowMouse(QWidget* widget, QEvent::Type type, quint64 time) {
    QWidget* top = widget->window();
    const QPointF at = widget->mapTo(top, widget->rect().center());
    const bool press = type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(top->windowHandle(), at, top->mapToGlobal(at), press ? Qt::LeftButton : Qt::NoButton,
                        Qt::LeftButton, type, {}, int(time & 0x7FFFFFFF));
}

// A double-click on each control of a panel that opens a window, both clicks
// taken by the program before it got to open the window (as when it was
// busy): the window opens once, whether the control opens it from the click
// or asks for it to be opened once the click's handler has returned. The
// second click is given to the program once it turns to its queue after the
// first, as the window system had queued it.
TEST(ClickInputTest, ADoubleClickOnAControlThatOpensAWindowOpensItOnce) {
    struct Case {
        const char* name;
        forms::TButton* TBoardPanelBase::*control;
    };
    const Case cases[] = {
        {"Generate", &TBoardPanelBase::ButtonGen},
        {"Change Main Board", &TBoardPanelBase::ButtonMainBoardSelect},
        {"Load Setting", &TBoardPanelBase::ButtonLoad},
        {"Save Setting", &TBoardPanelBase::ButtonSave},
    };
    const int previousInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(kInterval);
    quint64 time = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtHostedBoard program(MAINBOARD_MALVORO);  // a panel with all four controls
        auto* panel = program.Panel<TBoardPanelBase>();
        ASSERT_NE(panel, nullptr);
        QWidget* button = program.fe.WidgetFor(panel->*c.control);
        ASSERT_NE(button, nullptr);
        ScrollIntoView(button);
        CancelEveryWindow user;
        QObject round;
        time += 10000;
        QMetaObject::invokeMethod(
            &round,
            [button, time] {
                WindowMouse(button, QEvent::MouseButtonPress, time + 150);
                WindowMouse(button, QEvent::MouseButtonRelease, time + 200);
            },
            Qt::QueuedConnection);
        WindowMouse(button, QEvent::MouseButtonPress, time);
        WindowMouse(button, QEvent::MouseButtonRelease, time + 50);
        // Whatever the clicks left queued is done.
        for (int turn = 0; turn < 10 || (forms::Application().HasPendingMessages() && turn < 1000); ++turn)
            QApplication::processEvents();
        ASSERT_FALSE(user.first.isEmpty()) << "the control opened no window";
        EXPECT_EQ(user.shown[user.first], 1) << "\"" << user.first.toStdString() << "\" opened twice";
    }
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(previousInterval);
}

// A click on a button whose handler asks for the Control key, the key up on
// the keyboard by the time the click is handled: the answer is the click's,
// also after a box the handler raised was answered by a plain click.
TEST(ClickInputTest, TheControlKeyIsReadFromTheClick) {
    struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool boxFirst;
    };
    const Case cases[] = {
        {"Ctrl+click", Qt::ControlModifier, false},
        {"Ctrl+Shift+click", Qt::ControlModifier | Qt::ShiftModifier, false},
        {"plain click", Qt::NoModifier, false},
        {"Ctrl+click, a box answered first", Qt::ControlModifier, true},
        {"plain click, a box answered first", Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(0);  // the box takes its click at once
        std::optional<bool> control;
        program.button->OnClick = [&](forms::TControl*) {
            if (c.boxFirst) platform::ShowInformation("A box");
            control = platform::IsLeftControlDown();
        };
        QObject round;
        WhenShown(&round, "Information", [&](QWidget* box) {
            QPushButton* ok = nullptr;
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isVisible()) ok = b;
            ASSERT_NE(ok, nullptr);
            // The box's button clicked as a user does, with no key held.
            Mouse(ok, QEvent::MouseButtonPress, 1000);
            Mouse(ok, QEvent::MouseButtonRelease, 1050);
        });
        CloseLeftOpenAfter(&round, "Information", "OK");
        // The Control key is up on the keyboard, as Qt knows it.
        QTest::keyRelease(program.Widget(program.button)->windowHandle(), Qt::Key_Control);
        ASSERT_FALSE(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
        // The click as the window system gave it, before the key went up.
        QWidget* button = program.Widget(program.button);
        Mouse(button, QEvent::MouseButtonPress, 2000, c.modifiers);
        Mouse(button, QEvent::MouseButtonRelease, 2050, c.modifiers);
        ASSERT_TRUE(control.has_value()) << "the click was not taken";
        EXPECT_EQ(*control, c.modifiers.testFlag(Qt::ControlModifier));
    }
}

// A Ctrl+click counts as the left Control key's where the left one was down
// at the click, whatever the right one did; the click's modifiers do not
// tell the two apart, the key events seen do, each judged by its time.
// Without any such event the key counts as the left one; keys held when
// the application lost the keyboard count no more. A key stamped after
// the click was not held at it, also where the window system handed it
// over first and counted it in the release's modifiers.
TEST(ClickInputTest, TheLeftControlKeyIsToldFromTheRightByTheKeysSeenBeforeTheClick) {
    constexpr quint32 kLeft = 0xffe3, kRight = 0xffe4;  // the window system's key symbols
    struct Key {
        QEvent::Type type;
        quint32 key;
    };
    const auto down = [](quint32 key) { return Key{QEvent::KeyPress, key}; };
    const auto up = [](quint32 key) { return Key{QEvent::KeyRelease, key}; };
    const Key lost{QEvent::ApplicationStateChange, 0};
    struct Case {
        const char* name;
        std::vector<Key> keys;
        bool left;
        bool keysAfterClick = false;  // stamped after it, handed over before it
    };
    const Case cases[] = {
        {"the left key", {down(kLeft)}, true},
        {"the right key", {down(kRight)}, false},
        {"no key seen", {}, true},
        {"the left, then the right", {down(kLeft), down(kRight)}, true},
        {"the right, then the left", {down(kRight), down(kLeft)}, true},
        {"both, the right let go", {down(kLeft), down(kRight), up(kRight)}, true},
        {"both, the left let go", {down(kLeft), down(kRight), up(kLeft)}, false},
        {"the left let go, the right pressed", {down(kLeft), up(kLeft), down(kRight)}, false},
        {"the left held long", {down(kLeft), down(kLeft), down(kLeft)}, true},
        {"the left held as the keyboard was lost, the right pressed after", {down(kLeft), lost, down(kRight)}, false},
        {"the left pressed after a plain click", {down(kLeft)}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(0);
        std::optional<bool> control;
        program.button->OnClick = [&](forms::TControl*) { control = platform::IsLeftControlDown(); };
        QWidget* button = program.Widget(program.button);
        quint64 time = c.keysAfterClick ? 2000 : 1000;
        const quint64 click = c.keysAfterClick ? 1900 : 1000 + 10 * c.keys.size() + 100;
        for (const Key& k : c.keys) {
            if (k.type == QEvent::ApplicationStateChange) {
                QApplicationStateChangeEvent e(Qt::ApplicationInactive);
                QApplication::sendEvent(qApp, &e);
                continue;
            }
            // The state before the key, as the window system gives it.
            QKeyEvent e(k.type, Qt::Key_Control, k.type == QEvent::KeyPress ? Qt::NoModifier : Qt::ControlModifier, 0,
                        k.key, 0);
            e.setTimestamp(time += 10);
            QApplication::sendEvent(button, &e);
        }
        Mouse(button, QEvent::MouseButtonPress, click, c.keysAfterClick ? Qt::NoModifier : Qt::ControlModifier);
        Mouse(button, QEvent::MouseButtonRelease, click + 50, Qt::ControlModifier);
        ASSERT_TRUE(control.has_value()) << "the click was not taken";
        EXPECT_EQ(*control, c.left);
    }
}

}  // namespace
