#pragma once
// A dialog of the program's (a box, a file dialog) whose whole frame lies
// inside the screen's work area, by the placing rules every window of the
// program's follows (PlacedWindow): fitted and moved inside when shown,
// whenever the window manager reports a frame other than the one it was
// fitted to, however late, whenever its screen changes (a screen resized,
// its work area changed, an output turned on, another primary screen) and
// when its own layout changes. A user's move is left alone until one of
// those comes.
#include <QHideEvent>
#include <QMargins>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include "app/PlacedWindow.h"
#include "app/WindowPlace.h"

namespace app {

template <class Dialog>
class KeptInside : public Dialog, private PlacedWindow::Owner {
public:
    explicit KeptInside(QWidget* parent) : Dialog(parent), placed_(*this, *this) {
        OnScreensChanged(this, [this] { placed_.ScreenChanged(); });
    }

protected:
    // Sizes the dialog inside the frame `frame` for the area it is placed
    // in, before it is moved inside: by default one larger than the area
    // with its frame is made as small as that, as far as its layout lets it.
    virtual void Fit(const QMargins& frame) {
        const QSize room = Area().size().shrunkBy(frame);
        if (!room.isEmpty() && (this->width() > room.width() || this->height() > room.height()))
            this->resize(this->size().boundedTo(room));
    }

    // Where the dialog is placed: the work area of its screen.
    QRect Area() const override { return PlacingArea(this->screen()); }

    // The dialog's layout changed: sized at once by the frame it was last
    // fitted with (one not shown yet by the frame that stands in), and
    // fitted and placed again once its message is back.
    void Refit() {
        Fit(this->isVisible() ? ToQt(placed_.Rules().FittedWith()) : StandIn());
        placed_.Do(placed_.Rules().Refit());
    }

    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        if (placed_.NativeEvent(eventType, message)) return true;
        return Dialog::nativeEvent(eventType, message, result);
    }
    void showEvent(QShowEvent* e) override {
        Dialog::showEvent(e);
        placed_.Shown();
    }
    void hideEvent(QHideEvent* e) override {
        Dialog::hideEvent(e);
        placed_.Hidden();
    }
    void resizeEvent(QResizeEvent* e) override {
        Dialog::resizeEvent(e);
        placed_.GeometryChanged();
    }
    void moveEvent(QMoveEvent* e) override {
        Dialog::moveEvent(e);
        placed_.GeometryChanged();
    }

private:
    // Until the window manager reports the dialog's own frame, that of the
    // window it belongs to, which the same window manager framed.
    QMargins StandIn() const override {
        if (const QWidget* p = this->parentWidget())
            if (const QWindow* w = p->window()->windowHandle()) return FrameAround(*w);
        return PlacedWindow::LastFrameSeen();
    }
    QSize SizeIn(const QMargins& frame, const QRect&) override {
        Fit(frame);
        return this->size();
    }
    // By the client area: Qt's own idea of the frame is not the one the
    // place was chosen with.
    void Apply(const rules::Placement& p) override {
        if (this->geometry().topLeft() != ToQt(p.client)) this->setGeometry(QRect(ToQt(p.client), this->size()));
    }

    PlacedWindow placed_;
};

}  // namespace app
