// The mirror: one Qt widget per model control, brought up to date from the
// model after every change, and the user's actions sent back as the model's
// user actions.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "app/QtFrontEnd.h"
#include "app/ServerOrder.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"

namespace app {
namespace {

using namespace forms;

QColor ToQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QPen ToQPen(const TPen& p) {
    if (p.Style == TPenStyle::Clear) return QPen(Qt::NoPen);
    QPen pen(ToQColor(p.Color), p.Width);
    pen.setStyle(p.Style == TPenStyle::Dash ? Qt::DashLine : p.Style == TPenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void Replay(QPainter& painter, QtFrontEnd& fe, const std::vector<TCanvasOp>& ops) {
    for (const TCanvasOp& op : ops) {
        switch (op.kind) {
            case TCanvasOp::Line:
                painter.setPen(ToQPen(op.pen));
                painter.drawLine(op.x1, op.y1, op.x2, op.y2);
                break;
            case TCanvasOp::FillRect:
                if (op.brush.Style == TBrushStyle::Solid)
                    painter.fillRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1)),
                                     ToQColor(op.brush.Color));
                break;
            case TCanvasOp::Picture: {
                QSize size;
                if (fe.PictureNaturalSize(op.picture, size))
                    fe.DrawPicture(painter, op.picture, QRectF(QPointF(op.x1, op.y1), QSizeF(size)));
                break;
            }
        }
    }
}

// The part of a form's client area that its visible controls take, from the
// top left corner; a form hosted inside it is background, its controls count.
QSize UsedExtent(const TWinControl* container) {
    QSize used;
    for (const TControl* c : container->Children()) {
        if (!c->Visible()) continue;
        const QPoint at(c->Left(), c->Top());
        const auto* hosted = dynamic_cast<const TForm*>(c);
        const QSize size = hosted ? UsedExtent(hosted) : QSize(c->Width(), c->Height());
        used = used.expandedTo(QSize(at.x() + size.width(), at.y() + size.height()));
    }
    return used;
}

// A top-level form: its close button asks the model, a move by the window
// manager moves it in the model, and a modal form takes Return and Escape.
// Its whole frame stays inside the screen's work area: a form larger than
// that is shown in a scrolled view, so every control can still be reached
// (the model keeps the form's own size and place).
class FormWindow : public QWidget {
public:
    FormWindow(QtFrontEnd& fe, TForm* form, QWidget* parent, bool topLevel) : QWidget(parent), fe_(fe), form_(form) {
        if (!topLevel) return;
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        content_ = new QWidget;
        scroll_->setWidget(content_);
        OnScreensChanged(this, [this] { Recheck(Check::ScreenChanged); });
    }

    // Where the form's controls go.
    QWidget* Content() { return content_ ? content_ : this; }

    // The window's size from the form's, and the model's moves of the form
    // (its centring included), both kept inside the work area. The window
    // manager's moves come back through moveEvent, so the two agree and
    // nothing is moved back. A shown window keeps the frame it was fitted
    // to: a frame reported since is the recheck's, which knows whether the
    // user moved the window after it; and it moves only when the model
    // moved the form (Qt tells the window's place by the frame it knows,
    // which may have changed since the model heard of it).
    void Present() {
        Fit(isVisible() ? margins_ : FrameMargins());
        const QPoint model(form_->Left(), form_->Top());
        const bool moved = isVisible() ? model != modelPlace_ : pos() != model;
        modelPlace_ = model;
        const QPoint p = moved ? Inside(model, frameSize_, WorkArea()) : FramePos();
        if (isVisible()) return Place(p);
        ApplySize();
        if (moved) {
            requested_ = ClientPos(p);
            move(p);
        }
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (scroll_) scroll_->setGeometry(rect());
        Recheck(Check::FrameChanged);
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        Recheck(Check::Placement);
    }

    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        // Shown again, it is placed by the window manager anew; a message
        // sent to a window that goes may never come back.
        framed_ = movedSinceFrame_ = recheckPending_ = false;
    }

    // The window manager tells the frame it put around the window in a
    // property of the window, whenever it likes: after the window showed
    // and moved, at times. The frame is read from that property, so every
    // property change is a cue to look. Here the events come in the
    // server's order: a new place the window manager reports that the
    // program did not ask for, once the window was fitted to a reported
    // frame, is the user's (a drag, or the window manager's keys), made
    // with the frame reported last before it. A busy window manager's place
    // on the way looks the same.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        if (IsTurnBack(eventType, message)) {
            // After Qt has delivered the moves it read with the events before.
            QTimer::singleShot(0, this, [this] { Act(); });
            return true;
        }
        if (IsFrameReport(eventType, message)) movedSinceFrame_ = false;
        if (const auto place = ReportedPlace(eventType, message)) {
            if (framed_ && *place != requested_ && *place != reportedPlace_) userMoved_ = movedSinceFrame_ = true;
            reportedPlace_ = *place;
        }
        if (IsPropertyChange(eventType, message)) Recheck(Check::Placement);
        return QWidget::nativeEvent(eventType, message, result);
    }

    void closeEvent(QCloseEvent* e) override {
        // Once the program ends, Qt's quit closes every window and gives up
        // while one refuses; the model has decided by then, so none may.
        if (!forms::Application().Terminated()) fe_.UserAction([this] { form_->UserClose(); });
        e->setAccepted(forms::Application().Terminated());
    }

    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        // The window is where the window manager put it (a user's drag, or
        // its placement); the model follows so the next sync leaves it there.
        if (!isWindow() || !isVisible()) return;
        const int x = pos().x(), y = pos().y();
        if (x != form_->Left() || y != form_->Top()) form_->SetBounds(x, y, form_->Width(), form_->Height());
        modelPlace_ = QPoint(x, y);
        Recheck(Check::FrameChanged);
    }

    void keyPressEvent(QKeyEvent* e) override {
        TButton* button = nullptr;
        if (form_->IsModal() && !(e->modifiers() & ~Qt::KeypadModifier)) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                // Return presses the focused button, else the form's default one.
                if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) return focused->click();
                button = FindButton(form_, &TButton::Default);
            } else if (e->key() == Qt::Key_Escape) {
                button = FindButton(form_, &TButton::Cancel);
            }
        }
        if (!button) return QWidget::keyPressEvent(e);
        // A disabled button takes no key, as it takes no click.
        fe_.UserAction([button] { button->UserClick(); });
    }

private:
    // The room the window may take: the work area of the screen; on a
    // screen without area (no output active), the root window, the only
    // area known, as a screen of its size.
    static QRect WorkArea() { return PlacingArea(QGuiApplication::primaryScreen()); }

    // The frame the window manager reports around the shown window: none
    // until it has. Read from the window each time: the widget's own copy
    // is brought up to date only when the window moves or is resized.
    QMargins ReportedMargins() const {
        if (!isWindow() || !isVisible() || !windowHandle()) return {};
        return FrameAround(*windowHandle());
    }

    // The window manager's frame around the window: the reported one; until
    // there is one, the frame of a window shown earlier stands in for it.
    QMargins FrameMargins() const {
        static QMargins lastSeen;
        if (const QMargins reported = ReportedMargins(); !reported.isNull()) lastSeen = reported;
        return lastSeen;
    }

    // Where the frame's top left corner is, by the frame last reported.
    QPoint FramePos() const {
        const QMargins m = FrameMargins();
        return geometry().topLeft() - QPoint(m.left(), m.top());
    }

    // Where the client area lies when the frame's top left corner is at
    // `p`, by the frame last reported.
    QPoint ClientPos(QPoint p) const {
        const QMargins m = FrameMargins();
        return p + QPoint(m.left(), m.top());
    }

    // Gives the shown window the size Fit chose and moves its frame's top
    // left corner to `p`, by its client area, around which the frame last
    // reported lies. The size goes first, with its limits in one change
    // (limits that let the window be resized for a moment have the window
    // manager put another frame around it, and report that).
    void Place(QPoint p) {
        const QPoint client = ClientPos(p);
        if (size() != shown_ || geometry().topLeft() != client) requested_ = client;
        ApplySize();
        if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
    }

    // The size Fit chose, as the window's (fixed unless the form is
    // sizeable).
    void ApplySize() {
        if (form_->BorderStyle() == TBorderStyle::Sizeable) {
            if (size() != shown_) resize(shown_);
        } else if (minimumSize() != shown_ || maximumSize() != shown_) {
            setFixedSize(shown_);
        }
    }

    // The window's size inside the frame `margins`: the form's client size,
    // or as much of it as the work area holds with the frame and the scroll
    // bars then needed. No area to be had at all caps nothing: the window is
    // never left smaller than its form for want of one.
    void Fit(const QMargins& margins) {
        const QSize client(form_->Width(), form_->Height());
        margins_ = margins;
        QSize shown = client;
        if (scroll_) {
            if (content_->size() != client) content_->resize(client);
            const QRect area = WorkArea();
            const QSize room =
                area.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : area.size().shrunkBy(margins_);
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
            // A blank strip along the right or the bottom edge may be cut
            // off: a scroll bar shows only where a control would be hidden.
            const QSize used = UsedExtent(form_).boundedTo(client);
            bool across = used.width() > room.width(), down = used.height() > room.height();
            if (across && !down) down = used.height() + bar > room.height();
            if (down && !across) across = used.width() + bar > room.width();
            // Setting a policy lays the view out again, even the same one.
            const auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
            if (scroll_->horizontalScrollBarPolicy() != policy(across))
                scroll_->setHorizontalScrollBarPolicy(policy(across));
            if (scroll_->verticalScrollBarPolicy() != policy(down)) scroll_->setVerticalScrollBarPolicy(policy(down));
            shown = QSize(std::min(room.width(), client.width() + (down ? bar : 0)),
                          std::min(room.height(), client.height() + (across ? bar : 0)))
                        .expandedTo(QSize(1, 1));
        }
        shown_ = shown;
        frameSize_ = shown.grownBy(margins_);
    }

    // The window follows its frame and its screen: fitted again whenever
    // the frame differs from the one it was fitted with or the screen's
    // geometry changed, and then moved inside the work area from where it
    // is, even once the user has moved it (a new frame's title bar may lie
    // above the screen, and a busy window manager's place on the way can
    // look like the user's move) - but not when the user moved it after
    // the frame was reported: that place was chosen with the frame. Until
    // the user moves it, it is also moved inside when shown and when the
    // frame is reported. A move alone is not a cue to move: a window
    // manager that put the window back would start a tug.
    enum class Check { FrameChanged, Placement, ScreenChanged };
    void Recheck(Check check) {
        if (!isWindow() || !isVisible()) return;
        if (check == Check::Placement) placementDue_ = true;
        if (check == Check::ScreenChanged) refitDue_ = true;
        if (recheckPending_) return;
        recheckPending_ = true;
        // After the event, and then once every event the server sent before
        // the program got to it has come: a frame reported and a drag made after it are
        // both known, however late the program gets to them. Without a
        // server to ask, at once.
        QTimer::singleShot(0, this, [this] {
            if (!windowHandle() || !SendTurn(*windowHandle())) Act();
        });
    }
    void Act() {
        recheckPending_ = false;
        if (!isWindow() || !isVisible()) return;
        const bool screen = refitDue_, refit = screen || FrameMargins() != margins_;
        const bool place = placementDue_ && !userMoved_;
        placementDue_ = refitDue_ = false;
        if (!ReportedMargins().isNull()) framed_ = true;
        if (!refit && !place) return;
        if (refit) Fit(FrameMargins());
        const bool stays = movedSinceFrame_ && !screen;
        Place(stays ? FramePos() : Inside(FramePos(), frameSize_, WorkArea()));
    }

    QtFrontEnd& fe_;
    TForm* form_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QMargins margins_;
    QSize shown_, frameSize_;
    // Where the program last asked for the client area to go, and where the
    // window manager last reported it.
    QPoint requested_, reportedPlace_;
    // The place of the form the model last heard from the window or gave it.
    QPoint modelPlace_;
    bool recheckPending_ = false;
    bool placementDue_ = false;
    bool refitDue_ = false;
    // Fitted to a frame the window manager reported, since it was shown.
    bool framed_ = false;
    // Moved by the user, ever; and since the frame was last reported.
    bool userMoved_ = false;
    bool movedSinceFrame_ = false;
};

// A combo takes the wheel only while it has the focus: a notch over one the
// pointer merely crosses scrolls the panel instead of changing its entry. It
// takes no focus from the wheel either.
class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* e) override {
        if (hasFocus())
            QComboBox::wheelEvent(e);
        else
            e->ignore();
    }
};

QWidget* ContentOf(QWidget* w) {
    auto* f = dynamic_cast<FormWindow*>(w);
    return f ? f->Content() : w;
}

// A widget that draws from the model keeps what it drew: the sync asks for a
// paint only when the model's drawing differs, and painting reads only the
// copy, so a window at rest is never painted and a paint changes nothing.
class DrawnWidget {
public:
    virtual ~DrawnWidget() = default;
    virtual void Refresh() = 0;
};

template <class TState>
bool Differs(TState& drawn, TState now) {
    if (now == drawn) return false;
    drawn = std::move(now);
    return true;
}

class PictureWidget : public QWidget, public DrawnWidget {
public:
    PictureWidget(QtFrontEnd& fe, const TImage* image, QWidget* parent) : QWidget(parent), fe_(fe), image_(image) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Refresh() override {
        if (Differs(drawn_, {image_->Picture(), image_->Stretch(), image_->Canvas().Ops()})) update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QSize natural;
        if (!drawn_.picture.empty() && fe_.PictureNaturalSize(drawn_.picture, natural)) {
            QRectF target(QPointF(0, 0), QSizeF(natural));
            if (drawn_.stretch) target = QRectF(rect());
            fe_.DrawPicture(p, drawn_.picture, target);
        }
        Replay(p, fe_, drawn_.ops);
    }

private:
    struct State {
        std::string picture;
        bool stretch = false;
        std::vector<TCanvasOp> ops;
        bool operator==(const State&) const = default;
    };
    QtFrontEnd& fe_;
    const TImage* image_;
    State drawn_;
};

class ShapeWidget : public QWidget, public DrawnWidget {
public:
    ShapeWidget(const TShape* shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Refresh() override {
        if (Differs(drawn_, {shape_->Pen(), shape_->Brush(), shape_->ShapeType()})) update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TPen& pen = drawn_.pen;
        const int inset = pen.Width / 2;
        QRect r = rect().adjusted(inset, inset, -inset - (pen.Width % 2 ? 1 : 0), -inset - (pen.Width % 2 ? 1 : 0));
        p.setPen(ToQPen(pen));
        if (drawn_.brush.Style == TBrushStyle::Solid) p.setBrush(ToQColor(drawn_.brush.Color));
        switch (drawn_.type) {
            case TShapeType::Ellipse: p.drawEllipse(r); break;
            case TShapeType::RoundRect: p.drawRoundedRect(r, 8, 8); break;
            default: p.drawRect(r); break;
        }
    }

private:
    struct State {
        TPen pen;
        TBrush brush;
        TShapeType type = TShapeType::Rectangle;
        bool operator==(const State&) const = default;
    };
    const TShape* shape_;
    State drawn_;
};

// The box's paint handler runs when the model changed (at the sync), not
// when the window system asks for pixels.
class PaintBoxWidget : public QWidget, public DrawnWidget {
public:
    PaintBoxWidget(QtFrontEnd& fe, TPaintBox* box, QWidget* parent) : QWidget(parent), fe_(fe), box_(box) {}
    void Refresh() override {
        try {
            box_->Repaint();
        } catch (...) {
            return;
        }
        if (Differs(drawn_, box_->Canvas().Ops())) update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Replay(p, fe_, drawn_);
    }

private:
    QtFrontEnd& fe_;
    TPaintBox* box_;
    std::vector<TCanvasOp> drawn_;
};

void SetBackground(QWidget* w, TColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont ToQFont(const TFont& f, const QFont& base) {
    QFont q = base;
    if (!f.Name.empty()) q.setFamily(QString::fromStdString(f.Name));
    if (f.Size > 0) q.setPixelSize(f.Size);
    q.setBold(f.Bold);
    return q;
}

}  // namespace

QWidget* QtFrontEnd::WidgetFor(const TControl* control) const {
    auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second.data();
}

void QtFrontEnd::SyncNow() {
    syncPending_ = false;
    if (TForm* main = forms::Application().MainForm()) Sync(main, nullptr);
    for (TForm* f : modalForms_) Sync(f, nullptr);
}

QWidget* QtFrontEnd::Make(TControl* c, QWidget* parent) {
    if (auto* f = dynamic_cast<TForm*>(c)) {
        if (parent) return new FormWindow(*this, f, parent, false);
        // A modal form is a dialog over the window of the form that opened it.
        QWidget* opener = nullptr;
        if (f->IsModal() && f->Owner())
            if (QWidget* ow = WidgetFor(f->Owner())) opener = ow->window();
        auto* w = new FormWindow(*this, f, opener, true);
        Qt::WindowFlags flags = f->IsModal() ? Qt::Dialog : Qt::Window;
        if (!f->HasSystemMenu()) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        w->setWindowFlags(flags);
        return w;
    }
    if (dynamic_cast<TGroupBox*>(c)) return new QGroupBox(parent);
    if (dynamic_cast<TPanel*>(c)) return new QFrame(parent);
    if (dynamic_cast<TLabel*>(c)) {
        auto* l = new QLabel(parent);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    }
    if (dynamic_cast<TEdit*>(c)) return new QLineEdit(parent);
    if (dynamic_cast<TCheckBox*>(c)) return new QCheckBox(parent);
    if (dynamic_cast<TComboBox*>(c)) return new ComboBox(parent);
    if (dynamic_cast<TButton*>(c)) return new QPushButton(parent);
    if (dynamic_cast<TListBox*>(c)) return new QListWidget(parent);
    if (auto* i = dynamic_cast<TImage*>(c)) return new PictureWidget(*this, i, parent);
    if (auto* s = dynamic_cast<TShape*>(c)) return new ShapeWidget(s, parent);
    if (auto* p = dynamic_cast<TPaintBox*>(c)) return new PaintBoxWidget(*this, p, parent);
    return new QWidget(parent);
}

void QtFrontEnd::Wire(TControl* c, QWidget* w) {
    if (auto* e = dynamic_cast<TEdit*>(c)) {
        QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, &context_,
                         [this, e](const QString& t) { UserAction([&] { e->UserSetText(t.toStdString()); }); });
    } else if (auto* cb = dynamic_cast<TCheckBox*>(c)) {
        QObject::connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, &context_,
                         [this, cb](bool) { UserAction([&] { cb->UserClick(); }); });
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
        QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, &context_,
                         [this, combo](int i) { UserAction([&] { combo->UserSelect(i); }); });
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
        QObject::connect(static_cast<QPushButton*>(w), &QPushButton::clicked, &context_,
                         [this, b](bool) { UserAction([&] { b->UserClick(); }); });
    } else if (auto* l = dynamic_cast<TListBox*>(c)) {
        auto* lw = static_cast<QListWidget*>(w);
        // A click or a key (arrows, Home, End, pages) that moves the current
        // line selects it in the model, so the next sync keeps it.
        QObject::connect(lw, &QListWidget::currentRowChanged, &context_, [this, l](int row) {
            if (row >= 0 && row != l->ItemIndex()) UserAction([&] { l->UserClick(row); });
        });
        QObject::connect(lw, &QListWidget::itemDoubleClicked, &context_,
                         [this, l](QListWidgetItem*) { UserAction([&] { l->UserDblClick(); }); });
    }
}

QWidget* QtFrontEnd::Sync(TControl* c, QWidget* parent) {
    QWidget* w = WidgetFor(c);
    auto* form = dynamic_cast<TForm*>(c);
    if (!w) {
        w = Make(c, parent);
        widgets_[c] = w;
        Wire(c, w);
    } else if (parent ? w->parentWidget() != parent : !w->isWindow()) {
        // A panel moved into the host (or out of it).
        w->setParent(parent, parent ? Qt::Widget : Qt::Window);
        w->raise();
    }

    if (form && !parent) {
        w->setWindowTitle(QString::fromStdString(form->Caption()));
        static_cast<FormWindow*>(w)->Present();
        // Qt ignores a modality set on a window already shown.
        if (!w->isVisible()) w->setWindowModality(form->IsModal() ? Qt::ApplicationModal : Qt::NonModal);
    } else {
        w->setGeometry(c->Left(), c->Top(), c->Width(), c->Height());
    }
    // The model's control name is the widget's object name, so tools and
    // tests find a widget by the name the panel gives its control.
    const QString name = QString::fromStdString(c->Name());
    if (w->objectName() != name) w->setObjectName(name);
    w->setEnabled(c->Enabled());
    w->setToolTip(c->ShowHint() ? QString::fromStdString(c->Hint()) : QString());
    w->setCursor(c->Cursor() == TCursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    w->setFont(ToQFont(c->Font(), QApplication::font()));
    const QString caption = QString::fromStdString(c->Caption());

    if (form || dynamic_cast<TPanel*>(c)) {
        SetBackground(w, c->Color());
        if (QWidget* content = ContentOf(w); content != w) SetBackground(content, c->Color());
        if (auto* frame = dynamic_cast<QFrame*>(w)) {
            auto* p = static_cast<TPanel*>(c);
            const int style = p->BevelOuter() == TBevelKind::None      ? QFrame::NoFrame
                              : p->BevelOuter() == TBevelKind::Lowered ? QFrame::Panel | QFrame::Sunken
                                                                       : QFrame::Panel | QFrame::Raised;
            // Setting a frame style repaints, even the same one.
            if (frame->frameStyle() != style) frame->setFrameStyle(style);
        }
    } else if (auto* g = dynamic_cast<QGroupBox*>(w)) {
        g->setTitle(caption);
    } else if (auto* l = dynamic_cast<TLabel*>(c)) {
        auto* ql = static_cast<QLabel*>(w);
        ql->setText(caption);
        QPalette pal = ql->palette();
        pal.setColor(QPalette::WindowText, ToQColor(l->Font().Color));
        ql->setPalette(pal);
        ql->setAutoFillBackground(!l->Transparent());
    } else if (auto* e = dynamic_cast<TEdit*>(c)) {
        auto* qe = static_cast<QLineEdit*>(w);
        QSignalBlocker block(qe);
        // Setting the length sets the text again, even the same length.
        const int maxLength = e->MaxLength() > 0 ? e->MaxLength() : 32767;
        if (qe->maxLength() != maxLength) qe->setMaxLength(maxLength);
        const QString text = QString::fromStdString(e->Text());
        if (qe->text() != text) qe->setText(text);
    } else if (auto* cb = dynamic_cast<TCheckBox*>(c)) {
        auto* qc = static_cast<QCheckBox*>(w);
        QSignalBlocker block(qc);
        qc->setText(caption);
        qc->setChecked(cb->Checked());
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
        auto* qc = static_cast<QComboBox*>(w);
        QSignalBlocker block(qc);
        QStringList items;
        for (const auto& s : combo->Items()) items << QString::fromStdString(s);
        QStringList current;
        for (int i = 0; i < qc->count(); ++i) current << qc->itemText(i);
        if (current != items) {
            qc->clear();
            qc->addItems(items);
        }
        qc->setMaxVisibleItems(combo->DropDownCount() > 0 ? combo->DropDownCount() : 8);
        qc->setCurrentIndex(combo->ItemIndex());
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
        auto* qb = static_cast<QPushButton*>(w);
        qb->setText(caption);
        qb->setDefault(b->Default());
    } else if (auto* l = dynamic_cast<TListBox*>(c)) {
        auto* ql = static_cast<QListWidget*>(w);
        QSignalBlocker block(ql);
        QStringList items;
        for (const auto& s : l->Items()) items << QString::fromStdString(s);
        QStringList current;
        for (int i = 0; i < ql->count(); ++i) current << ql->item(i)->text();
        if (current != items) {
            ql->clear();
            ql->addItems(items);
            for (int i = 0; i < ql->count(); ++i) ql->item(i)->setSizeHint(QSize(0, l->ItemHeight()));
        }
        ql->setCurrentRow(l->ItemIndex());
    } else if (auto* drawn = dynamic_cast<DrawnWidget*>(w)) {
        drawn->Refresh();
    }

    if (auto* container = dynamic_cast<TWinControl*>(c))
        for (TControl* child : container->Children()) Sync(child, ContentOf(w));
    // Top-level windows are shown by the loop that owns them; the rest follow the model.
    if (parent || !form || form->Visible() != w->isVisible()) w->setVisible(c->Visible());
    return w;
}

}  // namespace app
