#pragma once
// A dialog of the program's (a box, a file dialog) whose whole frame lies
// inside the screen's work area: it is fitted and moved inside when shown,
// whenever the window manager reports a frame other than the one it was
// fitted to, however late, and whenever its screen changes (a screen
// resized, its work area changed, an output turned on, another primary
// screen). A user's move is left alone until one of those comes.
#include <QMargins>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/WindowPlace.h"

namespace app {

template <class Dialog>
class KeptInside : public Dialog {
public:
    explicit KeptInside(QWidget* parent) : Dialog(parent) {
        OnScreensChanged(this, [this] {
            if (this->isVisible()) Refit();
        });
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
    QRect Area() const { return PlacingArea(this->screen()); }

    // The window manager's frame around the dialog: its own once reported;
    // until then that of the window it belongs to, which the same window
    // manager framed.
    QMargins FrameMargins() const {
        if (const QWindow* w = this->windowHandle(); w && this->isVisible())
            if (const QMargins own = FrameAround(*w); !own.isNull()) return own;
        if (const QWidget* p = this->parentWidget())
            if (const QWindow* w = p->window()->windowHandle()) return FrameAround(*w);
        return {};
    }

    // Fits the dialog to the frame known now and moves it inside. The frame
    // is read once for both, and kept: whichever frame is reported later,
    // however the placing came about, one other than this places it again.
    void Refit() {
        placedWith_ = FrameMargins();
        Fit(placedWith_);
        KeepInside(placedWith_);
    }

    // The window manager tells the frame it put around the dialog in a
    // property of its window, whenever it likes: every property change is
    // a cue to look, and a frame other than the one the dialog was last
    // placed with fits it again. A place reported alone is no cue: a busy
    // window manager reports places on the way, and the dialog would be
    // pinned at one of them.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        if (!refitPending_ && IsPropertyChange(eventType, message)) {
            refitPending_ = true;
            QTimer::singleShot(0, this, [this] {
                refitPending_ = false;
                if (this->isVisible() && FrameMargins() != placedWith_) Refit();
            });
        }
        return Dialog::nativeEvent(eventType, message, result);
    }
    void showEvent(QShowEvent* e) override {
        Dialog::showEvent(e);
        Refit();
    }

private:
    // Moves the dialog so that its frame `m` lies inside the area, as far as
    // it fits.
    void KeepInside(const QMargins& m) {
        const QRect outer = this->geometry().marginsAdded(m);
        const QPoint p = Inside(outer.topLeft(), outer.size(), Area());
        if (p != outer.topLeft()) this->setGeometry(QRect(p + QPoint(m.left(), m.top()), this->size()));
    }

    bool refitPending_ = false;
    QMargins placedWith_;
};

}  // namespace app
