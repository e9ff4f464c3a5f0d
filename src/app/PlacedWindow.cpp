#include "app/PlacedWindow.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/ServerOrder.h"
#include "app/WindowPlace.h"

namespace app {
namespace {

QMargins& LastFrame() {
    static QMargins frame;
    return frame;
}

}  // namespace

QMargins PlacedWindow::LastFrameSeen() { return LastFrame(); }

PlacedWindow::PlacedWindow(QWidget& window, Owner& owner)
    : window_(window), owner_(owner), rules_([this](const rules::Margins& frame, const rules::Rect& area) {
          return ToRules(owner_.SizeIn(ToQt(frame), ToQt(area)));
      }) {}

void PlacedWindow::Do(const rules::Answer& answer) {
    if (answer.request) owner_.Apply(*answer.request);
    if (!answer.sendTurn) return;
    // After the event, and then once every event the server sent before
    // the program got to it has come. Without a server to ask, at once.
    QTimer::singleShot(0, &window_, [this] {
        const QWindow* handle = window_.windowHandle();
        if (!handle || !SendTurn(*handle)) Do(rules_.TurnBack());
    });
}

void PlacedWindow::Shown() {
    managerReports_ = ManagerReportsFrames();
    server_ = XConnection() != nullptr;
    rules_.SetArea(ToRules(owner_.Area()));
    rules_.SetStandIn(ToRules(owner_.StandIn()));
    Do(rules_.Shown(ToRules(window_.geometry().topLeft()), ToRules(window_.size())));
    if (!server_) rules_.Mapped();
}

void PlacedWindow::GeometryChanged() {
    rules_.Resized(ToRules(window_.size()));
    // Without an X server, Qt's own report of where the window went is the
    // only one.
    if (!server_) rules_.PlaceReported(ToRules(window_.geometry().topLeft()));
    // A window manager that reports no frames: Qt measures the frame once
    // it knows where the window lies.
    if (managerReports_ || !window_.isVisible() || !window_.windowHandle()) return;
    if (const QMargins m = FrameAround(*window_.windowHandle()); !m.isNull() && m != measured_) Reported(measured_ = m);
}

void PlacedWindow::Reported(const QMargins& frame) {
    const rules::Margins m = rules::NoneBelowZero(ToRules(frame));
    LastFrame() = ToQt(m);
    Do(rules_.FrameReported(m));
}

bool PlacedWindow::NativeEvent(const QByteArray& eventType, const void* message) {
    if (IsTurnBack(eventType, message)) {
        // After Qt has delivered the sizes it read with the events before.
        QTimer::singleShot(0, &window_, [this] { Do(rules_.TurnBack()); });
        return true;
    }
    if (IsMapNotify(eventType, message)) rules_.Mapped();
    if (IsFrameReport(eventType, message) && window_.windowHandle())
        if (const auto frame = ReportedFrame(*window_.windowHandle())) Reported(*frame);
    if (const auto place = ReportedPlace(eventType, message)) rules_.PlaceReported(ToRules(*place));
    return false;
}

}  // namespace app
